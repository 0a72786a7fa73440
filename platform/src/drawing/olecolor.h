// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QColor>
#include <QString>

namespace Platform {

// A colour value of the component interfaces: 0x00BBGGRR, red in the low byte. With
// the top bit set, the low byte names a system colour instead.
using OleColor = quint32;

class PLATFORM_EXPORT OleColors
{
public:
    enum SystemColor : OleColor {
        ScrollBar = 0x80000000,
        Desktop = 0x80000001,
        ActiveCaption = 0x80000002,
        InactiveCaption = 0x80000003,
        Menu = 0x80000004,
        Window = 0x80000005,
        WindowFrame = 0x80000006,
        MenuText = 0x80000007,
        WindowText = 0x80000008,
        CaptionText = 0x80000009,
        ActiveBorder = 0x8000000A,
        InactiveBorder = 0x8000000B,
        AppWorkspace = 0x8000000C,
        Highlight = 0x8000000D,
        HighlightText = 0x8000000E,
        ButtonFace = 0x8000000F,
        ButtonShadow = 0x80000010,
        GrayText = 0x80000011,
        ButtonText = 0x80000012,
        InactiveCaptionText = 0x80000013,
        ButtonHighlight = 0x80000014,
        DarkShadow3D = 0x80000015,
        Light3D = 0x80000016,
        InfoText = 0x80000017,
        InfoBackground = 0x80000018,
    };

    static bool isSystemColor(OleColor color) { return (color & 0x80000000u) != 0; }

    // The colour to draw with: plain colours as they are, system colours from
    // the application palette, so they follow the theme. An unknown system
    // index gives black.
    static QColor toQColor(OleColor color);
    // The plain value of a colour, system colours resolved.
    static OleColor translate(OleColor color);
    static OleColor fromQColor(const QColor &color);
    // Only the low 24 bits, as drawn by code that never translates.
    static QColor lowBits(OleColor color);

    static OleColor rgb(int red, int green, int blue) { return OleColor(red) | (OleColor(green) << 8) | (OleColor(blue) << 16); }
    static int red(OleColor color) { return int(color & 0xFF); }
    static int green(OleColor color) { return int((color >> 8) & 0xFF); }
    static int blue(OleColor color) { return int((color >> 16) & 0xFF); }

    // "&H00F3E9DA&", the notation of the design documents and the form data.
    static QString toText(OleColor color);
    // Accepts "&H...&", "&H...", "#RRGGBB" and decimal; false when it is none of them.
    static bool fromText(const QString &text, OleColor *color);
};

} // namespace Platform
