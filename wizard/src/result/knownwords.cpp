// SPDX-License-Identifier: MIT
#include "knownwords.h"

#include "basiccomposer.h"
#include "computercomposer.h"
#include "languagecomposer.h"

using namespace Qt::StringLiterals;

namespace KnownWords {

// Collects every name the steps can put into the text, step by step, with nothing sorted and no
// duplicate removed; schools and departments add only the part BasicComposer::englishPart takes
// from each entry.
QStringList fromSteps()
{
    QStringList words;
    for (const QString &entry : BasicComposer::schools())
        words << BasicComposer::englishPart(entry);
    for (const QString &entry : BasicComposer::departments())
        words << BasicComposer::englishPart(entry);
    for (const QString &phrase : ComputerComposer::documentPhrases())
        words << phrase;
    words << ComputerComposer::highLevelLanguages() << ComputerComposer::webLanguages()
          << ComputerComposer::databases();
    for (const QString &software : ComputerComposer::defaultImageSoftware())
        words << software;
    words << LanguageComposer::otherLanguageTags();
    // The certificates the language step writes about by name.
    words << u"TOEIC"_s << u"GEPT"_s << u"TOEFL"_s << u"iBT"_s << u"IELTS"_s;
    return words;
}

// Always four items, in this order, whether or not the user filled each one; school, major and
// minor go through englishPart as the step lists do.
QStringList fromAnswers(const BasicAnswers &answers)
{
    return {answers.name, BasicComposer::englishPart(answers.school), BasicComposer::englishPart(answers.major),
            BasicComposer::englishPart(answers.minor)};
}

} // namespace KnownWords
