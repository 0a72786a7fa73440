// SPDX-License-Identifier: MIT
#include "messageiconengine.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Platform {

namespace {

// Three colours per icon: the fill gradient's top and bottom, and the outline.
struct Colours
{
    QColor top;
    QColor bottom;
    QColor edge;
};

// Warning, error and question have their own sets; information and None share the set after the
// switch.
Colours coloursOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return {QColor(0xF6, 0xC4, 0x5A), QColor(0xE0, 0x8E, 0x1B), QColor(0xB8, 0x70, 0x12)};
    case MessageIcon::Error:
        return {QColor(0xEE, 0x6E, 0x62), QColor(0xC4, 0x3A, 0x31), QColor(0x9E, 0x2A, 0x23)};
    case MessageIcon::Question:
        return {QColor(0x5C, 0xC0, 0xB4), QColor(0x23, 0x8A, 0x86), QColor(0x1A, 0x6C, 0x69)};
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return {QColor(0x66, 0xB6, 0xD0), QColor(0x2A, 0x7F, 0x9B), QColor(0x1F, 0x67, 0x7F)};
}

// A stroke with round ends, in units of the icon's side.
void stroke(QPainter &p, const QRectF &s, QPointF from, QPointF to, qreal width)
{
    // Coordinates are fractions of the square s. On a 36-pixel square, (0.5, 0.36) lies 18 and
    // 12.96 from its corner, and a width of 0.11 gives a pen about 4 pixels wide.
    p.setPen(QPen(Qt::white, width * s.width(), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s.left() + from.x() * s.width(), s.top() + from.y() * s.height()),
               QPointF(s.left() + to.x() * s.width(), s.top() + to.y() * s.height()));
}

void dot(QPainter &p, const QRectF &s, QPointF centre, qreal diameter)
{
    // The dot is filled white with no outline; its diameter is a fraction of the side as well.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal d = diameter * s.width();
    p.drawEllipse(QRectF(s.left() + centre.x() * s.width() - d / 2, s.top() + centre.y() * s.height() - d / 2, d, d));
}

} // namespace

MessageIconEngine::MessageIconEngine(MessageIcon icon) : m_icon(icon) {}

void MessageIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    paintIcon(*painter, rect, m_icon);
}

QPixmap MessageIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Paints into a transparent pixmap of the asked size, so everything outside the shape stays
    // see-through; mode and state do not change the drawing.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

QIconEngine *MessageIconEngine::clone() const
{
    // A copy needs only the icon kind, the engine's one piece of state.
    return new MessageIconEngine(m_icon);
}

QString MessageIconEngine::key() const
{
    return QStringLiteral("QuilloraMessageIcon");
}

void MessageIconEngine::paintIcon(QPainter &p, const QRectF &box, MessageIcon icon)
{
    // None and an empty box draw nothing, and return before any painter state is saved.
    if (icon == MessageIcon::None || box.isEmpty())
        return;
    // A 60 × 40 box gives a 40 × 40 square starting 10 units in from the left.
    const qreal side = std::min(box.width(), box.height());
    const QRectF s(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const Colours c = coloursOf(icon);

    // save and restore keep the antialiasing, pens and brushes set here out of the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(s.topLeft(), s.bottomLeft());
    fill.setColorAt(0, c.top);
    fill.setColorAt(1, c.bottom);
    p.setBrush(fill);
    p.setPen(QPen(c.edge, std::max(1.0, side / 32)));

    // Shapes are inset by 1/32 of the side so that the outline stays inside the square: on a
    // 64-unit square the inset and the pen are both 2.
    const qreal inset = side / 32;
    const QRectF shape = s.adjusted(inset, inset, -inset, -inset);
    if (icon == MessageIcon::Warning) {
        // A triangle with softened corners.
        QPainterPath triangle;
        triangle.moveTo(shape.center().x(), shape.top() + side * 0.04);
        triangle.lineTo(shape.right(), shape.bottom() - side * 0.04);
        triangle.lineTo(shape.left(), shape.bottom() - side * 0.04);
        triangle.closeSubpath();
        p.setPen(QPen(c.edge, std::max(1.0, side / 32), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(triangle);
        stroke(p, s, {0.5, 0.36}, {0.5, 0.64}, 0.11);
        dot(p, s, {0.5, 0.8}, 0.12);
    } else {
        p.drawEllipse(shape);
        switch (icon) {
        case MessageIcon::Error:
            stroke(p, s, {0.33, 0.33}, {0.67, 0.67}, 0.12);
            stroke(p, s, {0.67, 0.33}, {0.33, 0.67}, 0.12);
            break;
        case MessageIcon::Information:
            dot(p, s, {0.5, 0.28}, 0.13);
            stroke(p, s, {0.5, 0.46}, {0.5, 0.74}, 0.12);
            break;
        case MessageIcon::Question: {
            // The hook of "?" as an arc ending in a short stem, then its dot.
            p.setPen(QPen(Qt::white, 0.1 * side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            QPainterPath hook;
            const QRectF arc(s.left() + 0.36 * side, s.top() + 0.2 * side, 0.28 * side, 0.28 * side);
            // The arc starts at 160 degrees, upper left, and sweeps 220 degrees clockwise to 300
            // degrees, lower right. From there the stem runs to the centre line at 0.6 of the
            // side.
            hook.arcMoveTo(arc, 160);
            hook.arcTo(arc, 160, -220);
            hook.lineTo(s.left() + 0.5 * side, s.top() + 0.6 * side);
            p.drawPath(hook);
            dot(p, s, {0.5, 0.77}, 0.12);
            break;
        }
        default:
            break;
        }
    }
    p.restore();
}

} // namespace Platform
