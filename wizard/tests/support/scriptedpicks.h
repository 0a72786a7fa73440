// SPDX-License-Identifier: MIT
#pragma once

#include "picker.h"

#include <QList>

#include <deque>
#include <utility>

using Range = std::pair<int, int>;

// Answers the wizard's random picks from a script, in order (the low end of
// the range once the script is spent), and remembers what was asked.
struct ScriptedPicks
{
    std::deque<int> answers;
    QList<Range> asked;

    // A picker that reads this script; it must not outlive it.
    Picker picker()
    {
        return [this](int lo, int hi) {
            asked.append({lo, hi});
            if (answers.empty())
                return lo;
            const int value = answers.front();
            answers.pop_front();
            return value;
        };
    }
};
