// SPDX-License-Identifier: MIT
#pragma once

#include "textspan.h"

#include <QList>
#include <QString>

// Cuts English prose into the sentences a reader sees, so that each can be
// checked on its own.
namespace SentenceSplitter {

// The sentences of text, without the spaces around them. A sentence ends at
// a line break, and at ". ", "! " or "? " (a closing quotation mark or
// bracket may follow the mark) when the next word starts with a capital, a
// digit or an opening quotation mark. A point inside a word ("VB.NET",
// "7.5"), after a title ("Mr. Lin") or before a small letter ("850. and")
// ends nothing, so such a slip stays inside the sentence it spoils.
QList<TextSpan> split(const QString &text);

// The same sentences as text.
QStringList sentences(const QString &text);

} // namespace SentenceSplitter
