// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"

#include <QList>
#include <QString>

// A list of alternative wordings and the picks that select each of them.
// The ranges of a bank follow each other without gaps, in entry order.
class SentenceBank
{
public:
    struct Entry {
        int firstPick;
        int lastPick;
        // The entry sentence by sentence, each beside its reading; every
        // English sentence but the last ends with the space before the next.
        QList<ComposedSentence> sentences;
        // The entry already says what the pressure group would add (calm
        // under pressure, care for quality), so the group would repeat it.
        bool coversPressureGroup = false;
        // The English of the sentences joined: the entry as it is written.
        QString text = {};
    };

    SentenceBank() = default;
    explicit SentenceBank(QList<Entry> entries);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The range to draw from: the first pick of the first entry to the last
    // pick of the last one. Both 0 for an empty bank.
    int lowestPick() const;
    int highestPick() const;

    // The entry a pick selects; empty for a pick outside the bank's range.
    QString entryFor(int pick) const;
    // The same entry sentence by sentence, with the readings.
    QList<ComposedSentence> sentencesFor(int pick) const;
    // Whether the entry a pick selects already makes the pressure group's claims.
    bool coversPressureGroup(int pick) const;

private:
    QList<Entry> m_entries;
};

// Every English sentence the closing composers draw on, kept together so
// that a writer can review the wording in one place, each beside what it
// means in Chinese: a reading says what the English says, and says so
// plainly where the English claims more than the user told us.
namespace SentenceBanks {

inline constexpr int PersonalityTraitCount = 12;

// The bank of personality entries for trait group 0..11; an empty bank for
// any other number.
const SentenceBank &personality(int trait);

// The last sentence of the autobiography, after the fixed opening.
const SentenceBank &closing();

// The four fixed sentences that open the closing paragraph.
QString closingOpening();
QList<ComposedSentence> closingOpeningSentences();

// Appended to a personality entry on most picks, unless the entry already
// makes its claims. Starts with a space and ends with ". " so that it joins
// the entry before it.
QString pressureGroup();
QList<ComposedSentence> pressureGroupSentences();

// Added to the reading of a sentence the program always writes, whatever the
// user answered, and that states a fact the user may not share.
inline constexpr char16_t FixedClaimNote[] = u"（這句是固定寫入的，請確認屬實）";

// Added to the reading of a sentence that holds Chinese the user typed into
// a box whose words go into the English as they are.
inline constexpr char16_t ChineseTypedNote[] = u"（這裡是中文，英文自傳中請改用英文）";

// Added to the reading of a sentence whose English says more than the
// answer it stands for: "（英文寫的是「said」，比您選的「answered」更強）".
QString strongerThanAnswerNote(const QString &said, const QString &answered);

// The other ending of a personality entry: the intro, the saying inside
// double quotation marks, then the principle.
inline constexpr char16_t TimeSayingIntro[] = u" My favorite saying is ";
inline constexpr char16_t TimeSaying[] = u"Time is money.";
inline constexpr char16_t TimePrinciple[] = u" That is why I am always punctual.";
inline constexpr char16_t TimeSayingGloss[] = u"我最喜歡的一句格言是「時間就是金錢」。";
inline constexpr char16_t TimePrincipleGloss[] = u"所以我一向準時。";

// Trait 4, entry A: the motto in double quotation marks, then the rest.
inline constexpr char16_t MottoWords[] = u"Never give up";
inline constexpr char16_t MottoRest[] =
    u" is my motto. Problems do not discourage me; they make me work even harder to overcome them.";
// The readings of the motto entry's two sentences.
inline constexpr char16_t MottoGloss[] = u"「永不放棄」是我的座右銘。";
inline constexpr char16_t MottoRestGloss[] = u"問題不會讓我灰心，反而讓我更加努力去克服。";

} // namespace SentenceBanks
