// SPDX-License-Identifier: MIT
#include "presselcolor.h"

using Platform::OleColor;
using Platform::OleColors;

namespace Tactora {

OleColor toRGBColor(OleColor color)
{
    // A colour without the system bit keeps its low three bytes, so 0x12345678 becomes 0x00345678.
    const OleColor plain = OleColors::isSystemColor(color) ? OleColors::translate(color) : color;
    return plain & 0x00FFFFFFu;
}

OleColor shiftColor(OleColor color, qint32 step, bool blueScaled)
{
    // Signed arithmetic throughout, truncating toward zero, and wide enough
    // that no step can overflow a channel before it is clamped.
    const qint64 value = qint32(color);
    qint64 red = value & 255;
    qint64 green = (value / 256) % 256;
    qint64 blue = (value / 65536) % 256;

    if (blueScaled) {
        red += step;
        green += step;
        blue += (blue * step) / 192;
    } else {
        red += step / 2;
        green += step / 2;
        blue += step / 2;
    }

    auto clamp = [step](qint64 channel) {
        if (step > 0 && channel > 255)
            return qint64(255);
        if (step < 0 && channel < 0)
            return qint64(0);
        return channel;
    };
    red = clamp(red);
    green = clamp(green);
    blue = clamp(blue);
    // The channels are packed back as 0x00BBGGRR.
    return OleColor(quint32(qint32(red + green * 256 + blue * 65536)));
}

OleColor smoothColor(OleColor color)
{
    const OleColor plain = toRGBColor(color);
    // Every result stays within 0 to 255. x=0 gives 76, x=192 gives 211, x=223 gives 242, and 224
    // to 255 come back unchanged because the subtraction equals the added 76.
    auto lighten = [](int x) { return x + 76 - 19 * ((x + 32) / 64); };
    const OleColor smooth = OleColors::rgb(lighten(OleColors::red(plain)), lighten(OleColors::green(plain)),
                                           lighten(OleColors::blue(plain)));
    return toRGBColor(smooth);
}

} // namespace Tactora
