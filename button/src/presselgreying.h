// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"

#include <QImage>
#include <QRect>

// The button's grey effect: the greyed (Icon_Grey) and engraved
// (Icon_Disabled) ways of drawing a picture. A disabled button draws its
// pictures so unless WithoutDisEnabledEffect is set; the shadow under a
// hovered picture is a greyed silhouette. Both run over the 32-bit pixels a
// picture was just drawn on.
namespace Tactora {

// The colour argument of drawPicture that asks for true greys.
constexpr Platform::OleColor TrueGrey = 0xFFFFFFFF;

// The grey a pixel becomes: 0.3 red + 0.59 green + 0.11 blue, or the flat
// mid-grey of a silhouette for any colour but TrueGrey.
QRgb greyPixel(QRgb pixel, Platform::OleColor colour);
// Turns every pixel of `area` of a 32-bit image grey; with `before` (what
// the area held before a picture was drawn, from its top-left corner), only
// the pixels that differ from it.
void greyPixels(QImage &image, const QRect &area, const QImage *before, Platform::OleColor colour);
// The engraved look: pixels of `area` that differ from `before` turn
// mid-grey, unchanged pixels right of or below them white.
void engravePixels(QImage &image, const QRect &area, const QImage &before);

} // namespace Tactora
