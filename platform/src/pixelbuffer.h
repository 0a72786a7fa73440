#pragma once

#include "platform_export.h"

#include <QByteArray>
#include <QRgb>

namespace Platform {

// A device-independent copy of a block of pixels, laid out as the platform's
// pixel transfers expect it: 24-bit blue-green-red rows stored bottom-up and
// padded to a multiple of four bytes, or 32-bit blue-green-red-unused rows
// stored top-down. Rows are addressed in storage order, so row 0 of a
// bottom-up buffer is the bottom row on screen.
class PLATFORM_EXPORT PixelBuffer
{
public:
    enum class Format { Bgr24BottomUp, Bgrx32TopDown };

    PixelBuffer() = default;
    // Zero-filled; a size below 1 gives an empty buffer.
    PixelBuffer(int width, int height, Format format);

    static int strideFor(int width, Format format);
    static int bytesPerPixel(Format format) { return format == Format::Bgr24BottomUp ? 3 : 4; }

    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Format format() const { return m_format; }
    int stride() const { return m_stride; }
    bool bottomUp() const { return m_format == Format::Bgr24BottomUp; }

    // Byte offset of a pixel: row × stride + column × bytes per pixel.
    int offset(int column, int row) const { return row * m_stride + column * bytesPerPixel(m_format); }
    // Storage row of a row counted from the top of the screen.
    int storageRow(int screenRow) const { return bottomUp() ? m_height - 1 - screenRow : screenRow; }

    // 0xFFRRGGBB of a pixel in storage order.
    QRgb pixel(int column, int row) const;
    void setPixel(int column, int row, QRgb color);

    const uchar *bits() const { return reinterpret_cast<const uchar *>(m_bytes.constData()); }
    uchar *bits() { return reinterpret_cast<uchar *>(m_bytes.data()); }
    qsizetype byteCount() const { return m_bytes.size(); }

private:
    int m_width = 0;
    int m_height = 0;
    Format m_format = Format::Bgr24BottomUp;
    int m_stride = 0;
    QByteArray m_bytes;
};

} // namespace Platform
