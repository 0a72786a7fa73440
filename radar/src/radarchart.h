// SPDX-License-Identifier: MIT
#pragma once

#include "radartypes.h"

#include <hostresult.h>

#include <QLine>

#include <array>
#include <optional>

namespace Spokeplot {

// The five axis lines as placed on a design surface, in twips.
using AxisLines = std::array<QLine, ChartPointArray::Count>;

// One edge of the pentagon, in twips, with the colour it is drawn in.
struct ChartEdge
{
    QPoint from;
    QPoint to;
    quint32 color = 0;
};
using ChartEdges = std::array<ChartEdge, ChartPointArray::Count>;

// The points of one chart and where they lie on its axes. Every point is placed
// between the start of the first axis line, the common centre, and the end of
// its own axis line; the other lines' starts do not count.
class RadarChart
{
public:
    explicit RadarChart(const AxisLines &axes) : m_axes(axes) {}

    const AxisLines &axes() const { return m_axes; }
    QPoint centre() const { return m_axes[0].p1(); }
    QPoint axisEnd(int index) const { return m_axes[size_t(index - ChartPointArray::Lower)].p2(); }
    const ChartPointArray &points() const { return m_points; }

    // Stores the rate and places the point on its axis. An index outside 1 to 5
    // changes nothing; a rate that puts the point beyond what the record can
    // hold is stored, with the coordinates that fitted before the overflow.
    Platform::Result<void> setPoint(int index, float rate);
    Platform::Result<void> setColor(int index, quint32 color);

    // rate × end + (1 − rate) × centre, an exact half going to the even
    // neighbour; nothing when the result does not fit 32 bits.
    static std::optional<qint32> interpolate(qint32 centre, qint32 end, float rate);

    // Point 1 to 2, 2 to 3, ... 5 back to 1, each in the colour of its start.
    ChartEdges edges() const;

private:
    AxisLines m_axes;
    ChartPointArray m_points;
};

} // namespace Spokeplot
