// SPDX-License-Identifier: MIT
#include "panelgeometry.h"

#include "units.h"

using Platform::Units;

namespace Panel {

namespace {
// Both numbers are rounded to whole values before dividing, so at 96 dpi (15 twips a pixel) 4170
// twips give 278 pixels and 4175 twips give 278 as well, the remainder being dropped.
qint32 toPixels(double twips, double twipsPerPixel)
{
    const qint64 length = Units::roundHalfEven(twips);
    // Only a screen of more than 2880 dots an inch has less than half a twip a
    // pixel; count it as one rather than divide by nothing.
    const qint64 perPixel = qMax<qint64>(1, Units::roundHalfEven(twipsPerPixel));
    // Integer division truncates toward zero, so a negative length such as -20 twips gives -1
    // pixel, not -2.
    return qint32(length / perPixel);
}
} // namespace

qint32 PanelGeometry::toPixelsX(double twips) { return toPixels(twips, Units::twipsPerPixelX()); }
qint32 PanelGeometry::toPixelsY(double twips) { return toPixels(twips, Units::twipsPerPixelY()); }
// Unlike the two conversions above, nothing is rounded here.
double PanelGeometry::toTwipsY(double pixels) { return pixels * Units::twipsPerPixelY(); }

Gradient::PixelRect PanelGeometry::titleBand(double scaleWidth)
{
    return {0, 0, toPixelsX(scaleWidth), toPixelsY(TitleBandHeight)};
}

// At 96 dpi with 4125 twips of height this covers rows 17 to 274; on a surface lower than the band
// the bottom falls above the top, and the gradient fill draws nothing for it.
Gradient::PixelRect PanelGeometry::body(double scaleWidth, double scaleHeight)
{
    return {0, toPixelsY(TitleBandHeight) - 1, toPixelsX(scaleWidth), toPixelsY(scaleHeight)};
}

QSizeF PanelGeometry::pictureDisplaySize(const QSizeF &natural)
{
    const float width = float(natural.width());
    const float height = float(natural.height());
    if (width <= 0 || height <= 0)
        return {};
    const float span = float(PictureSpan);
    // A natural size of 480 x 960 gives 480 * (220 / 960) = 110 by 220; equal sides fall through
    // to the second return and give 220 by 220.
    if (height > width)
        return QSizeF(width * (span / height), span);
    return QSizeF(span, height * (span / width));
}

double PanelGeometry::separatorX(const QRectF &picture)
{
    return picture.left() + picture.width() + SeparatorGap;
}

QPointF PanelGeometry::captionPosition(double line1Y, double textHeight, bool pictureShown, const QRectF &picture)
{
    // With a picture 110 wide at 30 the caption starts at 30 + 110 + 130 = 270; without a picture
    // it starts at 100.
    const double x = pictureShown ? picture.left() + picture.width() + CaptionGapAfterPicture : CaptionIndent;
    const double y = line1Y / 2 - textHeight / 2 + CaptionDrop;
    return QPointF(x, y);
}

} // namespace Panel
