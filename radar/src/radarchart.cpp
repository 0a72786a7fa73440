// SPDX-License-Identifier: MIT
#include "radarchart.h"

#include <units.h>

#include <cmath>
#include <limits>

namespace Spokeplot {

using Platform::HostError;

std::optional<qint32> RadarChart::interpolate(qint32 centre, qint32 end, float rate)
{
    // The rate is widened to double first, so rate 0 gives the centre and rate 1 the end. Centre
    // 1110, end 900 and rate 0.25 give 1057.5, which rounds to the even 1058.
    const double r = rate;
    const double value = r * double(end) + (1.0 - r) * double(centre);
    // A NaN or infinite rate makes a value that is not finite, and no coordinate comes of it.
    if (!std::isfinite(value))
        return std::nullopt;
    // Compared before rounding so the conversion below can never overflow.
    if (value < double(std::numeric_limits<qint32>::min()) - 0.5
        || value > double(std::numeric_limits<qint32>::max()) + 0.5)
        return std::nullopt;
    const qint64 rounded = Platform::Units::roundHalfEven(value);
    // A value just inside the bound can still round past it: the largest qint32 plus 0.5 goes to
    // the even neighbour one beyond, so the range is checked again.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(rounded);
}

Platform::Result<void> RadarChart::setPoint(int index, float rate)
{
    // An out-of-range index returns before anything in the record is written.
    if (!ChartPointArray::contains(index))
        return Platform::Result<void>(HostError::SubscriptOutOfRange, QStringLiteral("ChartPoints(%1)").arg(index));
    // In the order of the record: an overflow ends the step, and what was
    // stored before it stays stored.
    const QPoint end = axisEnd(index);
    POINT2 &point = m_points(index);
    // The rate is kept even if a coordinate overflows; X1 is written before Y1 is worked out, so
    // an overflow in Y leaves the new X1 beside the old Y1.
    point.sRate = rate;
    const auto x = interpolate(centre().x(), end.x(), rate);
    if (!x)
        return Platform::Result<void>(HostError::Overflow, QStringLiteral("POINTSetup(%1)").arg(index));
    point.X1 = *x;
    const auto y = interpolate(centre().y(), end.y(), rate);
    if (!y)
        return Platform::Result<void>(HostError::Overflow, QStringLiteral("POINTSetup(%1)").arg(index));
    point.Y1 = *y;
    return {};
}

Platform::Result<void> RadarChart::setColor(int index, quint32 color)
{
    if (!ChartPointArray::contains(index))
        return Platform::Result<void>(HostError::SubscriptOutOfRange, QStringLiteral("ChartPoints(%1)").arg(index));
    m_points(index).sColor = color;
    return {};
}

ChartEdges RadarChart::edges() const
{
    ChartEdges edges;
    // Edge i runs from point i to the next, and the last wraps round: edges[0] joins points 1 and
    // 2, edges[4] joins 5 and 1.
    for (int i = ChartPointArray::Lower; i <= ChartPointArray::Upper; ++i) {
        const POINT2 &from = m_points(i);
        const POINT2 &to = m_points(i == ChartPointArray::Upper ? ChartPointArray::Lower : i + 1);
        edges[size_t(i - ChartPointArray::Lower)] = {QPoint(from.X1, from.Y1), QPoint(to.X1, to.Y1), from.sColor};
    }
    return edges;
}

} // namespace Spokeplot
