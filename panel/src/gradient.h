// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"

#include <QtGlobal>

#include <vector>

namespace Platform {
class DrawingContext;
}

namespace Panel {

// The panel's gradient fill: a vertical run from one colour to another, one
// colour per pixel row, computed in whole numbers so that every row is exactly
// predictable.
namespace Gradient {

// A rectangle in pixels; right and bottom are exclusive.
struct PixelRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// The 0x00RRGGBB value of row `row` of a run of `rows` rows from `from` to
// `to`. Only the low 24 bits of each colour count: a system colour is not
// translated, its index is read as a plain colour.
quint32 rowColor(Platform::OleColor from, Platform::OleColor to, qint32 row, qint32 rows);

// The pixel buffer behind a fill of `rect`: (W + 1) x (H + 1) pixels, top row
// first, W + 1 pixels to a row, where W and H are the rectangle's width and
// height. Empty when the rectangle is less than one pixel high.
std::vector<quint32> pixelBuffer(const PixelRect &rect, Platform::OleColor from, Platform::OleColor to);

// Fills `rect` on the context: row k of the rectangle takes the colour of
// buffer row k, so the first row is `from` and the colour of the buffer's
// last row (`to` itself) is never shown. Draws nothing for a rectangle less than one
// pixel high.
void fill(Platform::DrawingContext &dc, const PixelRect &rect, Platform::OleColor from, Platform::OleColor to);

} // namespace Gradient

} // namespace Panel
