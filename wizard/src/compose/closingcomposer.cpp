// The composers of modGlob that write prose without a dialog of their own,
// and the assembly of the whole autobiography.

#include "modglob.h"
#include "sentencebanks.h"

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
    return text;
}

void ComposeClosing()
{
    const SentenceBank &bank = SentenceBanks::closing();
    QString text = SentenceBanks::closingOpening();
    text += CrLf;
    text += CrLf;
    text += bank.entryFor(PickRandom(bank.lowestPick(), bank.highestPick()));
    ClosingText = text;
}

QString AssembleAutobiography()
{
    ComposeClosing();

    const QString &professional = ComputerText.isEmpty() ? LanguageText : ComputerText;
    const QString emptyLine = QString::fromUtf16(CrLf) + QString::fromUtf16(CrLf);
    // Separators stay even around empty paragraphs, so the layout of the
    // text does not depend on which steps were taken.
    return BasicText + emptyLine + HobbyText + emptyLine + professional + emptyLine + ClosingText;
}

} // namespace modGlob
