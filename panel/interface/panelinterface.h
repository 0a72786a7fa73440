// SPDX-License-Identifier: MIT
#pragma once

#include "componentinterface.h"

#include <array>

// The gradient panel library as a host reaches it: the class identifier it is
// found by and the members a host calls. The build writes the plugin's
// metadata from the class identifier below.
namespace Panel::Interface {

inline constexpr QLatin1StringView bPanelClassId{"bPanel"};

inline constexpr QLatin1StringView Caption{"Caption"};
// The colour the gradient ends with, which a tab running into the panel takes.
inline constexpr QLatin1StringView ColorBottom{"ColorBottom"};

inline constexpr std::array bPanelProperties{Caption, ColorBottom};

inline constexpr std::array classes{
    Platform::ClassInterface{.classId = bPanelClassId, .properties = bPanelProperties},
};

} // namespace Panel::Interface
