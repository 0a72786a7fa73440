// SPDX-License-Identifier: MIT
#include "rect.h"

#include "units.h"

#include <cmath>

namespace Gearbin {

namespace {

std::optional<qint32> edge(double value)
{
    // The bounds reject values whose half-even rounding would leave qint32; -2147483648.5 rounds
    // to the even -2147483648 and passes.
    if (!std::isfinite(value) || value < -2147483648.5 || value >= 2147483647.5)
        return std::nullopt;
    return qint32(Platform::Units::roundHalfEven(value));
}

} // namespace

std::optional<Rect> Rect::around(double x, double y, double width, double height)
{
    // Worked example: x 10, width 20 gives left 8 and right 31.5, rounded to 32; y 5, height 10
    // gives top 3 and bottom 16.5, rounded to 16.
    const auto l = edge(x - 2);
    const auto t = edge(y - 2);
    const auto r = edge(x + width + 1.5);
    const auto b = edge(y + height + 1.5);
    if (!l || !t || !r || !b)
        return std::nullopt;
    Rect rect;
    rect.left = *l;
    rect.top = *t;
    rect.right = *r;
    rect.bottom = *b;
    return rect;
}

} // namespace Gearbin
