// SPDX-License-Identifier: MIT
#include "randomnumber.h"

#include <QRandomGenerator>

#include <cmath>

namespace Gearbin {

double RandomNumber::between(double min, double max)
{
    return fromUniform(QRandomGenerator::system()->generateDouble(), min, max);
}

double RandomNumber::fromUniform(double r, double min, double max)
{
    // For example r 0.5, min 1, max 6: floor(0.5 × 6) + 1 gives 4.
    return std::floor(r * (max - min + 1)) + min;
}

} // namespace Gearbin
