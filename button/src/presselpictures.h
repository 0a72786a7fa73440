// SPDX-License-Identifier: MIT
#pragma once

#include "presselgreying.h"
#include "presselstate.h"

#include <QImage>
#include <QRect>

namespace Platform {
class DrawingContext;
}

// The button's main and add-in pictures: where and in which state each is
// drawn, its frame, and the three ways of drawing a picture.
namespace Tactora {

// A picture's size in the control's pixels, from its HiMetric size.
double pictureWidthPixels(const Platform::PictureObject &picture);
double pictureHeightPixels(const Platform::PictureObject &picture);

// The caption's rectangle shares pixels with the picture area or frame.
bool captionMeetsPicture(const PresselState &state);

void drawPicture(Platform::DrawingContext &dc, qint32 x, qint32 y, qint32 w, qint32 h, const Platform::PictureObject &picture,
                 IconStates state, Platform::OleColor colour);
void paintPictureFrame(Platform::DrawingContext &dc, const PresselState &state, qint32 pw, qint32 ph);
void paintPictures(Platform::DrawingContext &dc, const PresselState &state, bool enabled, bool force);

} // namespace Tactora
