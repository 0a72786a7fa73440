// SPDX-License-Identifier: MIT
#include "units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// The override starts at 0, and any value that is not above 0 means the screen's DPI is used.
double &dpiOverride()
{
    static double dpi = 0;
    return dpi;
}

// No screen without a GUI application (plain-code tests): the usual 96 DPI.
const QScreen *primaryScreen()
{
    // Under a plain QCoreApplication the cast fails, so no screen is queried.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

double logicalDpiX()
{
    // An override applies to both axes alike.
    if (dpiOverride() > 0)
        return dpiOverride();
    const QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY()
{
    if (dpiOverride() > 0)
        return dpiOverride();
    const QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
} // namespace

// At 96 DPI this is 1440 / 96 = 15 twips per pixel; at 120 DPI it is 12.
double Units::twipsPerPixelX() { return TwipsPerInch / logicalDpiX(); }
double Units::twipsPerPixelY() { return TwipsPerInch / logicalDpiY(); }
void Units::overrideDpi(double dpi) { dpiOverride() = dpi; }

qint64 Units::roundHalfEven(double value)
{
    // Beyond what 64 bits hold the conversion would be undefined: saturate.
    constexpr double Limit = 9.0e18;
    // NaN would make the comparisons below meaningless, so it maps to 0.
    if (std::isnan(value))
        return 0;
    // 9e18 lies below the largest qint64 (about 9.22e18), so both the floor and floor + 1 convert
    // within range.
    value = std::clamp(value, -Limit, Limit);
    const double floor = std::floor(value);
    const double diff = value - floor;
    // For 2.7 the floor is 2 and diff is 0.7, giving 3; an exact half goes to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4.
    if (diff > 0.5)
        return qint64(floor) + 1;
    if (diff < 0.5)
        return qint64(floor);
    const qint64 f = qint64(floor);
    // For -2.5 the floor is -3, whose remainder is -1 in C++, so the result is -2, the even
    // neighbour.
    return (f % 2 == 0) ? f : f + 1;
}

namespace {
// Outside data can carry any double; a widget takes at most this many pixels,
// and converting a larger double to int would be undefined.
int toPixels(double value)
{
    constexpr double Limit = 16777215; // QWIDGETSIZE_MAX
    // Clamping before rounding keeps the result inside int.
    return int(Units::roundHalfEven(std::clamp(value, -Limit, Limit)));
}
} // namespace

// At 96 DPI, 1440 twips gives 96 pixels.
int Units::twipsToPixelsX(double twips) { return toPixels(twips / twipsPerPixelX()); }
int Units::twipsToPixelsY(double twips) { return toPixels(twips / twipsPerPixelY()); }
double Units::pixelsToTwipsX(double pixels) { return pixels * twipsPerPixelX(); }
double Units::pixelsToTwipsY(double pixels) { return pixels * twipsPerPixelY(); }
// 2540 HiMetric is one inch, which is 96 pixels at 96 DPI.
int Units::himetricToPixelsX(double himetric) { return toPixels(himetric * logicalDpiX() / HiMetricPerInch); }
int Units::himetricToPixelsY(double himetric) { return toPixels(himetric * logicalDpiY() / HiMetricPerInch); }
double Units::pixelsToHimetricX(double pixels) { return pixels * HiMetricPerInch / logicalDpiX(); }
double Units::pixelsToHimetricY(double pixels) { return pixels * HiMetricPerInch / logicalDpiY(); }
// This conversion does not depend on DPI: 2540 HiMetric is 1440 twips.
double Units::himetricToTwips(double himetric) { return himetric * TwipsPerInch / HiMetricPerInch; }

QRect Units::twipsToPixels(double left, double top, double width, double height)
{
    const int l = twipsToPixelsX(left);
    const int t = twipsToPixelsY(top);
    // At 15 twips per pixel, left 10 and width 10 give l = round(0.67) = 1 and r = round(1.33) =
    // 1, so the width is 0; qMax keeps a negative width from producing a negative size.
    const int r = twipsToPixelsX(left + width);
    const int b = twipsToPixelsY(top + height);
    return QRect(l, t, qMax(0, r - l), qMax(0, b - t));
}

} // namespace Platform
