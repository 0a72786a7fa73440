// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPoint>

// Reading back what a chart drew, in pixels.
namespace ChartProbe {

// Whether the colour is drawn at the middle of the segment, or within a pixel
// of it, since a thin line need not cross the middle pixel itself.
bool drawnAtMiddle(const QImage &image, QLineF segment, const QColor &color);

// The drawn width of a line of the given colour along the segment: the pixels
// of that colour near the middle half of the segment, divided by the length of
// that half. Ends are left out because caps and later lines cover them.
double widthAlong(const QImage &image, QLineF segment, const QColor &color);

// The pixels in which two images of one size differ.
QList<QPoint> differences(const QImage &a, const QImage &b);

} // namespace ChartProbe
