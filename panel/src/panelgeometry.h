// SPDX-License-Identifier: MIT
#pragma once

#include "gradient.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace Panel {

// Where the panel puts its parts. Lengths are twips unless a name says pixels;
// the conversions follow the screen's twips per pixel.
class PanelGeometry
{
public:
    // The title band is this high, whatever the panel's size.
    static constexpr double TitleBandHeight = 270;
    // The picture sits at a fixed place in the band and fits into a square of this side.
    static constexpr double PictureLeft = 30;
    static constexpr double PictureTop = 30;
    static constexpr double PictureSpan = 220;
    static constexpr double SeparatorGap = 30;
    static constexpr double CaptionGapAfterPicture = 130;
    static constexpr double CaptionIndent = 100;
    static constexpr double CaptionDrop = 10;

    // Twips to whole pixels: the length and the twips per pixel are each
    // rounded (an exact half to even), then divided, truncating toward zero.
    static qint32 toPixelsX(double twips);
    static qint32 toPixelsY(double twips);
    static double toTwipsY(double pixels);

    // The band and the body in pixels for a surface of the given size in twips.
    // The body starts one row above the band's end, so it covers the band's last row.
    static Gradient::PixelRect titleBand(double scaleWidth);
    static Gradient::PixelRect body(double scaleWidth, double scaleHeight);

    // The size a picture of the given natural size is shown at: its longer side
    // PictureSpan, the other in proportion (ratio in single precision). A square
    // picture is scaled by its width. Empty for a picture without area.
    static QSizeF pictureDisplaySize(const QSizeF &natural);
    // The x of the vertical line right of the shown picture.
    static double separatorX(const QRectF &picture);

    // The caption's top left: vertically centred on the line under the band
    // (line1Y), lowered a little; after the picture when one is shown.
    static QPointF captionPosition(double line1Y, double textHeight, bool pictureShown, const QRectF &picture);
};

} // namespace Panel
