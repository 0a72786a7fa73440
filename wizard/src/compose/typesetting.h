// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Spacing of composed English as a person would type it. The composers join
// fixed fragments that carry their own spaces, and the user's entries bring
// spaces of their own; these helpers put the result into the shape that goes
// into a job application. They change spacing only, never a word.
namespace Typesetting {

// Line break of composed text.
inline constexpr char16_t CrLf[] = u"\r\n";

// Without leading and trailing spaces (U+0020 only; tabs and full-width
// spaces stay), as the composers trim the answers they are given.
QString trimmed(const QString &text);

// One line: every run of spaces becomes one space, a space before a closing
// mark (. , ; : ! ?) goes, and the line neither starts nor ends with a space.
// A point directly followed by a letter or digit begins a word or a number
// (".NET", ".5"), so the space before it stays.
QString line(const QString &text);

// A paragraph or the whole autobiography: every line typeset, and empty lines
// at either end left out and within reduced to one, so that paragraphs are
// separated by exactly one empty line. Line breaks are CR LF; a lone CR or LF
// also ends a line and comes out as CR LF.
QString text(const QString &text);

// A list the way it is written in a sentence: "A", "A and B", "A, B and C".
// Items are trimmed of spaces and empty ones are left out; no item gives an
// empty text.
QString list(const QStringList &items);

} // namespace Typesetting
