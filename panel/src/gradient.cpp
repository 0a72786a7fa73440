// SPDX-License-Identifier: MIT
#include "gradient.h"

#include "drawingcontext.h"

namespace Panel {

namespace Gradient {

namespace {
struct Channels
{
    qint32 red;
    qint32 green;
    qint32 blue;
};

Channels split(Platform::OleColor color)
{
    const Platform::OleColor plain = color & 0x00FFFFFFu;
    return {qint32(plain & 0xFF), qint32((plain >> 8) & 0xFF), qint32((plain >> 16) & 0xFF)};
}

// C++ division truncates toward zero, which is what the fill has always used:
// a falling channel reaches its lower value later than a rounded one would.
qint32 step(qint32 first, qint32 second, qint32 row, qint32 rows)
{
    return first + ((second - first) * row) / rows;
}
} // namespace

quint32 rowColor(Platform::OleColor from, Platform::OleColor to, qint32 row, qint32 rows)
{
    const Channels a = split(from);
    const Channels b = split(to);
    if (rows < 1)
        return quint32(a.blue + 256 * a.green + 65536 * a.red);
    const qint32 red = step(a.red, b.red, row, rows);
    const qint32 green = step(a.green, b.green, row, rows);
    const qint32 blue = step(a.blue, b.blue, row, rows);
    return quint32(blue + 256 * green + 65536 * red);
}

std::vector<quint32> pixelBuffer(const PixelRect &rect, Platform::OleColor from, Platform::OleColor to)
{
    const qint64 width = qint64(rect.right) - rect.left;
    const qint64 height = qint64(rect.bottom) - rect.top;
    if (height < 1 || width < 0)
        return {};
    const qint64 stride = width + 1;
    std::vector<quint32> bits(size_t(stride * (height + 1)));
    for (qint64 i = 0; i <= height; ++i) {
        const quint32 pixel = rowColor(from, to, qint32(i), qint32(height));
        std::fill_n(bits.begin() + i * stride, stride, pixel);
    }
    return bits;
}

void fill(Platform::DrawingContext &dc, const PixelRect &rect, Platform::OleColor from, Platform::OleColor to)
{
    // A fill larger than any image the host draws on is not built at all.
    if (qint64(rect.right) - rect.left >= Platform::PixelBuffer::MaxSide
        || qint64(rect.bottom) - rect.top >= Platform::PixelBuffer::MaxSide)
        return;
    const std::vector<quint32> bits = pixelBuffer(rect, from, to);
    if (bits.empty())
        return;
    const qint32 width = rect.right - rect.left;
    const qint32 height = rect.bottom - rect.top;
    // The buffer is one pixel wider and higher than what is copied; rows run top-down.
    dc.stretchBits(QRect(rect.left, rect.top, width, height), QRect(0, 0, width, height), bits.data(), width + 1,
                    -(height + 1));
}

} // namespace Gradient

} // namespace Panel
