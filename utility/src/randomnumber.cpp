#include "randomnumber.h"

#include <QTime>

#include <bit>
#include <cmath>
#include <cstdint>

namespace Gearbin {

double drawNumber(double min, double max, std::mt19937 &generator)
{
    // 53 random bits make every double of [0, 1) reachable and 1 never.
    const std::uint64_t high = generator() >> 5;
    const std::uint64_t low = generator() >> 6;
    const double r = (double(high) * 67108864.0 + double(low)) / 9007199254740992.0;
    return std::floor(r * (max - min + 1)) + min;
}

std::mt19937 generatorForTimeOfDay(float secondsSinceMidnight)
{
    return std::mt19937(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

double randomNumber(double min, double max)
{
    std::mt19937 generator = generatorForTimeOfDay(secondsSinceMidnight());
    return drawNumber(min, max, generator);
}

} // namespace Gearbin
