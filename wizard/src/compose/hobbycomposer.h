// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "jobcategory.h"

#include <QString>
#include <QStringList>

#include <array>

// What the hobby step offers and what it writes: three hobbies per job
// category, one fixed English paragraph per hobby.
struct WizardRun;

namespace HobbyComposer {

// The eight hobby names, as the step shows them and looks them up. Each has
// two ideographic spaces (U+3000) between its two characters.
QStringList hobbyNames();

// The three hobby titles offered for a job category; empty for no category.
QStringList hobbyTitlesFor(std::optional<JobCategory> job);

// The constant segments a hobby's paragraph is made of, in order; empty for
// a title that is not one of hobbyNames() exactly.
QStringList hobbySegments(const QString &title);

// The same segments, each beside its reading.
QList<ComposedSentence> hobbySegmentReadings(const QString &title);

// The paragraph sentence by sentence: a segment that ends inside a sentence
// is joined by the next. Its rawEnglish() is hobbyParagraph(title).
ComposedText hobbySentences(const QString &title);

// The segments joined as they are: each carries its own spaces.
QString hobbyParagraph(const QString &title);

// The paragraphs of the ticked hobbies in box order, one after the other; a
// paragraph that ends with "." and no space gets one space before the next
// paragraph. Empty when no box is ticked.
ComposedText compose(const std::array<QString, 3> &captions, const std::array<bool, 3> &ticked);

// Confirmation of the hobby step: the run keeps the ticks and, when at least
// one box is ticked, the paragraph; with no tick the paragraph stays what an
// earlier confirmation wrote.
void confirm(WizardRun &run, const std::array<QString, 3> &captions, const std::array<bool, 3> &ticked);

} // namespace HobbyComposer
