// SPDX-License-Identifier: MIT
#include "tipgeometry.h"

#include <algorithm>

namespace Gearbin {

namespace {

// The start of a span of `length` kept on [low, high] where it fits, else at `low`.
int clampSpan(int start, int length, int low, int high)
{
    if (length >= high - low + 1)
        return low;
    return std::clamp(start, low, high + 1 - length);
}

} // namespace

TipPlacement TipGeometry::place(const QSize &body, const QPoint &below, const QPoint &above,
                                const QRect &screen, TipShape shape, bool centered)
{
    const bool balloon = shape == TipShape::Balloon;
    const int stem = balloon ? StemHeight : 0;
    const int height = body.height() + stem;

    // Below when it fits; otherwise above when that fits; otherwise on the
    // side with more room, pushed back onto the screen.
    const int roomBelow = screen.bottom() + 1 - below.y();
    const int roomAbove = above.y() + 1 - screen.top();
    const bool flip = roomBelow < height && (roomAbove >= height || roomAbove > roomBelow);
    const QPoint anchor = flip ? above : below;
    int top = flip ? anchor.y() + 1 - height : anchor.y();
    top = clampSpan(top, height, screen.top(), screen.bottom());

    int left = centered ? anchor.x() - body.width() / 2 : (balloon ? anchor.x() - StemInset : anchor.x());
    left = clampSpan(left, body.width(), screen.left(), screen.right());

    TipPlacement p;
    p.above = flip;
    p.window = QRect(left, top, body.width(), height);
    p.body = QRect(0, flip ? 0 : stem, body.width(), body.height());
    if (!balloon)
        return p;

    // The pointer leaves the straight part of the body's edge and reaches the
    // anchor; it leans toward the body's nearer end.
    const int lowX = std::min(p.body.left() + CornerRadius, p.body.right());
    const int highX = std::max(p.body.right() - CornerRadius, lowX);
    const int tipX = std::clamp(anchor.x() - left, 0, p.body.right());
    int baseLeft = tipX < p.body.width() / 2 ? tipX : tipX - StemWidth;
    baseLeft = clampSpan(baseLeft, StemWidth, lowX, highX);
    const int baseRight = std::min(baseLeft + StemWidth, highX + 1);
    const int edgeY = flip ? p.body.bottom() + 1 : p.body.top();
    const int tipY = flip ? height : 0;
    p.stem = QPolygon({QPoint(baseLeft, edgeY), QPoint(tipX, tipY), QPoint(baseRight, edgeY)});
    return p;
}

QPainterPath TipGeometry::outline(const TipPlacement &placement, TipShape shape)
{
    QPainterPath path;
    if (shape == TipShape::Rectangle) {
        path.addRect(QRectF(placement.body));
        return path;
    }
    path.addRoundedRect(QRectF(placement.body), CornerRadius, CornerRadius);
    if (placement.stem.size() == 3) {
        // The pointer's base reaches a little into the body so the two join
        // without a seam.
        const double inward = placement.above ? -1.0 : 1.0;
        QPainterPath stem;
        stem.moveTo(QPointF(placement.stem[0]) + QPointF(0, inward));
        stem.lineTo(QPointF(placement.stem[1]));
        stem.lineTo(QPointF(placement.stem[2]) + QPointF(0, inward));
        stem.closeSubpath();
        path = path.united(stem);
    }
    return path.simplified();
}

} // namespace Gearbin
