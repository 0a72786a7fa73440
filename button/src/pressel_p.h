// SPDX-License-Identifier: MIT
#pragma once

#include "pressel.h"

namespace Tactora {

// What lies behind a button's properties: its state and layout, its access
// keys and how often it drew. For the accessibility interface, the tool that
// draws the sheet of looks and the tests, which look closer than a host can.
class PresselInternals
{
public:
    using DrawCounts = Pressel::DrawCounts;

    static PresselState &state(Pressel &button) { return button.m_state; }
    static const PresselState &state(const Pressel &button) { return button.m_state; }
    static QString accessKeys(const Pressel &button) { return button.m_accessKeys; }
    // A press asked for by an assistive technology: the same step as a click.
    static void pressByAccessibility(Pressel &button) { button.handleClick(); }

    static const DrawCounts &drawCounts(const Pressel &button) { return button.m_drawCounts; }
    static void resetDrawCounts(Pressel &button) { button.m_drawCounts = {}; }
};

} // namespace Tactora
