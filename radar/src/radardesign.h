// SPDX-License-Identifier: MIT
#pragma once

#include "radarchart.h"

#include <QRect>
#include <QSize>

// The two design surfaces, in twips: where the axis lines were placed and how
// large the chart pictures are. The pictures are drawn to match these axes.
namespace Spokeplot::Design {

// RadarSmall draws on itself; this is also the size its host gives it.
inline constexpr QSize RadarSmallSize(2295, 2355);
inline constexpr AxisLines RadarSmallAxes{
    QLine(1110, 1170, 900, 0),    // top
    QLine(1110, 1170, 0, 1080),   // left
    QLine(1110, 1170, 750, 2310), // lower left
    QLine(1110, 1170, 2160, 1950), // lower right
    QLine(1110, 1170, 2220, 510), // upper right
};
inline constexpr int RadarSmallAxisWidth = 1;
inline constexpr int RadarSmallDrawWidth = 2;
inline constexpr char RadarSmallPicture[] = ":/spokeplot/radar-small-web.svg";

// Radar draws on its picture box Picture1; its axis lines are hidden.
inline constexpr QRect Picture1Rect(0, 0, 5490, 5580);
inline constexpr AxisLines RadarAxes{
    QLine(2690, 2760, 2340, 180),  // top
    QLine(2690, 2760, 120, 2520),  // left
    QLine(2700, 2745, 1680, 5400), // lower left
    QLine(2690, 2760, 4860, 4740), // lower right
    QLine(2690, 2740, 5280, 1560), // upper right
};
inline constexpr int RadarAxisWidth = 2;
inline constexpr int RadarDrawWidth = 1;
inline constexpr char RadarPicture[] = ":/spokeplot/radar-web.svg";

// A label's top sits this far above its point.
inline constexpr int LabelRise = 300;
inline constexpr int LabelCount = 5;
inline constexpr double LabelPointSize = 12.0;
inline constexpr char LabelFontName[] = "新細明體";
inline constexpr char LabelDesignCaption[] = "AA";

} // namespace Spokeplot::Design
