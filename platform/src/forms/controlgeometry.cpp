// SPDX-License-Identifier: MIT
#include "controlgeometry.h"

#include "hostform.h"
#include "units.h"

#include <QVariant>
#include <QWidget>

namespace Platform {

namespace {
// Name of the dynamic property under which place() keeps the exact twips rectangle on the widget
// itself.
constexpr char TwipsKey[] = "_quillora_twips";
}

// Stores the twips rectangle before setting the pixel geometry converted from it, so a later
// twips() can return the unrounded values for as long as the pixels still match.
void ControlGeometry::place(QWidget *widget, const QRectF &twips)
{
    widget->setProperty(TwipsKey, twips);
    widget->setGeometry(Units::twipsToPixels(twips.left(), twips.top(), twips.width(), twips.height()));
}

// Returns the stored twips only while they still convert to the widget's current pixel geometry;
// with nothing stored, or after a move or resize in pixels, it rebuilds the rectangle from the
// pixels, losing anything finer than a pixel.
QRectF ControlGeometry::twips(const QWidget *widget)
{
    const QVariant stored = widget->property(TwipsKey);
    const QRect px = widget->geometry();
    const QRectF fromPixels(Units::pixelsToTwipsX(px.x()), Units::pixelsToTwipsY(px.y()),
                            Units::pixelsToTwipsX(px.width()), Units::pixelsToTwipsY(px.height()));
    if (!stored.isValid())
        return fromPixels;
    // Someone moved the widget in pixels since: believe the pixels.
    const QRectF t = stored.toRectF();
    if (Units::twipsToPixels(t.left(), t.top(), t.width(), t.height()) != px)
        return fromPixels;
    return t;
}

namespace {

// Only a HostForm that is the direct parent counts, so a control nested inside another control
// gets the 1.0 scale.
const HostForm *container(const QWidget *w)
{
    return qobject_cast<const HostForm *>(w->parentWidget());
}

// Twips per container unit across; 1.0 without a HostForm parent, so values are then taken as
// twips.
double twipsPerUnitX(const QWidget *w)
{
    const HostForm *form = container(w);
    return form ? form->twipsPerUnitX() : 1.0;
}

double twipsPerUnitY(const QWidget *w)
{
    const HostForm *form = container(w);
    return form ? form->twipsPerUnitY() : 1.0;
}

// Every setter starts from twips() rather than from the pixels, so repeated small changes add up
// exactly instead of compounding rounding.
template<typename Change>
void adjust(QWidget *w, Change change)
{
    QRectF t = ControlGeometry::twips(w);
    change(t);
    ControlGeometry::place(w, t);
}
} // namespace

// Converts from twips into the container's units by dividing by its scale.
double ControlGeometry::left(const QWidget *w) { return twips(w).left() / twipsPerUnitX(w); }
double ControlGeometry::top(const QWidget *w) { return twips(w).top() / twipsPerUnitY(w); }
double ControlGeometry::width(const QWidget *w) { return twips(w).width() / twipsPerUnitX(w); }
double ControlGeometry::height(const QWidget *w) { return twips(w).height() / twipsPerUnitY(w); }

// The value is scaled into twips first; moveLeft keeps the width, so only the position changes.
void ControlGeometry::setLeft(QWidget *w, double value)
{
    const double twips = value * twipsPerUnitX(w);
    adjust(w, [twips](QRectF &t) { t.moveLeft(twips); });
}

void ControlGeometry::setTop(QWidget *w, double value)
{
    const double twips = value * twipsPerUnitY(w);
    adjust(w, [twips](QRectF &t) { t.moveTop(twips); });
}

// setWidth keeps the left edge fixed and moves the right edge.
void ControlGeometry::setWidth(QWidget *w, double value)
{
    const double twips = value * twipsPerUnitX(w);
    adjust(w, [twips](QRectF &t) { t.setWidth(twips); });
}

void ControlGeometry::setHeight(QWidget *w, double value)
{
    const double twips = value * twipsPerUnitY(w);
    adjust(w, [twips](QRectF &t) { t.setHeight(twips); });
}

} // namespace Platform
