// The composers of modGlob that write prose without a dialog of their own,
// and the assembly of the whole autobiography.

#include "modglob.h"
#include "sentencebanks.h"
#include "typesetting.h"

namespace modGlob {

QString ComposePersonality(int trait)
{
    const SentenceBank &bank = SentenceBanks::personality(trait);
    if (bank.isEmpty())
        return {};

    // Two separate draws: the entry first, then how the paragraph ends.
    QString text = bank.entryFor(PickRandom(bank.lowestPick(), bank.highestPick()));
    const int ending = PickRandom(1, 10);
    if (ending < 8) {
        text += SentenceBanks::pressureGroup();
    } else {
        const QChar quote(u'"');
        text += QString::fromUtf16(SentenceBanks::TimeSayingIntro) + quote
            + QString::fromUtf16(SentenceBanks::TimeSaying) + quote
            + QString::fromUtf16(SentenceBanks::TimePrinciple);
    }
    return Typesetting::text(text);
}

void ComposeClosing()
{
    const SentenceBank &bank = SentenceBanks::closing();
    QString text = SentenceBanks::closingOpening();
    text += CrLf;
    text += CrLf;
    text += bank.entryFor(PickRandom(bank.lowestPick(), bank.highestPick()));
    ClosingText = Typesetting::text(text);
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

} // namespace modGlob
