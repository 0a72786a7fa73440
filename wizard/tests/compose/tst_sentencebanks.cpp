// SPDX-License-Identifier: MIT
#include "sentencebanks.h"

#include "hobbycomposer.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sentences of an entry: text up to ".", "!" or "?" followed by a space or
// the end. A closing quotation mark after the stop belongs to the sentence.
QStringList sentencesOf(const QString &text)
{
    // The lookbehind requires a stop mark right before the match, the optional quote mark is
    // consumed so it stays with its sentence, and the lookahead requires a space or the end.
    // Without a quote the match is empty, sitting just after the stop.
    static const QRegularExpression stop(u"(?<=[.!?])['\"]?(?= |$)"_s);
    QStringList sentences;
    qsizetype start = 0;
    auto it = stop.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // capturedEnd lies past any consumed quote mark, so in 'is "Time is money." As' the first
        // sentence ends after the quote and the next starts at " As"; trimmed() drops that
        // separating space.
        const qsizetype end = m.capturedEnd();
        sentences.append(text.mid(start, end - start).trimmed());
        start = end;
    }
    // Text after the last stop, such as a fragment without one, counts as one more sentence; an
    // empty or all-space remainder adds nothing.
    const QString rest = text.mid(start).trimmed();
    if (!rest.isEmpty())
        sentences.append(rest);
    return sentences;
}

QChar entryLetter(qsizetype index)
{
    // Turns an entry index into a letter, 0 to A and 2 to C, for row names and the
    // trait-and-letter codes such as "3C".
    return QChar(char16_t(u'A' + index));
}

// An entry's label paired with its full text, so a duplicate can be reported by name.
struct NamedEntry {
    QString name;
    QString text;
};

// Gathers every personality entry trait by trait, then the closing entries, then the closing
// opening and the pressure group. In noTwoEntriesAlike the earlier entry in this order owns a
// sentence and the later one is reported.
QList<NamedEntry> allEntries()
{
    QList<NamedEntry> entries;
    for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
        const auto &bank = SentenceBanks::personality(trait).entries();
        for (qsizetype i = 0; i < bank.size(); ++i)
            entries.append({u"trait %1 entry %2"_s.arg(trait).arg(entryLetter(i)), bank.at(i).text});
    }
    const auto &closing = SentenceBanks::closing().entries();
    for (qsizetype i = 0; i < closing.size(); ++i)
        entries.append({u"closing entry %1"_s.arg(entryLetter(i)), closing.at(i).text});
    entries.append({u"closing opening"_s, SentenceBanks::closingOpening()});
    entries.append({u"pressure group"_s, SentenceBanks::pressureGroup()});
    return entries;
}

// The full text expected for trait 4's first entry, checked both against its segments and against
// the bank.
const QString mottoEntry = u"\"Never give up\" is my motto. Problems do not discourage me; they make me work even harder to overcome them."_s;

} // namespace

class TestSentenceBanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Banks are checked in the same order as the entries are collected: every trait, then the
    // closing bank.
    void bankRangesAreContiguous()
    {
        // A gap or an overlap would make some pick select nothing or the wrong entry.
        QList<const SentenceBank *> banks;
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait)
            banks.append(&SentenceBanks::personality(trait));
        banks.append(&SentenceBanks::closing());
        for (const SentenceBank *bank : banks) {
            QVERIFY(!bank->isEmpty());
            // Walks the entries in order: each firstPick must be the previous lastPick + 1,
            // starting at lowestPick. For example ranges 1–3 then 4–7 pass, while 1–3 then 5–7
            // leave 4 selecting nothing; the final lastPick must equal highestPick.
            int next = bank->lowestPick();
            for (const auto &entry : bank->entries()) {
                QCOMPARE(entry.firstPick, next);
                QVERIFY(entry.lastPick >= entry.firstPick);
                next = entry.lastPick + 1;
            }
            QCOMPARE(next - 1, bank->highestPick());
        }
    }

    void unknownTraitHasNoBank()
    {
        // Trait indices -1 and 12 fall outside the personality banks and give an empty bank, whose
        // entryFor returns an empty string.
        QVERIFY(SentenceBanks::personality(-1).isEmpty());
        QVERIFY(SentenceBanks::personality(12).isEmpty());
        QCOMPARE(SentenceBanks::personality(12).entryFor(1), QString());
    }

    void entryForOutsideRangeIsEmpty()
    {
        const SentenceBank &bank = SentenceBanks::closing();
        // Picks 0 and 16 fall outside the closing bank and give an empty string, while 15 still
        // selects an entry.
        QCOMPARE(bank.entryFor(0), QString());
        QCOMPARE(bank.entryFor(16), QString());
        QVERIFY(!bank.entryFor(15).isEmpty());
    }

    // Entries an editor rewrote, exactly as written.
    void rewrittenEntriesAreExact()
    {
        // Compared character for character, so any change to wording, spacing or punctuation in
        // these entries fails here.
        QCOMPARE(SentenceBanks::personality(0).entries().at(0).text,
                 u"I take the initiative and always see my work through to the end. "
                 u"If I need help while working alone, I do not hesitate to ask my supervisor or more experienced colleagues."_s);
        QCOMPARE(SentenceBanks::closing().entries().at(0).text,
                 u"I would appreciate the opportunity for an interview. Thank you for your consideration."_s);
        QVERIFY(SentenceBanks::personality(8).entries().at(2).text.startsWith(
            u"I am dependable and fully committed to my work. "_s));
    }

    // The entries that would say again what the pressure group says, and
    // only they, rule it out.
    void entriesCoveringThePressureGroup()
    {
        // Collects codes of trait number and entry letter, so "3C" is trait 3's third entry.
        QList<QString> covering;
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            const auto &bank = SentenceBanks::personality(trait).entries();
            for (qsizetype i = 0; i < bank.size(); ++i) {
                if (bank.at(i).coversPressureGroup)
                    covering.append(u"%1%2"_s.arg(trait).arg(entryLetter(i)));
                // The bank's lookup by pick must agree with the entry's own flag when asked with
                // that entry's first pick.
                QCOMPARE(SentenceBanks::personality(trait).coversPressureGroup(bank.at(i).firstPick),
                         bank.at(i).coversPressureGroup);
            }
        }
        // The exact list in trait order: adding or removing the flag on any entry changes it.
        QCOMPARE(covering, (QList<QString>{u"3C"_s, u"4A"_s, u"6B"_s, u"11C"_s}));
        // Pick 0 for trait 6 must not report coverage.
        QVERIFY(!SentenceBanks::personality(6).coversPressureGroup(0));
        // No entry that the group may follow speaks of pressure or of quality.
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            for (const auto &entry : SentenceBanks::personality(trait).entries()) {
                if (entry.coversPressureGroup)
                    continue;
                const QString text = entry.text.toLower();
                // Stems catch the inflected forms too: "discourag" matches discourage and
                // discouraged. Text is lowered first, so capitalised words are caught as well.
                QVERIFY2(!text.contains(u"pressure"_s) && !text.contains(u"quality"_s) && !text.contains(u"calm"_s)
                             && !text.contains(u"discourag"_s),
                         qPrintable(entry.text));
            }
        }
    }

    void mottoIsBuiltFromItsSegments()
    {
        // QChar(34) is the double quotation mark, so the quoted words followed by the rest must
        // equal the motto entry exactly.
        const QString built = QChar(34) + QString::fromUtf16(SentenceBanks::MottoWords) + QChar(34)
            + QString::fromUtf16(SentenceBanks::MottoRest);
        QCOMPARE(built, mottoEntry);
        QCOMPARE(SentenceBanks::personality(4).entries().at(0).text, mottoEntry);
    }

    void fixedTextsBeginAndEndAsRequired()
    {
        const QString opening = SentenceBanks::closingOpening();
        QVERIFY(opening.startsWith(
            u"I am eager to put what I have learned into practice and to gain real work experience. "_s));
        QVERIFY(opening.endsWith(u'.'));
        // Counted with sentencesOf, the closing opening holds four sentences and ends with a full
        // stop.
        QCOMPARE(sentencesOf(opening).size(), 4);

        const QString pressure = SentenceBanks::pressureGroup();
        // The pressure group's leading space and its single trailing space are part of the fixed
        // text itself.
        QVERIFY(pressure.startsWith(u" Quality is always my top priority. "_s));
        QVERIFY(pressure.endsWith(u". "_s));
        QVERIFY(!pressure.endsWith(u".  "_s));
        QCOMPARE(sentencesOf(pressure).size(), 3);

        // The intro and the principle begin with their own space, the saying itself with none.
        QCOMPARE(QString::fromUtf16(SentenceBanks::TimeSayingIntro), u" My favorite saying is "_s);
        QCOMPARE(QString::fromUtf16(SentenceBanks::TimeSaying), u"Time is money."_s);
        QCOMPARE(QString::fromUtf16(SentenceBanks::TimePrinciple), u" That is why I am always punctual."_s);
    }

    // Bounds per row: personality entries 150 to 240 characters, the motto from 100, with 2 or 3
    // sentences; closing entries 80 to 120 characters with 1 or 2 sentences.
    void entriesKeepLengthAndEnding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("minSentences");
        QTest::addColumn<int>("maxSentences");

        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            const auto &bank = SentenceBanks::personality(trait).entries();
            for (qsizetype i = 0; i < bank.size(); ++i) {
                // The motto's wording is fixed and shorter than the other entries.
                const bool motto = trait == 4 && i == 0;
                const QByteArray row = u"trait %1 entry %2"_s.arg(trait).arg(entryLetter(i)).toUtf8();
                QTest::newRow(row.constData()) << bank.at(i).text << (motto ? 100 : 150) << 240 << 2 << 3;
            }
        }
        const auto &closing = SentenceBanks::closing().entries();
        for (qsizetype i = 0; i < closing.size(); ++i) {
            const QByteArray row = u"closing entry %1"_s.arg(entryLetter(i)).toUtf8();
            QTest::newRow(row.constData()) << closing.at(i).text << 80 << 120 << 1 << 2;
        }
    }
    void entriesKeepLengthAndEnding()
    {
        QFETCH(QString, text);
        QFETCH(int, minLength);
        QFETCH(int, maxLength);
        QFETCH(int, minSentences);
        QFETCH(int, maxSentences);

        // size() counts UTF-16 code units; the actual length is printed on failure.
        QVERIFY2(text.size() >= minLength && text.size() <= maxLength, qPrintable(QString::number(text.size())));
        QVERIFY(text.endsWith(u'.'));
        QVERIFY(!text.startsWith(u' '));
        QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
        // No doubled spaces, no line breaks and no leading space are allowed inside an entry.
        QVERIFY(!text.contains(u"  "_s));
        const qsizetype sentences = sentencesOf(text).size();
        QVERIFY2(sentences >= minSentences && sentences <= maxSentences, qPrintable(QString::number(sentences)));
    }

    // Every fixed fragment of every bank beside its reading, the way the
    // result window shows it.
    void everyFragmentHasItsReading_data()
    {
        // wholeSentence separates bank fragments, which must each be one sentence ending in a full
        // stop, from hobby segments, which need not.
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("wholeSentence");

        // Adds one row per sentence, numbered from 1, such as "trait 3 entry C, sentence 2".
        const auto addEntry = [](const QString &name, const QList<ComposedSentence> &sentences) {
            for (qsizetype i = 0; i < sentences.size(); ++i) {
                const QByteArray row = u"%1, sentence %2"_s.arg(name).arg(i + 1).toUtf8();
                QTest::newRow(row.constData()) << sentences.at(i).english << sentences.at(i).gloss << true;
            }
        };
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            const auto &bank = SentenceBanks::personality(trait).entries();
            for (qsizetype i = 0; i < bank.size(); ++i)
                addEntry(u"trait %1 entry %2"_s.arg(trait).arg(entryLetter(i)), bank.at(i).sentences);
        }
        const auto &closing = SentenceBanks::closing().entries();
        for (qsizetype i = 0; i < closing.size(); ++i)
            addEntry(u"closing entry %1"_s.arg(entryLetter(i)), closing.at(i).sentences);
        addEntry(u"closing opening"_s, SentenceBanks::closingOpeningSentences());
        addEntry(u"pressure group"_s, SentenceBanks::pressureGroupSentences());
        QTest::newRow("time saying") << QString::fromUtf16(SentenceBanks::TimeSaying)
                                     << QString::fromUtf16(SentenceBanks::TimeSayingGloss) << true;
        QTest::newRow("time principle") << QString::fromUtf16(SentenceBanks::TimePrinciple)
                                        << QString::fromUtf16(SentenceBanks::TimePrincipleGloss) << true;
        // Hobby segments may stop inside a sentence; the next one carries on.
        for (const QString &hobby : HobbyComposer::hobbyNames()) {
            const QList<ComposedSentence> segments = HobbyComposer::hobbySegmentReadings(hobby);
            for (qsizetype i = 0; i < segments.size(); ++i) {
                const QByteArray row = u"hobby %1, segment %2"_s.arg(hobby).arg(i + 1).toUtf8();
                QTest::newRow(row.constData()) << segments.at(i).english << segments.at(i).gloss << false;
            }
        }
    }
    void everyFragmentHasItsReading()
    {
        QFETCH(QString, english);
        QFETCH(QString, reading);
        QFETCH(bool, wholeSentence);

        QVERIFY(!english.trimmed().isEmpty());
        QVERIFY(!reading.trimmed().isEmpty());
        // Chinese through and through: no English word left untranslated.
        static const QRegularExpression latin(u"[A-Za-z]"_s);
        // Any ASCII letter in a reading fails the row, and the reading is printed.
        QVERIFY2(!reading.contains(latin), qPrintable(reading));
        // Besides having no Latin letters, a reading must contain at least one Han character.
        QVERIFY(reading.contains(QRegularExpression(u"\\p{Han}"_s)));
        QVERIFY(!reading.startsWith(u' ') && !reading.endsWith(u' '));
        if (wholeSentence) {
            // One reading per sentence, so that each reads under its own.
            QCOMPARE(sentencesOf(english).size(), 1);
            // A whole-sentence reading must end in the ideographic full stop or a fullwidth
            // closing parenthesis.
            QVERIFY2(reading.endsWith(u'。') || reading.endsWith(u'）'), qPrintable(reading));
        }
    }

    // Joining adds nothing between sentences, so any space separating them must be inside the
    // sentence texts themselves.
    void entryTextIsItsSentencesJoined()
    {
        for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
            for (const auto &entry : SentenceBanks::personality(trait).entries()) {
                QString joined;
                for (const ComposedSentence &sentence : entry.sentences)
                    joined += sentence.english;
                QCOMPARE(entry.text, joined);
            }
        }
        // Checks the hobby at index 5 only: the raw English of its sentences must equal its
        // paragraph.
        QCOMPARE(HobbyComposer::hobbySentences(HobbyComposer::hobbyNames().at(5)).rawEnglish(),
                 HobbyComposer::hobbyParagraph(HobbyComposer::hobbyNames().at(5)));
    }

    void noTwoEntriesAlike()
    {
        // Not only different texts: no sentence may be shared either, so a
        // copied sentence with a changed tail is caught as well.
        QHash<QString, QString> owner;
        // Sentences are keyed lowercased, so ones differing only in case count as the same; the
        // first owner is kept and a later repeat fails naming both entries.
        for (const NamedEntry &entry : allEntries()) {
            for (const QString &sentence : sentencesOf(entry.text)) {
                const QString key = sentence.toLower();
                QVERIFY2(!owner.contains(key),
                         qPrintable(u"%1 repeats a sentence of %2: %3"_s.arg(entry.name, owner.value(key), sentence)));
                owner.insert(key, entry.name);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSentenceBanks)
#include "tst_sentencebanks.moc"
