// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"

// The colour arithmetic every painter of the button shares. Plain functions of
// 0x00BBGGRR values, so that they can be checked without a widget.
namespace Tactora {

// A stored colour as plain red, green and blue: system colours (top bit set)
// translated, an unknown one black, any top byte dropped.
Platform::OleColor toRGBColor(Platform::OleColor color);

// Lightens (step > 0) or darkens (step < 0) each channel of a plain colour.
// With blueScaled the blue channel moves by blue/192 of the step and the others
// by the whole step; otherwise every channel moves by half the step. A channel
// is clamped only in the direction of the step.
Platform::OleColor shiftColor(Platform::OleColor color, qint32 step, bool blueScaled);

// The lightened companion of a background colour: dark channels rise strongly,
// those from 224 up stay.
Platform::OleColor smoothColor(Platform::OleColor color);

} // namespace Tactora
