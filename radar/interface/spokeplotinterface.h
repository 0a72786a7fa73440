// SPDX-License-Identifier: MIT
#pragma once

#include "componentinterface.h"

#include <array>

// The radar chart library as a host reaches it: the class identifiers it is
// found by and the members a host calls. The build writes the plugin's
// metadata from the class identifiers below.
namespace Spokeplot::Interface {

inline constexpr QLatin1StringView RadarClassId{"Spokeplot.Radar"};
inline constexpr QLatin1StringView RadarSmallClassId{"Spokeplot.RadarSmall"};

// Both charts are drawn the same way: a clean surface, every point's rate and
// edge colour (indexed by point, 1 to 5), then the one drawing call.
inline constexpr QLatin1StringView ClearAll{"ClearAll"};
inline constexpr QLatin1StringView POINTSetup{"POINTSetup"};
inline constexpr QLatin1StringView POINTColorSetup{"POINTColorSetup"};
inline constexpr QLatin1StringView DrawRadar{"DrawRadar"};

inline constexpr std::array chartIndexedProperties{POINTSetup, POINTColorSetup};
inline constexpr std::array chartMethods{ClearAll, DrawRadar};

inline constexpr std::array classes{
    Platform::ClassInterface{.classId = RadarClassId, .indexedProperties = chartIndexedProperties,
                             .methods = chartMethods},
    Platform::ClassInterface{.classId = RadarSmallClassId, .indexedProperties = chartIndexedProperties,
                             .methods = chartMethods},
};

} // namespace Spokeplot::Interface
