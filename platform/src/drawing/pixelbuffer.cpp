// SPDX-License-Identifier: MIT
#include "pixelbuffer.h"

namespace Platform {

Result<PixelBuffer> PixelBuffer::create(int width, int height, Format format)
{
    PixelBuffer buffer;
    buffer.m_format = format;
    // A zero or negative side is checked first, so 0 x 20000 gives an empty buffer rather than an
    // overflow error; the format is kept either way.
    if (width <= 0 || height <= 0)
        return buffer;
    if (width > MaxSide || height > MaxSide)
        return Result<PixelBuffer>(HostError::Overflow,
                                   QStringLiteral("pixel buffer of %1 x %2 pixels").arg(width).arg(height));
    buffer.m_width = width;
    buffer.m_height = height;
    buffer.m_stride = strideFor(width, format);
    buffer.m_bytes = QByteArray(buffer.m_stride * height, '\0');
    return buffer;
}

qsizetype PixelBuffer::strideFor(int width, Format format)
{
    if (width <= 0 || width > MaxSide)
        return 0;
    // Rounds a row up to a multiple of four bytes: five 24-bit pixels take 15 bytes and are stored
    // in 16, while four take exactly 12.
    return (qsizetype(width) * bytesPerPixel(format) + 3) & ~qsizetype(3);
}

QRgb PixelBuffer::pixel(int column, int row) const
{
    if (!contains(column, row))
        return qRgb(0, 0, 0);
    const uchar *p = bits() + offset(column, row);
    // Bytes are stored blue, green, red, so they are read back in reverse order into an opaque RGB
    // value.
    return qRgb(p[2], p[1], p[0]);
}

void PixelBuffer::setPixel(int column, int row, QRgb color)
{
    if (!contains(column, row))
        return;
    uchar *p = bits() + offset(column, row);
    p[0] = uchar(qBlue(color));
    p[1] = uchar(qGreen(color));
    p[2] = uchar(qRed(color));
    if (m_format == Format::Bgrx32TopDown)
        p[3] = 0;
}

} // namespace Platform
