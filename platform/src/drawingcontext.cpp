/*
 * Draws on a QImage in logical coordinates, which the image's device pixel ratio scales to device
 * pixels, so one context serves 100 % and 200 % screens alike. Most primitives turn a logical
 * rectangle into device pixels with toDevice and end in fillDevice. fillDevice clips to m_clip and
 * either writes 32-bit words in place or, for other formats, uses a QPainter in source mode. Wide
 * lines, text and scaled images go through QPainter with m_clip as its clip. A pen set by setPen
 * and a current position moved by lineTo persist between calls, and readPixels and writePixels
 * exchange device pixels with PixelBuffer.
 */
#include "drawingcontext.h"

#include "handletable.h"
#include "linewalk.h"
#include "olecolor.h"
#include "pictureobject.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Platform {

namespace {
// Width 0 or 1 gives a cosmetic one-pixel pen with square caps, unaffected by any painter scale;
// wider pens have round ends and joins.
QPen gdiPen(const QColor &color, int width)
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
    // Only these formats store each pixel as one 32-bit QRgb word, so their scan lines can be
    // written as arrays of words.
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

QRgb opaque(const QColor &color)
{
    // Replaces any alpha the colour has with 0xFF, so every fill replaces the pixel completely.
    return 0xFF000000u | (color.rgb() & 0x00FFFFFFu);
}

int qtTextFlags(uint flags)
{
    int qt = 0;
    // Right alignment wins over centring when both flags are set.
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
    // A single line takes precedence over word breaking, which is then ignored.
    if (flags & DrawingContext::TextSingleLine)
        qt |= Qt::TextSingleLine;
    else if (flags & DrawingContext::TextWordBreak)
        qt |= Qt::TextWordWrap;
    // Without TextNoPrefix, an ampersand marks the next character as a mnemonic, drawn underlined,
    // and is not shown itself.
    if (!(flags & DrawingContext::TextNoPrefix))
        qt |= Qt::TextShowMnemonic;
    return qt;
}

// The angle of a point around a centre, counter-clockwise on screen (y grows downwards).
double screenAngle(double x, double y, double cx, double cy)
{
    // Y is subtracted from the centre because it grows downwards: a point straight above the
    // centre gives pi/2, one to its right gives 0.
    return std::atan2(cy - y, x - cx);
}

double normalizedAngle(double angle)
{
    constexpr double full = 2 * std::numbers::pi;
    angle = std::fmod(angle, full);
    // fmod keeps the sign of its argument, so a negative result is moved up by a full turn: -pi/2
    // becomes 3pi/2, which puts every result in [0, 2pi).
    return angle < 0 ? angle + full : angle;
}
} // namespace

DrawingContext::DrawingContext(QImage *target, QObject *parent) : QObject(parent), m_target(target) {}

DrawingContext::~DrawingContext() = default;

std::unique_ptr<DrawingContext> DrawingContext::createCompatible(const DrawingContext *like, const QSize &size)
{
    const qreal ratio = like ? like->devicePixelRatio() : 1.0;
    auto image = std::make_unique<QImage>();
    // Logical sizes are scaled by the ratio and rounded, at least one pixel each way: 10 x 10 at
    // 1.5 gives a 15 x 15 image. An empty or negative size leaves a null image.
    if (size.width() > 0 && size.height() > 0) {
        *image = QImage(qMax(1, int(std::lround(size.width() * ratio))), qMax(1, int(std::lround(size.height() * ratio))),
                        QImage::Format_RGB32);
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::black);
    }
    auto context = std::make_unique<DrawingContext>(image.get());
    // The context keeps its own image; moving the unique_ptr leaves the QImage where it is, so the
    // pointer given to the constructor stays valid.
    context->m_owned = std::move(image);
    return context;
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
    // The device size is divided by the ratio and rounded: a 15 x 15 image at 1.5 reports 10 x 10.
    return QSize(int(std::lround(m_target->width() / ratio)), int(std::lround(m_target->height() / ratio)));
}

int DrawingContext::toDevice(int value) const
{
    const qreal ratio = devicePixelRatio();
    // lround rounds halves away from zero, so 1 at ratio 1.5 maps to 2.
    return ratio == 1.0 ? value : int(std::lround(value * ratio));
}

QRect DrawingContext::toDevice(const QRect &rect) const
{
    const int left = toDevice(rect.left());
    const int top = toDevice(rect.top());
    // Width and height come from converting both edges rather than the extent, so neighbouring
    // rectangles stay edge to edge. At 1.5, a one-pixel rectangle at x 1 covers device column 2,
    // and the next one, at x 2, covers columns 3 and 4.
    return QRect(left, top, toDevice(rect.left() + rect.width()) - left, toDevice(rect.top() + rect.height()) - top);
}

QRect DrawingContext::deviceClip() const
{
    if (!usable())
        return {};
    const QRect all = m_target->rect();
    // An empty clip means no clip at all; otherwise the logical clip, converted to device pixels,
    // is cut to the image.
    return m_clip.isEmpty() ? all : all.intersected(toDevice(m_clip));
}

void DrawingContext::fillDevice(const QRect &deviceRect, QRgb color)
{
    if (!usable())
        return;
    const QRect area = deviceRect.intersected(deviceClip());
    if (area.isEmpty())
        return;
    // Other formats go through QPainter in source mode, so the colour replaces what is there
    // instead of blending with it. The painter works in logical units, so the device area is
    // divided back by the ratio.
    if (!direct(m_target)) {
        const qreal ratio = devicePixelRatio();
        QPainter painter(m_target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio), QColor::fromRgb(color));
        return;
    }
    // QRect bounds are inclusive, and the area already lies inside the image, so each row is
    // filled in place.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_target->scanLine(y));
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
    // Draws from the current position and then moves there, so a chain of lineTo calls joins up;
    // thin lines leave the end point itself undrawn.
    line(m_position, point, m_penColor, m_penWidth);
    m_position = point;
}

void DrawingContext::line(const QPoint &from, const QPoint &to, const QColor &color, int width)
{
    if (!usable())
        return;
    // Thin lines are walked pixel by pixel at device resolution. Only wider pens use the painter,
    // which takes logical coordinates and m_clip as its clip.
    if (width <= 1) {
        thinLine(from, to, opaque(color));
        return;
    }
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    painter.setPen(gdiPen(color, width));
    // A zero-length wide line still marks a dot, where a thin one draws nothing.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

void DrawingContext::thinLine(const QPoint &from, const QPoint &to, QRgb color)
{
    // Horizontal and vertical lines become one fill that includes the start point and stops before
    // the end: a row line from x 10 to x 4 fills columns 5 to 10.
    if (from == to)
        return;
    if (from.y() == to.y()) {
        const int left = to.x() > from.x() ? from.x() : to.x() + 1;
        fillDevice(toDevice(QRect(left, from.y(), std::abs(to.x() - from.x()), 1)), color);
        return;
    }
    if (from.x() == to.x()) {
        const int top = to.y() > from.y() ? from.y() : to.y() + 1;
        fillDevice(toDevice(QRect(from.x(), top, 1, std::abs(to.y() - from.y()))), color);
        return;
    }
    // Bresenham's walk at device resolution, one logical pixel thick, stopping
    // before the end point.
    const int block = qMax(1, int(std::lround(devicePixelRatio())));
    // The stamp is the rounded ratio square, so at 1.5 each step of the walk fills a 2 x 2 device
    // block.
    walkLine(QPoint(toDevice(from.x()), toDevice(from.y())), QPoint(toDevice(to.x()), toDevice(to.y())),
             [&](int x, int y) { stampDevice(x, y, block, color); });
}

void DrawingContext::arc(const QRect &box, const QPoint &start, const QPoint &end, const QColor &color)
{
    // The box is in logical units; start and end only fix angles around its centre and need not
    // lie on the ellipse.
    if (!usable() || box.width() <= 0 || box.height() <= 0)
        return;
    const QRect device = toDevice(box);
    // The ring is one logical pixel thick, rounded to whole device pixels: two at 200 %.
    const double thickness = qMax(1.0, std::round(devicePixelRatio()));
    const double cx = device.left() + device.width() / 2.0;
    const double cy = device.top() + device.height() / 2.0;
    const double a = device.width() / 2.0;
    const double b = device.height() / 2.0;
    const double innerA = a - thickness;
    const double innerB = b - thickness;

    const double ratio = devicePixelRatio();
    const double first = screenAngle(start.x() * ratio, start.y() * ratio, cx, cy);
    double sweep = normalizedAngle(screenAngle(end.x() * ratio, end.y() * ratio, cx, cy) - first);
    // Identical start and end angles draw the whole ellipse rather than nothing.
    if (sweep == 0)
        sweep = 2 * std::numbers::pi;

    const QRgb rgb = opaque(color);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const double py = y + 0.5 - cy;
        for (int x = device.left(); x <= device.right(); ++x) {
            const double px = x + 0.5 - cx;
            // Each device pixel is tested at its centre: it must lie inside the outer ellipse,
            // outside the inner one, and within the sweep counter-clockwise from the start angle.
            if ((px * px) / (a * a) + (py * py) / (b * b) > 1.0)
                continue;
            // When the box is no more than twice the thickness across, the inner axes are not
            // positive and the whole ellipse is filled.
            if (innerA > 0 && innerB > 0 && (px * px) / (innerA * innerA) + (py * py) / (innerB * innerB) < 1.0)
                continue;
            if (normalizedAngle(screenAngle(x + 0.5, y + 0.5, cx, cy) - first) > sweep)
                continue;
            // Filling one pixel at a time keeps the arc inside the clip.
            fillDevice(QRect(x, y, 1, 1), rgb);
        }
    }
}

void DrawingContext::setPixel(const QPoint &point, const QColor &color)
{
    fillDevice(toDevice(QRect(point, QSize(1, 1))), opaque(color));
}

QColor DrawingContext::pixel(const QPoint &point) const
{
    if (!usable())
        return {};
    // An invalid QColor comes back for an unusable context or for a point off the image.
    const QPoint device(toDevice(point.x()), toDevice(point.y()));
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
    // Four strips, each one logical pixel wide, run along the inside of the rectangle; the corners
    // are filled twice with the same colour.
    const QRgb rgb = opaque(color);
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    fillDevice(toDevice(QRect(l, t, r - l, 1)), rgb);
    fillDevice(toDevice(QRect(l, b - 1, r - l, 1)), rgb);
    fillDevice(toDevice(QRect(l, t, 1, b - t)), rgb);
    fillDevice(toDevice(QRect(r - 1, t, 1, b - t)), rgb);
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
        // Vertices are scaled without rounding, so edges keep fractional device positions.
        device.append(QPointF(p.x() * ratio, p.y() * ratio));
        top = std::min(top, p.y() * ratio);
        bottom = std::max(bottom, p.y() * ratio);
    }
    const QRgb rgb = opaque(color);
    const QRect clip = deviceClip();
    // Rows run from the first whose centre lies at or below the top to the last whose centre lies
    // above the bottom, cut to the clip. A square from y 0 to y 4 at ratio 1 covers rows 0 to 3.
    const int firstRow = std::max(int(std::ceil(top - 0.5)), clip.top());
    const int lastRow = std::min(int(std::ceil(bottom - 0.5)) - 1, clip.bottom());
    QList<double> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < device.size(); ++i) {
            const QPointF &a = device[i];
            const QPointF &b = device[(i + 1) % device.size()];
            // The half-open test counts a vertex shared by two edges only once and never picks a
            // horizontal edge, so the division cannot be by zero.
            if ((a.y() <= sy && sy < b.y()) || (b.y() <= sy && sy < a.y()))
                crossings.append(a.x() + (sy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entering and leaving in turn, which is the even-odd rule.
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies in the half-open span: crossings at 0 and 4
            // fill columns 0 to 3.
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
    // There are at most two rings, outer first and then inner, and raised takes precedence over
    // sunken for each.
    if (edges & RaisedOuter)
        borders.append({OleColors::Light3D, OleColors::DarkShadow3D});
    else if (edges & SunkenOuter)
        borders.append({OleColors::ButtonShadow, OleColors::ButtonHighlight});
    if (edges & RaisedInner)
        borders.append({OleColors::ButtonHighlight, OleColors::ButtonShadow});
    else if (edges & SunkenInner)
        borders.append({OleColors::DarkShadow3D, OleColors::Light3D});

    int l = rect.left();
    int t = rect.top();
    int r = rect.left() + rect.width();
    int b = rect.top() + rect.height();
    for (const Border &border : borders) {
        if (r <= l || b <= t)
            break;
        const QRgb light = opaque(OleColors::toQColor(border.topLeft));
        const QRgb dark = opaque(OleColors::toQColor(border.bottomRight));
        // The top-left colour stops short of the corners the bottom-right colour owns.
        const int topEnd = (sides & Right) ? r - 1 : r;
        const int leftEnd = (sides & Bottom) ? b - 1 : b;
        if (sides & Top)
            fillDevice(toDevice(QRect(l, t, topEnd - l, 1)), light);
        if (sides & Left)
            fillDevice(toDevice(QRect(l, t, 1, leftEnd - t)), light);
        if (sides & Right)
            fillDevice(toDevice(QRect(r - 1, t, 1, b - t)), dark);
        if (sides & Bottom)
            fillDevice(toDevice(QRect(l, b - 1, r - l, 1)), dark);
        // Each ring shrinks the rectangle only on the sides it drew, so the next ring sits just
        // inside it. For a 4 x 4 rectangle with all sides, the second ring spans 1 to 3. A
        // rectangle that is used up stops the loop.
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
    const int r = rect.left() + rect.width() - 1;
    const int b = rect.top() + rect.height() - 1;
    const QRect clip = deviceClip();
    const bool words = direct(m_target);
    const auto invert = [&](int x, int y) {
        // Only pixels whose coordinates add up to an even number are inverted, which gives a
        // dotted outline. XOR with 0x00FFFFFF leaves alpha as it is and undoes itself when the
        // outline is drawn twice.
        if ((x + y) % 2 != 0)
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
    for (int x = l; x <= r; ++x) {
        invert(x, t);
        // On a rectangle one row high, the bottom side is the same pixels as the top, and a second
        // pass would invert them back; the same holds for one column below.
        if (b != t)
            invert(x, b);
    }
    for (int y = t + 1; y < b; ++y) {
        invert(l, y);
        if (r != l)
            invert(r, y);
    }
}

void DrawingContext::clear(const QColor &color)
{
    // Fills the whole image regardless of the clip, and resets the current position to 0, 0.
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
    // The image is scaled to fit the destination, with smoothing.
    painter.drawImage(destination, image);
}

void DrawingContext::stretchBits(const QRect &destination, const QRect &source, const quint32 *bits, int width, int height)
{
    if (!usable() || !bits || width <= 0 || height == 0)
        return;
    // A negative height means the rows run top-down. A positive one means bottom-up, so buffer row
    // 0 is the last source row: with height 3 it reads source row 2.
    const bool topDown = height < 0;
    const int rows = topDown ? -height : height;
    QImage buffer(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const int sourceRow = topDown ? y : rows - 1 - y;
        auto *line = reinterpret_cast<quint32 *>(buffer.scanLine(y));
        // Source words are packed width to a row with no padding; their top byte is dropped, so
        // every pixel is made opaque.
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (bits[size_t(sourceRow) * size_t(width) + size_t(x)] & 0x00FFFFFFu);
    }
    QPainter painter(m_target);
    // Without smoothing, a stretched pixel is repeated rather than blended.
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
    // QPainter places the baseline at the given point, so adding the ascent puts the top of the
    // text at topLeft.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

int DrawingContext::drawText(QRect &rect, const QString &text, const QFont &font, const QColor &color, uint flags)
{
    const int qtFlags = qtTextFlags(flags);
    // Metrics taken from the target follow its resolution; without a usable target, the font's own
    // metrics are used.
    const QFontMetrics metrics = usable() ? QFontMetrics(font, m_target) : QFontMetrics(font);
    // Qt lays out word-wrapped text in the rectangle's width; an empty or
    // inverted one is treated as no room at all, as the platform does.
    const QRect room(rect.left(), rect.top(), qMax(0, rect.width()), qMax(0, rect.height()));
    const QRect bounds = metrics.boundingRect(room, qtFlags, text);
    // Empty text reports a height of 0, whatever the bounding rectangle says.
    const int height = text.isEmpty() ? 0 : bounds.height();
    // With TextCalcRect, only the rectangle changes: its top-left stays and its size becomes that
    // of the text, and nothing is drawn. For empty text, the bottom lands one above the top.
    if (flags & TextCalcRect) {
        rect.setRight(rect.left() + bounds.width() - 1);
        rect.setBottom(rect.top() + height - 1);
        return height;
    }
    if (!usable() || text.isEmpty())
        return height;
    QPainter painter(m_target);
    painter.setFont(font);
    painter.setPen(color);
    // Unless TextNoClip is given, text is clipped to its rectangle and to m_clip, and an empty
    // rectangle draws nothing; the height is returned either way.
    if (!(flags & TextNoClip)) {
        if (room.isEmpty())
            return height;
        painter.setClipRect(m_clip.isEmpty() ? room : room.intersected(m_clip));
    } else if (!m_clip.isEmpty()) {
        painter.setClipRect(m_clip);
    }
    painter.drawText(room, qtFlags, text);
    return height;
}

void DrawingContext::bitBlt(const QPoint &destination, const QSize &size, const DrawingContext &source, const QPoint &from)
{
    if (!usable() || !source.usable() || size.isEmpty())
        return;
    const QRect target = toDevice(QRect(destination, size));
    const QRect origin = source.toDevice(QRect(from, size));
    // When the two device rectangles differ in size, as between contexts of different ratios,
    // stretchBlt scales the copy instead.
    if (target.size() != origin.size()) {
        stretchBlt(QRect(destination, size), source, QRect(from, size));
        return;
    }
    // Same resolution: a straight copy of the rows both images have.
    const QPoint shift = origin.topLeft() - target.topLeft();
    // The area is cut to this context's clip and to the part of the source image that exists,
    // moved into this image's coordinates by undoing the shift.
    QRect area = target.intersected(deviceClip());
    area = area.intersected(source.m_target->rect().translated(-shift));
    if (area.isEmpty())
        return;
    // Other formats, or a copy within one image, first take a detached copy of the source, so
    // overlapping areas are read before they are overwritten. Setting the ratio on the copy makes
    // the painter draw it one to one.
    if (!direct(m_target) || !direct(source.m_target) || m_target == source.m_target) {
        const qreal ratio = devicePixelRatio();
        QImage copy = source.m_target->copy(area.translated(shift));
        copy.setDevicePixelRatio(ratio);
        QPainter painter(m_target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(area.topLeft()) / ratio, copy);
        return;
    }
    // Copied words are made opaque on the way, whatever alpha the source holds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.m_target->constScanLine(y + shift.y())) + area.left() + shift.x();
        auto *out = reinterpret_cast<QRgb *>(m_target->scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            out[x] = 0xFF000000u | in[x];
    }
}

void DrawingContext::stretchBlt(const QRect &destination, const DrawingContext &source, const QRect &from)
{
    if (!usable() || !source.usable() || destination.isEmpty() || from.isEmpty())
        return;
    // The source area is taken in device pixels and scaled into the logical destination without
    // smoothing; source mode replaces the pixels under it.
    const QImage copy = source.m_target->copy(source.toDevice(from));
    QPainter painter(m_target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    painter.drawImage(QRectF(destination), copy, QRectF(copy.rect()));
}

void DrawingContext::stretchImage(const QRect &destination, const QImage &image, const QRect &from)
{
    if (!usable() || image.isNull() || destination.isEmpty() || from.isEmpty())
        return;
    QPainter painter(m_target);
    // At 200 %, a 10 x 10 destination fed from a 20 x 20 area lands one to one and is not
    // smoothed.
    const QSizeF device = QSizeF(destination.size()) * devicePixelRatio();
    // Pixels that land one to one stay exact; anything scaled is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, device != QSizeF(from.size()));
    if (!m_clip.isEmpty())
        painter.setClipRect(m_clip);
    painter.drawImage(QRectF(destination), image, QRectF(from));
}

void DrawingContext::drawIcon(const QRect &destination, const PictureObject &icon)
{
    // A null icon image draws nothing, because stretchImage returns early.
    const QImage image = icon.image();
    stretchImage(destination, image, image.rect());
}

PixelBuffer DrawingContext::readPixels(const QRect &rect, PixelBuffer::Format format) const
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    // The buffer has the device size of rect; only the part lying on the image is read, so pixels
    // beyond it are not written.
    const QRect device = toDevice(rect);
    PixelBuffer buffer(device.width(), device.height(), format);
    if (!usable() || buffer.isEmpty())
        return buffer;
    const QRect inside = device.intersected(m_target->rect());
    const bool words = direct(m_target);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // storageRow turns a row counted from the top into storage order: in a bottom-up buffer
        // three rows high, the top screen row goes to storage row 2.
        const int row = buffer.storageRow(y - device.top());
        const auto *line = reinterpret_cast<const QRgb *>(m_target->constScanLine(y));
        // setPixel keeps only red, green and blue; formats other than 32-bit words are read one
        // pixel at a time through QImage.
        for (int x = inside.left(); x <= inside.right(); ++x)
            buffer.setPixel(x - device.left(), row, words ? line[x] : m_target->pixel(x, y));
    }
    return buffer;
}

void DrawingContext::writePixels(const QPoint &topLeft, const PixelBuffer &buffer)
{
    if (!usable() || buffer.isEmpty())
        return;
    // Only the position is converted; the buffer is taken as device pixels, one to one, and
    // clipped to the device clip.
    const QPoint origin(toDevice(topLeft.x()), toDevice(topLeft.y()));
    const QRect area = QRect(origin, QSize(buffer.width(), buffer.height())).intersected(deviceClip());
    const bool words = direct(m_target);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = buffer.storageRow(y - origin.y());
        auto *line = reinterpret_cast<QRgb *>(m_target->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Rows are read from the buffer in screen order, and pixel returns opaque colours, so
            // every pixel written is opaque.
            const QRgb rgb = buffer.pixel(x - origin.x(), row);
            if (words)
                line[x] = rgb;
            else
                m_target->setPixel(x, y, rgb);
        }
    }
}

} // namespace Platform
