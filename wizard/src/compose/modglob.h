// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"

#include <QString>

#include <array>
#include <functional>

// The state every window of the wizard shares for one run. Nothing of it is
// ever stored: it starts empty and is gone when the program ends.
namespace modGlob {

// -1: no category (never chosen, or the job dialog was cancelled); 0..4 otherwise.
inline qint16 SelectedJob = 0;
inline QString BasicText;
inline QString HobbyText;
inline QString ComputerText;
inline QString LanguageText;
inline QString ClosingText;
inline std::array<qint16, 3> HobbyTicks{0, 0, 0};
// The same paragraphs sentence by sentence with their Chinese readings,
// written together with the texts above; only the result window's reading
// beside the English uses them.
inline ComposedText BasicSentences;
inline ComposedText HobbySentences;
inline ComposedText ComputerSentences;
inline ComposedText LanguageSentences;
inline ComposedText ClosingSentences;

// Puts every field back to its start value (a new run, or a new test).
void resetState();

// A whole number from lo to hi inclusive (callers pass lo <= hi), all values
// equally likely. Reseeds from the clock on every call without repeating
// itself within one clock tick.
int PickRandom(int lo, int hi);

// Lets tests decide the picks, so that every branch of a composer can be
// reached. An empty function restores the clock-seeded generator.
using Picker = std::function<int(int lo, int hi)>;
void setPicker(Picker picker);

// Opens a web address or a document with the desktop's default handler.
// The result is deliberately ignored; callers never report it.
void OpenDocument(const QString &target);

// The optional personality paragraph of the basic step, for trait group 0..11:
// one typeset line, no line break.
QString ComposePersonality(int trait);
// The same, sentence by sentence with the readings; its text() is what
// ComposePersonality returns for the same picks.
ComposedText ComposePersonalitySentences(int trait);

// Rebuilds ClosingText and ClosingSentences: the fixed opening, an empty
// line, one closing entry.
void ComposeClosing();

// What the hub's result button shows: runs ComposeClosing, then joins
// BasicText, HobbyText, the professional paragraph (ComputerText, or
// LanguageText while ComputerText is empty) and ClosingText, typeset, with
// exactly one empty line between each two; empty paragraphs are left out.
QString AssembleAutobiography();
// The sentences of the paragraphs AssembleAutobiography joins (without
// composing the closing again), with their readings.
ComposedText AssembleSentences();

// Line break of composed text.
inline constexpr char16_t CrLf[] = u"\r\n";

// Without leading and trailing spaces (U+0020 only; tabs and full-width
// spaces stay), as the composers trim their answers.
QString Trim(const QString &text);

} // namespace modGlob
