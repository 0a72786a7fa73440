// SPDX-License-Identifier: MIT
#include "hobbycomposer.h"
#include "readingcheck.h"
#include "wizardrun.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Boxes = std::array<bool, 3>;

// Each title is a two-character word split by two ideographic spaces (U+3000), four characters in
// all; titlesUseIdeographicSpaces checks that shape, and titlesMatchOnlyExactly shows that the
// same word spaced differently finds no paragraph.
const QString language = u"語　　言"_s;
const QString travel = u"旅　　遊"_s;
const QString friends = u"交　　友"_s;
const QString computer = u"電　　腦"_s;
const QString performance = u"表　　演"_s;
const QString games = u"遊　　戲"_s;
const QString collecting = u"收　　集"_s;
const QString learning = u"學　　習"_s;

// The computer paragraph is the join of its two segments and ends on a bare stop, so confirm
// expects it unchanged when it is the only or last pick.
const QString computerParagraph =
    u"I like working with computers and finding out what they can do. I am also good at searching online for the "
    u"information I need."_s;

// Takes the first three titles offered for a category as the box captions; because it uses at(),
// it only suits categories 0 to 4, where titlesPerCategory shows exactly three titles.
std::array<QString, 3> captionsOf(int category)
{
    const QStringList titles = HobbyComposer::hobbyTitlesFor(jobCategoryAt(category));
    return {titles.at(0), titles.at(1), titles.at(2)};
}

} // namespace

// Registers the three-box tick array so that QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Boxes)

class TestHobbyComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Categories share titles; travel, collecting, performance, learning, language and computer
    // each appear in two rows. Indices -1 and 5 give an empty list rather than an error.
    void titlesPerCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("0") << 0 << QStringList{language, travel, friends};
        QTest::newRow("1") << 1 << QStringList{computer, performance, games};
        QTest::newRow("2") << 2 << QStringList{collecting, learning, travel};
        QTest::newRow("3") << 3 << QStringList{language, collecting, computer};
        QTest::newRow("4") << 4 << QStringList{collecting, performance, learning};
        QTest::newRow("no category") << -1 << QStringList{};
        QTest::newRow("beyond the last") << 5 << QStringList{};
    }
    void titlesPerCategory()
    {
        QFETCH(int, category);
        QFETCH(QStringList, titles);
        QCOMPARE(HobbyComposer::hobbyTitlesFor(jobCategoryAt(category)), titles);
    }

    void titlesUseIdeographicSpaces()
    {
        const QStringList names = HobbyComposer::hobbyNames();
        // There are eight distinct titles, and the loop below checks that every title offered by
        // the five categories is one of them.
        QCOMPARE(names.size(), 8);
        for (const QString &name : names) {
            QCOMPARE(name.size(), 4);
            QCOMPARE(name.at(1), QChar(0x3000));
            QCOMPARE(name.at(2), QChar(0x3000));
        }
        // Every offered title has a paragraph.
        for (int category = 0; category <= 4; ++category) {
            for (const QString &title : HobbyComposer::hobbyTitlesFor(jobCategoryAt(category)))
                QVERIFY(names.contains(title));
        }
    }

    void computerParagraphIsExact()
    {
        QCOMPARE(HobbyComposer::hobbyParagraph(computer), computerParagraph);
        QCOMPARE(HobbyComposer::hobbySegments(computer),
                 (QStringList{u"I like working with computers and finding out what they can do. "_s,
                              u"I am also good at searching online for the information I need."_s}));
    }

    void titlesMatchOnlyExactly()
    {
        // Lookup needs the exact string. A title without the ideographic spaces, one with ASCII
        // spaces, or an empty one returns an empty QString.
        QCOMPARE(HobbyComposer::hobbyParagraph(u"電腦"_s), QString());
        QCOMPARE(HobbyComposer::hobbyParagraph(u"電  腦"_s), QString());
        QCOMPARE(HobbyComposer::hobbyParagraph(QString()), QString());
        QVERIFY(HobbyComposer::hobbySegments(u"電腦"_s).isEmpty());
    }

    // lastEnding records whether a paragraph's final segment keeps a trailing space (". ") or
    // stops on a bare "."; confirm's spacing between paragraphs depends on this difference.
    void segmentsAndEndings_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("segmentCount");
        QTest::addColumn<QString>("lastEnding");
        QTest::newRow("language") << language << 3 << u"."_s;
        QTest::newRow("travel") << travel << 3 << u"."_s;
        QTest::newRow("friends") << friends << 3 << u"."_s;
        QTest::newRow("computer") << computer << 2 << u"."_s;
        QTest::newRow("games") << games << 3 << u"."_s;
        QTest::newRow("learning") << learning << 3 << u". "_s;
        QTest::newRow("performance") << performance << 3 << u". "_s;
        QTest::newRow("collecting") << collecting << 3 << u". "_s;
    }
    void segmentsAndEndings()
    {
        QFETCH(QString, title);
        QFETCH(int, segmentCount);
        QFETCH(QString, lastEnding);

        const QStringList segments = HobbyComposer::hobbySegments(title);
        QCOMPARE(segments.size(), segmentCount);
        // Every segment except the last ends in exactly one space, so joining the segments with no
        // separator still gives single-spaced sentences.
        for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
            QVERIFY2(segments.at(i).endsWith(u' '), qPrintable(segments.at(i)));
            QVERIFY(!segments.at(i).endsWith(u"  "_s));
        }
        const QString &last = segments.constLast();
        QVERIFY(last.endsWith(lastEnding));
        // "." alone means no trailing space at all.
        QCOMPARE(last.endsWith(u' '), lastEnding.endsWith(u' '));
        QVERIFY(!last.endsWith(u"  "_s));
        // A paragraph is just the plain concatenation of its segments, with no leading space and
        // no line breaks.
        QCOMPARE(HobbyComposer::hobbyParagraph(title), segments.join(QString()));
        const QString paragraph = HobbyComposer::hobbyParagraph(title);
        QVERIFY(!paragraph.startsWith(u' '));
        QVERIFY(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'));
    }

    void particularSegments()
    {
        // Segments can break inside a sentence; the first learning segment stops after "because
        // learning ".
        QVERIFY(HobbyComposer::hobbySegments(learning).constFirst().endsWith(u"because learning "_s));
        // The saying in double quotation marks, as every quotation of the letter.
        QCOMPARE(HobbyComposer::hobbyParagraph(friends).count(u'"'), 2);
        QVERIFY(!HobbyComposer::hobbyParagraph(friends).contains(u'\''));
        // The number in the collecting paragraph is written as a word.
        QVERIFY(HobbyComposer::hobbyParagraph(collecting).contains(u"fifteen"_s));
    }

    void paragraphsAllDiffer()
    {
        QSet<QString> seen;
        for (const QString &name : HobbyComposer::hobbyNames())
            seen.insert(HobbyComposer::hobbyParagraph(name));
        // A set size of eight means no two titles share a paragraph.
        QCOMPARE(seen.size(), 8);
    }

    void confirm_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<Boxes>("ticked");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<Boxes>("expectedTicks");

        // Shorthand that builds expected texts from the real paragraphs, so the rows below test
        // only how paragraphs are joined.
        const auto p = [](const QString &title) { return HobbyComposer::hobbyParagraph(title); };
        // The boxes map in order onto captionsOf(category); for category 3, the third box is
        // computer.
        QTest::newRow("category 3, third box: computer (mended)")
            << 3 << Boxes{false, false, true} << computerParagraph << Boxes{false, false, true};
        // A paragraph ending in a bare "." gets one space before the next
        // paragraph (mended: the written example runs them together).
        QTest::newRow("category 0, first two: one space between (mended)")
            << 0 << Boxes{true, true, false} << p(language) + u" "_s + p(travel) << Boxes{true, true, false};
        QTest::newRow("category 0, all three: a space after each bare stop (mended)")
            << 0 << Boxes{true, true, true} << p(language) + u" "_s + p(travel) + u" "_s + p(friends) << Boxes{true, true, true};
        QTest::newRow("category 3, language then computer (mended)")
            << 3 << Boxes{true, false, true} << p(language) + u" "_s + computerParagraph << Boxes{true, false, true};
        QTest::newRow("category 1, computer then performance (mended)")
            << 1 << Boxes{true, true, false} << computerParagraph + u" "_s + p(performance).chopped(1) << Boxes{true, true, false};
        QTest::newRow("category 3, last paragraph keeps its bare stop")
            << 3 << Boxes{false, true, true} << p(collecting) + computerParagraph << Boxes{false, true, true};
        // A paragraph ending in ". " brings its own space; the last one's goes.
        QTest::newRow("category 4, all three: their own spaces suffice")
            << 4 << Boxes{true, true, true} << p(collecting) + p(performance) + p(learning).chopped(1)
            << Boxes{true, true, true};
        QTest::newRow("category 2, first and last")
            << 2 << Boxes{true, false, true} << p(collecting) + p(travel) << Boxes{true, false, true};
        QTest::newRow("category 1, middle only")
            << 1 << Boxes{false, true, false} << p(performance).chopped(1) << Boxes{false, true, false};
    }
    void confirm()
    {
        QFETCH(int, category);
        QFETCH(Boxes, ticked);
        QFETCH(QString, expectedText);
        QFETCH(Boxes, expectedTicks);

        // The run is seeded with earlier text and all ticks set, to show that confirm overwrites
        // both instead of merging with them.
        WizardRun run;
        run.hobby.add(u"an earlier paragraph"_s, {});
        run.hobbyTicks = {true, true, true};
        HobbyComposer::confirm(run, captionsOf(category), ticked);
        QCOMPARE(run.hobby.text(), expectedText);
        QCOMPARE(run.hobbyTicks, expectedTicks);
        // With at least one tick, compose alone must give the same text, and
        // sentenceWithoutReading must return an empty string for the confirmed text.
        if (ticked != Boxes{false, false, false}) {
            QCOMPARE(HobbyComposer::compose(captionsOf(category), ticked).text(), expectedText);
            QCOMPARE(sentenceWithoutReading(run.hobby.text(), run.hobby), QString());
        }
    }

    // Mended: the written example reads "…culture differences.Traveling is…".
    void paragraphEndingInFullStopIsFollowedByOneSpace()
    {
        // Language followed by travel: the join point shows the inserted space, and the text ends
        // on travel's bare stop.
        const QString text = HobbyComposer::compose(captionsOf(0), {true, true, false}).text();
        QVERIFY(text.contains(u"cultural differences. Traveling is"_s));
        // Neither a doubled space nor a CRLF may appear anywhere in the composed text.
        QVERIFY(!text.contains(u"  "_s));
        QVERIFY(!text.contains(u"\r\n"_s));
        QVERIFY(text.endsWith(u"more energy."_s));
    }

    void noTickKeepsTextAndClearsTicks()
    {
        // With no box ticked, confirm leaves the earlier text as it is but still resets every tick
        // to false.
        WizardRun run;
        run.hobby.add(u"Paragraph of an earlier category."_s, {});
        run.hobbyTicks = {true, false, true};
        HobbyComposer::confirm(run, captionsOf(1), {false, false, false});
        QCOMPARE(run.hobby.text(), u"Paragraph of an earlier category."_s);
        QCOMPARE(run.hobbyTicks, (Boxes{false, false, false}));
    }

    void confirmReplacesRatherThanAppends()
    {
        WizardRun run;
        // The second confirm replaces the computer paragraph completely, and the ticks follow only
        // the latest choice.
        HobbyComposer::confirm(run, captionsOf(3), {false, false, true});
        HobbyComposer::confirm(run, captionsOf(3), {true, false, false});
        QCOMPARE(run.hobby.text(), HobbyComposer::hobbyParagraph(language));
        QCOMPARE(run.hobbyTicks, (Boxes{true, false, false}));
    }
};

// Runs the tests without creating a GUI application. The moc include is needed because the
// Q_OBJECT test class is declared in this source file.
QTEST_GUILESS_MAIN(TestHobbyComposer)
#include "tst_hobbycomposer.moc"
