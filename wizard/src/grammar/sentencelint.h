// SPDX-License-Identifier: MIT
#pragma once

#include "textspan.h"

#include <QList>
#include <QString>

// One slip in a sentence that a grammar parser does not see: punctuation,
// spacing, a value that should never have been written out.
struct LintFinding
{
    enum class Kind {
        DoubleStop,           // "90.." (a point after a point)
        StackedMarks,         // "Lin., born", "Korean,." (two closing marks in a row)
        SpaceBeforeMark,      // "Lin , born", "Korean ."
        StopInsideSentence,   // "850. and a GEPT…" (a full stop before a small letter)
        ExtraSpace,           // two spaces, or a tab, a no-break or an ideographic space
        FullWidthPunctuation, // "，。、；：" and other full-width forms in English
        RepeatedItem,         // "Blender and Blender", "Korean, Korean"
        ZeroMeasure,          // "0 pounds", "and 0 inches"
        EmptyMinor,           // "My minor subject is none." ("N/A", "無", "-"…)
        SmallFirstLetter,     // a sentence that starts with a small letter
        NoClosingMark,        // a sentence that ends without ".", "!" or "?"
    };

    Kind kind;
    // Where the slip is in the sentence.
    TextSpan span;

    bool operator==(const LintFinding &) const = default;
};

namespace SentenceLint {

// The slips of one sentence (as SentenceSplitter cuts it), in the order of
// the text; several kinds may point at the same place.
QList<LintFinding> check(const QString &sentence);

// A short English name of the kind, for test output and reports.
QString describe(LintFinding::Kind kind);

} // namespace SentenceLint
