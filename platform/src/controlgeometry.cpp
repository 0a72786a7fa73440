/*
 * Stores a control's twip rectangle as a dynamic property beside its pixel geometry. twips()
 * returns the stored rectangle only while it still converts to the widget's current pixels, and
 * otherwise converts the pixels back. Each setter reads the rectangle, changes one edge or size
 * and places it again, so repeated twip adjustments build on exact twips, not rounded pixels.
 */
#include "controlgeometry.h"

#include "units.h"

#include <QVariant>
#include <QWidget>

namespace Platform {

namespace {
constexpr char TwipsKey[] = "_quillora_twips";
}

void ControlGeometry::place(QWidget *widget, const QRectF &twips)
{
    widget->setProperty(TwipsKey, twips);
    widget->setGeometry(Units::twipsToPixels(twips.left(), twips.top(), twips.width(), twips.height()));
}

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
    // For example, after a setGeometry in pixels the stored rectangle no longer maps to px and is
    // ignored.
    if (Units::twipsToPixels(t.left(), t.top(), t.width(), t.height()) != px)
        return fromPixels;
    return t;
}

namespace {
template<typename Change>
void adjust(QWidget *w, Change change)
{
    QRectF t = ControlGeometry::twips(w);
    change(t);
    ControlGeometry::place(w, t);
}
} // namespace

void ControlGeometry::setLeft(QWidget *w, double value) { adjust(w, [value](QRectF &t) { t.moveLeft(value); }); }
void ControlGeometry::setTop(QWidget *w, double value) { adjust(w, [value](QRectF &t) { t.moveTop(value); }); }
void ControlGeometry::setWidth(QWidget *w, double value) { adjust(w, [value](QRectF &t) { t.setWidth(value); }); }
void ControlGeometry::setHeight(QWidget *w, double value) { adjust(w, [value](QRectF &t) { t.setHeight(value); }); }

} // namespace Platform
