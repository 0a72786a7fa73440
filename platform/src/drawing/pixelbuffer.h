// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QByteArray>
#include <QRgb>

namespace Platform {

// A device-independent copy of a block of pixels, laid out as component code
// reads and writes pixel buffers: 24-bit blue-green-red rows stored bottom-up
// and padded to a multiple of four bytes, or 32-bit blue-green-red-unused rows
// stored top-down. Rows are addressed in storage order, so row 0 of a bottom-up
// buffer is the bottom row on screen.
class PLATFORM_EXPORT PixelBuffer
{
public:
    enum class Format { Bgr24BottomUp, Bgrx32TopDown };

    // The longest side of any buffer or image the drawing layer makes: more
    // than the largest screen image the host ever needs. Anything larger is
    // refused rather than allocated.
    static constexpr int MaxSide = 16384;

    PixelBuffer() = default;
    // A zero-filled buffer. A size below 1 gives an empty buffer; a side
    // above MaxSide is refused with an overflow error.
    static Result<PixelBuffer> create(int width, int height, Format format);

    // Bytes in a row of `width` pixels; 0 for a width outside 1 to MaxSide.
    static qsizetype strideFor(int width, Format format);
    static int bytesPerPixel(Format format) { return format == Format::Bgr24BottomUp ? 3 : 4; }

    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Format format() const { return m_format; }
    qsizetype stride() const { return m_stride; }
    bool bottomUp() const { return m_format == Format::Bgr24BottomUp; }
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < m_width && row < m_height; }

    // Byte offset of a pixel inside the buffer: row × stride + column × bytes per pixel.
    qsizetype offset(int column, int row) const { return row * m_stride + qsizetype(column) * bytesPerPixel(m_format); }
    // Storage row of a row counted from the top of the screen.
    int storageRow(int screenRow) const { return bottomUp() ? m_height - 1 - screenRow : screenRow; }
    // The first byte of a row in storage order; the row must lie in the buffer.
    const uchar *row(int storageRow) const { return bits() + storageRow * m_stride; }
    uchar *row(int storageRow) { return bits() + storageRow * m_stride; }

    // 0xFFRRGGBB of a pixel in storage order; black outside the buffer.
    QRgb pixel(int column, int row) const;
    // Does nothing outside the buffer.
    void setPixel(int column, int row, QRgb color);

    const uchar *bits() const { return reinterpret_cast<const uchar *>(m_bytes.constData()); }
    uchar *bits() { return reinterpret_cast<uchar *>(m_bytes.data()); }
    qsizetype byteCount() const { return m_bytes.size(); }

private:
    int m_width = 0;
    int m_height = 0;
    Format m_format = Format::Bgr24BottomUp;
    qsizetype m_stride = 0;
    QByteArray m_bytes;
};

} // namespace Platform
