// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"
#include "pictureobject.h"
#include "presseltypes.h"

#include <QString>

namespace Tactora {

// A rectangle as the layout keeps it: right and bottom exclusive.
struct PresselRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    qint32 width() const { return right - left; }
    qint32 height() const { return bottom - top; }
    friend bool operator==(const PresselRect &, const PresselRect &) = default;
};

// Where the parts of the button lie, recomputed by every layout pass and
// never stored. All zero until the first pass.
struct PresselLayout
{
    qint32 clientWidth = 0;
    qint32 clientHeight = 0;
    PresselRect contentRect;
    PresselRect addinRect;
    PresselRect pictureAreaRect;
    PresselRect captionAreaRect;
    PresselRect captionInsetRect;
    PresselRect captionMeasureRect;
    PresselRect captionRect;
    qint32 captionFormat = 0;
    qint32 captionTextHeight = 0;
    PresselRect pictureInsetRect;
    PresselRect pictureRect;
    // The last pass found room for the style's parts.
    bool layoutFits = false;
    bool showPictureArea = false;
    bool showCaption = false;
};

// Everything the button knows apart from what its surface holds (enabled
// state, font, pointer and access keys): the stored settings under the names
// of their properties, the derived values and the input state. A freshly
// created button holds zeros, False, empty strings and no pictures; the host
// then fills it as a new control or from its store.
struct PresselState
{
    QString caption;
    sbStyle buttonType = WindowsPressel;
    ColorSets buttonColorSet = StandardColorSet;
    double buttonCaptionPercent = 0;
    sbAreaLayout buttonCaptionPosition = LayoutLeft;
    sbLayout buttonCaptionLayout = BottomLeft;
    sbLayout buttonPictureLayout = BottomLeft;
    Platform::PictureObject buttonPictureNormal;
    Platform::PictureObject buttonPictureOver;
    Platform::PictureObject buttonPictureAddin;
    QString buttonSoundOver;
    QString buttonSoundClick;
    bool withoutDisEnabledEffect = false;
    Platform::OleColor frameColor = 0;
    bool switchShowShadow = false;
    Platform::OleColor shadowColor = 0;
    qint16 shadowLength = 0;
    bool switchBorderOver = false;
    bool switchFocusRect = false;
    qint16 focusRectDis = 0;
    bool switchShowCaption = false;
    bool captionMultiLines = false;
    Platform::OleColor captionBackgroundColor = 0;
    Platform::OleColor captionBackColorOver = 0;
    Platform::OleColor captionBackColorClick = 0;
    bool switchCaptionClickColor = false;
    Platform::OleColor captionBackSmoothColor = 0;
    bool switchCaptionSmoothColor = false;
    Platform::OleColor captionNormalColor = 0;
    // A colour, the caption's while hovered, whatever its name says.
    Platform::OleColor switchCaptionOverColor = 0;
    Platform::OleColor captionClickColor = 0;
    qint16 captionMarginBottom = 0;
    qint16 captionMarginLeft = 0;
    qint16 captionMarginRight = 0;
    qint16 captionMarginTop = 0;
    Platform::OleColor pictureFrameBackColor = 0;
    bool switchPictureFrameBackColor = false;
    Platform::OleColor pictureForeColor = 0;
    bool switchPictureForeColor = false;
    Platform::OleColor pictureAreaBackColor = 0;
    Platform::OleColor pictureFrameBackColorOver = 0;
    Platform::OleColor pictureAreaBackColorClick = 0;
    bool switchPictureFrameBackColorClick = false;
    Platform::OleColor pictureAreaBackSmoothColor = 0;
    bool switchPictureFrameBackSmoothColor = false;
    qint16 pictureFrameMarginBottom = 0;
    qint16 pictureFrameMarginLeft = 0;
    qint16 pictureFrameMarginRight = 0;
    qint16 pictureFrameMarginTop = 0;
    bool switchScalePicture = false;
    qint32 pictureFrameHeight = 0;
    qint32 pictureFrameWidth = 0;
    Platform::OleColor toolBarForeColor = 0;
    qint16 toolBarHandleWidth = 0;
    qint16 toolBarHandleLineSpace = 0;
    qint16 pictureAddinMargin = 0;
    qint16 pictureAddinWidth = 0;
    qint16 pictureAddinHeight = 0;
    QString hotKey;
    PicFrameStyles pictureFrameEffect = Normal;

    // Width of the add-in area at the right end: 2 x margin + picture width; 0 for none.
    qint16 addinAreaWidth = 0;
    // The over picture is the normal one, taken over when the button was loaded.
    bool overPictureIsNormal = false;

    bool isPressed = false;
    bool isMouseOver = false;
    bool hasFocus = false;
    qint16 lastKeyCode = 0;

    PresselLayout layout;
};

} // namespace Tactora
