// SPDX-License-Identifier: MIT
#include "wizardrun.h"

const ComposedText &WizardRun::professional() const
{
    // An empty computer text picks the language paragraph even when that one is empty too; the
    // result refers into this run.
    return computer.text().isEmpty() ? language : computer;
}

ComposedText WizardRun::autobiography() const
{
    ComposedText text;
    text.appendParagraph(basic);
    text.appendParagraph(hobby);
    text.appendParagraph(professional());
    text.appendParagraph(closing);
    return text;
}
