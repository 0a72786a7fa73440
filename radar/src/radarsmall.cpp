// SPDX-License-Identifier: MIT
#include "radarsmall.h"

#include "chartsurface.h"
#include "radarchart.h"
#include "radardesign.h"

#include <units.h>

#include <QPainter>

namespace Spokeplot {

using Platform::HostError;

RadarSmall::RadarSmall(QWidget *parent)
    : HostedControl(parent), m_chart(std::make_unique<RadarChart>(Design::RadarSmallAxes))
{
    // The design size is in twips; the surface that fits its image to the control is made only
    // after this resize.
    resize(Platform::Units::twipsToPixels(0, 0, Design::RadarSmallSize.width(), Design::RadarSmallSize.height()).size());
    setBackColor(Qt::white);
    m_surface = std::make_unique<ChartSurface>(this, QString::fromLatin1(Design::RadarSmallPicture),
                                               Design::RadarSmallSize, Design::RadarSmallDrawWidth);
}

RadarSmall::~RadarSmall() = default;

// The qint16 widens to qint32 here, so the surface's 16-bit overflow check never fires for this
// control; only widths below 1 are refused.
HostError RadarSmall::setLineBold(qint16 &value)
{
    return m_surface->setDrawWidth(value);
}

HostError RadarSmall::setPOINTSetup(qint16 &PointIndex, float &value)
{
    return m_chart->setPoint(PointIndex, value).error();
}

HostError RadarSmall::setPOINTColorSetup(qint16 &PointIndex, quint32 &value)
{
    return m_chart->setColor(PointIndex, value).error();
}

void RadarSmall::ClearAll()
{
    m_surface->clear();
}

void RadarSmall::DrawRadar()
{
    // Edges are drawn over what the image already holds; ClearAll first removes an earlier
    // pentagon.
    m_surface->drawEdges(m_chart->edges());
}

const ChartPointArray &RadarSmall::chartPoints() const
{
    return m_chart->points();
}

int RadarSmall::lineBold() const
{
    return m_surface->drawWidth();
}

void RadarSmall::paintEvent(QPaintEvent *event)
{
    // The base paints the image first; the axis lines go on top afterwards and are never part of
    // the image, so neither ClearAll nor follow can erase them.
    HostedControl::paintEvent(event);
    QPainter painter(this);
    m_surface->paintAxisLines(painter, Design::RadarSmallAxes, Design::RadarSmallAxisWidth);
}

void RadarSmall::resizeEvent(QResizeEvent *event)
{
    HostedControl::resizeEvent(event);
    // The surface is made after the constructor's first resize, so a resize event can come in
    // before it exists.
    if (m_surface)
        m_surface->follow();
}

} // namespace Spokeplot
