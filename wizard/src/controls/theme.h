// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QSvgRenderer;
class QWidget;

namespace Controls {

// The colours of one gradient surface: a vertical gradient from top to
// bottom inside a rounded outline, and the ink drawn on it.
struct Surface
{
    QColor top;
    QColor bottom;
    QColor border;
    QColor text;
};

// Where a tick box or an option button puts its indicator and its caption.
struct ChoiceLayout
{
    QRectF indicator;
    QRectF text;
};

// The look every control of the wizard shares, so that buttons, fields,
// frames, tabs and the task pane read as one family beside the gradient
// panel (white to a pale blue). Plain functions: the widgets only pick a
// state and hand a rectangle over.
class Theme
{
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    static constexpr qreal Radius = 4.0;
    static constexpr qreal SmallRadius = 3.0;
    static constexpr qreal DefaultPointSize = 9.0;

    // Palette.
    static QColor ink();          // ordinary text
    static QColor mutedInk();     // disabled text
    static QColor accent();       // focus, selection, ticks
    static QColor accentDark();
    static QColor linkInk();      // task-pane items
    static QColor fieldBorder();
    static QColor panelTop();     // the gradient panel's own defaults
    static QColor panelBottom();

    static Surface button(State state);
    static Surface field(State state, const QColor &background);
    static Surface indicator(State state, bool checked);
    static Surface header();       // frame header band
    static Surface badge();        // decorated label
    static Surface frameBody();
    static Surface paneBackground(); // task-pane backdrop
    static Surface paneGroupHeader();
    static Surface paneGroupBody();

    // The state a control draws in: disabled wins, then pressed, then hover.
    static State stateFor(bool enabled, bool down, bool hovered);
    static State stateOf(const QWidget *widget, bool down);

    // The wizard's Traditional Chinese face (the families the forms' font
    // name resolves to) at the given size.
    static QFont font(qreal pointSize = DefaultPointSize, bool bold = false);
    // Gives a control's own font another size; sizes of 0 or less are ignored.
    static void setPointSize(QWidget *widget, double points);
    // The palette of a text field drawn on its own surface: a transparent
    // base, the wizard's ink (muted when disabled) and its accent for the
    // selection.
    static void applyFieldPalette(QWidget *field);

    // Colour maths.
    static QColor mix(const QColor &a, const QColor &b, qreal t);

    // Geometry.
    static QRectF strokeRect(const QRectF &rect);  // a 1 px line inside rect
    static QPainterPath roundedPath(const QRectF &rect, qreal radius);
    // Only the two upper corners rounded (tabs, header bands).
    static QPainterPath topRoundedPath(const QRectF &rect, qreal radius);
    static QRectF fitCentered(const QSizeF &content, const QRectF &box);

    // The indicator at the left, centred on the caption's first line when the
    // caption wraps, the caption filling the rest.
    static ChoiceLayout choiceLayout(const QRectF &rect, qreal indicatorSize, qreal lineHeight,
                                     qreal textHeight);
    static constexpr int choiceTextFlags()
    {
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    }

    // Drawing.
    static void paintSurface(QPainter &p, const QRectF &rect, const Surface &s,
                             qreal radius = Radius);
    static void paintSurfacePath(QPainter &p, const QPainterPath &path, const QRectF &gradientRect,
                                 const Surface &s);
    static void paintFocusRing(QPainter &p, const QRectF &rect, qreal radius = SmallRadius);
    static void paintSvg(QPainter &p, QSvgRenderer &svg, const QRectF &box, bool enabled = true);
    static void paintCheckMark(QPainter &p, const QRectF &box, const QColor &color);
    static void paintRadioDot(QPainter &p, const QRectF &box, const QColor &color);
    // A small filled triangle pointing up or down, centred in box.
    static void paintArrow(QPainter &p, const QRectF &box, bool up, const QColor &color);
};

} // namespace Controls
