// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"

// A paragraph of one piece without a reading, as a test puts an earlier
// paragraph into a run; none for no text.
inline ComposedText paragraphOf(const QString &english)
{
    ComposedText text;
    if (!english.isEmpty())
        text.add(english, {});
    return text;
}
