#include "rect.h"

#include "units.h"

#include <cmath>

namespace Gearbin {

namespace {

std::optional<qint32> edge(double value)
{
    if (!std::isfinite(value) || value < -2147483648.5 || value >= 2147483647.5)
        return std::nullopt;
    return qint32(Platform::Units::roundHalfEven(value));
}

} // namespace

std::optional<RECT> RECT::around(double left, double top, double width, double height)
{
    const auto l = edge(left - 2);
    const auto t = edge(top - 2);
    const auto r = edge(left + width + 1.5);
    const auto b = edge(top + height + 1.5);
    if (!l || !t || !r || !b)
        return std::nullopt;
    RECT rect;
    rect.Left = *l;
    rect.Top = *t;
    rect.Right = *r;
    rect.Bottom = *b;
    return rect;
}

} // namespace Gearbin
