// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Where the composers' random choices come from: a whole number from lo to
// hi inclusive (callers pass lo <= hi). Composers take one as an argument,
// so that a test can script every pick and reach every branch.
using Picker = std::function<int(int lo, int hi)>;

// Every value of the range equally likely, from the system's random source.
Picker randomPicker();
