// SPDX-License-Identifier: MIT
// The composers of modGlob that write prose without a dialog of their own,
// and the assembly of the whole autobiography.

#include "modglob.h"
#include "sentencebanks.h"
#include "typesetting.h"

namespace modGlob {

ComposedText ComposePersonalitySentences(int trait)
{
    const SentenceBank &bank = SentenceBanks::personality(trait);
    if (bank.isEmpty())
        return {};

    // Two separate draws: the entry first, then how the paragraph ends.
    ComposedText text;
    const int pick = PickRandom(bank.lowestPick(), bank.highestPick());
    text.add(bank.sentencesFor(pick));
    // The ending is drawn even when the entry rules the pressure group out,
    // so that the draws that follow stay the same.
    const int ending = PickRandom(1, 10);
    if (ending < 8 && !bank.coversPressureGroup(pick)) {
        text.add(SentenceBanks::pressureGroupSentences());
    } else {
        const QChar quote(u'"');
        text.add(QString::fromUtf16(SentenceBanks::TimeSayingIntro) + quote + QString::fromUtf16(SentenceBanks::TimeSaying)
                     + quote,
                 QString::fromUtf16(SentenceBanks::TimeSayingGloss));
        text.add(QString::fromUtf16(SentenceBanks::TimePrinciple), QString::fromUtf16(SentenceBanks::TimePrincipleGloss));
    }
    return text;
}

QString ComposePersonality(int trait)
{
    return ComposePersonalitySentences(trait).text();
}

void ComposeClosing()
{
    const SentenceBank &bank = SentenceBanks::closing();
    ComposedText text;
    text.add(SentenceBanks::closingOpeningSentences());
    text.addLineBreak();
    text.addLineBreak();
    text.add(bank.sentencesFor(PickRandom(bank.lowestPick(), bank.highestPick())));
    ClosingSentences = text;
    ClosingText = text.text();
}

QString AssembleAutobiography()
{
    ComposeClosing();

    const QString &professional = ComputerText.isEmpty() ? LanguageText : ComputerText;
    const QString emptyLine = QString::fromUtf16(CrLf) + QString::fromUtf16(CrLf);
    // Typesetting the joined text leaves out the paragraphs of skipped steps
    // with their separators, so one empty line always parts two paragraphs.
    return Typesetting::text(BasicText + emptyLine + HobbyText + emptyLine + professional + emptyLine + ClosingText);
}

ComposedText AssembleSentences()
{
    ComposedText text;
    text.appendParagraph(BasicSentences);
    text.appendParagraph(HobbySentences);
    text.appendParagraph(ComputerText.isEmpty() ? LanguageSentences : ComputerSentences);
    text.appendParagraph(ClosingSentences);
    return text;
}

} // namespace modGlob
