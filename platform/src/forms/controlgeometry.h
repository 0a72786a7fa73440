// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QRectF>

class QWidget;

namespace Platform {

// Place and size of a control in twips, kept beside the widget's pixel
// geometry so that repeated moves in twips (a bar shrinking by 200 twips a
// tick) do not drift by rounding. left() to setHeight() speak the container's
// units: twips, or pixels on a window whose contents are measured in pixels.
class PLATFORM_EXPORT ControlGeometry
{
public:
    static void place(QWidget *widget, const QRectF &twips);
    static QRectF twips(const QWidget *widget);

    static double left(const QWidget *w);
    static double top(const QWidget *w);
    static double width(const QWidget *w);
    static double height(const QWidget *w);
    static void setLeft(QWidget *w, double value);
    static void setTop(QWidget *w, double value);
    static void setWidth(QWidget *w, double value);
    static void setHeight(QWidget *w, double value);
};

} // namespace Platform
