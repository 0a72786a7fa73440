// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Gearbin {

// The check of a Taiwanese national identification number: a letter for the
// place of first registration, 1 or 2 for the sex, then eight digits whose
// weighted sum with the letter's two-digit value is a multiple of ten.
class IdentityNumber
{
public:
    // True for a valid number, in upper or lower case alike; `reason` always
    // receives the message of the outcome.
    static bool check(const QString &number, QString &reason);
};

} // namespace Gearbin
