// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Where a piece stands in a text, in UTF-16 units (QString indexes), so a
// caller can underline it in the very string it passed in.
struct TextSpan
{
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    bool operator==(const TextSpan &) const = default;
};
