// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <algorithm>
#include <limits>

// Rectangles built from values that may come from stored settings or other
// outside sources. Edges are computed in 64 bits and saturate just short of ±2^30, far
// beyond any image the host draws on, so that a QRect made here always has a
// width and height that fit an int and nothing wraps round.
namespace Platform::SafeRect {

inline constexpr qint64 Limit = (qint64(1) << 30) - 1;

inline int clampCoordinate(qint64 value)
{
    return int(std::clamp(value, -Limit, Limit));
}

// The rectangle between exclusive right and bottom edges; empty when either
// side has no extent.
inline QRect fromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const int l = clampCoordinate(left);
    const int t = clampCoordinate(top);
    const int r = clampCoordinate(right);
    const int b = clampCoordinate(bottom);
    if (r <= l || b <= t)
        return {};
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

inline QRect fromSize(qint64 left, qint64 top, qint64 width, qint64 height)
{
    return fromEdges(left, top, left + width, top + height);
}

// The exclusive right and bottom edges and the extent of any QRect, without
// the int overflow QRect's own accessors can hit near the ends of the range.
inline qint64 right(const QRect &r) { return qint64(r.right()) + 1; }
inline qint64 bottom(const QRect &r) { return qint64(r.bottom()) + 1; }
inline qint64 width(const QRect &r) { return right(r) - r.left(); }
inline qint64 height(const QRect &r) { return bottom(r) - r.top(); }

// A 64-bit value brought into 32 bits, the nearest end when it does not fit.
inline qint32 saturate32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace Platform::SafeRect
