// SPDX-License-Identifier: MIT
#include "picker.h"

#include <QRandomGenerator>

Picker randomPicker()
{
    return [](int lo, int hi) {
        // In 64 bits, so that a range up to the largest int has its upper end.
        return int(QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1));
    };
}
