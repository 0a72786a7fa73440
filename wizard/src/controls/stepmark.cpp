// SPDX-License-Identifier: MIT
#include "stepmark.h"

#include <QPainter>

namespace Controls {

namespace {
constexpr int Size = 18;
// How far the mark reaches past the button's corner.
constexpr int Overhang = 6;
} // namespace

StepMark::StepMark(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through the mark to the button it overlaps, and the mark never takes the
    // keyboard focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QSize StepMark::sizeHint() const
{
    return QSize(Size, Size);
}

void StepMark::placeAt(const QWidget *button)
{
    const QRect corner = button->geometry();
    // The button's geometry is in its parent's coordinates, so the mark must share that parent.
    // For a button spanning x 100..179 with top 50: 180 − 18 + 6 = 168, so the mark covers x
    // 168..185 and y 44..61, reaching 6 px past the right and top edges.
    move(corner.right() + 1 - Size + Overhang, corner.top() - Overhang);
    // Stacks the mark above its sibling so the overlapping part stays visible.
    raise();
}

void StepMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 1.5 px pen so the outline is not clipped at the widget's edge.
    const QRectF disc = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0x2E, 0x8B, 0x57));
    p.drawEllipse(disc);
    const qreal w = disc.width();
    const QPointF at = disc.topLeft();
    const QPointF tick[] = {at + QPointF(0.26 * w, 0.52 * w), at + QPointF(0.44 * w, 0.70 * w),
                            at + QPointF(0.76 * w, 0.34 * w)};
    p.setPen(QPen(Qt::white, w / 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick, 3);
}

} // namespace Controls
