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
    qint32 ClientWidth = 0;
    qint32 ClientHeight = 0;
    PresselRect ContentRect;
    PresselRect AddinRect;
    PresselRect PictureAreaRect;
    PresselRect CaptionAreaRect;
    PresselRect CaptionInsetRect;
    PresselRect CaptionMeasureRect;
    PresselRect CaptionRect;
    qint32 CaptionFormat = 0;
    qint32 CaptionTextHeight = 0;
    PresselRect PictureInsetRect;
    PresselRect PictureRect;
    // The last pass found room for the style's parts.
    bool LayoutFits = false;
    bool ShowPictureArea = false;
    bool ShowCaption = false;
};

// Everything the button knows apart from what its surface holds (enabled
// state, font, pointer and access keys): the stored settings under the names
// of their properties, the derived values and the input state. A freshly
// created button holds zeros, False, empty strings and no pictures; the host
// then fills it as a new control or from its store.
struct PresselState
{
    QString Caption;
    sbStyle Button_Type = WindowsPressel;
    ColorSets ButtonColorSet = StandardColorSet;
    double ButtonCaptionPercent = 0;
    sbAreaLayout ButtonCaptionPosition = LayoutLeft;
    sbLayout ButtonCaptionLayout = BottomLeft;
    sbLayout ButtonPictureLayout = BottomLeft;
    Platform::PictureObject ButtonPicture_Normal;
    Platform::PictureObject ButtonPicture_Over;
    Platform::PictureObject ButtonPicture_Addin;
    QString ButtonSound_Over;
    QString ButtonSound_Click;
    bool WithoutDisEnabledEffect = false;
    Platform::OleColor Frame_Color = 0;
    bool Switch_ShowShadow = false;
    Platform::OleColor ShadowColor = 0;
    qint16 ShadowLength = 0;
    bool SwitchBorder_Over = false;
    bool SwitchFocusRect = false;
    qint16 FocusRectDis = 0;
    bool SwitchShowCaption = false;
    bool Caption_MultiLines = false;
    Platform::OleColor CaptionBackgroundColor = 0;
    Platform::OleColor CaptionBackColor_Over = 0;
    Platform::OleColor CaptionBackColor_Click = 0;
    bool SwitchCaptionClickColor = false;
    Platform::OleColor CaptionBackSmoothColor = 0;
    bool SwitchCaptionSmoothColor = false;
    Platform::OleColor CaptionNormalColor = 0;
    // A colour, the caption's while hovered, whatever its name says.
    Platform::OleColor SwitchCaptionOverColor = 0;
    Platform::OleColor CaptionClickColor = 0;
    qint16 CaptionMargin_Bottom = 0;
    qint16 CaptionMargin_Left = 0;
    qint16 CaptionMargin_Right = 0;
    qint16 CaptionMargin_Top = 0;
    Platform::OleColor PictureFrameBackColor = 0;
    bool SwitchPictureFrameBackColor = false;
    Platform::OleColor PictureForeColor = 0;
    bool SwitchPictureForeColor = false;
    Platform::OleColor PictureAreaBackColor = 0;
    Platform::OleColor PictureFrameBackColor_Over = 0;
    Platform::OleColor PictureAreaBackColor_Click = 0;
    bool SwitchPictureFrameBackColor_Click = false;
    Platform::OleColor PictureAreaBackSmoothColor = 0;
    bool SwitchPictureFrameBackSmoothColor = false;
    qint16 PictureFrameMargin_Bottom = 0;
    qint16 PictureFrameMargin_Left = 0;
    qint16 PictureFrameMargin_Right = 0;
    qint16 PictureFrameMargin_Top = 0;
    bool SwitchScalePicture = false;
    qint32 PictureFrame_Height = 0;
    qint32 PictureFrame_Width = 0;
    Platform::OleColor ToolBarForeColor = 0;
    qint16 ToolBarHandle_Width = 0;
    qint16 ToolBarHandle_LineSpace = 0;
    qint16 PictureAddin_Margin = 0;
    qint16 PictureAddin_Width = 0;
    qint16 PictureAddin_Height = 0;
    QString HotKey;
    PicFrameStyles PictureFrameEffect = Normal;

    // Width of the add-in area at the right end: 2 x margin + picture width; 0 for none.
    qint16 AddinAreaWidth = 0;
    // The over picture is the normal one, taken over when the button was loaded.
    bool OverPictureIsNormal = false;

    bool IsPressed = false;
    bool IsMouseOver = false;
    bool HasFocus = false;
    qint16 LastKeyCode = 0;

    PresselLayout layout;
};

} // namespace Tactora
