// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

struct BasicAnswers;

// Names the autobiography may hold that no English dictionary knows, so the
// spell-check never flags them.
namespace KnownWords {

// What the steps offer: schools and departments, programming languages,
// databases, image software, certificate and language names.
QStringList fromSteps();

// What the user typed or chose in the basic step: name, school, major, minor.
QStringList fromAnswers(const BasicAnswers &answers);

} // namespace KnownWords
