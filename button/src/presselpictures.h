#pragma once

#include "presselstate.h"

#include <QImage>
#include <QRect>

namespace Platform {
class DrawingContext;
}

// The button's main and add-in pictures: where and in which state each is
// drawn, its frame, and the three ways of drawing a picture.
namespace Tactora {

// The colour argument of DrawPicture that asks for true greys.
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
