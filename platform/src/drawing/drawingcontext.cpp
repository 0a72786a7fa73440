// SPDX-License-Identifier: MIT
#include "drawingcontext.h"

#include "handletable.h"
#include "linewalk.h"
#include "olecolor.h"
#include "pictureobject.h"
#include "saferect.h"
#include "textmemos_p.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace Platform {

namespace {
// Pens for line(): widths of 1 or less become a cosmetic one-pixel pen with square caps, and wider
// ones get round caps so thick segments meet without notches.
QPen linePen(const QColor &color, int width)
{
    QPen pen(color, qMax(1, width));
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1)
        pen.setCosmetic(true);
    return pen;
}

// Images whose pixels are 0xAARRGGBB words, written directly.
bool direct(const QImage *image)
{
    // In these formats each pixel is one 32-bit word, so a scan line can be cast to QRgb and
    // written without a QPainter.
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

QRgb opaque(const QColor &color)
{
    // Drops the colour's alpha, e.g. red at alpha 128 becomes 0xFFFF0000, so every pixel written
    // this way is opaque.
    return 0xFF000000u | (color.rgb() & 0x00FFFFFFu);
}

int qtTextFlags(uint flags)
{
    // Right wins over centre, e.g. TextRight | TextCenter aligns right; TextSingleLine |
    // TextBottom gives AlignBottom | TextSingleLine, and without TextNoPrefix "&File" shows an
    // underlined F instead of the ampersand.
    int qt = 0;
    if (flags & DrawingContext::TextRight)
        qt |= Qt::AlignRight;
    else if (flags & DrawingContext::TextCenter)
        qt |= Qt::AlignHCenter;
    else
        qt |= Qt::AlignLeft;
    // Vertical placement applies to a single line only.
    if ((flags & DrawingContext::TextSingleLine) && (flags & DrawingContext::TextBottom))
        qt |= Qt::AlignBottom;
    else if ((flags & DrawingContext::TextSingleLine) && (flags & DrawingContext::TextVCenter))
        qt |= Qt::AlignVCenter;
    else
        qt |= Qt::AlignTop;
    if (flags & DrawingContext::TextSingleLine)
        qt |= Qt::TextSingleLine;
    else if (flags & DrawingContext::TextWordBreak)
        qt |= Qt::TextWordWrap;
    if (!(flags & DrawingContext::TextNoPrefix))
        qt |= Qt::TextShowMnemonic;
    return qt;
}

// The angle of a point around a centre, counter-clockwise on screen (y grows downwards).
double screenAngle(double x, double y, double cx, double cy)
{
    // The y difference is flipped: a point straight above the centre gives pi / 2, not -pi / 2.
    return std::atan2(cy - y, x - cx);
}

double normalizedAngle(double angle)
{
    constexpr double full = 2 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so negative results are lifted into [0, 2 pi),
    // e.g. -pi / 2 becomes 3 pi / 2.
    angle = std::fmod(angle, full);
    return angle < 0 ? angle + full : angle;
}
} // namespace

// The target is not owned here; only createCompatible() hands the context its own image through
// m_owned.
DrawingContext::DrawingContext(QImage *target, QObject *parent)
    : QObject(parent), m_target(target), m_textMemos(std::make_unique<TextMemos>())
{
}

DrawingContext::~DrawingContext() = default;

Result<std::unique_ptr<DrawingContext>> DrawingContext::createCompatible(const DrawingContext *like, const QSize &size)
{
    // The size is logical and is scaled by the model's ratio, e.g. 100 by 40 at 1.5 gives a 150 by
    // 60 device image; with no model the ratio is 1, and a zero or negative side leaves the image
    // null.
    const qreal ratio = like ? like->devicePixelRatio() : 1.0;
    auto image = std::make_unique<QImage>();
    if (size.width() > 0 && size.height() > 0) {
        const double width = std::max(1.0, std::round(size.width() * ratio));
        const double height = std::max(1.0, std::round(size.height() * ratio));
        if (width > PixelBuffer::MaxSide || height > PixelBuffer::MaxSide)
            return Result<std::unique_ptr<DrawingContext>>(
                HostError::Overflow, QStringLiteral("drawing context of %1 x %2 pixels").arg(width).arg(height));
        *image = QImage(int(width), int(height), QImage::Format_RGB32);
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::black);
    }
    // The context is built on the raw pointer before ownership moves into it; moving the
    // unique_ptr does not move the QImage, so the pointer stays valid.
    auto context = std::make_unique<DrawingContext>(image.get());
    context->m_owned = std::move(image);
    return Result<std::unique_ptr<DrawingContext>>(std::move(context));
}

quint32 DrawingContext::handle()
{
    return HandleTable::handleOf(this, HandleTable::Kind::DrawingContext);
}

qreal DrawingContext::devicePixelRatio() const
{
    return usable() ? m_target->devicePixelRatio() : 1.0;
}

QSize DrawingContext::size() const
{
    if (!usable())
        return {};
    const qreal ratio = devicePixelRatio();
    // The inverse of createCompatible()'s scaling: 150 by 60 device pixels at 1.5 report 100 by
    // 40.
    return QSize(int(std::lround(m_target->width() / ratio)), int(std::lround(m_target->height() / ratio)));
}

qint64 DrawingContext::toDevice(qint64 value) const
{
    const qreal ratio = devicePixelRatio();
    // At ratio 1 values pass through exactly; otherwise they are rounded half away from zero, e.g.
    // 7 at 1.5 gives round(10.5) = 11.
    if (ratio == 1.0)
        return value;
    // Wide enough for any int at any sensible ratio; the clamp only keeps the
    // conversion defined.
    constexpr double Reach = 4.0e18;
    return qint64(std::clamp(std::round(double(value) * ratio), -Reach, Reach));
}

QRect DrawingContext::toDevice(const QRect &rect) const
{
    // Most drawing is at a ratio of 1, where the edges stay as they are.
    if (devicePixelRatio() == 1.0)
        return SafeRect::fromEdges(rect.left(), rect.top(), SafeRect::right(rect), SafeRect::bottom(rect));
    // The edges are converted, not the size, so rectangles side by side still meet: at 1.5, x 1
    // width 1 covers device 2 to 3, and x 2 width 1 covers 3 to 5.
    return SafeRect::fromEdges(toDevice(rect.left()), toDevice(rect.top()), toDevice(SafeRect::right(rect)),
                               toDevice(SafeRect::bottom(rect)));
}

QRect DrawingContext::deviceClip() const
{
    if (!usable())
        return {};
    const QRect all(0, 0, m_target->width(), m_target->height());
    // m_clip is in logical pixels and an empty one means no clip, so the whole target is returned.
    return m_clip.isEmpty() ? all : all.intersected(toDevice(m_clip));
}

void DrawingContext::fillDevice(const QRect &deviceRect, QRgb color)
{
    if (!usable())
        return;
    const QRect area = deviceRect.intersected(deviceClip());
    if (area.isEmpty())
        return;
    // Other formats go through QPainter in Source mode so the colour replaces the pixel; the
    // painter works in logical units on a scaled image, so the device rectangle is divided by the
    // ratio.
    if (!direct(m_target)) {
        const qreal ratio = devicePixelRatio();
        QPainter painter(m_target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio), QColor::fromRgb(color));
        return;
    }
    uchar *bits = m_target->bits();
    const qsizetype stride = m_target->bytesPerLine();
    // area is already inside the target, so every row and column written here exists.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(line + area.left(), line + area.left() + area.width(), color);
    }
}

void DrawingContext::stampDevice(int x, int y, int size, QRgb color)
{
    fillDevice(QRect(x, y, size, size), color);
}

void DrawingContext::setPen(const QColor &color, int width)
{
    m_penColor = color;
    m_penWidth = width;
}

void DrawingContext::lineTo(const QPoint &point)
{
    // The current position moves to the end point after each segment, so repeated calls draw a
    // connected polyline with the pen set by setPen().
    line(m_position, point, m_penColor, m_penWidth);
    m_position = point;
}

void DrawingContext::line(const QPoint &from, const QPoint &to, const QColor &color, int width)
{
    if (!usable())
        return;
    // One-pixel lines take the pixel-exact path; thicker ones use QPainter, whose clip is in
    // logical units like m_clip.
    if (width <= 1) {
        thinLine(from, to, opaque(color));
        return;
    }
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    painter.setPen(linePen(color, width));
    // With a thick pen a zero-length line still leaves a dot of the pen's width, while thinLine()
    // draws nothing for it.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

void DrawingContext::thinLine(const QPoint &from, const QPoint &to, QRgb color)
{
    if (from == to)
        return;
    if (from.y() == to.y()) {
        // Half-open span that includes the start and leaves out the end in either direction: (2,
        // 2) to (5, 2) fills x 2 to 4, and (5, 2) to (2, 2) fills x 3 to 5.
        const qint64 left = to.x() > from.x() ? from.x() : qint64(to.x()) + 1;
        const qint64 right = to.x() > from.x() ? to.x() : qint64(from.x()) + 1;
        fillDevice(toDevice(SafeRect::fromEdges(left, from.y(), right, qint64(from.y()) + 1)), color);
        return;
    }
    if (from.x() == to.x()) {
        const qint64 top = to.y() > from.y() ? from.y() : qint64(to.y()) + 1;
        const qint64 bottom = to.y() > from.y() ? to.y() : qint64(from.y()) + 1;
        fillDevice(toDevice(SafeRect::fromEdges(from.x(), top, qint64(from.x()) + 1, bottom)), color);
        return;
    }
    // Bresenham's walk at device resolution, one logical pixel thick, stopping
    // before the end point.
    const int block = qMax(1, int(std::lround(devicePixelRatio())));
    const auto device = [&](const QPoint &p) {
        return QPoint(SafeRect::clampCoordinate(toDevice(p.x())), SafeRect::clampCoordinate(toDevice(p.y())));
    };
    walkLine(device(from), device(to),
             [&](int x, int y) { stampDevice(x, y, block, color); });
}

namespace {
// The ring an arc covers in a box of the given size: the outline of the
// inscribed ellipse, `thickness` device pixels wide, from the ray through
// `start` counter-clockwise to the ray through `end`, all relative to the
// box's top-left corner.
class ArcRing
{
public:
    // The box's half-size is both the centre and the outer semi-axes; the inner ellipse's
    // semi-axes are shorter by the thickness.
    ArcRing(const QSize &size, double thickness, const QPointF &start, const QPointF &end)
        : m_cx(size.width() / 2.0), m_cy(size.height() / 2.0), m_innerA(m_cx - thickness), m_innerB(m_cy - thickness),
          m_first(screenAngle(start.x(), start.y(), m_cx, m_cy))
    {
        m_sweep = normalizedAngle(screenAngle(end.x(), end.y(), m_cx, m_cy) - m_first);
        // Equal start and end angles give a sweep of zero, which is read as a full ellipse.
        if (m_sweep == 0)
            m_sweep = 2 * std::numbers::pi;
    }

    // Whether the pixel whose centre lies at (x, y) is on the ring.
    bool covers(double x, double y) const
    {
        const double px = x - m_cx;
        const double py = y - m_cy;
        if ((px * px) / (m_cx * m_cx) + (py * py) / (m_cy * m_cy) > 1.0)
            return false;
        // When the thickness reaches half a side the inner ellipse vanishes and every point inside
        // the outer one counts.
        if (m_innerA > 0 && m_innerB > 0 && (px * px) / (m_innerA * m_innerA) + (py * py) / (m_innerB * m_innerB) < 1.0)
            return false;
        // The point's angle, measured from the start ray counter-clockwise, must not exceed the
        // sweep.
        return normalizedAngle(screenAngle(x, y, m_cx, m_cy) - m_first) <= m_sweep;
    }

private:
    double m_cx;
    double m_cy;
    double m_innerA;
    double m_innerB;
    double m_first;
    double m_sweep = 0;
};

// The device pixels of an arc, relative to the top-left corner of its box.
// They depend only on the box's size, the pen's thickness and where the two
// rays start relative to the box, so each arc is worked out once.
struct ArcShape
{
    QSize size;
    double thickness;
    QPointF start;
    QPointF end;
    QList<QPoint> pixels;
};

const QList<QPoint> &arcPixels(const QSize &size, double thickness, const QPointF &start, const QPointF &end)
{
    // thread_local, so each thread keeps its own list and no locking is needed; a match needs all
    // four keys to be exactly equal.
    thread_local std::vector<ArcShape> shapes;
    for (const ArcShape &shape : shapes) {
        if (shape.size == size && shape.thickness == thickness && shape.start == start && shape.end == end)
            return shape.pixels;
    }
    const ArcRing ring(size, thickness, start, end);
    QList<QPoint> pixels;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Each pixel is tested at its centre, hence the half-pixel offsets.
            if (ring.covers(x + 0.5, y + 0.5))
                pixels.append(QPoint(x, y));
        }
    }
    // A handful of shapes serve a whole program: its buttons share corners.
    constexpr size_t Kept = 32;
    // At 32 shapes the oldest is dropped first; the returned reference stays valid only until this
    // thread's next call that adds a shape.
    if (shapes.size() == Kept)
        shapes.erase(shapes.begin());
    shapes.push_back({size, thickness, start, end, std::move(pixels)});
    return shapes.back().pixels;
}
} // namespace

void DrawingContext::arc(const QRect &box, const QPoint &start, const QPoint &end, const QColor &color)
{
    if (!usable() || box.width() <= 0 || box.height() <= 0)
        return;
    const QRect device = toDevice(box);
    // Only boxes that can reach the target are worked out.
    const QRect clip = deviceClip();
    if (!device.intersects(clip))
        return;
    const double ratio = devicePixelRatio();
    // The ring is as thick as one logical pixel: 2 device pixels at ratio 2 and 1 at ratio 1.25.
    const double thickness = qMax(1.0, std::round(ratio));
    const QPointF origin(device.left(), device.top());
    // The ray points are scaled without rounding and made relative to the device box, so arcs of
    // the same size and shape share one cache entry wherever they are placed.
    const QPointF from = QPointF(start.x() * ratio, start.y() * ratio) - origin;
    const QPointF to = QPointF(end.x() * ratio, end.y() * ratio) - origin;
    const QRgb rgb = opaque(color);
    // A large box is walked where it meets the clip only, and not kept.
    constexpr qint64 KeptArea = 64 * 64;
    // E.g. a 100 by 100 box (10000 device pixels) is tested pixel by pixel here, while a 32 by 32
    // one comes from the cache.
    if (qint64(device.width()) * device.height() > KeptArea) {
        const ArcRing ring(device.size(), thickness, from, to);
        const QRect visit = device.intersected(clip);
        for (int y = visit.top(); y <= visit.bottom(); ++y) {
            for (int x = visit.left(); x <= visit.right(); ++x) {
                if (ring.covers(double(x - device.left()) + 0.5, double(y - device.top()) + 0.5))
                    fillDevice(QRect(x, y, 1, 1), rgb);
            }
        }
        return;
    }
    const QList<QPoint> &pixels = arcPixels(device.size(), thickness, from, to);
    const bool words = direct(m_target);
    uchar *bits = words ? m_target->bits() : nullptr;
    const qsizetype stride = m_target->bytesPerLine();
    for (const QPoint &pixel : pixels) {
        const QPoint at = pixel + device.topLeft();
        // Cached pixels cover the whole box, so each one is checked against the clip before it is
        // written.
        if (at.x() < clip.left() || at.x() > clip.right() || at.y() < clip.top() || at.y() > clip.bottom())
            continue;
        if (words)
            reinterpret_cast<QRgb *>(bits + at.y() * stride)[at.x()] = rgb;
        else
            fillDevice(QRect(at, QSize(1, 1)), rgb);
    }
}

// Fills rows top to bottom, each in the colour colours[y - top] with alpha forced to opaque, and
// each piece spans from its from column to its to column like a horizontal thinLine(); colours
// needs one entry per row.
void DrawingContext::fillRows(int top, int bottom, std::initializer_list<RowPiece> pieces, const QRgb *colours)
{
    if (!usable() || bottom < top || !colours)
        return;
    const QRect clip = deviceClip();
    if (clip.isEmpty())
        return;
    const qreal ratio = devicePixelRatio();
    // As toDevice(), without asking the target for its ratio at every edge.
    const auto device = [ratio](qint64 value) {
        if (ratio == 1.0)
            return value;
        constexpr double Reach = 4.0e18;
        return qint64(std::clamp(std::round(double(value) * ratio), -Reach, Reach));
    };
    // Each piece's device columns, as thinLine() takes a horizontal line's
    // ends, cut to the clip once for every row.
    struct Columns
    {
        int left;
        int width;
    };
    // Up to eight pieces keep their device columns here; any further pieces fall back to one
    // thinLine() per row.
    Columns columns[8];
    std::size_t count = 0;
    for (const RowPiece &piece : pieces) {
        if (piece.from == piece.to)
            continue;
        if (count == std::size(columns)) {
            // More pieces than kept at hand: the rest line by line.
            for (int y = top; y <= bottom; ++y)
                thinLine(QPoint(piece.from, y), QPoint(piece.to, y), 0xFF000000u | colours[y - top]);
            continue;
        }
        const qint64 left = piece.to > piece.from ? piece.from : qint64(piece.to) + 1;
        const qint64 right = piece.to > piece.from ? piece.to : qint64(piece.from) + 1;
        // Columns cut to the clip; a piece entirely outside it is not kept.
        const qint64 from = std::max<qint64>(device(left), clip.left());
        const qint64 to = std::min<qint64>(device(right), qint64(clip.right()) + 1);
        if (from < to)
            columns[count++] = {int(from), int(to - from)};
    }
    if (count == 0)
        return;
    const bool words = direct(m_target);
    uchar *bits = words ? m_target->bits() : nullptr;
    const qsizetype stride = m_target->bytesPerLine();
    // Only the rows that can reach the clip are visited.
    const int first = int(std::clamp<double>(std::floor(clip.top() / ratio) - 1, top, bottom));
    const int last = int(std::clamp<double>(std::ceil((clip.bottom() + 1) / ratio) + 1, top, bottom));
    for (int y = first; y <= last; ++y) {
        // Logical row y covers device rows device(y) to device(y + 1), so at 1.5 row 3 is one
        // device row (5 to 6) and row 4 is two (6 to 8).
        const qint64 rowTop = std::max<qint64>(device(y), clip.top());
        const qint64 rowBottom = std::min<qint64>(device(qint64(y) + 1), qint64(clip.bottom()) + 1);
        if (rowTop >= rowBottom)
            continue;
        const QRgb colour = 0xFF000000u | colours[y - top];
        for (std::size_t i = 0; i < count; ++i) {
            const Columns &c = columns[i];
            if (!words) {
                fillDevice(QRect(c.left, int(rowTop), c.width, int(rowBottom - rowTop)), colour);
                continue;
            }
            for (qint64 row = rowTop; row < rowBottom; ++row) {
                auto *line = reinterpret_cast<QRgb *>(bits + row * stride) + c.left;
                std::fill(line, line + c.width, colour);
            }
        }
    }
}

void DrawingContext::setPixel(const QPoint &point, const QColor &color)
{
    fillDevice(toDevice(SafeRect::fromSize(point.x(), point.y(), 1, 1)), opaque(color));
}

QColor DrawingContext::pixel(const QPoint &point) const
{
    if (!usable())
        return {};
    // Reads the device pixel at the converted top-left corner; a point outside the target gives an
    // invalid QColor.
    const QPoint device(SafeRect::clampCoordinate(toDevice(point.x())), SafeRect::clampCoordinate(toDevice(point.y())));
    if (!m_target->rect().contains(device))
        return {};
    return m_target->pixelColor(device);
}

void DrawingContext::fillRect(const QRect &rect, const QColor &color)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    fillDevice(toDevice(rect), opaque(color));
}

void DrawingContext::frameRect(const QRect &rect, const QColor &color)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QRgb rgb = opaque(color);
    const qint64 l = rect.left();
    const qint64 t = rect.top();
    const qint64 r = SafeRect::right(rect);
    const qint64 b = SafeRect::bottom(rect);
    // SafeRect::right and bottom are one past the last column and row, so the four one-pixel
    // strips sit on the rectangle's outermost pixels, e.g. (0, 0, 4, 3) frames rows 0 and 2 and
    // columns 0 and 3.
    fillDevice(toDevice(SafeRect::fromEdges(l, t, r, t + 1)), rgb);
    fillDevice(toDevice(SafeRect::fromEdges(l, b - 1, r, b)), rgb);
    fillDevice(toDevice(SafeRect::fromEdges(l, t, l + 1, b)), rgb);
    fillDevice(toDevice(SafeRect::fromEdges(r - 1, t, r, b)), rgb);
}

void DrawingContext::fillPolygon(const QPolygon &points, const QColor &color)
{
    if (!usable() || points.size() < 3)
        return;
    const double ratio = devicePixelRatio();
    QList<QPointF> device;
    device.reserve(points.size());
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const QPoint &p : points) {
        device.append(QPointF(p.x() * ratio, p.y() * ratio));
        top = std::min(top, p.y() * ratio);
        bottom = std::max(bottom, p.y() * ratio);
    }
    const QRgb rgb = opaque(color);
    const QRect clip = deviceClip();
    // Only rows whose centres lie in [top, bottom) are scanned: ceil(top - 0.5) is the first such
    // row and ceil(bottom - 0.5) - 1 the last.
    const int firstRow = std::max(int(std::ceil(top - 0.5)), clip.top());
    const int lastRow = std::min(int(std::ceil(bottom - 0.5)) - 1, clip.bottom());
    QList<double> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < device.size(); ++i) {
            const QPointF &a = device[i];
            const QPointF &b = device[(i + 1) % device.size()];
            // Edges are half-open at their lower y, so a vertex shared by two edges is counted
            // once and horizontal edges add no crossing.
            if ((a.y() <= sy && sy < b.y()) || (b.y() <= sy && sy < a.y()))
                crossings.append(a.x() + (sy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            // Sorted crossings pair up even-odd; pixels whose centres lie between a pair are
            // filled, e.g. 2.3 and 5.7 give from 2 and to 6, so columns 2 to 5.
            const int from = int(std::ceil(crossings[i] - 0.5));
            const int to = int(std::ceil(crossings[i + 1] - 0.5));
            if (to > from)
                fillDevice(QRect(from, y, to - from, 1), rgb);
        }
    }
}

void DrawingContext::drawEdge(const QRect &rect, uint edges, uint sides)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    struct Border
    {
        OleColor topLeft;
        OleColor bottomRight;
    };
    QList<Border> borders;
    // A raised flag wins over a sunken one at each level; the outer border is listed first and is
    // drawn first.
    if (edges & RaisedOuter)
        borders.append({OleColors::Light3D, OleColors::DarkShadow3D});
    else if (edges & SunkenOuter)
        borders.append({OleColors::ButtonShadow, OleColors::ButtonHighlight});
    if (edges & RaisedInner)
        borders.append({OleColors::ButtonHighlight, OleColors::ButtonShadow});
    else if (edges & SunkenInner)
        borders.append({OleColors::DarkShadow3D, OleColors::Light3D});

    qint64 l = rect.left();
    qint64 t = rect.top();
    qint64 r = SafeRect::right(rect);
    qint64 b = SafeRect::bottom(rect);
    for (const Border &border : borders) {
        if (r <= l || b <= t)
            break;
        const QRgb light = opaque(OleColors::toQColor(border.topLeft));
        const QRgb dark = opaque(OleColors::toQColor(border.bottomRight));
        // The top-left colour stops short of the corners the bottom-right colour owns.
        const qint64 topEnd = (sides & Right) ? r - 1 : r;
        const qint64 leftEnd = (sides & Bottom) ? b - 1 : b;
        if (sides & Top)
            fillDevice(toDevice(SafeRect::fromEdges(l, t, topEnd, t + 1)), light);
        if (sides & Left)
            fillDevice(toDevice(SafeRect::fromEdges(l, t, l + 1, leftEnd)), light);
        if (sides & Right)
            fillDevice(toDevice(SafeRect::fromEdges(r - 1, t, r, b)), dark);
        if (sides & Bottom)
            fillDevice(toDevice(SafeRect::fromEdges(l, b - 1, r, b)), dark);
        // After each border the rectangle shrinks by one pixel on each drawn side, so the inner
        // border sits inside the outer one; the loop ends if it collapses.
        if (sides & Left)
            ++l;
        if (sides & Top)
            ++t;
        if (sides & Right)
            --r;
        if (sides & Bottom)
            --b;
    }
}

void DrawingContext::drawFocusRect(const QRect &rect)
{
    if (!usable() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const QRect clip = deviceClip();
    if (clip.isEmpty())
        return;
    // The walk along each side covers only the logical pixels that reach the
    // clip; which pixels are inverted depends on their place, not on the walk.
    const qreal ratio = devicePixelRatio();
    const int firstX = std::max(l, int(std::floor(clip.left() / ratio)));
    const int lastX = std::min(r, int(std::ceil((clip.right() + 1) / ratio)));
    // The sides start one row below the top and end one above the bottom, so the corners, already
    // done by the top and bottom rows, are not inverted twice.
    const int firstY = std::max(t + 1, int(std::floor(clip.top() / ratio)));
    const int lastY = std::min(b - 1, int(std::ceil((clip.bottom() + 1) / ratio)));
    const bool words = direct(m_target);
    const auto invert = [&](int x, int y) {
        // Only pixels where x + y is even are inverted, a checkerboard tied to position; inverting
        // the same rectangle again restores it, since XOR with 0x00FFFFFF undoes itself and leaves
        // alpha alone.
        if ((qint64(x) + y) % 2 != 0)
            return;
        const QRect block = toDevice(QRect(x, y, 1, 1)).intersected(clip);
        for (int dy = block.top(); dy <= block.bottom(); ++dy) {
            for (int dx = block.left(); dx <= block.right(); ++dx) {
                if (words)
                    reinterpret_cast<QRgb *>(m_target->scanLine(dy))[dx] ^= 0x00FFFFFFu;
                else
                    m_target->setPixel(dx, dy, m_target->pixel(dx, dy) ^ 0x00FFFFFFu);
            }
        }
    };
    for (int x = firstX; x <= lastX; ++x) {
        invert(x, t);
        // A one-row rectangle would otherwise invert the same pixels twice and undo itself.
        if (b != t)
            invert(x, b);
    }
    for (int y = firstY; y <= lastY; ++y) {
        invert(l, y);
        if (r != l)
            invert(r, y);
    }
}

void DrawingContext::clear(const QColor &color)
{
    // The fill covers the whole target, ignoring the clip, and the current position goes back to
    // (0, 0).
    if (m_target)
        m_target->fill(color);
    m_position = QPoint();
}

void DrawingContext::drawImage(const QRect &destination, const QImage &image)
{
    if (!usable() || image.isNull())
        return;
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(destination, image);
}

void DrawingContext::stretchBits(const QRect &destination, const QRect &source, const quint32 *bits, int width, int height)
{
    // INT_MIN is turned away because negating it overflows.
    if (!usable() || !bits || width <= 0 || height == 0 || height == std::numeric_limits<int>::min())
        return;
    // A positive height means the rows are stored bottom-up, so the buffer's first row comes from
    // the last stored row; a negative one means top-down.
    const bool topDown = height < 0;
    const int rows = topDown ? -height : height;
    if (width > PixelBuffer::MaxSide || rows > PixelBuffer::MaxSide)
        return;
    QImage buffer(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const int sourceRow = topDown ? y : rows - 1 - y;
        auto *line = reinterpret_cast<quint32 *>(buffer.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (bits[size_t(sourceRow) * size_t(width) + size_t(x)] & 0x00FFFFFFu);
    }
    QPainter painter(m_target);
    // No smoothing, so scaled-up pixels keep hard edges; source is in the pixels of the bits.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    painter.drawImage(destination, buffer, source);
}

void DrawingContext::drawText(const QPointF &topLeft, const QString &text, const QFont &font, const QColor &color)
{
    if (!usable())
        return;
    QPainter painter(m_target);
    painter.setFont(font);
    painter.setPen(color);
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    const QFontMetricsF metrics(font, m_target);
    // QPainter places text by its baseline, so the ascent is added to make topLeft the top of the
    // text.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

int DrawingContext::drawText(QRect &rect, const QString &text, const QFont &font, const QColor &color, uint flags)
{
    const int qtFlags = qtTextFlags(flags);
    // Qt lays out word-wrapped text in the rectangle's width; an empty or
    // inverted one gives no room at all.
    const QRect room(rect.left(), rect.top(), qMax(0, rect.width()), qMax(0, rect.height()));
    // The vertical resolution is part of the measure's key, since the same font measures
    // differently at different resolutions.
    const int dotsPerMeter = usable() ? m_target->dotsPerMeterY() : 0;
    QRect bounds;
    if (const TextMemos::Measure *known = m_textMemos->findMeasure(text, font, qtFlags, room, dotsPerMeter)) {
        bounds = known->bounds;
    } else {
        const QFontMetrics metrics = usable() ? QFontMetrics(font, m_target) : QFontMetrics(font);
        bounds = metrics.boundingRect(room, qtFlags, text);
        m_textMemos->keepMeasure({text, font, qtFlags, room, dotsPerMeter, bounds});
    }
    // The returned height is 0 for empty text, whatever the measure says.
    const int height = text.isEmpty() ? 0 : bounds.height();
    if (flags & TextCalcRect) {
        // The rectangle keeps its top-left and takes the measured size, e.g. at (10, 20) with
        // bounds 50 by 14 it becomes (10, 20)-(59, 33) and 14 is returned; nothing is drawn.
        rect.setRight(rect.left() + bounds.width() - 1);
        rect.setBottom(rect.top() + height - 1);
        return height;
    }
    if (!usable() || text.isEmpty())
        return height;
    // Only m_clip applies here, so text may run outside rect.
    if (flags & TextNoClip) {
        QPainter painter(m_target);
        painter.setFont(font);
        painter.setPen(color);
        if (!m_clip.isEmpty())
            painter.setClipRect(m_clip);
        painter.drawText(room, qtFlags, text);
        return height;
    }
    if (room.isEmpty())
        return height;
    const QRect clip = m_clip.isEmpty() ? room : room.intersected(m_clip);
    // Drawn text changes nothing outside its clip: with a pixel's margin for
    // rounding, that is all that has to match, or be kept, to repeat it.
    const QRect area = toDevice(clip).adjusted(-1, -1, 1, 1).intersected(m_target->rect());
    // Drawings are only memoised for direct targets and areas no larger than TextMemos::MaxArea;
    // the target is passed to findDrawn() so that a stored drawing can be checked against the
    // pixels now there.
    const bool memo = direct(m_target) && !area.isEmpty() && qsizetype(area.width()) * area.height() <= TextMemos::MaxArea;
    const qreal ratio = devicePixelRatio();
    const QRgb rgb = color.rgba();
    if (memo) {
        if (const TextMemos::Drawn *known = m_textMemos->findDrawn(text, font, rgb, qtFlags, room, clip, ratio, *m_target)) {
            // Replays a stored drawing by copying its after-image into the area row by row, at 4
            // bytes per pixel.
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(m_target->scanLine(area.top() + y) + size_t(area.left()) * 4, known->after.constScanLine(y),
                            size_t(area.width()) * 4);
            return height;
        }
    }
    // The pixels are copied before and after drawing, and both are stored with everything that
    // decides the result.
    const QImage before = memo ? m_target->copy(area) : QImage();
    {
        QPainter painter(m_target);
        painter.setFont(font);
        painter.setPen(color);
        painter.setClipRect(clip);
        painter.drawText(room, qtFlags, text);
    }
    if (memo)
        m_textMemos->keepDrawn({text, font, rgb, qtFlags, room, clip, ratio, area, before, m_target->copy(area)});
    return height;
}

void DrawingContext::copyBlock(const QPoint &destination, const QSize &size, const DrawingContext &source, const QPoint &from)
{
    if (!usable() || !source.usable() || size.isEmpty())
        return;
    const QRect to = SafeRect::fromSize(destination.x(), destination.y(), size.width(), size.height());
    const QRect at = SafeRect::fromSize(from.x(), from.y(), size.width(), size.height());
    const QRect target = toDevice(to);
    const QRect origin = source.toDevice(at);
    // Different device sizes mean the two contexts have different ratios, so the block is rescaled
    // instead.
    if (target.size() != origin.size()) {
        stretchBlock(to, source, at);
        return;
    }
    // Same resolution: a straight copy of the rows both images have. The
    // source's rectangle is clipped in its own coordinates first, so that the
    // shift between the two is applied only to coordinates inside an image.
    const QRect readable = origin.intersected(source.m_target->rect());
    if (readable.isEmpty())
        return;
    // Example: from (-5, 0), 20 by 10 at ratio 1 into (100, 100): readable starts at x 0 and is 15
    // wide, so it lands at x 105.
    const QRect landing = SafeRect::fromSize(qint64(target.left()) + (readable.left() - qint64(origin.left())),
                                             qint64(target.top()) + (readable.top() - qint64(origin.top())),
                                             readable.width(), readable.height());
    const QRect area = landing.intersected(deviceClip());
    if (area.isEmpty())
        return;
    const QPoint shift(readable.left() - landing.left(), readable.top() - landing.top());
    // A copy taken first keeps the source intact when both contexts share an image and the
    // rectangles overlap; Source mode replaces pixels instead of blending.
    if (!direct(m_target) || !direct(source.m_target) || m_target == source.m_target) {
        const qreal ratio = devicePixelRatio();
        QImage copy = source.m_target->copy(area.translated(shift));
        copy.setDevicePixelRatio(ratio);
        QPainter painter(m_target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(area.topLeft()) / ratio, copy);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.m_target->constScanLine(y + shift.y())) + area.left() + shift.x();
        auto *out = reinterpret_cast<QRgb *>(m_target->scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            out[x] = 0xFF000000u | in[x];
    }
}

void DrawingContext::stretchBlock(const QRect &destination, const DrawingContext &source, const QRect &from)
{
    if (!usable() || !source.usable() || destination.isEmpty() || from.isEmpty())
        return;
    // Only the part of the source inside its image is copied; the destination
    // shrinks in proportion, so nothing larger than the source is allocated.
    const QRect origin = source.toDevice(from);
    const QRect readable = origin.intersected(source.m_target->rect());
    if (readable.isEmpty())
        return;
    const QImage copy = source.m_target->copy(readable);
    // The scale goes from the source's device pixels to the destination's logical ones, measured
    // over the whole requested rectangles.
    const double scaleX = double(SafeRect::width(destination)) / double(SafeRect::width(origin));
    const double scaleY = double(SafeRect::height(destination)) / double(SafeRect::height(origin));
    // The readable part keeps its place in proportion: 50 of 100 source pixels starting 50 in,
    // stretched to 200, land 100 in and 100 wide.
    const QRectF landing(destination.left() + (readable.left() - origin.left()) * scaleX,
                         destination.top() + (readable.top() - origin.top()) * scaleY, readable.width() * scaleX,
                         readable.height() * scaleY);
    QPainter painter(m_target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // With no clip the painter is limited to the logical size of the target.
    painter.setClipRect(m_clip.isEmpty() ? QRect(QPoint(0, 0), size()) : m_clip);
    painter.drawImage(landing, copy, QRectF(copy.rect()));
}

void DrawingContext::stretchImage(const QRect &destination, const QImage &image, const QRect &from)
{
    if (!usable() || image.isNull() || destination.isEmpty() || from.isEmpty())
        return;
    QPainter painter(m_target);
    const QSizeF device = QSizeF(destination.size()) * devicePixelRatio();
    // Pixels that land one to one stay exact; anything scaled is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, device != QSizeF(from.size()));
    painter.setClipRect(m_clip.isEmpty() ? QRect(QPoint(0, 0), size()) : m_clip);
    painter.drawImage(QRectF(destination), image, QRectF(from));
}

void DrawingContext::drawIcon(const QRect &destination, const PictureObject &icon)
{
    const QImage image = icon.image();
    // The icon's whole image is scaled into destination.
    stretchImage(destination, image, image.rect());
}

Result<PixelBuffer> DrawingContext::readPixels(const QRect &rect, PixelBuffer::Format format) const
{
    if (rect.isEmpty())
        return PixelBuffer();
    // Edges in 64 bits: a rectangle anywhere in the int range reads, as black
    // where it leaves the target, if its size is within the cap.
    const qint64 left = toDevice(rect.left());
    const qint64 top = toDevice(rect.top());
    // The size comes from the converted edges, as in toDevice(QRect), so it matches the device
    // pixels the rectangle covers.
    const qint64 width = toDevice(SafeRect::right(rect)) - left;
    const qint64 height = toDevice(SafeRect::bottom(rect)) - top;
    if (width > PixelBuffer::MaxSide || height > PixelBuffer::MaxSide)
        return Result<PixelBuffer>(HostError::Overflow,
                                   QStringLiteral("readPixels of %1 x %2 pixels").arg(width).arg(height));
    auto created = PixelBuffer::create(int(width), int(height), format);
    // A failed buffer is returned with its error; if the target cannot be read, the blank buffer
    // is returned.
    if (!created || !usable())
        return created;
    PixelBuffer &buffer = created.value();
    // Only what lies in both the target and the buffer is read.
    const QRect inside = SafeRect::fromSize(left, top, width, height).intersected(m_target->rect());
    const bool words = direct(m_target);
    const int bytes = PixelBuffer::bytesPerPixel(format);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // storageRow() maps the buffer row; pixels of the rectangle that lie outside the target
        // are not written.
        uchar *out = buffer.row(buffer.storageRow(int(y - top))) + qsizetype(inside.left() - left) * bytes;
        const auto *line = reinterpret_cast<const QRgb *>(m_target->constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x, out += bytes) {
            const QRgb rgb = words ? line[x] : m_target->pixel(x, y);
            // Bytes are written blue, green, red; any further bytes of a pixel keep the values
            // create() gave them.
            out[0] = uchar(qBlue(rgb));
            out[1] = uchar(qGreen(rgb));
            out[2] = uchar(qRed(rgb));
        }
    }
    return created;
}

void DrawingContext::writePixels(const QPoint &topLeft, const PixelBuffer &buffer)
{
    if (!usable() || buffer.isEmpty())
        return;
    const qint64 left = toDevice(topLeft.x());
    const qint64 top = toDevice(topLeft.y());
    // The buffer's size is taken in device pixels and is not scaled; only its top-left is
    // converted, and the clip applies.
    const QRect area = SafeRect::fromSize(left, top, buffer.width(), buffer.height()).intersected(deviceClip());
    const bool words = direct(m_target);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = buffer.storageRow(int(y - top));
        auto *line = reinterpret_cast<QRgb *>(m_target->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb rgb = buffer.pixel(int(x - left), row);
            if (words)
                line[x] = rgb;
            else
                m_target->setPixel(x, y, rgb);
        }
    }
}

} // namespace Platform
