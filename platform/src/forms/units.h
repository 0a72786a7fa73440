// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QObject>
#include <QRect>

namespace Platform {

// Lengths of the window designs and component interfaces: twips (1440 an inch), HiMetric (2540 an
// inch, i.e. 0.01 mm) and pixels at the screen's logical DPI.
class PLATFORM_EXPORT Units
{
    Q_GADGET

public:
    // The unit a window's or a control's contents are measured in, numbered
    // as designs and callers give it by name ("ScaleMode").
    enum class ScaleUnit { Twips = 1, Pixels = 3 };
    Q_ENUM(ScaleUnit)

    static constexpr double TwipsPerInch = 1440.0;
    static constexpr double HiMetricPerInch = 2540.0;

    // 15 at 96 DPI; follows the primary screen's logical DPI.
    static double twipsPerPixelX();
    static double twipsPerPixelY();
    // Tests pin the DPI; 0 returns to the screen's.
    static void overrideDpi(double dpi);

    // Rounds to the nearest whole number, an exact half to the even neighbour.
    static qint64 roundHalfEven(double value);

    static int twipsToPixelsX(double twips);
    static int twipsToPixelsY(double twips);
    static double pixelsToTwipsX(double pixels);
    static double pixelsToTwipsY(double pixels);
    static int himetricToPixelsX(double himetric);
    static int himetricToPixelsY(double himetric);
    static double pixelsToHimetricX(double pixels);
    static double pixelsToHimetricY(double pixels);
    static double himetricToTwips(double himetric);

    // A rectangle given in twips, in pixels: edges are rounded, not sizes, so
    // that controls sharing an edge in twips share it on screen.
    static QRect twipsToPixels(double left, double top, double width, double height);
};

} // namespace Platform
