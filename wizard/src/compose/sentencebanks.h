#pragma once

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
        QString text;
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

private:
    QList<Entry> m_entries;
};

// Every English sentence the closing composers draw on, kept together so
// that a writer can review the wording in one place.
namespace SentenceBanks {

inline constexpr int PersonalityTraitCount = 12;

// The bank of personality entries for trait group 0..11; an empty bank for
// any other number.
const SentenceBank &personality(int trait);

// The last sentence of the autobiography, after the fixed opening.
const SentenceBank &closing();

// The four fixed sentences that open the closing paragraph.
QString closingOpening();

// Appended to a personality entry on most picks. Starts with a space and
// ends with ". " so that it joins the entry before it.
QString pressureGroup();

// The other ending of a personality entry: the intro, the saying inside
// double quotation marks, then the principle.
inline constexpr char16_t TimeSayingIntro[] = u" My favorite old saying is ";
inline constexpr char16_t TimeSaying[] = u"Time is money.";
inline constexpr char16_t TimePrinciple[] = u" As a result, it's my principle to be on time.";

// Trait 4, entry A: the motto in double quotation marks, then the rest.
inline constexpr char16_t MottoWords[] = u"Never give up";
inline constexpr char16_t MottoRest[] =
    u" is my motto. Problems won't stop me and I will make more efforts to overcome difficulties.";

} // namespace SentenceBanks
