// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The enumerations of the button's interface. Their members and values are
// what hosts and stored forms use, so neither may change.
namespace Tactora {
Q_NAMESPACE

// The look of the button.
enum sbStyle : qint32 {
    WindowsPressel = 0,
    OfficePressel = 1,
    OfficePresselPro = 2,
    IEButton = 3,
    HintsUp_DownArrow = 4,
    OfficeXPSeparator = 5,
    OfficeXPHandle = 6,
};
Q_ENUM_NS(sbStyle)

// Whether the colours were last reset to the fixed palette or set one by one.
enum ColorSets : qint32 {
    StandardColorSet = 0,
    CustomColorSet = 1,
};
Q_ENUM_NS(ColorSets)

// Where the caption area lies against the picture area.
enum sbAreaLayout : qint32 {
    LayoutLeft = 0,
    LayoutRight = 1,
    LayoutTop = 2,
    LayoutBottom = 3,
    CaptionOverPicture = 4,
    PictureOverCaption = 5,
};
Q_ENUM_NS(sbAreaLayout)

// Alignment of the caption or the picture inside its area.
enum sbLayout : qint32 {
    BottomLeft = 0,
    BottomCenter = 1,
    BottomRight = 2,
    CenterLeft = 3,
    CenterCenter = 4,
    CenterRight = 5,
    TopLeft = 6,
    TopCenter = 7,
    TopRight = 8,
};
Q_ENUM_NS(sbLayout)

// The edge drawn around the picture frame.
enum PicFrameStyles : qint32 {
    Normal = 0,
    Depressed = 1,
    Heave = 2,
};
Q_ENUM_NS(PicFrameStyles)

// Ready colours (0x00BBGGRR) offered to hosts for the colour properties.
enum InterfaceColors : qint32 {
    icMistyRose = 14804223,
    icSlateGray = 9470064,
    icDodgerBlue = 16748574,
    icDeepSkyBlue = 16760576,
    icSpringGreen = 8388352,
    icForestGreen = 2263842,
    icGoldenrod = 2139610,
    icFirebrick = 2237106,
};
Q_ENUM_NS(InterfaceColors)

// How a picture is drawn: as it is, in greys, or engraved.
enum IconStates : qint32 {
    Icon_Normal = 0,
    Icon_Grey = 1,
    Icon_Disabled = 2,
};
Q_ENUM_NS(IconStates)

} // namespace Tactora
