// SPDX-License-Identifier: MIT
#include "theme.h"

#include "fontobject.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Controls {

QColor Theme::ink() { return QColor(0x1E, 0x3D, 0x4C); }
QColor Theme::mutedInk() { return QColor(0x98, 0xA7, 0xAE); }
QColor Theme::accent() { return QColor(0x2F, 0x8C, 0xA8); }
QColor Theme::accentDark() { return QColor(0x1F, 0x67, 0x7F); }
QColor Theme::linkInk() { return QColor(0x1D, 0x5C, 0x78); }
QColor Theme::fieldBorder() { return QColor(0x93, 0xB4, 0xC2); }
QColor Theme::panelTop() { return QColor(0xFF, 0xFF, 0xFF); }
QColor Theme::panelBottom() { return QColor(0xDA, 0xE9, 0xF3); }

// Normal leaves the switch and falls through to the final return, which also covers any value not
// listed.
Surface Theme::button(State state)
{
    switch (state) {
    case State::Hover:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0xC6, 0xE4, 0xEC), QColor(0x4F, 0x9C, 0xB6), ink()};
    case State::Pressed:
        return {QColor(0xB9, 0xD8, 0xE3), QColor(0xE3, 0xF1, 0xF5), QColor(0x3A, 0x84, 0x9F), ink()};
    case State::Disabled:
        return {QColor(0xF6, 0xF8, 0xF9), QColor(0xE4, 0xE9, 0xEB), QColor(0xC2, 0xCD, 0xD2), mutedInk()};
    case State::Normal:
        break;
    }
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xEA, 0xF1), QColor(0x86, 0xAE, 0xBF), ink()};
}

// Pressed stands for a focused field. The caller's background fills both gradient stops, giving a
// flat field, except when disabled, where it is replaced.
Surface Theme::field(State state, const QColor &background)
{
    switch (state) {
    case State::Disabled:
        return {QColor(0xF3, 0xF5, 0xF6), QColor(0xF3, 0xF5, 0xF6), QColor(0xC8, 0xD2, 0xD6), mutedInk()};
    case State::Hover:
        return {background, background, QColor(0x5F, 0xA4, 0xBD), ink()};
    case State::Pressed: // a field that has the focus
        return {background, background, accent(), ink()};
    case State::Normal:
        break;
    }
    return {background, background, fieldBorder(), ink()};
}

// Disabled ignores checked except for the mark colour. Checked indicators get their own filled
// gradient with a white mark; unchecked ones reuse the button gradient with the accent as mark
// colour.
Surface Theme::indicator(State state, bool checked)
{
    if (state == State::Disabled)
        return {QColor(0xF3, 0xF5, 0xF6), QColor(0xE6, 0xEA, 0xEC), QColor(0xC2, 0xCD, 0xD2),
                checked ? QColor(0xA9, 0xB6, 0xBC) : mutedInk()};
    if (checked) {
        const QColor border = state == State::Normal ? accentDark() : QColor(0x17, 0x55, 0x6B);
        const QColor top = state == State::Hover ? QColor(0x66, 0xB6, 0xD0) : QColor(0x53, 0xA8, 0xC4);
        const QColor bottom = state == State::Pressed ? QColor(0x1F, 0x6C, 0x86) : QColor(0x2A, 0x7F, 0x9B);
        return {top, bottom, border, Qt::white};
    }
    const Surface b = button(state);
    return {b.top, b.bottom, state == State::Normal ? QColor(0x7F, 0xA8, 0xBA) : b.border, accent()};
}

Surface Theme::header()
{
    return {QColor(0xEE, 0xF7, 0xFA), QColor(0xBF, 0xDC, 0xE7), QColor(0x86, 0xAE, 0xBF), QColor(0x17, 0x4C, 0x63)};
}

Surface Theme::badge()
{
    return {QColor(0xF7, 0xFB, 0xFC), QColor(0xCD, 0xE5, 0xEC), QColor(0x9F, 0xC5, 0xD2), QColor(0x17, 0x4C, 0x63)};
}

Surface Theme::frameBody()
{
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xEE, 0xF5, 0xF9), QColor(0x86, 0xAE, 0xBF), ink()};
}

Surface Theme::paneBackground()
{
    return {QColor(0xA7, 0xCF, 0xDD), QColor(0x71, 0xA9, 0xBF), QColor(0x5E, 0x95, 0xAB), ink()};
}

Surface Theme::paneGroupHeader()
{
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xC9, 0xE3, 0xEC), QColor(0xFF, 0xFF, 0xFF), QColor(0x17, 0x4C, 0x63)};
}

Surface Theme::paneGroupBody()
{
    return {QColor(0xF4, 0xF9, 0xFB), QColor(0xE8, 0xF2, 0xF6), QColor(0xFF, 0xFF, 0xFF), linkInk()};
}

// Disabled wins over pressed, and pressed over hover.
Theme::State Theme::stateFor(bool enabled, bool down, bool hovered)
{
    if (!enabled)
        return State::Disabled;
    if (down)
        return State::Pressed;
    return hovered ? State::Hover : State::Normal;
}

// Enabled and hover are read from the widget; only the pressed state comes from the caller.
Theme::State Theme::stateOf(const QWidget *widget, bool down)
{
    return stateFor(widget->isEnabled(), down, widget->underMouse());
}

QFont Theme::font(qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies(Platform::chineseFontFamilies());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void Theme::applyFieldPalette(QWidget *field)
{
    QPalette pal = field->palette();
    // A transparent base lets the surface painted in paintEvent show through the text area.
    pal.setBrush(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, ink());
    pal.setColor(QPalette::Disabled, QPalette::Text, mutedInk());
    pal.setColor(QPalette::Highlight, accent());
    pal.setColor(QPalette::HighlightedText, Qt::white);
    field->setPalette(pal);
}

QColor Theme::mix(const QColor &a, const QColor &b, qreal t)
{
    // t is clamped to 0..1 and each channel, alpha included, is interpolated and rounded; e.g. 0
    // and 255 at t 0.5 give lround(127.5) = 128.
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QRectF Theme::strokeRect(const QRectF &rect)
{
    // The half-pixel inset puts a 1 px pen on pixel centres inside rect, so the outline is crisp
    // and not clipped.
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

QPainterPath Theme::roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    // The radius is capped at half the shorter side so the corners never overlap; e.g. radius 4 on
    // a 6 px tall rect becomes 3.
    const qreal r = std::min({radius, rect.width() / 2, rect.height() / 2});
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath Theme::topRoundedPath(const QRectF &rect, qreal radius)
{
    // Only the top corners are rounded, so the radius may reach the full height. The path is left
    // open along the bottom: a fill closes it, but the stroke draws no bottom edge.
    const qreal r = std::min({radius, rect.width() / 2, rect.height()});
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + r);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(rect.right() - r, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(rect.right(), rect.bottom());
    return path;
}

QRectF Theme::fitCentered(const QSizeF &content, const QRectF &box)
{
    // Empty content or an empty box gives a zero-size rect at the box's centre.
    if (content.isEmpty() || box.isEmpty())
        return QRectF(box.center(), QSizeF(0, 0));
    // Scales to the largest size that keeps the aspect ratio; e.g. 32×16 content in a 24×24 box
    // becomes 24×12 and is offset 6 px from the top.
    const QSizeF size = content.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                  size.width(), size.height());
}

ChoiceLayout Theme::choiceLayout(const QRectF &rect, qreal indicatorSize, qreal lineHeight,
                                 qreal textHeight)
{
    constexpr qreal Gap = 6;
    ChoiceLayout out;
    // The caption starts after the indicator, a 6 px gap and a 1 px margin; its width never goes
    // below 0.
    const QRectF text(rect.left() + indicatorSize + Gap + 1, rect.top(),
                      std::max(0.0, rect.width() - indicatorSize - Gap - 1), rect.height());
    out.text = text;
    // A wrapped caption is centred as a block; the indicator follows its first line.
    const qreal blockTop = rect.top() + std::max(0.0, (rect.height() - textHeight) / 2);
    // A caption taller than one and a half lines counts as wrapped. E.g. rect top 0, height 40,
    // textHeight 32, lineHeight 16: blockTop 4, first line centre 12, and a 13 px indicator gets
    // top round(5.5) = 6.
    const qreal firstLineCentre = textHeight > lineHeight * 1.5 ? blockTop + lineHeight / 2 : rect.center().y();
    out.indicator = QRectF(rect.left() + 1, std::round(firstLineCentre - indicatorSize / 2), indicatorSize,
                           indicatorSize);
    return out;
}

void Theme::paintCheckMark(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the box at a seventh of its width but is never thinner than 1.6.
    p.setPen(QPen(color, std::max(1.6, box.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal w = box.width(), h = box.height();
    QPolygonF tick;
    tick << QPointF(box.left() + w * 0.24, box.top() + h * 0.52) << QPointF(box.left() + w * 0.43, box.top() + h * 0.71)
         << QPointF(box.left() + w * 0.77, box.top() + h * 0.31);
    p.drawPolyline(tick);
    p.restore();
}

void Theme::paintRadioDot(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The dot is 40% of the box width, centred in the box.
    const qreal d = box.width() * 0.4;
    p.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
    p.restore();
}

void Theme::paintSurface(QPainter &p, const QRectF &rect, const Surface &s, qreal radius)
{
    // The outline is inset for the pen, but the gradient spans the whole rect.
    paintSurfacePath(p, roundedPath(strokeRect(rect), radius), rect, s);
}

void Theme::paintSurfacePath(QPainter &p, const QPainterPath &path, const QRectF &gradientRect,
                             const Surface &s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(gradientRect.topLeft(), gradientRect.bottomLeft());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    // An invalid border colour turns the outline off.
    p.setPen(s.border.isValid() ? QPen(s.border, 1) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void Theme::paintFocusRing(QPainter &p, const QRectF &rect, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor ring = accent();
    // Partly transparent (170 of 255) so the dotted ring does not overpower the control.
    ring.setAlpha(170);
    p.setPen(QPen(ring, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedPath(strokeRect(rect), radius));
    p.restore();
}

void Theme::paintSvg(QPainter &p, QSvgRenderer &svg, const QRectF &box, bool enabled)
{
    // An invalid picture or a box under 1 px in either direction draws nothing.
    if (!svg.isValid() || box.width() < 1 || box.height() < 1)
        return;
    const QRectF target = fitCentered(svg.defaultSize(), box);
    if (enabled) {
        svg.render(&p, target);
        return;
    }
    // A disabled picture is drawn pale and without colour, like its caption.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QImage image((target.size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter ip(&image);
        svg.render(&ip, QRectF(QPointF(0, 0), target.size()));
    }
    // Each pixel keeps its alpha and takes the grey of its colour. Since the grey never exceeds
    // the largest channel, the pixel stays a valid premultiplied value.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            const int grey = qGray(c);
            line[x] = qRgba(grey, grey, grey, a);
        }
    }
    p.save();
    // The painter's existing opacity is scaled down rather than replaced.
    p.setOpacity(p.opacity() * 0.45);
    p.drawImage(target.topLeft(), image);
    p.restore();
}

void Theme::paintArrow(QPainter &p, const QRectF &box, bool up, const QColor &color)
{
    // The arrow is at most 7 px wide and 2 px narrower than the box; e.g. a 20 px box gives w 7
    // and h ceil(3.5) = 4. A box under 4 px wide draws nothing.
    const qreal w = std::min(box.width() - 2, 7.0);
    if (w < 2)
        return;
    const qreal h = std::ceil(w / 2);
    const QPointF c = box.center();
    QPolygonF tri;
    if (up)
        tri << QPointF(c.x() - w / 2, c.y() + h / 2) << QPointF(c.x() + w / 2, c.y() + h / 2)
            << QPointF(c.x(), c.y() - h / 2);
    else
        tri << QPointF(c.x() - w / 2, c.y() - h / 2) << QPointF(c.x() + w / 2, c.y() - h / 2)
            << QPointF(c.x(), c.y() + h / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(tri);
    p.restore();
}

void Theme::setPointSize(QWidget *widget, double points)
{
    // Sizes of 0 or less are ignored; after a change updateGeometry makes layouts ask again for
    // the size hint.
    if (points <= 0)
        return;
    QFont f = widget->font();
    f.setPointSizeF(points);
    widget->setFont(f);
    widget->updateGeometry();
}

} // namespace Controls
