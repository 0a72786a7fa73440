// SPDX-License-Identifier: MIT
#pragma once

#include <hostedcontrol.h>

#include <memory>

namespace Spokeplot {

class ChartPointArray;
class ChartSurface;
class RadarChart;

// The small radar chart: five points on five visible axes, joined into a
// pentagon on the control's own surface over the chart picture. All state is
// set at run time; nothing goes to the host's property store.
class RadarSmall : public Platform::HostedControl
{
    Q_OBJECT

public:
    explicit RadarSmall(QWidget *parent = nullptr);
    ~RadarSmall() override;

    // Drawing width in pixels of the lines drawn next.
    Q_INVOKABLE Platform::HostError setLineBold(qint16 &value);
    // Point PointIndex (1 to 5) at value along its axis: 0 the centre, 1 the axis end.
    Q_INVOKABLE Platform::HostError setPOINTSetup(qint16 &PointIndex, float &value);
    // Colour (0x00BBGGRR) of the edge that starts at point PointIndex.
    Q_INVOKABLE Platform::HostError setPOINTColorSetup(qint16 &PointIndex, quint32 &value);
    Q_INVOKABLE void ClearAll();
    Q_INVOKABLE void DrawRadar();

    const ChartPointArray &chartPoints() const;
    int lineBold() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<RadarChart> m_chart;
    std::unique_ptr<ChartSurface> m_surface;
};

} // namespace Spokeplot
