// SPDX-License-Identifier: MIT
#pragma once

#include <hostedcontrol.h>

#include <array>
#include <memory>

namespace Platform {
class LabelControl;
}

namespace Spokeplot {

class ChartPointArray;
class ChartSurface;
class RadarChart;

// The large radar chart: the pentagon is drawn on the picture box Picture1
// over the chart picture, and five labels can name the points. The axis lines
// are hidden. All state is set at run time; nothing goes to the host's
// property store.
class Radar : public Platform::HostedControl
{
    Q_OBJECT

public:
    explicit Radar(QWidget *parent = nullptr);
    ~Radar() override;

    // Drawing width in pixels of Picture1, given as an enumLineBold value.
    Q_INVOKABLE Platform::HostError setLineBold(qint32 &value);
    // Point PointIndex (1 to 5) at value along its axis: 0 the centre, 1 the axis end.
    Q_INVOKABLE Platform::HostError setPOINTSetup(qint16 &PointIndex, float &value);
    // Colour (0x00BBGGRR) of the edge that starts at point PointIndex.
    Q_INVOKABLE Platform::HostError setPOINTColorSetup(qint16 &PointIndex, quint32 &value);
    // Caption of label PointIndex (0 to 4), which belongs to point PointIndex + 1.
    Q_INVOKABLE Platform::HostError setPOINTLabel(qint16 &PointIndex, QString &value);
    // Font size in points of label PointIndex (0 to 4).
    Q_INVOKABLE Platform::HostError setPOINTLabelFontSize(qint16 &PointIndex, qint16 &value);
    // Shows or hides the labels, in bold, each just above its point.
    Q_INVOKABLE void setIsShowLabel(bool &value);
    Q_INVOKABLE void ClearAll();
    Q_INVOKABLE void DrawRadar();

    const ChartPointArray &chartPoints() const;
    int lineBold() const;
    Platform::HostedControl *picture1() const { return m_picture1; }
    // labLabel(0..4); nullptr for any other index.
    Platform::LabelControl *labLabel(int index) const;

private:
    std::unique_ptr<RadarChart> m_chart;
    Platform::HostedControl *m_picture1;
    std::unique_ptr<ChartSurface> m_surface;
    std::array<Platform::LabelControl *, 5> m_labels{};
};

} // namespace Spokeplot
