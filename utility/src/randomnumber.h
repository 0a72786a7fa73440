// SPDX-License-Identifier: MIT
#pragma once

namespace Gearbin {

// A whole number in a range, the way the library's classes pick them:
// Int(r × (max − min + 1)) + min with r uniform in [0, 1) and Int rounding
// down, so whole min ≤ max give every value from min to max inclusive. Every
// call draws fresh from the operating system's random source rather than reseeding from
// the clock, so that calls in quick succession do not repeat a number.
class RandomNumber
{
public:
    static double between(double min, double max);
    // The range rule alone, for a given r in [0, 1).
    static double fromUniform(double r, double min, double max);
};

} // namespace Gearbin
