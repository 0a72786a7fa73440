// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <cstdlib>

namespace Platform {

// The pixels of a one-pixel line from `from` towards `to`, the end point left
// out so that a line continued from where the last one ended does not draw the
// joint twice: Bresenham's walk, each pixel handed to visit(x, y) in order.
template <typename Visit>
void walkLine(QPoint from, QPoint to, Visit &&visit)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        visit(x, y);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace Platform
