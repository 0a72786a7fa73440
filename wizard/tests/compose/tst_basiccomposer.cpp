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

// Registers both types with Qt's meta-type system, so QTest::addColumn and QFETCH can carry
// BasicAnswers and BasicCheck values through data rows.
Q_DECLARE_METATYPE(BasicAnswers)
Q_DECLARE_METATYPE(BasicCheck)

namespace {

// Stands in for the personality paragraph, so the basic paragraph can be
// checked on its own.
QString namedTrait(int trait)
{
    // The bracketed number shows in the expected text exactly which trait the composer passed in.
    // Trait 7 yields "[trait 7]", for example.
    return u"[trait %1]"_s.arg(trait);
}

BasicAnswers amyLin()
{
    // Height, weight, minor and units keep their defaults here, so no body or minor sentence
    // appears unless a row sets them.
    BasicAnswers answers;
    answers.name = u"Amy Lin"_s;
    answers.birthday = QDate(1985, 2, 27);
    answers.sex = u"女"_s;
    answers.school = u"國立中央大學,National Central University"_s;
    answers.major = u"外文系,Department of Foreign Languages"_s;
    answers.graduation = 1;
    return answers;
}

const QString amyLinText = u"I am Amy Lin, and I was born in 1985. I am female. I graduated from National "
                           u"Central University with a degree in Foreign Languages."_s;
// This is the graduation sentence on its own, with a leading space, so that rows can append it
// after a head that ends in a full stop.
const QString graduated = u" I graduated from National Central University with a degree in Foreign Languages."_s;

// Collects each composed sentence's gloss in sentence order. Tests compare the result against the
// expected Chinese readings, one entry per English sentence.
QStringList readingsOf(const BasicOutcome &outcome)
{
    QStringList readings;
    for (const ComposedSentence &sentence : outcome.sentences.sentences())
        readings.append(sentence.gloss);
    return readings;
}

} // namespace

class TestBasicComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the answers, the scripted opening pick and the exact English paragraph
    // expected when namedTrait stands in for the personality paragraph.
    void composesParagraph_data()
    {
        QTest::addColumn<BasicAnswers>("answers");
        QTest::addColumn<int>("opening");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Amy Lin") << amyLin() << 3 << amyLinText;

        BasicAnswers a = amyLin();
        QTest::newRow("pick 5 still says I am") << a << 5 << amyLinText;
        QTest::newRow("pick 6 says My name is, no dangling participle") << a << 6
            << u"My name is Amy Lin, and I was born in 1985. I am female."_s + graduated;
        QTest::newRow("pick 10 says My name is") << a << 10
            << u"My name is Amy Lin, and I was born in 1985. I am female."_s + graduated;

        a = amyLin();
        a.sex = u"男"_s;
        a.birthday = QDate(2001, 2, 27);
        // The year comes from the birthday alone: 2001-02-27 gives "born in 2001". The sex entry
        // selects "male" here.
        QTest::newRow("male") << a << 2 << u"I am Amy Lin, and I was born in 2001. I am male."_s + graduated;

        a = amyLin();
        a.graduation = 0;
        QTest::newRow("graduating this year") << a << 2
            << u"I am Amy Lin, and I was born in 1985. I am female. I will soon graduate from National "
               u"Central University with a degree in Foreign Languages."_s;
        a.graduation = 2;
        QTest::newRow("not yet graduated") << a << 2
            << u"I am Amy Lin, and I was born in 1985. I am female. I will graduate from National "
               u"Central University with a degree in Foreign Languages."_s;

        // What the user never chose is never stated.
        a = amyLin();
        a.sex.clear();
        a.birthday = QDate();
        QTest::newRow("unchosen sex and birth date: no sentence, no year") << a << 7
            << u"My name is Amy Lin."_s + graduated;
        // A default BasicAnswers has graduation 0 and no birthday, so only the name and school
        // sentences appear, and the school sentence reads "will soon graduate".
        BasicAnswers d;
        d.name = u"Bo"_s;
        d.school = u"國立中央大學,National Central University"_s;
        d.major = u"外文系,Department of Foreign Languages"_s;
        QTest::newRow("first opening with name, school and major only") << d << 1
            << u"I am Bo. I will soon graduate from National Central University with a degree in Foreign Languages."_s;

        // Heights from the exact inch, pounds to the whole pound.
        const QString head = u"I am Amy Lin, and I was born in 1985. I am female."_s;
        // Builds amyLin() with only height and weight changed. The rows under it then differ only
        // in the body sentence placed between head and graduated.
        const auto body = [](const QString &height, const QString &weight) {
            BasicAnswers b = amyLin();
            b.height = height;
            b.weight = weight;
            return b;
        };
        // 160 cm / 2.54 = 62.99 in, which rounds to 63 in, or 5 ft 3 in. 58 kg is 127.87 lb, which
        // rounds to 128.
        QTest::newRow("160 cm, 58 kg: 5 feet 3 inches, 128 pounds") << body(u"160"_s, u"58"_s) << 1
            << head + u" I am 5 feet 3 inches tall and weigh 128 pounds."_s + graduated;
        // 152 cm is 59.84 in, which rounds to 60, or exactly 5 ft. A zero inch part is left out
        // rather than written as "0 inches".
        QTest::newRow("152 cm: 60 inches, 5 feet tall") << body(u"152"_s, u"60"_s) << 1
            << head + u" I am 5 feet tall and weigh 132 pounds."_s + graduated;
        QTest::newRow("183 cm: 72 inches, 6 feet tall") << body(u"183"_s, u"63"_s) << 1
            << head + u" I am 6 feet tall and weigh 139 pounds."_s + graduated;
        // 155 cm is 61.02 in, which gives 5 ft 1 in, and a single inch takes the singular "inch".
        // 45.5 kg is 100.31 lb, which becomes 100.
        QTest::newRow("155 cm: 61 inches, 1 inch") << body(u"155"_s, u"45.5"_s) << 1
            << head + u" I am 5 feet 1 inch tall and weigh 100 pounds."_s + graduated;
        // The leading space and the unit letters are ignored, and the number in front is read. 170
        // cm gives 66.93 in, so 5 ft 7 in; 63 kg gives 138.89 lb, so 139.
        QTest::newRow("170cm and 63kg as typed") << body(u" 170cm"_s, u"63kg"_s) << 1
            << head + u" I am 5 feet 7 inches tall and weigh 139 pounds."_s + graduated;
        QTest::newRow("empty weight: no weight sentence") << body(u"160"_s, QString()) << 1
            << head + u" I am 5 feet 3 inches tall."_s + graduated;
        // A value made only of full-width or ASCII spaces counts as empty, so the sentence keeps
        // just the height part.
        QTest::newRow("weight of full-width spaces: none") << body(u"160"_s, u"\u3000 "_s) << 1
            << head + u" I am 5 feet 3 inches tall."_s + graduated;
        QTest::newRow("empty height: the weight alone") << body(QString(), u"58"_s) << 1
            << head + u" I weigh 128 pounds."_s + graduated;
        QTest::newRow("height of spaces and no weight: neither") << body(u"    "_s, QString()) << 1
            << head + graduated;
        QTest::newRow("not numbers: neither") << body(u"tall"_s, u"heavy"_s) << 1 << head + graduated;
        // Zero is treated like no value, so neither "0 feet" nor "0 pounds" is written.
        // composesParagraph also scans for such fragments.
        QTest::newRow("zero: neither") << body(u"0"_s, u"0"_s) << 1 << head + graduated;
        // compose reads full-width digits even though leadingNumber alone returns 0 for them (see
        // leadingNumber_data), so they are turned into ordinary digits before the number is read.
        QTest::newRow("full-width digits from an input method") << body(u"１６０"_s, u"５８"_s) << 1
            << head + u" I am 5 feet 3 inches tall and weigh 128 pounds."_s + graduated;

        // In metric units the typed values are rounded to whole numbers: 160.4 becomes 160 cm and
        // 57.6 becomes 58 kg.
        a = body(u"160.4"_s, u"57.6"_s);
        a.units = BasicAnswers::Units::Metric;
        QTest::newRow("metric, whole numbers") << a << 1
            << head + u" I am 160 cm tall and weigh 58 kg."_s + graduated;
        a.weight.clear();
        QTest::newRow("metric height only") << a << 1 << head + u" I am 160 cm tall."_s + graduated;
        a = body(QString(), u"58"_s);
        a.units = BasicAnswers::Units::Metric;
        QTest::newRow("metric weight only") << a << 1 << head + u" I weigh 58 kg."_s + graduated;
        a = body(u"160"_s, u"58"_s);
        // The leaveOutBody flag suppresses the body sentence even though both height and weight
        // hold valid numbers.
        a.leaveOutBody = true;
        QTest::newRow("ticked to leave height and weight out") << a << 1 << head + graduated;

        // Typed values through the one rule for what users type.
        a = amyLin();
        // Each word gets an initial capital, so "amy lin" becomes "Amy Lin".
        a.name = u"amy lin"_s;
        QTest::newRow("name in lower case gets capitals") << a << 1 << amyLinText;
        // A trailing full stop typed with the name is dropped, so the sentence does not end with
        // "..".
        a.name = u"Amy Lin."_s;
        QTest::newRow("name brings no point of its own") << a << 1 << amyLinText;
        // A full-width space, a no-break space and a tab are all trimmed or collapsed into single
        // ASCII spaces.
        a.name = u"\u3000Amy\u00A0 Lin\t"_s;
        QTest::newRow("every kind of space") << a << 1 << amyLinText;
        // Capitals that are already inside a word, such as the "D" in McDonald or the parts after
        // a hyphen, are kept rather than lowered.
        a.name = u"Ming-Yu McDonald"_s;
        QTest::newRow("capitals of its own stay") << a << 1
            << u"I am Ming-Yu McDonald, and I was born in 1985. I am female."_s + graduated;

        a = amyLin();
        a.school = u"National Taiwan University."_s;
        a.major = u"computer science."_s;
        QTest::newRow("typed school and major: no point, capitals") << a << 1
            << head + u" I graduated from National Taiwan University with a degree in Computer Science."_s;
        // Without a Chinese part before it, the comma belongs to the English name, so the whole
        // string is used as the school name.
        a.school = u"University of California, Berkeley"_s;
        a.major = u"經濟系,Economics"_s;
        QTest::newRow("an English name with a comma is one name") << a << 1
            << head + u" I graduated from University of California, Berkeley with a degree in Economics."_s;
        // Spaces around the Chinese/English comma are trimmed. A lower-case typed department is
        // matched to the listed "Foreign Languages".
        a.school = u"  國立中央大學 , National Central University "_s;
        a.major = u"department of foreign languages"_s;
        QTest::newRow("spaces trimmed, department in lower case") << a << 1 << amyLinText;
        a.major = u"Dept. of Foreign Languages"_s;
        QTest::newRow("department typed short") << a << 1 << amyLinText;
        a.major = u"外文系,dept of foreign languages"_s;
        QTest::newRow("department typed short without a point") << a << 1 << amyLinText;
        // When there is no comma, the English text after the Chinese is taken. A full-width comma
        // splits an entry just as an ASCII comma does.
        a.school = u"國立臺灣大學 National Taiwan University"_s;
        a.major = u"外文系，Department of Foreign Languages"_s;
        QTest::newRow("Chinese then English without a comma, full-width comma") << a << 1
            << head + u" I graduated from National Taiwan University with a degree in Foreign Languages."_s;

        // No minor of none, in any of its forms.
        for (const QString &minor : {u"無"_s, u"無,none"_s, QString(), u"   "_s, u"none"_s, u"None"_s, u"無, none"_s,
                                     u"N/A"_s, u"無\u3000"_s, u"-"_s, u"—"_s, u"無,"_s}) {
            a = amyLin();
            a.minor = minor;
            // addRow needs a distinct name for each loop value, so the minor is formatted into the
            // row name.
            QTest::addRow("minor '%s' adds nothing", qPrintable(minor)) << a << 3 << amyLinText;
        }
        a = amyLin();
        a.minor = u"數學系,Department of Mathematics"_s;
        // From a listed entry, only the English part after "Department of" is stated. With
        // graduation 1 the tense is past: "minored".
        QTest::newRow("listed minor, graduated") << a << 3 << amyLinText + u" I also minored in Mathematics."_s;
        a.minor = u" philosophy. "_s;
        QTest::newRow("typed minor") << a << 3 << amyLinText + u" I also minored in Philosophy."_s;
        // With graduation 2 (not yet graduated), the minor switches to the progressive "am also
        // minoring".
        a.graduation = 2;
        QTest::newRow("minor while still studying") << a << 3
            << u"I am Amy Lin, and I was born in 1985. I am female. I will graduate from National Central "
               u"University with a degree in Foreign Languages. I am also minoring in Philosophy."_s;
    }
    void composesParagraph()
    {
        QFETCH(BasicAnswers, answers);
        QFETCH(int, opening);
        QFETCH(QString, expected);

        ScriptedPicks picks{{opening}, {}};
        const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker(), namedTrait);
        // A successful outcome carries no message. The message is used only to report a failed
        // check.
        QVERIFY(outcome.succeeded());
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(outcome.text(), expected);
        // An empty result here means every sentence of the composed text has its reading in
        // outcome.sentences.
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        // The opening is drawn exactly once, from the range 1 to 10. No other pick may be
        // requested for these answers.
        QCOMPARE(picks.asked, (QList<std::pair<int, int>>{{1, 10}}));
        // No join leaves a double point, a space before a mark or a double space.
        for (const QString &bad : {u".."_s, u" ."_s, u" ,"_s, u"  "_s, u" and 0"_s, u" 0 pounds"_s, u" 0 inches"_s})
            QVERIFY2(!outcome.text().contains(bad), qPrintable(bad));
    }

    // The readings follow the English that is written: the units it
    // writes, the typed words, and a note where Chinese went into it.
    void readingsFollowTheEnglish_data()
    {
        QTest::addColumn<BasicAnswers>("answers");
        QTest::addColumn<int>("opening");
        QTest::addColumn<QStringList>("readings");

        // A lower-case name, a school typed outside the list, imperial units and a listed minor
        // all show up in their readings.
        BasicAnswers a = amyLin();
        a.name = u"  chen da-wei "_s;
        a.school = u"Lakeside Institute"_s;
        a.height = u"170"_s;
        a.weight = u"63"_s;
        a.minor = u"經濟系,Department of Economics"_s;
        // The imperial reading converts back to the values the user typed, quoting "170" cm and
        // "63" kg beside the feet, inches and pounds written.
        QTest::newRow("imperial, typed school, listed minor") << a << 6 << QStringList{
            u"我的名字是 Chen Da-Wei，我在 1985 年出生。"_s,
            u"我是女性。"_s,
            u"我身高 5 英尺 7 英寸（由您填的「170」公分換算），體重 139 磅（由您填的「63」公斤換算）。"_s,
            u"我從 Lakeside Institute 畢業，取得外文系（Foreign Languages）學位。"_s,
            u"我也副修了經濟系（Economics）。"_s,
        };

        a = amyLin();
        a.height = u"152"_s;
        a.units = BasicAnswers::Units::Metric;
        a.birthday = QDate();
        a.sex.clear();
        a.graduation = 2;
        // In metric units the reading repeats the centimetres directly. A missing year and sex
        // remove those readings, as they remove the English sentences.
        QTest::newRow("metric, no year, still studying") << a << 1 << QStringList{
            u"我是 Amy Lin。"_s,
            u"我身高 152 公分。"_s,
            u"我預計從國立中央大學（National Central University）畢業，取得外文系（Foreign Languages）學位。"_s,
        };

        a = amyLin();
        a.name = u"Amy 林"_s;
        a.birthday = QDate();
        a.sex.clear();
        a.school = u"台大 NTU 資工"_s;
        a.minor = u"哲學"_s;
        a.graduation = 0;
        // Any reading built from Chinese that was typed into the English fields ends with this
        // note. The name, the school and the minor each get it here.
        const QString note = BasicComposer::chineseNote();
        QTest::newRow("Chinese typed into the English is noted") << a << 1 << QStringList{
            u"我是 Amy 林。"_s + note,
            u"我即將從台大 NTU 資工畢業，取得外文系（Foreign Languages）學位。"_s + note,
            u"我也在副修哲學。"_s + note,
        };
    }
    void readingsFollowTheEnglish()
    {
        QFETCH(BasicAnswers, answers);
        QFETCH(int, opening);
        QFETCH(QStringList, readings);
        ScriptedPicks picks{{opening}, {}};
        const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker());
        QVERIFY(outcome.succeeded());
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        QCOMPARE(readingsOf(outcome), readings);
        // Pins the exact text of the note, so a change to it is caught here as well as in the rows
        // above.
        QCOMPARE(BasicComposer::chineseNote(), u"（這裡是中文，英文自傳中請改用英文）"_s);
    }

    void confirmStoresParagraph()
    {
        // The run already holds a previous paragraph. A successful confirm must replace it and
        // record the answers it used.
        WizardRun run;
        run.basic.add(u"previous"_s, {});
        ScriptedPicks picks{{3}, {}};
        run.picker = picks.picker();
        const BasicOutcome outcome = BasicComposer::confirm(run, amyLin(), namedTrait);
        QVERIFY(outcome.succeeded());
        QCOMPARE(run.basic.text(), amyLinText);
        // The stored answers are the ones passed in, so BasicAnswers must support equality
        // comparison for QCOMPARE.
        QCOMPARE(run.basicAnswers, amyLin());
    }

    // Each row gives invalid answers and the expected failing check and Chinese message. The order
    // of rows also pins which check wins when several fail.
    void failedCheckStoresNothing_data()
    {
        QTest::addColumn<BasicAnswers>("answers");
        QTest::addColumn<BasicCheck>("check");
        QTest::addColumn<QString>("message");

        BasicAnswers a = amyLin();
        // With personality switched on, the test can also prove that a failed check never calls
        // the personality callback.
        a.personality = true;
        a.name.clear();
        QTest::newRow("empty name") << a << BasicCheck::Name << u"請填寫英文姓名"_s;
        a.name = u"  \u3000\u00A0"_s;
        QTest::newRow("name of spaces of any kind") << a << BasicCheck::Name << u"請填寫英文姓名"_s;
        // A lone point counts as an empty name, because a trailing point is stripped before the
        // check.
        a.name = u"."_s;
        QTest::newRow("name of a point") << a << BasicCheck::Name << u"請填寫英文姓名"_s;
        a.school.clear();
        a.major.clear();
        a.name.clear();
        // School, major and name are all empty, yet Name is the check reported, so the name is
        // checked first.
        QTest::newRow("name is checked first") << a << BasicCheck::Name << u"請填寫英文姓名"_s;

        const QString chineseName = u"請輸入英文姓名，例如 Chen Yi-Ling"_s;
        const QString symbols = u"英文姓名只能有字母、空格和 - ' . 這幾個符號，例如 Chen Yi-Ling"_s;
        a = amyLin();
        a.name = u"陳怡玲"_s;
        QTest::newRow("Chinese name only") << a << BasicCheck::NameChinese << chineseName;
        a.name = u"Amy Lin 😀"_s;
        QTest::newRow("emoji") << a << BasicCheck::NameSymbols << symbols;
        a.name = u"Amy ★ Lin"_s;
        QTest::newRow("symbol") << a << BasicCheck::NameSymbols << symbols;
        a.name = u"Amy Lin 2"_s;
        QTest::newRow("digit") << a << BasicCheck::NameSymbols << symbols;
        a.name = u"陳怡玲 😀"_s;
        // When a name holds both Chinese and a symbol, NameSymbols is reported rather than
        // NameChinese, so the symbol check runs first.
        QTest::newRow("Chinese with an emoji: the symbol first") << a << BasicCheck::NameSymbols << symbols;

        a = amyLin();
        a.personality = true;
        a.school = u"  "_s;
        QTest::newRow("unchosen school") << a << BasicCheck::School << u"請填寫畢業學校"_s;
        a.major.clear();
        QTest::newRow("school before major") << a << BasicCheck::School << u"請填寫畢業學校"_s;
        a.school = u"輔仁大學"_s;
        const QString schoolEnglish = u"請輸入學校的英文名稱，例如 國立臺灣大學,National Taiwan University"_s;
        QTest::newRow("school in Chinese only") << a << BasicCheck::SchoolEnglish << schoolEnglish;
        // A Chinese part followed by a comma and only spaces leaves an empty English part, which
        // fails just like a Chinese-only entry.
        a.school = u"輔仁大學,  "_s;
        QTest::newRow("school with an empty English part") << a << BasicCheck::SchoolEnglish << schoolEnglish;
        a.school = u"Harvard"_s;
        // "Harvard" passes the school checks as typed English, so the next failure is the empty
        // major.
        QTest::newRow("unchosen major") << a << BasicCheck::Major << u"請填寫主修科系"_s;
        a.major = u"\u3000"_s;
        QTest::newRow("major of a full-width space") << a << BasicCheck::Major << u"請填寫主修科系"_s;
        const QString majorEnglish = u"請輸入科系的英文名稱，例如 外文系,Department of Foreign Languages"_s;
        a.major = u"資工系,"_s;
        QTest::newRow("major with an empty English part") << a << BasicCheck::MajorEnglish << majorEnglish;
        a.major = u"資訊工程"_s;
        QTest::newRow("major in Chinese only") << a << BasicCheck::MajorEnglish << majorEnglish;
    }
    void failedCheckStoresNothing()
    {
        QFETCH(BasicAnswers, answers);
        QFETCH(BasicCheck, check);
        QFETCH(QString, message);

        WizardRun run;
        run.basic.add(u"previous paragraph"_s, {});
        // Two picks are scripted but must never be drawn. Their presence would show up in
        // picks.asked if a check ran after a pick.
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
        // checkMessage gives the same text for a check that the failed outcome reports, so callers
        // can rebuild the message from the check alone.
        QCOMPARE(BasicComposer::checkMessage(check), message);
        QVERIFY(outcome.text().isEmpty());
        QCOMPARE(run.basic.text(), u"previous paragraph"_s);
        // The answers stay at their defaults, which proves that a failed confirm stores neither
        // text nor answers.
        QCOMPARE(run.basicAnswers, BasicAnswers());
        // Every check comes before the first pick.
        QVERIFY(picks.asked.isEmpty());
        QCOMPARE(personalityCalls, 0);
    }

    void personalityFollowsAfterEmptyLine()
    {
        BasicAnswers answers = amyLin();
        answers.personality = true;
        // Opening words, trait group, then the personality paragraph's own two draws.
        WizardRun run;
        // Pick 3 picks the opening and 7 picks the trait. 5 and 9 are the two draws the
        // personality paragraph makes for itself.
        ScriptedPicks picks{{3, 7, 5, 9}, {}};
        run.picker = picks.picker();
        QVERIFY(BasicComposer::confirm(run, answers).succeeded());
        // The first two requests are the opening from 1 to 10 and then the trait from 0 to 11.
        QCOMPARE(picks.asked.mid(0, 2), (QList<std::pair<int, int>>{{1, 10}, {0, 11}}));

        // Replays the same two personality draws through ClosingComposer, so the expected
        // paragraph is built independently of BasicComposer.
        ScriptedPicks same{{5, 9}, {}};
        const QString personality = ClosingComposer::personality(7, same.picker()).text();
        QVERIFY(!personality.isEmpty());
        QVERIFY(!personality.contains(u'\n') && !personality.contains(u'\r'));
        // The basic and personality paragraphs are joined by CRLF twice, an empty line, and the
        // personality paragraph itself holds no line break.
        QCOMPARE(run.basic.text(), amyLinText + u"\r\n\r\n"_s + personality);
    }

    void personalityDrawnForTheTraitPicked()
    {
        BasicAnswers answers = amyLin();
        answers.personality = true;
        // 0 and 11 are both ends of the trait range, so the pick is passed through unchanged at
        // its limits.
        for (int trait : {0, 11}) {
            ScriptedPicks picks{{3, trait}, {}};
            QList<int> traits;
            const BasicOutcome outcome = BasicComposer::compose(answers, picks.picker(), [&](int t) {
                traits.append(t);
                return namedTrait(t);
            });
            QCOMPARE(outcome.text(), amyLinText + u"\r\n\r\n[trait %1]"_s.arg(trait));
            // The callback must run exactly once, with the trait that was picked.
            QCOMPARE(traits, QList<int>{trait});
        }
    }

    // These rows give the rules for reading a number: leading ASCII spaces are skipped, and the
    // number stops at the first character that cannot continue it. Anything unreadable gives 0.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("plain") << u"170"_s << 170.0;
        QTest::newRow("unit after the number") << u"170cm"_s << 170.0;
        QTest::newRow("leading spaces skipped") << u"   165 cm"_s << 165.0;
        QTest::newRow("decimal") << u"170.5"_s << 170.5;
        // Only the first point belongs to the number, so "170.5.3" reads as 170.5.
        QTest::newRow("second point ends the number") << u"170.5.3"_s << 170.5;
        QTest::newRow("point first") << u".5"_s << 0.5;
        QTest::newRow("trailing point") << u"5."_s << 5.0;
        QTest::newRow("comma ends the number") << u"1,70"_s << 1.0;
        QTest::newRow("space ends the number") << u"17 0"_s << 17.0;
        QTest::newRow("minus") << u"-20"_s << -20.0;
        QTest::newRow("plus") << u"+20"_s << 20.0;
        // A sign must touch the digits. "- 20" and a lone "-" both read as 0, not as -20.
        QTest::newRow("sign apart from digits") << u"- 20"_s << 0.0;
        QTest::newRow("lone sign") << u"-"_s << 0.0;
        QTest::newRow("lone point") << u"."_s << 0.0;
        QTest::newRow("text first") << u"cm170"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("spaces only") << u"    "_s << 0.0;
        QTest::newRow("full-width digits are not a number") << u"１７０"_s << 0.0;
        // Four hundred leading zeros do not matter, and the value is simply 7.
        QTest::newRow("leading zeros") << (QString(400, u'0') + u"7"_s) << 7.0;
        QTest::newRow("largest double still read") << (u"1"_s + QString(308, u'0')) << 1e308;
        // Instead of giving infinity, a run of digits that overflows is capped at the largest
        // finite double, and the negative case at its negative.
        QTest::newRow("too many digits saturate")
            << QString(400, u'9') << std::numeric_limits<double>::max();
        QTest::newRow("too many digits, negative")
            << (u"-"_s + QString(5000, u'9') + u".5"_s) << -std::numeric_limits<double>::max();
        // A fraction too small to represent comes out as 0.
        QTest::newRow("vanishing fraction") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(BasicComposer::leadingNumber(text), expected);
    }

    void feetAndInches_data()
    {
        QTest::addColumn<double>("centimetres");
        QTest::addColumn<double>("feet");
        QTest::addColumn<int>("inches");

        // Each row gives centimetres, whole feet (held as a double) and leftover inches. The total
        // inches are rounded first and then split into feet and inches.
        QTest::newRow("0") << 0.0 << 0.0 << 0;
        QTest::newRow("152: 59.84 in, 60") << 152.0 << 5.0 << 0;
        QTest::newRow("160: 62.99 in, 63") << 160.0 << 5.0 << 3;
        QTest::newRow("170: 66.93 in, 67") << 170.0 << 5.0 << 7;
        QTest::newRow("175: 68.90 in, 69") << 175.0 << 5.0 << 9;
        QTest::newRow("183: 72.05 in, 72") << 183.0 << 6.0 << 0;
        // 182.88 cm is exactly 72 in, so the result is 6 ft and 0 in.
        QTest::newRow("exactly 6 ft") << 182.88 << 6.0 << 0;
        // 1.2 cm is 0.47 in, which rounds down to 0. 1.3 cm is 0.51 in, which rounds up to 1.
        QTest::newRow("below half an inch") << 1.2 << 0.0 << 0;
        QTest::newRow("above half an inch") << 1.3 << 0.0 << 1;
        // 29.5 cm is 11.61 in, which rounds to 12. That carries into 1 ft with 0 in, never 12
        // inches.
        QTest::newRow("11.6 in rounds to a foot") << 29.5 << 1.0 << 0;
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
        for (double cm : {1e300, std::numeric_limits<double>::max()}) {
            const BasicComposer::FeetAndInches height = BasicComposer::feetAndInches(cm);
            QVERIFY(std::isfinite(height.feet));
            QCOMPARE(height.feet, std::trunc(height.feet));
            QVERIFY(height.inches >= 0 && height.inches < 12);
        }
        BasicAnswers answers = amyLin();
        // A thousand nines saturate to the largest double, and compose must still write plain
        // digits with no exponent.
        answers.height = QString(1000, u'9');
        answers.weight = QString(1000, u'9');
        ScriptedPicks picks{{1}, {}};
        const QString text = BasicComposer::compose(answers, picks.picker(), namedTrait).text();
        // Inches are optional in the pattern, since a zero inch part is left out and singular
        // "inch" is allowed.
        static const QRegularExpression sentence(u" I am (\\d+) feet (\\d+ inch(es)? )?tall and weigh (\\d+) pounds\\. "_s);
        const QRegularExpressionMatch match = sentence.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // The largest double is about 1.8e308 cm. Divided by 30.48 cm per foot, that is about
        // 5.9e306 ft, which has 307 digits.
        QCOMPARE(match.captured(1).size(), 307); // the largest double, in feet
    }

    void pounds_data()
    {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<double>("expected");

        // 58 kg times about 2.2046 lb/kg is 127.87 lb, rounded to the nearest whole pound.
        QTest::newRow("58: 127.87") << 58.0 << 128.0;
        QTest::newRow("60: 132.28") << 60.0 << 132.0;
        QTest::newRow("63: 138.89") << 63.0 << 139.0;
        QTest::newRow("45.5: 100.31") << 45.5 << 100.0;
        QTest::newRow("0") << 0.0 << 0.0;
        // 0.1 kg is 0.22 lb, which rounds to 0.
        QTest::newRow("a fraction of a pound is no pound") << 0.1 << 0.0;
    }
    void pounds()
    {
        QFETCH(double, kilograms);
        QFETCH(double, expected);
        QCOMPARE(BasicComposer::pounds(kilograms), expected);
    }

    void englishPart_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed school") << u"國立中央大學,National Central University"_s
                                       << u"National Central University"_s;
        QTest::newRow("no comma") << u"Harvard"_s << u"Harvard"_s;
        QTest::newRow("English with a comma is one name") << u"University of California, Berkeley"_s
                                                          << u"University of California, Berkeley"_s;
        // Whitespace around the English part is trimmed.
        QTest::newRow("spaces trimmed") << u"甲, Arts "_s << u"Arts"_s;
        QTest::newRow("full-width comma splits after Chinese") << u"甲，Arts"_s << u"Arts"_s;
        // A Chinese part with nothing after the comma gives an empty English part. The checks
        // report that as SchoolEnglish or MajorEnglish.
        QTest::newRow("Chinese only") << u"資工系,"_s << QString();
    }
    void englishPart()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(BasicComposer::englishPart(entry), expected);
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
        // Building a set from each list and comparing sizes shows that neither list holds
        // duplicate entries.
        QCOMPARE(QSet<QString>(schools.cbegin(), schools.cend()).size(), schools.size());
        QCOMPARE(QSet<QString>(departments.cbegin(), departments.cend()).size(), departments.size());
    }

    void dialogListsAgreeWithDefaults()
    {
        const QStringList &schools = BasicComposer::schools();
        const QStringList &departments = BasicComposer::departments();
        // The list sizes and their first and last entries are pinned, so any edit to either list
        // fails here on purpose.
        QCOMPARE(schools.size(), 85);
        QCOMPARE(departments.size(), 67);
        QCOMPARE(schools.first(), u"國立政治大學,National Chengchi University"_s);
        QCOMPARE(schools.last(), u"元培醫事科技大學,Yuanpei University of Medical Technology"_s);
        QCOMPARE(departments.first(), u"中文系,Department of Chinese Literature"_s);
        QCOMPARE(departments.last(), u"社會工作系,Department of Social Work"_s);
        for (const QString &entry : schools + departments) {
            // Every listed entry holds exactly one ASCII comma and a non-empty English part, so
            // englishPart always finds a name for a listed entry.
            QVERIFY2(entry.count(u',') == 1, qPrintable(entry));
            QVERIFY2(!BasicComposer::englishPart(entry).isEmpty(), qPrintable(entry));
        }

        // The first opening has chosen nothing the paragraph would state.
        const BasicAnswers defaults;
        // A default BasicAnswers leaves every stated field unset, so a new form states nothing the
        // user has not chosen.
        QVERIFY(defaults.school.isEmpty() && defaults.major.isEmpty() && defaults.sex.isEmpty());
        QVERIFY(defaults.height.isEmpty() && defaults.weight.isEmpty() && defaults.birthday.isNull());
        QCOMPARE(defaults.units, BasicAnswers::Units::Imperial);
        QVERIFY(!defaults.leaveOutBody);
        QCOMPARE(BasicComposer::sexes(), (QStringList{u"女"_s, u"男"_s}));
        QCOMPARE(BasicComposer::graduationStates(), (QStringList{u"是"_s, u"已畢業"_s, u"尚未畢業"_s}));
        QCOMPARE(BasicComposer::unchosenText(), u"請選擇"_s);
        // The default graduation of 0 selects the first of graduationStates.
        QCOMPARE(defaults.graduation, 0);
        QVERIFY(BasicComposer::earliestBirthday() < BasicComposer::latestBirthday());

        const QStringList &items = BasicComposer::itemTexts();
        QCOMPARE(items.size(), 9);
        // Each item label is exactly four characters wide. The two-character name label is padded
        // with two full-width spaces.
        QCOMPARE(items.at(0), u"姓\u3000\u3000名"_s);
        QCOMPARE(items.at(8), u"應屆畢業"_s);
        for (const QString &item : items)
            QCOMPARE(item.size(), 4);
    }
};

// Runs the tests under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestBasicComposer)
#include "tst_basiccomposer.moc"
