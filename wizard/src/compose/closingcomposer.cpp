// SPDX-License-Identifier: MIT
#include "closingcomposer.h"

#include "sentencebanks.h"

namespace ClosingComposer {

ComposedText personality(int trait, const Picker &pick)
{
    const SentenceBank &bank = SentenceBanks::personality(trait);
    if (bank.isEmpty())
        return {};

    // Two separate draws: the entry first, then how the paragraph ends.
    ComposedText text;
    const int entry = pick(bank.lowestPick(), bank.highestPick());
    text.add(bank.sentencesFor(entry));
    // The ending is drawn even when the entry rules the pressure group out,
    // so that the draws that follow stay the same.
    const int ending = pick(1, 10);
    if (ending < 8 && !bank.coversPressureGroup(entry)) {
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

ComposedText closing(const Picker &pick)
{
    const SentenceBank &bank = SentenceBanks::closing();
    ComposedText text;
    text.add(SentenceBanks::closingOpeningSentences());
    text.addLineBreak();
    text.addLineBreak();
    text.add(bank.sentencesFor(pick(bank.lowestPick(), bank.highestPick())));
    return text;
}

} // namespace ClosingComposer
