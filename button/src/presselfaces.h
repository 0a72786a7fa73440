// SPDX-License-Identifier: MIT
#pragma once

#include "presselstate.h"

#include <QFont>

namespace Platform {
class DrawingContext;
}

// The faces of the seven looks, their glyphs and the caption: plain
// functions drawing the button's state on a drawing context.
namespace Tactora {

// What the control's surface adds to its state for painting.
struct SurfaceLook
{
    bool enabled = true;
    QFont font;
};

// A one-pixel line in the colour as given, leaving out its end point.
void drawLine(Platform::DrawingContext &dc, qint32 x1, qint32 y1, qint32 x2, qint32 y2, Platform::OleColor colour);
// Fills the rectangle (x, y, x + width, y + height), or frames it one pixel inside.
void paintRect(Platform::DrawingContext &dc, qint32 x, qint32 y, qint32 width, qint32 height, Platform::OleColor colour,
               bool frameOnly);
// A frame with a quarter arc in each corner, inside the rounded window shape.
void drawRoundBorder(Platform::DrawingContext &dc, qint32 width, qint32 height, Platform::OleColor colour);

// The gradient row colour of the rounded look at row y of a face `height` high.
Platform::OleColor gradientRowColor(Platform::OleColor start, qint32 y, qint32 height);

// `captionAgain` says the caption is drawn after it: a lighter repaint of
// the rounded look then puts back the face under the caption first.
void paintBackground(Platform::DrawingContext &dc, const PresselState &state, bool enabled, bool force,
                     bool captionAgain = true);
// The caption lies wholly where the lighter repaint of the rounded look
// paints nothing, so that one which does not draw it again leaves it intact.
bool captionClearOfLighterRepaint(const PresselState &state);
void drawDropArrow(Platform::DrawingContext &dc, const PresselState &state, Platform::OleColor colour);
void drawHintsGlyph(Platform::DrawingContext &dc, const PresselState &state, Platform::OleColor colour);

// The caption's colour in the present state, unresolved.
Platform::OleColor captionColor(const PresselState &state, bool enabled);
void paintCaption(Platform::DrawingContext &dc, const PresselState &state, const SurfaceLook &surface);

} // namespace Tactora
