#pragma once

#include <random>

namespace Gearbin {

// Int(r * (max - min + 1)) + min, r uniform in [0, 1) drawn from the generator
// given. For whole numbers min <= max that is a whole number in [min, max].
double drawNumber(double min, double max, std::mt19937 &generator);

// The generator every draw starts from: seeded from the time of day, in
// seconds since midnight at single precision.
std::mt19937 generatorForTimeOfDay(float secondsSinceMidnight);
float secondsSinceMidnight();

// One draw from a generator reseeded from the time of day on every call, so
// two calls within the same instant give the same number.
double randomNumber(double min, double max);

} // namespace Gearbin
