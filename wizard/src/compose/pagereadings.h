// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"

#include <QList>
#include <QString>

// A sentence of the page as the reading view shows it.
struct PageSentence
{
    // The sentence as the page has it; empty for the empty line between two
    // paragraphs.
    QString english;
    // What it means; empty for a sentence the user changed.
    QString gloss;
    // The user changed it (or wrote it): it is no longer a composed sentence.
    bool changed = false;
    // It begins a line of the page.
    bool startsLine = false;

    bool operator==(const PageSentence &other) const = default;
};

// Finds the composed sentences in the page text, which the user may have
// edited since it was composed.
namespace PageReadings {

// The page sentence by sentence. A composed sentence found whole on the page,
// between the start or end of a line and a space, takes its reading; text
// that is no composed sentence (edited, added) stays one changed piece up to
// the next composed sentence. Composed sentences are looked for in their
// order, so a deleted sentence only skips its own reading. Lines end in CR LF,
// CR or LF.
QList<PageSentence> align(const QString &pageText, const QList<ComposedSentence> &composed);

// True when any sentence of the page was changed.
bool anyChanged(const QList<PageSentence> &sentences);

} // namespace PageReadings
