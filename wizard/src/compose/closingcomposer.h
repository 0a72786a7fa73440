// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "picker.h"

// The prose that no dialog asks for: the personality paragraph the basic
// step may add, and the closing paragraph of every autobiography.
namespace ClosingComposer {

// The personality paragraph for trait group 0..11, one typeset line without
// a line break; empty for any other group. Picks the entry of the group,
// then how the paragraph ends with pick(1, 10).
ComposedText personality(int trait, const Picker &pick);

// The closing paragraph: the fixed opening, an empty line, one closing entry
// picked from the bank.
ComposedText closing(const Picker &pick);

} // namespace ClosingComposer
