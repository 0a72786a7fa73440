// SPDX-License-Identifier: MIT
#pragma once

#include "basiccomposer.h"
#include "composedtext.h"
#include "computercomposer.h"
#include "jobcategory.h"
#include "languagecomposer.h"
#include "picker.h"

#include <array>
#include <optional>

// One run of the wizard: what the user chose and confirmed in each step, and
// the paragraphs composed from it. The step hub owns it and hands it to each
// step dialog, whose confirmation writes its answers and paragraph here.
// Nothing of it is stored: a run starts as a default value and ends with
// the program.
struct WizardRun
{
    // Hobbies the hobby step offers, one tick each.
    static constexpr int HobbyCount = 3;

    // Empty until a category is confirmed, and again after the job step is
    // cancelled.
    std::optional<JobCategory> job;

    // The answers each step last confirmed; default values are what the
    // dialogs offer at their first opening.
    BasicAnswers basicAnswers;
    std::array<bool, HobbyCount> hobbyTicks{};
    ComputerAnswers computerAnswers;
    LanguageAnswers languageAnswers;

    // The paragraphs, sentence by sentence with their readings; empty while
    // their step has written none.
    ComposedText basic;
    ComposedText hobby;
    ComposedText computer;
    ComposedText language;
    ComposedText closing;

    // Where the run's random choices come from.
    Picker picker = randomPicker();

    // The professional paragraph: the computer one, or the language one
    // while the computer step has written nothing.
    const ComposedText &professional() const;

    // The whole autobiography: the basic, hobby, professional and closing
    // paragraphs with one empty line between each two; empty paragraphs are
    // left out. Its text() is what the result window shows.
    ComposedText autobiography() const;
};
