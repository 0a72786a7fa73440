// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

namespace Gearbin {

enum class TipShape { Rectangle, Balloon };

// Where a tip goes on screen and how its outline runs, all in logical pixels.
struct TipPlacement
{
    QRect window;     // on screen
    QRect body;       // the text box, in window coordinates
    QPolygon stem;    // the balloon's pointer in window coordinates: base left, tip, base right
    bool above = false; // flipped above its anchor for want of room below
};

// Placement of a tip beside the window it explains. A tip prefers to sit below
// its anchor and flips above it near the bottom of the screen; it shifts
// sideways to stay on screen, the balloon's pointer still reaching the anchor.
class TipGeometry
{
public:
    static constexpr int StemHeight = 14;
    static constexpr int StemWidth = 16;
    static constexpr int CornerRadius = 8;
    // How far left of the anchor a balloon's body starts when not centred, so
    // that its pointer leaves the body near its left end.
    static constexpr int StemInset = 18;

    // `below` is the point the tip hangs from when it sits below (the pointer's
    // hot spot, or the middle of the window's bottom edge for a centred tip);
    // `above` the point it rests on when flipped.
    static TipPlacement place(const QSize &body, const QPoint &below, const QPoint &above,
                              const QRect &screen, TipShape shape, bool centered);

    // The outline to fill and stroke, in window coordinates: a rounded body
    // joined with its pointer, or the plain rectangle.
    static QPainterPath outline(const TipPlacement &placement, TipShape shape);
};

} // namespace Gearbin
