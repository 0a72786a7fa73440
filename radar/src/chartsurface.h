// SPDX-License-Identifier: MIT
#pragma once

#include "radarchart.h"

#include <hostresult.h>

#include <QRegion>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace Platform {
class HostedControl;
}

namespace Spokeplot {

// What a chart draws on: a hosted control's persistent image in twips, over
// the chart picture. The picture is part of the image, so erasing the drawing
// means repainting it; the axis lines are placed, not drawn, and are painted
// over the image by the control when they are visible.
class ChartSurface
{
public:
    ChartSurface(Platform::HostedControl *control, const QString &pictureResource, QSize pictureTwips,
                 int drawWidth);
    ~ChartSurface();

    ChartSurface(const ChartSurface &) = delete;
    ChartSurface &operator=(const ChartSurface &) = delete;

    int drawWidth() const { return m_drawWidth; }
    // A width in pixels: one that does not fit 16 bits overflows, and only
    // widths from 1 on can be drawn.
    Platform::HostError setDrawWidth(qint32 pixels);

    // Keeps the image the control's size; where it grew, the picture shows again.
    void follow();
    // Erases what was drawn: background and picture return, the pen goes home.
    void clear();
    void drawEdges(const ChartEdges &edges);

    QPoint toPixels(QPoint twips) const { return toPixels(double(twips.x()), double(twips.y())); }
    QPoint toPixels(double xTwips, double yTwips) const;
    QRect pictureRect() const;
    void paintAxisLines(QPainter &painter, const AxisLines &lines, int width) const;

private:
    void paintPicture(const QRegion &area);

    Platform::HostedControl *m_control;
    std::unique_ptr<QSvgRenderer> m_picture;
    QSize m_pictureTwips;
    int m_drawWidth;
    // The part of the image that is known to hold the picture.
    QSize m_covered;
};

} // namespace Spokeplot
