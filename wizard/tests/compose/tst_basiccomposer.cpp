// SPDX-License-Identifier: MIT
#include "basiccomposer.h"
#include "closingcomposer.h"
#include "wizardrun.h"
#include "readingcheck.h"
#include "scriptedpicks.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(BasicAnswers)
Q_DECLARE_METATYPE(BasicCheck)

namespace {

// Stands in for the personality paragraph, so the basic paragraph can be
// checked on its own.
QString namedTrait(int trait)
{
    return u"[trait %1]"_s.arg(trait);
}

BasicAnswers amyLin()
{
    BasicAnswers answers;
    answers.name = u"Amy Lin"_s;
    answers.birthday = QDate(1985, 2, 27);
    answers.sex = u"女"_s;
    answers.height.clear();
    answers.graduation = 1;
    answers.minor = u"無,none"_s;
    return answers;
}

const QString amyLinText = u"I am Amy Lin, born in 1985. I am female. I have graduated from National "
                           u"Central University, majoring in Foreign Languages."_s;

} // namespace

class TestBasicComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composesParagraph_data()
    {
        QTest::addColumn<BasicAnswers>("answers");
        QTest::addColumn<int>("opening");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Amy Lin example, one space between fragments (mended)") << amyLin() << 3 << amyLinText;

        BasicAnswers a = amyLin();
        QTest::newRow("pick 5 still says I am") << a << 5 << amyLinText;
        QTest::newRow("pick 6 says My name is") << a << 6
            << u"My name is Amy Lin, born in 1985. I am female. I have graduated from National "
               u"Central University, majoring in Foreign Languages."_s;
        QTest::newRow("pick 10 says My name is") << a << 10
            << u"My name is Amy Lin, born in 1985. I am female. I have graduated from National "
               u"Central University, majoring in Foreign Languages."_s;

        a = amyLin();
        a.name = u"   Amy Lin  "_s;
        QTest::newRow("name is trimmed") << a << 1 << amyLinText;

        a.name = u"Amy   Lin"_s;
        a.school = u"甲,  National   Central University "_s;
        QTest::newRow("spaces inside the entries become one") << a << 1 << amyLinText;

        a = amyLin();
        a.sex = u"男"_s;
        a.birthday = QDate(2001, 2, 27);
        QTest::newRow("male") << a << 2
            << u"I am Amy Lin, born in 2001. I am male. I have graduated from National "
               u"Central University, majoring in Foreign Languages."_s;

        a = amyLin();
        a.sex.clear();
        QTest::newRow("no sex selected") << a << 2
            << u"I am Amy Lin, born in 1985. I have graduated from National "
               u"Central University, majoring in Foreign Languages."_s;

        a = amyLin();
        a.graduation = 0;
        QTest::newRow("graduation 0 is going to graduate") << a << 2
            << u"I am Amy Lin, born in 1985. I am female. I am going to graduate from National "
               u"Central University, majoring in Foreign Languages."_s;
        a.graduation = 2;
        QTest::newRow("graduation 2 will graduate") << a << 2
            << u"I am Amy Lin, born in 1985. I am female. I will graduate from National "
               u"Central University, majoring in Foreign Languages."_s;

        const QString withoutMinor = amyLinText;
        for (const QString &minor : {u"無"_s, u"無,none"_s, QString(), u"   "_s, u"  無,none "_s}) {
            a = amyLin();
            a.minor = minor;
            QTest::addRow("minor '%s' adds nothing", qPrintable(minor)) << a << 3 << withoutMinor;
        }
        a = amyLin();
        a.minor = u"數學系,Department of Mathematics"_s;
        QTest::newRow("listed minor") << a << 3
            << amyLinText + u" My minor subject is Mathematics."_s;
        a.minor = u" Music "_s;
        QTest::newRow("typed minor without comma is used whole") << a << 3
            << amyLinText + u" My minor subject is Music."_s;
        for (const QString &minor : {u"無,"_s, u"數學系,  "_s}) {
            a.minor = minor;
            QTest::addRow("minor '%s' with an empty English part adds nothing (mended)", qPrintable(minor))
                << a << 3 << withoutMinor;
        }

        a = amyLin();
        a.school = u"Harvard"_s;
        a.major = u"  經濟系,Department of Economics  "_s;
        QTest::newRow("school without comma, trimmed major") << a << 3
            << u"I am Amy Lin, born in 1985. I am female. I have graduated from Harvard, "
               u"majoring in Economics."_s;
        a.school = u"A,B,C"_s;
        a.major = u"Physics"_s;
        QTest::newRow("only the first comma splits") << a << 3
            << u"I am Amy Lin, born in 1985. I am female. I have graduated from B,C, "
               u"majoring in Physics."_s;

        // The dialog's own first-opening values, with a name. The weight
        // sentence says " I weigh ": the misspelt " I weight " of the written
        // fragment list is mended, since this English goes to an employer.
        BasicAnswers d;
        d.name = u"Bo"_s;
        QTest::newRow("defaults: 160 cm and 60 kg, I weigh (mended)") << d << 7
            << u"My name is Bo, born in 2007. I am female. I am 5 feet and 3 inches tall. I weigh "
               u"132 pounds. I am going to graduate from National Central University, majoring in "
               u"Foreign Languages."_s;

        const QString tail = u" I am going to graduate from National Central University, majoring in "
                             u"Foreign Languages."_s;
        const QString head = u"I am Bo, born in 2007. I am female."_s;
        d.height = u"152"_s;
        QTest::newRow("152 cm rounds to 12 inches, carried") << d << 1
            << head + u" I am 5 feet and 0 inches tall. I weigh 132 pounds."_s + tail;
        // One foot and one inch in the singular (mended); 154 to 156 cm give 1 inch.
        d.height = u"154"_s;
        QTest::newRow("154 cm: 1 inch (mended)") << d << 1
            << head + u" I am 5 feet and 1 inch tall. I weigh 132 pounds."_s + tail;
        d.height = u"156"_s;
        QTest::newRow("156 cm: 1 inch (mended)") << d << 1
            << head + u" I am 5 feet and 1 inch tall. I weigh 132 pounds."_s + tail;
        d.height = u"157"_s;
        QTest::newRow("157 cm: 2 inches") << d << 1
            << head + u" I am 5 feet and 2 inches tall. I weigh 132 pounds."_s + tail;
        d.height = u"31"_s;
        QTest::newRow("31 cm: 1 foot and 0 inches (mended)") << d << 1
            << head + u" I am 1 foot and 0 inches tall. I weigh 132 pounds."_s + tail;
        d.height = u"33"_s;
        QTest::newRow("33 cm: 1 foot and 1 inch (mended)") << d << 1
            << head + u" I am 1 foot and 1 inch tall. I weigh 132 pounds."_s + tail;
        d.height = u"0"_s;
        QTest::newRow("height 0") << d << 1
            << head + u" I am 0 feet and 0 inches tall. I weigh 132 pounds."_s + tail;
        d.height = u" 170cm"_s;
        d.weight = u"63kg"_s;
        QTest::newRow("170cm and 63kg") << d << 1
            << head + u" I am 5 feet and 7 inches tall. I weigh 138.6 pounds."_s + tail;
        d.height = u"tall"_s;
        d.weight = u"heavy"_s;
        QTest::newRow("texts that are not numbers count as 0") << d << 1
            << head + u" I am 0 feet and 0 inches tall. I weigh 0 pounds."_s + tail;
        d.height = u"160"_s;
        d.weight.clear();
        QTest::newRow("height without weight: 0 pounds") << d << 1
            << head + u" I am 5 feet and 3 inches tall. I weigh 0 pounds."_s + tail;
        d.height.clear();
        d.weight = u"80"_s;
        QTest::newRow("weight without height: neither") << d << 1 << head + tail;
        d.height = u"    "_s;
        QTest::newRow("height of spaces counts as empty") << d << 1 << head + tail;
    }
    void composesParagraph()
    {
        QFETCH(BasicAnswers, answers);
        QFETCH(int, opening);
        QFETCH(QString, expected);

        ScriptedPicks picks{{opening}, {}};
        const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker(), namedTrait);
        QVERIFY(outcome.succeeded());
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(outcome.text(), expected);
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        QCOMPARE(picks.asked, (QList<std::pair<int, int>>{{1, 10}}));
    }

    // Names and schools as typed; a list entry is read by its Chinese name
    // with the English the sentence writes beside it.
    void readingsKeepTypedWords()
    {
        BasicAnswers answers = amyLin();
        answers.name = u"  Chen Da-wei "_s;
        answers.school = u"Lakeside Institute"_s;
        answers.height = u"170"_s;
        answers.weight = u"63"_s;
        answers.minor = u"經濟系,Department of Economics"_s;
        ScriptedPicks picks{{6}, {}};
        const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker());
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        QStringList readings;
        for (const ComposedSentence &sentence : outcome.sentences.sentences())
            readings.append(sentence.gloss);
        QCOMPARE(readings, (QStringList{
                               u"我的名字是 Chen Da-wei，1985 年出生。"_s,
                               u"我是女性。"_s,
                               u"我身高 5 英尺 7 英寸（由您填的「170」公分換算）。"_s,
                               u"我體重 138.6 磅（由您填的「63」公斤換算）。"_s,
                               u"我已從 Lakeside Institute 畢業，主修外文系（Foreign Languages）。"_s,
                               u"我的副修是經濟系（Economics）。"_s,
                           }));
    }

    void confirmStoresParagraph()
    {
        WizardRun run;
        run.basic.add(u"previous"_s, {});
        ScriptedPicks picks{{3}, {}};
        run.picker = picks.picker();
        const BasicOutcome outcome = BasicComposer::confirm(run, amyLin(), namedTrait);
        QVERIFY(outcome.succeeded());
        QCOMPARE(run.basic.text(), amyLinText);
        QCOMPARE(run.basicAnswers, amyLin());
    }

    void failedCheckStoresNothing_data()
    {
        QTest::addColumn<BasicAnswers>("answers");
        QTest::addColumn<BasicCheck>("check");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("picksMade");

        BasicAnswers a = amyLin();
        a.personality = true;
        a.name.clear();
        QTest::newRow("empty name, before any pick") << a << BasicCheck::Name << u"請填寫英文姓名"_s << 0;
        a.name = u"     "_s;
        QTest::newRow("name of spaces") << a << BasicCheck::Name << u"請填寫英文姓名"_s << 0;
        a.school.clear();
        a.major.clear();
        QTest::newRow("name is checked first") << a << BasicCheck::Name << u"請填寫英文姓名"_s << 0;

        a = amyLin();
        a.personality = true;
        a.height = u"170"_s;
        a.school = u"  "_s;
        QTest::newRow("empty school, after the opening pick")
            << a << BasicCheck::School << u"請填寫畢業學校"_s << 1;
        a.major.clear();
        QTest::newRow("school before major") << a << BasicCheck::School << u"請填寫畢業學校"_s << 1;
        a.school = u"Harvard"_s;
        QTest::newRow("empty major") << a << BasicCheck::Major << u"請填寫主修科系"_s << 1;
        a.major = u"   "_s;
        QTest::newRow("major of spaces") << a << BasicCheck::Major << u"請填寫主修科系"_s << 1;
    }
    void failedCheckStoresNothing()
    {
        QFETCH(BasicAnswers, answers);
        QFETCH(BasicCheck, check);
        QFETCH(QString, message);
        QFETCH(int, picksMade);

        WizardRun run;
        run.basic.add(u"previous paragraph"_s, {});
        ScriptedPicks picks{{8, 4}, {}};
        run.picker = picks.picker();
        int personalityCalls = 0;
        const BasicOutcome outcome = BasicComposer::confirm(run, answers, [&](int trait) {
            ++personalityCalls;
            return namedTrait(trait);
        });

        QVERIFY(!outcome.succeeded());
        QCOMPARE(outcome.failedCheck, check);
        QCOMPARE(outcome.message, message);
        QCOMPARE(BasicComposer::checkMessage(check), message);
        QVERIFY(outcome.text().isEmpty());
        QCOMPARE(run.basic.text(), u"previous paragraph"_s);
        QCOMPARE(run.basicAnswers, BasicAnswers());
        QCOMPARE(picks.asked.size(), picksMade);
        QCOMPARE(personalityCalls, 0);
    }

    void personalityFollowsAfterEmptyLine()
    {
        BasicAnswers answers = amyLin();
        answers.personality = true;
        // Opening words, trait group, then the personality paragraph's own two draws.
        WizardRun run;
        ScriptedPicks picks{{3, 7, 5, 9}, {}};
        run.picker = picks.picker();
        QVERIFY(BasicComposer::confirm(run, answers).succeeded());
        QCOMPARE(picks.asked.mid(0, 2), (QList<std::pair<int, int>>{{1, 10}, {0, 11}}));

        ScriptedPicks same{{5, 9}, {}};
        const QString personality = ClosingComposer::personality(7, same.picker()).text();
        QVERIFY(!personality.isEmpty());
        QVERIFY(!personality.contains(u'\n') && !personality.contains(u'\r'));
        QCOMPARE(run.basic.text(), amyLinText + u"\r\n\r\n"_s + personality);
    }

    void personalityDrawnForTheTraitPicked()
    {
        BasicAnswers answers = amyLin();
        answers.personality = true;
        for (int trait : {0, 11}) {
            ScriptedPicks picks{{3, trait}, {}};
            QList<int> traits;
            const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker(), [&](int t) {
                traits.append(t);
                return namedTrait(t);
            });
            QCOMPARE(outcome.text(), amyLinText + u"\r\n\r\n[trait %1]"_s.arg(trait));
            QCOMPARE(traits, QList<int>{trait});
        }
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("plain") << u"170"_s << 170.0;
        QTest::newRow("unit after the number") << u"170cm"_s << 170.0;
        QTest::newRow("leading spaces skipped") << u"   165 cm"_s << 165.0;
        QTest::newRow("decimal") << u"170.5"_s << 170.5;
        QTest::newRow("second point ends the number") << u"170.5.3"_s << 170.5;
        QTest::newRow("point first") << u".5"_s << 0.5;
        QTest::newRow("trailing point") << u"5."_s << 5.0;
        QTest::newRow("comma ends the number") << u"1,70"_s << 1.0;
        QTest::newRow("space ends the number") << u"17 0"_s << 17.0;
        QTest::newRow("minus") << u"-20"_s << -20.0;
        QTest::newRow("plus") << u"+20"_s << 20.0;
        QTest::newRow("sign apart from digits") << u"- 20"_s << 0.0;
        QTest::newRow("lone sign") << u"-"_s << 0.0;
        QTest::newRow("lone point") << u"."_s << 0.0;
        QTest::newRow("text first") << u"cm170"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("spaces only") << u"    "_s << 0.0;
        QTest::newRow("full-width digits are not a number") << u"１７０"_s << 0.0;
        QTest::newRow("leading zeros") << (QString(400, u'0') + u"7"_s) << 7.0;
        QTest::newRow("largest double still read") << (u"1"_s + QString(308, u'0')) << 1e308;
        QTest::newRow("too many digits saturate")
            << QString(400, u'9') << std::numeric_limits<double>::max();
        QTest::newRow("too many digits, negative")
            << (u"-"_s + QString(5000, u'9') + u".5"_s) << -std::numeric_limits<double>::max();
        QTest::newRow("vanishing fraction") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(BasicComposer::leadingNumber(text), expected);
    }

    void trimsSpacesOnly()
    {
        QCOMPARE(BasicComposer::trimmed(u"  Amy Lin   "_s), u"Amy Lin"_s);
        QCOMPARE(BasicComposer::trimmed(u"    "_s), QString());
        // Only spaces are trimmed; other white space is part of what was typed.
        QCOMPARE(BasicComposer::trimmed(u"\tAmy\u3000 "_s), u"\tAmy\u3000"_s);
    }

    void feetAndInches_data()
    {
        QTest::addColumn<double>("centimetres");
        QTest::addColumn<double>("feet");
        QTest::addColumn<int>("inches");

        QTest::newRow("0") << 0.0 << 0.0 << 0;
        QTest::newRow("152: 4 ft 11.84 in carried") << 152.0 << 5.0 << 0;
        QTest::newRow("160: 5 ft 2.99 in") << 160.0 << 5.0 << 3;
        QTest::newRow("170: 5 ft 6.93 in") << 170.0 << 5.0 << 7;
        QTest::newRow("175: 5 ft 8.90 in") << 175.0 << 5.0 << 9;
        QTest::newRow("exactly 6 ft") << 182.88 << 6.0 << 0;
        QTest::newRow("below half an inch") << 1.2 << 0.0 << 0;
        QTest::newRow("above half an inch") << 1.3 << 0.0 << 1;
        QTest::newRow("negative mirrors positive") << -170.0 << -5.0 << -7;
        QTest::newRow("negative carried") << -152.0 << -5.0 << 0;
    }
    void feetAndInches()
    {
        QFETCH(double, centimetres);
        QFETCH(double, feet);
        QFETCH(int, inches);
        const BasicComposer::FeetAndInches height = BasicComposer::feetAndInches(centimetres);
        QCOMPARE(height.feet, feet);
        QCOMPARE(height.inches, inches);
    }

    void hugeHeightStaysAWholeNumber()
    {
        // Any typed height is written as whole feet and inches, never as an
        // exponent, an infinity or a failure.
        for (double cm : {1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
            const BasicComposer::FeetAndInches height = BasicComposer::feetAndInches(cm);
            QVERIFY(std::isfinite(height.feet));
            QCOMPARE(height.feet, std::trunc(height.feet));
            QVERIFY(height.inches > -12 && height.inches < 12);
        }

        BasicAnswers answers;
        answers.name = u"Bo"_s;
        answers.height = QString(1000, u'9');
        answers.weight = QString(1000, u'9');
        ScriptedPicks picks{{1}, {}};
        const QString text = BasicComposer::compose(answers, picks.picker(), namedTrait).text();
        static const QRegularExpression sentence(
            u"^I am Bo, born in 2007\\. I am female\\. I am (\\d+) feet and (\\d+) inches tall\\. "
            u"I weigh 340282300000000000000000000000000000000 pounds\\. I am going"_s);
        const QRegularExpressionMatch match = sentence.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QCOMPARE(match.captured(1).size(), 307); // the largest double, in feet
    }

    void poundsText_data()
    {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<QString>("expected");

        QTest::newRow("60") << 60.0 << u"132"_s;
        QTest::newRow("63, not 138.600006") << 63.0 << u"138.6"_s;
        QTest::newRow("45.5, not 100.099998") << 45.5 << u"100.1"_s;
        QTest::newRow("70.5") << 70.5 << u"155.1"_s;
        QTest::newRow("0") << 0.0 << u"0"_s;
        QTest::newRow("negative zero") << -0.0 << u"0"_s;
        QTest::newRow("negative") << -10.0 << u"-22"_s;
        // The product is rounded to single precision once; multiplying two
        // single-precision factors gave "69.74001", "99.99001" and "2716.048".
        QTest::newRow("31.7, not 69.74001 (mended)") << 31.7 << u"69.74"_s;
        QTest::newRow("45.45, not 99.99001 (mended)") << 45.45 << u"99.99"_s;
        QTest::newRow("seven digits of the rounded product (mended)") << 1234.567 << u"2716.047"_s; // 2716.0474 in single precision
        QTest::newRow("a product just inside single precision")
            << double(std::numeric_limits<float>::max()) / 2.2 << u"340282300000000000000000000000000000000"_s;
        QTest::newRow("large, without exponent") << 1e7 << u"22000000"_s;
        QTest::newRow("small, without exponent") << 1e-7 << u"0.00000022"_s;
        QTest::newRow("beyond single precision") << 1e300 << u"340282300000000000000000000000000000000"_s;
        QTest::newRow("beyond single precision, negative") << -1e300 << u"-340282300000000000000000000000000000000"_s;
    }
    void poundsText()
    {
        QFETCH(double, kilograms);
        QFETCH(QString, expected);
        QCOMPARE(BasicComposer::poundsText(kilograms), expected);
    }

    void englishPart_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed school") << u"國立中央大學,National Central University"_s
                                       << u"National Central University"_s;
        QTest::newRow("no comma") << u"Harvard"_s << u"Harvard"_s;
        QTest::newRow("first comma only") << u"甲,Science & Arts, Taipei"_s << u"Science & Arts, Taipei"_s;
        QTest::newRow("space after the comma is kept") << u"甲, Arts"_s << u" Arts"_s;
        QTest::newRow("full-width comma does not split") << u"甲，Arts"_s << u"甲，Arts"_s;
    }
    void englishPart()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(BasicComposer::englishPart(entry), expected);
    }

    void subject_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed department") << u"外文系,Department of Foreign Languages"_s << u"Foreign Languages"_s;
        QTest::newRow("spaces before it") << u"甲,  Department of Arts"_s << u"Arts"_s;
        QTest::newRow("typed without a comma") << u"Department of Physics"_s << u"Physics"_s;
        QTest::newRow("only at the start") << u"甲,Physics, Department of Science"_s << u"Physics, Department of Science"_s;
        QTest::newRow("words of its own") << u"Law"_s << u"Law"_s;
        QTest::newRow("as written, not in other case") << u"department of Law"_s << u"department of Law"_s;
        QTest::newRow("nothing after it") << u"甲,Department of "_s << QString();
    }
    void subject()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(BasicComposer::subject(entry), expected);
    }

    // The reading names a listed school or department in Chinese with the
    // English the sentence writes beside it, so that a wrong English name
    // shows in the reading.
    void readingName_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("school") << u"國立中央大學,National Central University"_s
                                << u"國立中央大學（National Central University）"_s;
        QTest::newRow("department, as the subject")
            << u"藥學系,Department of Pharmacy"_s << u"藥學系（Pharmacy）"_s;
        QTest::newRow("spaces trimmed") << u" 外文系 , Department of Foreign Languages "_s
                                        << u"外文系（Foreign Languages）"_s;
        QTest::newRow("no English part") << u"資工系,"_s << u"資工系"_s;
        QTest::newRow("typed without a Chinese name") << u"Lakeside Institute"_s << u"Lakeside Institute"_s;
    }
    void readingName()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(BasicComposer::readingName(entry), expected);
    }

    void mendedListEntries()
    {
        // Department names as English departments call themselves, and the
        // schools by their official names, spaced as they are written.
        const QStringList &departments = BasicComposer::departments();
        for (const QString &entry : {u"外文系,Department of Foreign Languages"_s,
                                     u"工業設計系,Department of Industrial Design"_s,
                                     u"觀光事業管理系,Department of Tourism Management"_s,
                                     u"藥學系,Department of Pharmacy"_s, u"醫學系,Department of Medicine"_s,
                                     u"資訊工程系,Department of Computer Science and Information Engineering"_s,
                                     u"資訊管理系,Department of Information Management"_s,
                                     u"電機工程系,Department of Electrical Engineering"_s,
                                     u"電子工程系,Department of Electronic Engineering"_s})
            QVERIFY2(departments.contains(entry), qPrintable(entry));
        const QStringList &schools = BasicComposer::schools();
        for (const QString &entry : {u"東海大學,Tunghai University"_s,
                                     u"國立陽明交通大學,National Yang Ming Chiao Tung University"_s,
                                     u"明新科技大學,Minghsin University of Science and Technology"_s,
                                     u"元培醫事科技大學,Yuanpei University of Medical Technology"_s})
            QVERIFY2(schools.contains(entry), qPrintable(entry));
        // A school that changed its name stays for the diplomas that carry
        // the old one, marked as such.
        QVERIFY(schools.contains(u"國立交通大學（2021年前校名）,National Chiao Tung University"_s));
        // No English name runs its words together; no Chinese name uses 台
        // where the official name writes 臺.
        static const QRegularExpression runTogether(u"[a-z][A-Z]|\\S&|&\\S"_s);
        for (const QString &entry : schools + departments) {
            QVERIFY2(!runTogether.match(BasicComposer::englishPart(entry)).hasMatch(), qPrintable(entry));
            QVERIFY2(!entry.contains(u'台') && !entry.contains(u'&'), qPrintable(entry));
        }
        QCOMPARE(QSet<QString>(schools.cbegin(), schools.cend()).size(), schools.size());
        QCOMPARE(QSet<QString>(departments.cbegin(), departments.cend()).size(), departments.size());
    }

    void dialogListsAgreeWithDefaults()
    {
        const QStringList &schools = BasicComposer::schools();
        const QStringList &departments = BasicComposer::departments();
        QCOMPARE(schools.size(), 85);
        QCOMPARE(departments.size(), 67);
        QCOMPARE(schools.first(), u"國立政治大學,National Chengchi University"_s);
        QCOMPARE(schools.last(), u"元培醫事科技大學,Yuanpei University of Medical Technology"_s);
        QCOMPARE(departments.first(), u"中文系,Department of Chinese Literature"_s);
        QCOMPARE(departments.last(), u"社會工作系,Department of Social Work"_s);
        for (const QString &entry : schools + departments) {
            QVERIFY2(entry.count(u',') == 1, qPrintable(entry));
            QVERIFY2(!BasicComposer::englishPart(entry).isEmpty(), qPrintable(entry));
        }

        // The first opening shows list entries and selects the first of each drop-down list.
        const BasicAnswers defaults;
        QVERIFY(schools.contains(defaults.school));
        QVERIFY(departments.contains(defaults.major));
        QCOMPARE(defaults.sex, BasicComposer::sexes().first());
        QCOMPARE(BasicComposer::sexes(), (QStringList{u"女"_s, u"男"_s}));
        QCOMPARE(BasicComposer::graduationStates(), (QStringList{u"是"_s, u"已畢業"_s, u"尚未畢業"_s}));
        QCOMPARE(defaults.graduation, 0);
        QCOMPARE(defaults.birthday, BasicComposer::defaultBirthday());
        QCOMPARE(BasicComposer::defaultBirthday(), QDate(2007, 2, 27));
        QVERIFY(BasicComposer::earliestBirthday() < BasicComposer::latestBirthday());

        const QStringList &items = BasicComposer::itemTexts();
        QCOMPARE(items.size(), 9);
        QCOMPARE(items.at(0), u"姓\u3000\u3000名"_s);
        QCOMPARE(items.at(8), u"應屆畢業"_s);
        for (const QString &item : items)
            QCOMPARE(item.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestBasicComposer)
#include "tst_basiccomposer.moc"
