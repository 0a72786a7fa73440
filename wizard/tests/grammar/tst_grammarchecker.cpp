// SPDX-License-Identifier: MIT
#include "grammarchecker.h"
#include "sentencelint.h"
#include "sentencesplitter.h"

#include <QTest>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

// Registered so the verdict and the list of lint kinds can be used as QTest data columns.
Q_DECLARE_METATYPE(GrammarCheck::Verdict)
Q_DECLARE_METATYPE(QList<LintFinding::Kind>)

namespace {

// The words of the text that the spans point at.
QStringList wordsAt(const QString &text, const QList<TextSpan> &spans)
{
    // Turns spans back into the substrings they mark, so rows can state the unlinked words instead
    // of offsets; an empty span list gives an empty word list.
    QStringList words;
    for (const TextSpan &span : spans)
        words.append(text.mid(span.start, span.length));
    return words;
}

QList<LintFinding::Kind> kinds(const QList<LintFinding> &findings)
{
    // Keeps only each finding's kind, in order, so a row compares the kinds and their count with
    // QCOMPARE while the spans are checked separately.
    QList<LintFinding::Kind> list;
    for (const LintFinding &finding : findings)
        list.append(finding.kind);
    return list;
}

} // namespace

class TestGrammarChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase skips every test function, so a missing dictionary ends the
        // run once, with the loader's error, instead of failing each row.
        if (!GrammarChecker::english().hasDictionary())
            QFAIL(qPrintable(u"The English Link Grammar dictionary is missing (link-grammar-dictionaries-en): "_s
                             + GrammarChecker::english().loadError()));
    }

    void checksOneSentence_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<GrammarCheck::Verdict>("verdict");
        QTest::addColumn<QStringList>("unlinked");

        // Each row gives a sentence, whether the parser links it, and the words left unlinked.
        // Surrounding spaces are ignored, and a text of only spaces and a tab counts as linked
        // with nothing unlinked.
        const auto linked = GrammarCheck::Verdict::Linked;
        const auto unlinked = GrammarCheck::Verdict::Unlinked;
        QTest::newRow("name and year") << u"I am Amy Lin, born in 2007."_s << linked << QStringList();
        QTest::newRow("height") << u"I am 5 feet and 3 inches tall."_s << linked << QStringList();
        QTest::newRow("school and major")
            << u"I am going to graduate from National Central University, majoring in Foreign Languages."_s << linked
            << QStringList();
        QTest::newRow("list of software")
            << u"With regard to programming, I am great at Visual C++, VB.NET and HTML."_s << linked << QStringList();
        QTest::newRow("quoted saying") << u"My favorite old saying is \"Time is money.\""_s << linked << QStringList();
        QTest::newRow("Chinese name") << u"I am 陳怡玲, born in 2007."_s << linked << QStringList();
        QTest::newRow("spaces around") << u"  I weigh 132 pounds.  "_s << linked << QStringList();
        QTest::newRow("nothing") << u" \t "_s << linked << QStringList();

        QTest::newRow("missing object") << u"I excel in."_s << unlinked << QStringList{u"in."_s};
        QTest::newRow("dangling and") << u"I am good at Japanese and."_s << unlinked << QStringList{u"and"_s};
        // Punctuation slips leave the stray mark or word unlinked: in the two-point row it is the
        // second point, and in the point-inside row it is the word after the point.
        QTest::newRow("two points") << u"I obtained a TOEIC certificate with a score of 90.."_s << unlinked
                                    << QStringList{u"."_s};
        QTest::newRow("point before comma") << u"I am Amy Lin., born in 2007."_s << unlinked << QStringList{u"."_s};
        QTest::newRow("point inside") << u"I obtained a TOEIC certificate with a score of 850. and a GEPT High-Intermediate certificate."_s
                                      << unlinked << QStringList{u"and"_s};
        QTest::newRow("small name") << u"My name is amy lin, born in 2007."_s << unlinked << QStringList{u"lin"_s};
        QTest::newRow("word twice") << u"The the cat sat."_s << unlinked << QStringList{u"The"_s};
        QTest::newRow("agreement") << u"She go to school yesterday."_s << unlinked << QStringList{u"She"_s};
        // Spans are UTF-16 indexes of the text given, whatever the parser counts in.
        QTest::newRow("after Chinese") << u"I am 陳怡玲 and."_s << unlinked << QStringList{u"and"_s};
        QTest::newRow("after an emoji") << u"I like the 😀 sea and."_s << unlinked << QStringList{u"and"_s};
    }
    void checksOneSentence()
    {
        QFETCH(QString, sentence);
        QFETCH(GrammarCheck::Verdict, verdict);
        QFETCH(QStringList, unlinked);

        // isLinked must agree with the verdict and be true only for Linked.
        const GrammarCheck check = GrammarChecker::english().check(sentence);
        QCOMPARE(check.verdict, verdict);
        QCOMPARE(check.isLinked(), verdict == GrammarCheck::Verdict::Linked);
        QCOMPARE(wordsAt(sentence, check.unlinkedWords), unlinked);
    }

    // The result window checks on a worker thread while the program may
    // check elsewhere: one dictionary, many threads, the same answers.
    void checksOnSeveralThreadsAtOnce()
    {
        const QStringList sentences{
            u"I am going to graduate from National Central University, majoring in Foreign Languages."_s,
            u"I am good at Japanese and."_s,
            u"On the subject of visual arts, I am most proficient in Photoshop, Maya and After Effects."_s,
            u"My name is amy lin, born in 2007."_s,
        };
        // The expected verdicts come from one check per sentence on this thread, made before any
        // worker starts.
        QList<GrammarCheck::Verdict> expected;
        for (const QString &sentence : sentences)
            expected.append(GrammarChecker::english().check(sentence).verdict);

        constexpr int threadCount = 4;
        // Sized up front so the vector never reallocates while threads run. Each thread appends
        // only to its own slot, indexed by the t it captured by value, so no two threads touch the
        // same list.
        std::vector<QList<GrammarCheck::Verdict>> seen(threadCount);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&sentences, &seen, t] {
                // Each thread checks all four sentences three times in the same order, so its list
                // must equal the expected list repeated three times.
                for (int round = 0; round < 3; ++round) {
                    for (const QString &sentence : sentences)
                        seen[std::size_t(t)].append(GrammarChecker::english().check(sentence).verdict);
                }
            });
        }
        // All threads are joined before any QCOMPARE, so the comparisons run on the test's own
        // thread.
        for (std::thread &thread : threads)
            thread.join();
        for (const QList<GrammarCheck::Verdict> &verdicts : seen)
            QCOMPARE(verdicts, expected + expected + expected);
    }

    // A system without the dictionary: the checker says so and checks nothing.
    void withoutDictionaryChecksNothing()
    {
        // A checker built for a language code with no installed dictionary reports the absence
        // with a non-empty error. Its check returns NotChecked with no spans, rather than treating
        // the sentence as linked or flagging words.
        const GrammarChecker checker(u"zz"_s);
        QVERIFY(!checker.hasDictionary());
        QVERIFY(!checker.loadError().isEmpty());
        const GrammarCheck check = checker.check(u"I am good at Japanese and."_s);
        QCOMPARE(check.verdict, GrammarCheck::Verdict::NotChecked);
        QVERIFY(!check.isLinked());
        QVERIFY(check.unlinkedWords.isEmpty());
    }

    void timeLimitIsAtLeastASecond()
    {
        GrammarChecker checker;
        // The default limit is positive, a limit of 0 is raised to 1, and 10 is kept as given.
        QVERIFY(checker.timeLimitSeconds() > 0);
        checker.setTimeLimitSeconds(0);
        QCOMPARE(checker.timeLimitSeconds(), 1);
        checker.setTimeLimitSeconds(10);
        QCOMPARE(checker.timeLimitSeconds(), 10);
    }

    void splitsSentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");

        // Splitting rows: CR LF paragraph breaks and trailing spaces are dropped, and points
        // inside names and numbers do not split. A closing quote stays with its sentence, a title
        // such as Mr. does not end one, and a last sentence without a closing mark is still
        // returned.
        QTest::newRow("two") << u"I am female. I weigh 132 pounds."_s
                             << QStringList{u"I am female."_s, u"I weigh 132 pounds."_s};
        QTest::newRow("paragraphs") << u"I am female.\r\n\r\nTraveling is my hobby. "_s
                                    << QStringList{u"I am female."_s, u"Traveling is my hobby."_s};
        QTest::newRow("points in words") << u"I know VB.NET and C#. IELTS 7.5 is my score."_s
                                         << QStringList{u"I know VB.NET and C#."_s, u"IELTS 7.5 is my score."_s};
        QTest::newRow("quoted saying")
            << u"I agree with the proverb 'A friend in need is a friend indeed.' I still keep in touch."_s
            << QStringList{u"I agree with the proverb 'A friend in need is a friend indeed.'"_s,
                           u"I still keep in touch."_s};
        QTest::newRow("saying then sentence")
            << u"My favorite old saying is \"Time is money.\" As a result, I am on time."_s
            << QStringList{u"My favorite old saying is \"Time is money.\""_s, u"As a result, I am on time."_s};
        // A point followed by a comma, or by a lower-case word, does not end the sentence, while
        // the double point does end the second one.
        QTest::newRow("slips stay inside")
            << u"I am Amy Lin., born in 2007. A score of 850. and a GEPT certificate.. I excel in."_s
            << QStringList{u"I am Amy Lin., born in 2007."_s, u"A score of 850. and a GEPT certificate.."_s,
                           u"I excel in."_s};
        QTest::newRow("title") << u"I met Mr. Lin. He smiled."_s << QStringList{u"I met Mr. Lin."_s, u"He smiled."_s};
        QTest::newRow("no closing mark") << u"I am female. I weigh"_s
                                         << QStringList{u"I am female."_s, u"I weigh"_s};
        // Text made only of spaces and a line break gives no sentences at all.
        QTest::newRow("empty") << u"  \r\n "_s << QStringList();
    }
    void splitsSentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QCOMPARE(SentenceSplitter::sentences(text), sentences);
    }

    void lintsSentences_data()
    {
        using Kind = LintFinding::Kind;
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QList<Kind>>("found");

        // An empty kind list means no finding is expected; points inside names and numbers, and a
        // quoted saying, are not reported.
        QTest::newRow("sound") << u"I am good at Japanese, German and Spanish."_s << QList<Kind>();
        QTest::newRow("names with points") << u"I know VB.NET, ASP .NET and C++ at 7.5 points."_s << QList<Kind>();
        QTest::newRow("idiom") << u"I learn more and more every day."_s << QList<Kind>();
        QTest::newRow("ten pounds") << u"I weigh 110 pounds and 10.5 inches."_s << QList<Kind>();
        QTest::newRow("real minor") << u"My minor subject is Economics."_s << QList<Kind>();
        QTest::newRow("quoted") << u"My favorite old saying is \"Time is money.\""_s << QList<Kind>();

        QTest::newRow("two points") << u"I obtained a TOEIC certificate with a score of 90.."_s
                                    << QList<Kind>{Kind::DoubleStop};
        QTest::newRow("point comma") << u"I am Amy Lin., born in 2007."_s << QList<Kind>{Kind::StackedMarks};
        QTest::newRow("comma point") << u"I excel in Korean,."_s << QList<Kind>{Kind::StackedMarks};
        QTest::newRow("space comma") << u"I am Amy Lin , born in 2007."_s << QList<Kind>{Kind::SpaceBeforeMark};
        QTest::newRow("space point") << u"I excel in Korean ."_s << QList<Kind>{Kind::SpaceBeforeMark};
        QTest::newRow("point inside") << u"I have a score of 850. and a GEPT certificate."_s
                                      << QList<Kind>{Kind::StopInsideSentence};
        QTest::newRow("double space") << u"I am  female."_s << QList<Kind>{Kind::ExtraSpace};
        QTest::newRow("ideographic space") << u"I am\u3000female."_s << QList<Kind>{Kind::ExtraSpace};
        QTest::newRow("no-break space") << u"I am Amy\u00A0Lin, born in 2007."_s << QList<Kind>{Kind::ExtraSpace};
        QTest::newRow("tab") << u"I am\tfemale."_s << QList<Kind>{Kind::ExtraSpace};
        QTest::newRow("full-width comma") << u"I am most proficient in Photoshop，Maya."_s
                                          << QList<Kind>{Kind::FullWidthPunctuation};
        // Findings come in order of the text. The enumeration comma and the full-width stop give
        // two full-width findings, and the row also expects NoClosingMark, so the full-width stop
        // does not count as closing the sentence.
        QTest::newRow("full-width list") << u"I am most proficient in Maya、3ds Max。"_s
                                         << QList<Kind>{Kind::FullWidthPunctuation, Kind::FullWidthPunctuation,
                                                        Kind::NoClosingMark};
        QTest::newRow("full-width colon") << u"I specialize in the following languages：Japanese."_s
                                          << QList<Kind>{Kind::FullWidthPunctuation};
        QTest::newRow("same word") << u"I am most proficient in Blender and Blender."_s
                                   << QList<Kind>{Kind::RepeatedItem};
        // Repetition is found regardless of capitals and also across two-word names.
        QTest::newRow("same phrase") << u"I am most proficient in After Effects and after effects."_s
                                     << QList<Kind>{Kind::RepeatedItem};
        QTest::newRow("same item in a list") << u"I am good at Korean, Korean and French."_s
                                             << QList<Kind>{Kind::RepeatedItem};
        QTest::newRow("zero pounds") << u"I weigh 0 pounds."_s << QList<Kind>{Kind::ZeroMeasure};
        QTest::newRow("zero inches") << u"I am 5 feet and 0 inches tall."_s << QList<Kind>{Kind::ZeroMeasure};
        // Each way of saying there is no minor subject gives EmptyMinor, including nothing at all
        // before the point, while a real subject gives no finding.
        QTest::newRow("minor none") << u"My minor subject is none."_s << QList<Kind>{Kind::EmptyMinor};
        QTest::newRow("minor N/A") << u"My minor subject is N/A."_s << QList<Kind>{Kind::EmptyMinor};
        QTest::newRow("minor 無") << u"My minor subject is 無."_s << QList<Kind>{Kind::EmptyMinor};
        QTest::newRow("minor dash") << u"My minor subject is —."_s << QList<Kind>{Kind::EmptyMinor};
        QTest::newRow("minor empty") << u"My minor subject is."_s << QList<Kind>{Kind::EmptyMinor};
        QTest::newRow("small first letter") << u"amy lin is my name."_s << QList<Kind>{Kind::SmallFirstLetter};
        QTest::newRow("no closing mark") << u"I excel in Korean"_s << QList<Kind>{Kind::NoClosingMark};
    }
    void lintsSentences()
    {
        QFETCH(QString, sentence);
        QFETCH(QList<LintFinding::Kind>, found);
        const QList<LintFinding> findings = SentenceLint::check(sentence);
        QCOMPARE(kinds(findings), found);
        for (const LintFinding &finding : findings) {
            // Every span must lie within the sentence, and every kind must have a non-empty
            // description.
            QVERIFY(finding.span.start >= 0 && finding.span.end() <= sentence.size());
            QVERIFY(!SentenceLint::describe(finding.kind).isEmpty());
        }
    }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication, which is enough for checks that draw nothing.
QTEST_GUILESS_MAIN(TestGrammarChecker)
#include "tst_grammarchecker.moc"
