// SPDX-License-Identifier: MIT
#pragma once

#include "componentinterface.h"

#include <array>

// The class library gearbin as a host reaches it: the class identifiers it is
// found by, the members a host calls and the enumeration values it passes.
// The build writes the plugin's metadata from the class identifiers below.
namespace Gearbin::Interface {

inline constexpr QLatin1StringView VellTooltipClassId{"gearbin.VellTooltip"};
inline constexpr QLatin1StringView VellFTPClassId{"gearbin.VellFTP"};
inline constexpr QLatin1StringView VellFilePackerClassId{"gearbin.VellFilePacker"};

// A tooltip's look is settled before Create attaches it to a window handle.
inline constexpr QLatin1StringView Title{"Title"};
inline constexpr QLatin1StringView Icon{"Icon"};
inline constexpr QLatin1StringView Style{"Style"};
inline constexpr QLatin1StringView DelayTime{"DelayTime"};
inline constexpr QLatin1StringView VisibleTime{"VisibleTime"};
inline constexpr QLatin1StringView TipText{"TipText"};
inline constexpr QLatin1StringView SetWidth{"SetWidth"};
inline constexpr QLatin1StringView Create{"Create"};

inline constexpr Platform::EnumValue IconInfo{QLatin1StringView("ttIconType"), QLatin1StringView("TTIconInfo"), 1};
inline constexpr Platform::EnumValue StyleBalloon{QLatin1StringView("ttStyleEnum"), QLatin1StringView("TTBalloon"), 1};

inline constexpr std::array tooltipProperties{Title, Icon, Style, DelayTime, VisibleTime, TipText};
inline constexpr std::array tooltipMethods{SetWidth, Create};
inline constexpr std::array tooltipEnumValues{IconInfo, StyleBalloon};

inline constexpr std::array classes{
    Platform::ClassInterface{.classId = VellTooltipClassId, .properties = tooltipProperties,
                             .methods = tooltipMethods, .enumValues = tooltipEnumValues},
    Platform::ClassInterface{.classId = VellFTPClassId},
    Platform::ClassInterface{.classId = VellFilePackerClassId},
};

} // namespace Gearbin::Interface
