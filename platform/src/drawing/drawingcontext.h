// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "pixelbuffer.h"
#include "platform_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <initializer_list>
#include <memory>

namespace Platform {

class PictureObject;
class TextMemos;

// A drawing context over an image, reached by handle from component code: a
// pen with a current position, lines, arcs, fills, polygons, 3D edges, focus
// rectangles, text, block transfers, device-independent pixel buffers and
// icons. Nothing is antialiased, so what a routine draws is exactly its
// pixels.
//
// Coordinates are logical pixels. The image may be kept at a higher device
// resolution (its device pixel ratio): every logical pixel then covers a
// block of device pixels, while lines, arcs, polygon edges and text are laid
// out at device resolution so that they stay crisp. At a ratio of 1 a logical
// pixel is a device pixel. Rectangles exclude their right and bottom edges, so
// that rectangles sharing an edge tile without overlapping.
class PLATFORM_EXPORT DrawingContext : public QObject
{
    Q_OBJECT

public:
    // The kinds of 3D edge drawEdge() draws, numbered as component code passes
    // them; inner and outer combine.
    enum EdgeFlag : uint {
        RaisedOuter = 0x1,
        SunkenOuter = 0x2,
        RaisedInner = 0x4,
        SunkenInner = 0x8,
    };
    // The sides an edge is drawn on.
    enum EdgeSide : uint {
        Left = 0x1,
        Top = 0x2,
        Right = 0x4,
        Bottom = 0x8,
        AllSides = 0xF,
    };
    // Text drawing flags, numbered as component code passes them.
    enum TextFlag : uint {
        TextLeft = 0x0,
        TextCenter = 0x1,
        TextRight = 0x2,
        TextVCenter = 0x4,
        TextBottom = 0x8,
        TextWordBreak = 0x10,
        TextSingleLine = 0x20,
        TextNoClip = 0x100,
        TextCalcRect = 0x400,
        TextNoPrefix = 0x800,
    };

    explicit DrawingContext(QImage *target, QObject *parent = nullptr);
    ~DrawingContext() override;

    // A memory context owning a blank image of the given logical size at the
    // device resolution of `like` (ratio 1 without one). A device size with a
    // side above PixelBuffer::MaxSide is refused with an overflow error.
    static Result<std::unique_ptr<DrawingContext>> createCompatible(const DrawingContext *like, const QSize &size);

    quint32 handle();
    void setTarget(QImage *target) { m_target = target; }
    QImage *target() const { return m_target; }
    qreal devicePixelRatio() const;
    // The target's size in logical pixels.
    QSize size() const;

    // The device pixels of a logical rectangle that drawing can reach: those
    // inside the target and the clip.
    QRect deviceArea(const QRect &rect) const { return usable() ? toDevice(rect).intersected(deviceClip()) : QRect(); }

    // Drawing outside this rectangle is discarded; an empty rectangle clears the clip.
    void setClipRect(const QRect &rect) { m_clip = rect; }
    QRect clipRect() const { return m_clip; }

    void setPen(const QColor &color, int width);
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }

    QPoint currentPosition() const { return m_position; }
    void moveTo(const QPoint &point) { m_position = point; }
    // A line from the current position in the current pen; the end becomes the new position.
    void lineTo(const QPoint &point);
    // A one-pixel pen covers every pixel from `from` up to, not including, `to`;
    // wider pens are round-capped and reach both ends.
    void line(const QPoint &from, const QPoint &to, const QColor &color, int width = 1);
    // The outline of the ellipse inscribed in `box`, counter-clockwise from the
    // ray through `start` to the ray through `end` (the whole ellipse when both
    // rays coincide), one pixel wide.
    void arc(const QRect &box, const QPoint &start, const QPoint &end, const QColor &color);

    // A piece of a row, from `from` up to, not including, `to`, as line()
    // draws it with a one-pixel pen from (from, y) to (to, y).
    struct RowPiece
    {
        int from;
        int to;
    };
    // Rows `top` to `bottom`, row y in the one colour colours[y - top] (its
    // alpha ignored), over the same pieces of every row: what line() would
    // draw piece by piece, with the clip and the target worked out once for
    // the whole band instead of once a piece.
    void fillRows(int top, int bottom, std::initializer_list<RowPiece> pieces, const QRgb *colours);

    void setPixel(const QPoint &point, const QColor &color);
    QColor pixel(const QPoint &point) const;
    void fillRect(const QRect &rect, const QColor &color);
    // A one-pixel frame just inside the rectangle.
    void frameRect(const QRect &rect, const QColor &color);
    // A polygon filled in alternate (even-odd) mode: a pixel is inside when its
    // centre is, the right and bottom boundaries belonging to the outside.
    void fillPolygon(const QPolygon &points, const QColor &color);
    // Thin 3D edges in the 3D system colours, so they follow the theme: raised
    // outer light/dark shadow, raised inner highlight/shadow, sunken outer
    // shadow/highlight, sunken inner dark shadow/light. An inner edge alone
    // lies on the rectangle's border; with an outer edge it lies one pixel in.
    void drawEdge(const QRect &rect, uint edges, uint sides = AllSides);
    // The dotted focus frame: every other pixel of the rectangle's border is
    // inverted, so drawing it twice restores what was there.
    void drawFocusRect(const QRect &rect);

    void clear(const QColor &color);
    void drawImage(const QRect &destination, const QImage &image);

    // Copies a buffer of 0x00RRGGBB pixels, `width` to a row; a negative height
    // means rows run top-down. The source rectangle is stretched to the destination.
    void stretchBits(const QRect &destination, const QRect &source, const quint32 *bits, int width, int height);

    // Text drawn without a background box; `topLeft` is the top of the text cell.
    void drawText(const QPointF &topLeft, const QString &text, const QFont &font, const QColor &color);
    // Text laid out in `rect` by the TextFlag values: word break, single
    // line, centre or right alignment; an ampersand underlines the character
    // after it and a doubled one shows one ampersand, unless TextNoPrefix.
    // The text is clipped to the rectangle unless TextNoClip. With
    // TextCalcRect nothing is drawn and `rect` is narrowed or widened to the
    // text and extended downwards to its last line. Returns the text height.
    int drawText(QRect &rect, const QString &text, const QFont &font, const QColor &color, uint flags);

    // Block transfers from another context, copying pixels as they are; the
    // stretched one scales the source rectangle to the destination.
    void copyBlock(const QPoint &destination, const QSize &size, const DrawingContext &source, const QPoint &from);
    void stretchBlock(const QRect &destination, const DrawingContext &source, const QRect &from);
    // A bitmap picture's pixels scaled into the destination, as a stretched block transfer.
    void stretchImage(const QRect &destination, const QImage &image, const QRect &from);
    // An icon scaled into the destination, its transparent part showing what was below.
    void drawIcon(const QRect &destination, const PictureObject &icon);

    // A device-independent copy of the pixels of `rect`, in device pixels
    // (so ratio × the logical size); pixels outside the target read as black.
    // A rectangle whose device size has a side above PixelBuffer::MaxSide is
    // refused with an overflow error.
    Result<PixelBuffer> readPixels(const QRect &rect, PixelBuffer::Format format) const;
    // Puts a buffer's device pixels back with its top-left corner at `topLeft`.
    void writePixels(const QPoint &topLeft, const PixelBuffer &buffer);

private:
    bool usable() const { return m_target && !m_target->isNull(); }
    QRect toDevice(const QRect &rect) const;
    qint64 toDevice(qint64 value) const;
    QRect deviceClip() const;
    void fillDevice(const QRect &deviceRect, QRgb color);
    void stampDevice(int x, int y, int size, QRgb color);
    void thinLine(const QPoint &from, const QPoint &to, QRgb color);

    QImage *m_target;
    std::unique_ptr<QImage> m_owned;
    std::unique_ptr<TextMemos> m_textMemos;
    QRect m_clip;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QPoint m_position;
};

} // namespace Platform
