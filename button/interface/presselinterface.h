// SPDX-License-Identifier: MIT
#pragma once

#include "componentinterface.h"

#include <array>

// The button library as a host reaches it: the class identifier it is found
// by and the members a host calls. The build writes the plugin's metadata
// from the class identifier below.
namespace Tactora::Interface {

inline constexpr QLatin1StringView PresselClassId{"Tactora.Pressel"};

// The button's window handle, which a tooltip attaches to.
inline constexpr QLatin1StringView hwnd{"hwnd"};
inline constexpr QLatin1StringView Click{"Click"};

inline constexpr std::array presselProperties{hwnd};
inline constexpr std::array presselEvents{Click};

inline constexpr std::array classes{
    Platform::ClassInterface{.classId = PresselClassId, .properties = presselProperties, .events = presselEvents},
};

} // namespace Tactora::Interface
