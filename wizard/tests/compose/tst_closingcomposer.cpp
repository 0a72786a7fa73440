// SPDX-License-Identifier: MIT
#include "closingcomposer.h"
#include "runparagraph.h"
#include "scriptedpicks.h"
#include "sentencebanks.h"
#include "wizardrun.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString timeEnding =
    u" My favorite saying is \"Time is money.\" That is why I am always punctual."_s;

// The pressure group as it ends a paragraph: without its trailing space.
const QString pressureEnding = SentenceBanks::pressureGroup().chopped(1);

const QString opening = u"I am eager to put what I have learned into practice and to gain real work experience."_s;

// Maps a letter to its entry index, so 'A' is entry 0 and 'D' is entry 3. A letter past the bank's
// last entry makes at() fail, so the data rows must match the bank's size.
QString entryOf(const SentenceBank &bank, QChar letter)
{
    return bank.entries().at(letter.unicode() - u'A').text;
}

} // namespace

// Drives ClosingComposer through ScriptedPicks, which feeds the composer the given answers in
// order and records each range it asks for. Both the chosen text and the asked ranges can
// therefore be checked exactly. The assembly tests then build a WizardRun from fixed paragraphs.
class TestClosingComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The letter at position p-1 is the entry pick p must select. An ending
    // pick of 1 asks for the pressure group, which follows every entry but
    // those that already say what it says; they end on the time saying.
    void personalityPickSelectsEntry_data()
    {
        // Index into SentenceBanks::personality, from 0 to 11. The other column holds ten letters,
        // one for each entry pick from 1 to 10.
        QTest::addColumn<int>("trait");
        QTest::addColumn<QString>("entryByPick");
        QTest::newRow("trait 0: 1-3 A, 4-8 B, 9-10 C") << 0 << u"AAABBBBBCC"_s;
        QTest::newRow("trait 1: 1-3 A, 4-5 B, 6-10 C") << 1 << u"AAABBCCCCC"_s;
        QTest::newRow("trait 2: 1-4 A, 5-10 B") << 2 << u"AAAABBBBBB"_s;
        QTest::newRow("trait 3: 1-2 A, 3-6 B, 7-10 C") << 3 << u"AABBBBCCCC"_s;
        QTest::newRow("trait 4: 1-3 A, 4-6 B, 7-10 C") << 4 << u"AAABBBCCCC"_s;
        QTest::newRow("trait 5: 1-2 A, 3-7 B, 8-10 C") << 5 << u"AABBBBBCCC"_s;
        QTest::newRow("trait 6: 1-2 A, 3-5 B, 6-8 C, 9-10 D") << 6 << u"AABBBCCCDD"_s;
        QTest::newRow("trait 7: 1-4 A, 5-6 B, 7-10 C") << 7 << u"AAAABBCCCC"_s;
        QTest::newRow("trait 8: 1-4 A, 5-7 B, 8-10 C") << 8 << u"AAAABBBCCC"_s;
        QTest::newRow("trait 9: 1-5 A, 6-10 B") << 9 << u"AAAAABBBBB"_s;
        QTest::newRow("trait 10: 1-6 A, 7-10 B") << 10 << u"AAAAAABBBB"_s;
        QTest::newRow("trait 11: 1-2 A, 3-5 B, 6-10 C") << 11 << u"AABBBCCCCC"_s;
    }
    void personalityPickSelectsEntry()
    {
        QFETCH(int, trait);
        QFETCH(QString, entryByPick);
        const SentenceBank &bank = SentenceBanks::personality(trait);
        // The bank size comes from the highest letter, so each row also pins the entry count. For
        // trait 6, "AABBBCCCDD" peaks at 'D', giving 3 + 1 = 4 entries.
        const qsizetype entryCount = std::max_element(entryByPick.cbegin(), entryByPick.cend())->unicode() - u'A' + 1;
        QCOMPARE(bank.entries().size(), entryCount);

        // Each pick gets a fresh ScriptedPicks, so asked holds only this paragraph's requests.
        for (int p = 1; p <= 10; ++p) {
            ScriptedPicks picks;
            // The entry pick p is answered first, then the ending pick of 1.
            picks.answers = {p, 1};
            const QString paragraph = ClosingComposer::personality(trait, picks.picker()).text();
            // Both picks are asked in the range 1 to 10, whatever the trait or the entry pick.
            QCOMPARE(picks.asked, (QList<Range>{{1, 10}, {1, 10}}));
            const bool covers = bank.coversPressureGroup(p);
            // Example: for trait 0 and p = 4, letter index 3 is 'B', so the text is entry 1
            // followed by one ending. Because the ending pick is 1, the ending is the time saying
            // when that entry covers the pressure group, and the pressure group otherwise.
            QCOMPARE(paragraph, entryOf(bank, entryByPick.at(p - 1)) + (covers ? timeEnding : pressureEnding));
            // When the entry covers the pressure group, the group's first sentence must not appear
            // anywhere in the paragraph.
            QVERIFY(!covers || !paragraph.contains(SentenceBanks::pressureGroupSentences().at(0).english.trimmed()));
        }
    }

    // Trait 4's table maps pick 2 to entry A. The ending pick of 9 lies in the time-saying band,
    // so the paragraph ends on the time saying.
    void mottoEntryOfTrait4()
    {
        ScriptedPicks picks;
        picks.answers = {2, 9};
        QCOMPARE(ClosingComposer::personality(4, picks.picker()).text(),
                 u"\"Never give up\" is my motto. Problems do not discourage me; they make me work even harder to overcome them."_s
                     + timeEnding);
    }

    // q below 8 adds the pressure group, 8 to 10 the time-keeping saying.
    void personalityEnding_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("timeSaying");
        // Ten rows, with timeSaying true only for q = 8, 9 and 10.
        for (int q = 1; q <= 10; ++q)
            QTest::addRow("q = %d", q) << q << (q >= 8);
    }
    void personalityEnding()
    {
        QFETCH(int, q);
        QFETCH(bool, timeSaying);
        // Trait 6 maps pick 9 to entry D. Every q from 1 to 7 must still give the pressure ending,
        // so this entry cannot be one that covers the pressure group.
        const QString entry = SentenceBanks::personality(6).entryFor(9);

        ScriptedPicks picks;
        picks.answers = {9, q};
        const QString paragraph = ClosingComposer::personality(6, picks.picker()).text();

        QVERIFY(paragraph.startsWith(entry));
        // Whatever follows the entry is the ending, leading space included.
        const QString ending = paragraph.mid(entry.size());
        if (timeSaying) {
            QCOMPARE(ending, timeEnding);
            QVERIFY(paragraph.endsWith(u"I am always punctual."_s));
            // Exactly two quote marks: the pair around the saying.
            QCOMPARE(paragraph.count(u'"'), 2);
            QVERIFY(paragraph.contains(u"\"Time is money.\""_s));
        } else {
            QCOMPARE(ending, pressureEnding);
            QVERIFY(ending.startsWith(u" Quality is always my top priority."_s));
            QVERIFY(paragraph.endsWith(u'.'));
            QVERIFY(!paragraph.contains(u'"'));
        }
    }

    // Uses real picks: 20 rounds for each of the twelve traits.
    void personalityIsOneLine()
    {
        // Real picks: whatever comes up, the paragraph stays on one line and
        // is a known entry followed by one of the two endings.
        const Picker random = randomPicker();
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            for (int round = 0; round < 20; ++round) {
                const QString paragraph = ClosingComposer::personality(trait, random).text();
                QVERIFY(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'));
                const bool pressure = paragraph.endsWith(pressureEnding);
                // Whichever ending matched is chopped off. If neither matched, the check on the
                // next line fails first in effect, since the chopped text would be wrong anyway.
                const QString entry = paragraph.chopped(pressure ? pressureEnding.size() : timeEnding.size());
                QVERIFY(pressure || paragraph.endsWith(timeEnding));
                const auto &entries = SentenceBanks::personality(trait).entries();
                const auto found =
                    std::find_if(entries.cbegin(), entries.cend(), [&](const auto &e) { return e.text == entry; });
                // The rest must equal one bank entry exactly, so no extra text can creep in
                // between the entry and its ending.
                QVERIFY(found != entries.cend());
                // The pressure group never repeats what the entry already says.
                QVERIFY(!pressure || !found->coversPressureGroup);
            }
        }
    }

    // Traits outside 0 to 11 (here 12 and -1) give an empty paragraph before any pick is asked.
    // The ScriptedPicks therefore needs no answers.
    void unknownTraitGivesNothing()
    {
        ScriptedPicks picks;
        QVERIFY(ClosingComposer::personality(12, picks.picker()).isEmpty());
        QVERIFY(ClosingComposer::personality(-1, picks.picker()).isEmpty());
        QVERIFY(picks.asked.isEmpty());
    }

    void closingPickSelectsEntry()
    {
        // One letter for each pick from 1 to 15: picks 1 to 3 give A, 4 to 8 give B, 9 to 13 give
        // C, and 14 to 15 give D.
        const QString entryByPick = u"AAABBBBBCCCCCDD"_s;
        const SentenceBank &bank = SentenceBanks::closing();
        QCOMPARE(bank.entries().size(), 4);
        for (int p = 1; p <= 15; ++p) {
            ScriptedPicks picks;
            picks.answers = {p};
            const QString text = ClosingComposer::closing(picks.picker()).text();
            // A closing asks exactly one pick, in the range 1 to 15.
            QCOMPARE(picks.asked, (QList<Range>{{1, 15}}));
            // The opening and the chosen entry are joined by a blank line, made of two CRLFs.
            QCOMPARE(text,
                     SentenceBanks::closingOpening() + u"\r\n\r\n"_s + entryOf(bank, entryByPick.at(p - 1)));
        }
    }

    void closingHasOpeningAndOneEntry()
    {
        const auto &entries = SentenceBanks::closing().entries();
        const Picker random = randomPicker();
        for (int round = 0; round < 50; ++round) {
            const QString text = ClosingComposer::closing(random).text();
            QVERIFY(text.startsWith(opening));
            // Splitting on the blank line must give exactly two parts, so neither the opening nor
            // any entry may contain a blank line of its own.
            const QStringList parts = text.split(u"\r\n\r\n"_s);
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts.at(0), SentenceBanks::closingOpening());
            QVERIFY(!parts.at(0).contains(u'\n') && !parts.at(1).contains(u'\n') && !parts.at(1).contains(u'\r'));
            QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [&](const auto &e) { return e.text == parts.at(1); }));
        }
    }

    void assembly_data()
    {
        QTest::addColumn<QString>("basic");
        QTest::addColumn<QString>("hobby");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expectedBeforeClosing");

        // When both the computer and language paragraphs are present, only the computer paragraph
        // is kept.
        QTest::newRow("all paragraphs, computer wins over language")
            << u"Basic."_s << u"Hobby."_s << u"Computer."_s << u"Language."_s
            << u"Basic.\r\n\r\nHobby.\r\n\r\nComputer.\r\n\r\n"_s;
        QTest::newRow("language when computer is empty")
            << u"Basic."_s << u"Hobby."_s << QString() << u"Language."_s
            << u"Basic.\r\n\r\nHobby.\r\n\r\nLanguage.\r\n\r\n"_s;
        QTest::newRow("computer alone")
            << u"Basic."_s << u"Hobby."_s << u"Computer."_s << QString()
            << u"Basic.\r\n\r\nHobby.\r\n\r\nComputer.\r\n\r\n"_s;
        QTest::newRow("empty hobby left out with its separator (mended)")
            << u"Basic."_s << QString() << u"Computer."_s << QString()
            << u"Basic.\r\n\r\nComputer.\r\n\r\n"_s;
        QTest::newRow("only basic: one empty line before closing (mended)")
            << u"Basic."_s << QString() << QString() << QString()
            << u"Basic.\r\n\r\n"_s;
        // A paragraph made only of spaces counts as empty, and its separator is dropped with it.
        QTest::newRow("paragraph of spaces left out")
            << u"Basic."_s << u"   "_s << QString() << u"Language."_s
            << u"Basic.\r\n\r\nLanguage.\r\n\r\n"_s;
        // Line breaks inside a paragraph stay. The trailing space of "Hobby. " is removed before
        // the separator.
        QTest::newRow("multi-line paragraphs keep their lines")
            << u"Line one.\r\nLine two."_s << u"Hobby. "_s << QString() << u"A\r\nB"_s
            << u"Line one.\r\nLine two.\r\n\r\nHobby.\r\n\r\nA\r\nB\r\n\r\n"_s;
        QTest::newRow("a paragraph's own final break adds no line")
            << u"Basic."_s << u"Hobby."_s << u"Computer.\r\nDesign.\r\n"_s << QString()
            << u"Basic.\r\n\r\nHobby.\r\n\r\nComputer.\r\nDesign.\r\n\r\n"_s;
        // Double spaces become one, and a space before a period is removed.
        QTest::newRow("spaces inside a paragraph typeset")
            << u"I am Amy Lin,  born in 1985. "_s << u"Hobby."_s << QString() << u"Premiere ."_s
            << u"I am Amy Lin, born in 1985.\r\n\r\nHobby.\r\n\r\nPremiere.\r\n\r\n"_s;
    }
    void assembly()
    {
        QFETCH(QString, basic);
        QFETCH(QString, hobby);
        QFETCH(QString, computer);
        QFETCH(QString, language);
        QFETCH(QString, expectedBeforeClosing);

        // Each paragraph is followed by a blank line, then the closing comes at the end. Closing
        // pick 14 selects entry D.
        WizardRun run;
        run.basic = paragraphOf(basic);
        run.hobby = paragraphOf(hobby);
        run.computer = paragraphOf(computer);
        run.language = paragraphOf(language);
        ScriptedPicks picks;
        picks.answers = {14};
        run.closing = ClosingComposer::closing(picks.picker());
        const ComposedText autobiography = run.autobiography();

        const QString closing = SentenceBanks::closingOpening() + u"\r\n\r\n"_s + SentenceBanks::closing().entryFor(14);
        // The expected closing is built from the banks, so this row checks only how the paragraphs
        // are joined, not the closing's wording.
        QCOMPARE(autobiography.text(), expectedBeforeClosing + closing);
        // The paragraphs are read, never changed.
        QCOMPARE(run.basic.rawEnglish(), basic);
        QCOMPARE(run.hobby.rawEnglish(), hobby);
        QCOMPARE(run.computer.rawEnglish(), computer);
        QCOMPARE(run.language.rawEnglish(), language);
    }

    // autobiography() reads run.closing as it stands and asks no pick of its own. The two answers
    // are used up by the two closing calls only, which is why asked holds exactly two ranges.
    void assemblyTakesTheClosingAsItStands()
    {
        WizardRun run;
        run.basic = paragraphOf(u"Basic."_s);
        ScriptedPicks picks;
        picks.answers = {1, 15};
        run.closing = ClosingComposer::closing(picks.picker());
        const QString first = run.autobiography().text();
        run.closing = ClosingComposer::closing(picks.picker());
        const QString second = run.autobiography().text();
        QCOMPARE(picks.asked, (QList<Range>{{1, 15}, {1, 15}}));
        // The first call took answer 1 (entry A) and the second took answer 15 (entry D). Each
        // autobiography ends on the closing that was current when it was built.
        QVERIFY(first.endsWith(SentenceBanks::closing().entryFor(1)));
        QVERIFY(second.endsWith(SentenceBanks::closing().entryFor(15)));
    }
};

QTEST_GUILESS_MAIN(TestClosingComposer)
#include "tst_closingcomposer.moc"
