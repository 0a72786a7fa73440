/*
 * Sizes and zero-fills a PixelBuffer's storage, and reads and writes single pixels in its
 * blue-green-red byte order.
 */
#include "pixelbuffer.h"

namespace Platform {

PixelBuffer::PixelBuffer(int width, int height, Format format) : m_format(format)
{
    // A size below 1 leaves width, height and stride at 0 and the bytes empty, so isEmpty() holds.
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    m_stride = strideFor(width, format);
    m_bytes = QByteArray(qsizetype(m_stride) * height, '\0');
}

int PixelBuffer::strideFor(int width, Format format)
{
    if (width <= 0)
        return 0;
    // Rounds each row up to a multiple of four bytes: a width of 5 in the 24-bit format takes 15
    // bytes, padded to 16.
    return (width * bytesPerPixel(format) + 3) & ~3;
}

QRgb PixelBuffer::pixel(int column, int row) const
{
    const uchar *p = bits() + offset(column, row);
    return qRgb(p[2], p[1], p[0]);
}

void PixelBuffer::setPixel(int column, int row, QRgb color)
{
    uchar *p = bits() + offset(column, row);
    p[0] = uchar(qBlue(color));
    p[1] = uchar(qGreen(color));
    p[2] = uchar(qRed(color));
    if (m_format == Format::Bgrx32TopDown)
        p[3] = 0;
}

} // namespace Platform
