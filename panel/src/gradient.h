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
namespace mGradient {

// A rectangle in pixels; Right and Bottom are exclusive.
struct RECT
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

// The 0x00RRGGBB value of row `row` of a run of `rows` rows from Color1 to
// Color2. Only the low 24 bits of each colour count: a system colour is not
// translated, its index is read as a plain colour.
quint32 GradientRow(Platform::OleColor Color1, Platform::OleColor Color2, qint32 row, qint32 rows);

// The pixel buffer behind a fill of rct: (W + 1) x (H + 1) pixels, top row
// first, W + 1 pixels to a row, where W and H are the rectangle's width and
// height. Empty when the rectangle is less than one pixel high.
std::vector<quint32> GradientBuffer(const RECT &rct, Platform::OleColor Color1, Platform::OleColor Color2);

// Fills rct on the context: row k of the rectangle takes the colour of buffer
// row k, so the first row is Color1 and the colour of the buffer's last row
// (Color2 itself) is never shown. Draws nothing for a rectangle less than one
// pixel high.
void DrawGradient(Platform::DrawingContext &hDC, const RECT &rct, Platform::OleColor Color1, Platform::OleColor Color2);

} // namespace mGradient

} // namespace Panel
