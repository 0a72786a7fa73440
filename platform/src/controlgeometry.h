#pragma once

#include "platform_export.h"

#include <QRectF>

class QWidget;

namespace Platform {

// Place and size of a control in twips, kept beside the widget's pixel
// geometry so that repeated moves in twips (a bar shrinking by 200 twips a
// tick) do not drift by rounding.
class PLATFORM_EXPORT ControlGeometry
{
public:
    static void place(QWidget *widget, const QRectF &twips);
    static QRectF twips(const QWidget *widget);

    static double left(const QWidget *w) { return twips(w).left(); }
    static double top(const QWidget *w) { return twips(w).top(); }
    static double width(const QWidget *w) { return twips(w).width(); }
    static double height(const QWidget *w) { return twips(w).height(); }
    static void setLeft(QWidget *w, double value);
    static void setTop(QWidget *w, double value);
    static void setWidth(QWidget *w, double value);
    static void setHeight(QWidget *w, double value);
};

} // namespace Platform
