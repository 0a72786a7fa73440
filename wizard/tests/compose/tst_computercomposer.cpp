// SPDX-License-Identifier: MIT
#include "computercomposer.h"
#include "readingcheck.h"
#include "scriptedpicks.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ComputerComposer;

// Registers ComputerAnswers so it can serve as a QTest data column.
Q_DECLARE_METATYPE(ComputerAnswers)

namespace {

// The answers with the given skills switched on and each page's count as the
// dialog keeps it: three minus the skills on.
ComputerAnswers skills(std::initializer_list<int> document, std::initializer_list<int> programming = {},
                       std::initializer_list<int> image = {})
{
    // Example: skills({0, 2}) switches on document[0] and document[2] and sets remaining to {1, 3,
    // 3}. The indices must be distinct and within each array, or the count and the flags disagree.
    ComputerAnswers a;
    for (int i : document)
        a.document[std::size_t(i)] = true;
    for (int i : programming)
        a.programming[std::size_t(i)] = true;
    for (int i : image)
        a.image[std::size_t(i)] = true;
    a.remaining = {3 - int(document.size()), 3 - int(programming.size()), 3 - int(image.size())};
    return a;
}

// Separates the opening-and-summary line from each page's line, and one page's line from the next.
const QString crlf = u"\r\n"_s;
// Openings for picks 200, 500 and 900.
const QString allowMe = u"I would like to briefly describe my computer skills. "_s;
const QString whenItComes = u"Below is a summary of my computer skills. "_s;
const QString hereAre = u"Here is a brief overview of my computer skills. "_s;
// The fixed sentence that ends every programming line, whatever items are chosen.
const QString experiences = u"I have taken part in several software projects."_s;

// The first choice of every pick.
int lowest(int lo, int)
{
    // Passed to compose as the picker, so every range yields its lower bound. The opening pick
    // becomes 105, giving allowMe, and a single page's summary pick becomes 101, giving the "spent
    // a lot of time" wording.
    return lo;
}

} // namespace

// Covers ComputerComposer: compose with scripted or lowest picks, confirm and cancel against a
// WizardRun, the skill-point toggle, and the dialog captions.
class TestComputerComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole paragraphs, with the opening pick and (for one used page) the
    // summary pick given in that order.
    void composesParagraph_data()
    {
        QTest::addColumn<ComputerAnswers>("answers");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("expected");

        // The two worked examples. Mended: the wording ("office software",
        // not "paperwork", a page one learns; "typing English at about";
        // "projects"), one space between sentences, and no line break at the
        // end of the paragraph.
        QTest::newRow("example: paperwork 0 and 2 at 60 (mended)")
            << skills({0, 2}) << QList<int>{200, 600}
            << allowMe + u"I have put a lot of effort into learning office software."_s + crlf
                   + u"When it comes to office software, I am proficient in organizing and summarizing data and typing English at "
                     u"about 60 words per minute."_s;
        QTest::newRow("example: programming 0 and 2, first entries (mended)")
            << skills({}, {0, 2}) << QList<int>{200, 600}
            << allowMe + u"I have put a lot of effort into learning programming."_s + crlf
                   + u"In programming, I am skilled in Python and HTML. "_s + experiences;

        // Opening by the first pick, at the edges of its three ranges.
        const QString tail = u"I have spent a lot of time learning visual design."_s + crlf
            + u"For visual design, I work mainly with Blender and Maya."_s;
        // Edge picks: 349 and 350 straddle the first band boundary, and 799 and 800 the second.
        // Summary pick 101 keeps the same tail, so only the opening changes between rows.
        QTest::newRow("opening 105 (mended)") << skills({}, {}, {3}) << QList<int>{105, 101} << allowMe + tail;
        QTest::newRow("opening 349 (mended)") << skills({}, {}, {3}) << QList<int>{349, 101} << allowMe + tail;
        QTest::newRow("opening 350 (mended)") << skills({}, {}, {3}) << QList<int>{350, 101} << whenItComes + tail;
        QTest::newRow("opening 799 (mended)") << skills({}, {}, {3}) << QList<int>{799, 101} << whenItComes + tail;
        QTest::newRow("opening 800 (mended)") << skills({}, {}, {3}) << QList<int>{800, 101} << hereAre + tail;
        QTest::newRow("opening 999 (mended)") << skills({}, {}, {3}) << QList<int>{999, 101} << hereAre + tail;

        // One used page: the wording by the second pick, the page's word.
        const QString paperOnly = u"When it comes to office software, I am proficient in writing project proposals."_s;
        // Summary picks below 500 give "spent a lot of time"; 500 and above give "put a lot of
        // effort into".
        QTest::newRow("one page: summary pick 499 spends time (mended)")
            << skills({1}) << QList<int>{900, 499}
            << hereAre + u"I have spent a lot of time learning office software."_s + crlf + paperOnly;
        QTest::newRow("one page: summary pick 500 makes effort (mended)")
            << skills({1}) << QList<int>{900, 500}
            << hereAre + u"I have put a lot of effort into learning office software."_s + crlf + paperOnly;
        QTest::newRow("one page: summary pick 999 (mended)")
            << skills({1}) << QList<int>{900, 999}
            << hereAre + u"I have put a lot of effort into learning office software."_s + crlf + paperOnly;
        // With systems analysis as the only programming skill, the line becomes "My greatest
        // strength" rather than "skilled in".
        QTest::newRow("one page: programming, system analysis alone (mended)")
            << skills({}, {4}) << QList<int>{900, 101}
            << hereAre + u"I have spent a lot of time learning programming."_s + crlf
                   + u"My greatest strength is systems analysis. "_s + experiences;

        // Two and three used pages: the placeholders filled in page order, no second pick.
        QTest::newRow("two pages: paperwork and programming (mended)")
            << skills({0}, {1}) << QList<int>{500}
            << whenItComes + u"They cover both office software and programming."_s + crlf
                   + u"When it comes to office software, I am proficient in organizing and summarizing data."_s + crlf
                   + u"In programming, I am skilled in assembly language. "_s + experiences;
        QTest::newRow("two pages: paperwork and designing (mended)")
            << skills({9}, {}, {0}) << QList<int>{500}
            << whenItComes + u"They cover both office software and visual design."_s + crlf
                   + u"When it comes to office software, I am proficient in building web pages with WordPress."_s + crlf
                   + u"For visual design, I work mainly with Canva."_s;
        QTest::newRow("two pages: programming and designing (mended)")
            << skills({}, {3}, {4}) << QList<int>{500}
            << whenItComes + u"They cover both programming and visual design."_s + crlf
                   + u"In programming, I am familiar with database systems such as MySQL. "_s
                   + experiences + crlf
                   + u"For visual design, I work mainly with AutoCAD and SketchUp."_s;
        // Three pages give the "three areas" summary. Each page lists its three chosen skills in
        // index order, with the document skills naming their default programs.
        QTest::newRow("three pages (mended)")
            << skills({6, 7, 8}, {0, 1, 2}, {0, 1, 2}) << QList<int>{200}
            << allowMe + u"They cover three areas: office software, programming and visual design."_s + crlf
                   + u"When it comes to office software, I am proficient in formatting documents in Word, creating "
                     u"presentations in PowerPoint and building spreadsheets in Excel."_s + crlf
                   + u"In programming, I am skilled in Python, assembly language and HTML. "_s + experiences
                   + crlf
                   + u"For visual design and multimedia, I am proficient in Canva, Photoshop, Lightroom, "
                     u"Illustrator and Figma."_s;

        // A used page whose list comes out empty adds no line.
        ComputerAnswers a = skills({0}, {}, {0});
        // Spaces only: after trimming, the design page's sole text is empty, so it contributes no
        // line at all.
        a.imageSoftware[0] = u"  "_s;
        QTest::newRow("an emptied design text leaves its sentence out")
            << a << QList<int>{500}
            << whenItComes + u"They cover both office software and visual design."_s + crlf
                   + u"When it comes to office software, I am proficient in organizing and summarizing data."_s;
    }

    void composesParagraph()
    {
        QFETCH(ComputerAnswers, answers);
        QFETCH(QList<int>, picks);
        QFETCH(QString, expected);

        ScriptedPicks scripted;
        // The scripted answers are copied in order; the test fails if compose asks more ranges
        // than are scripted.
        scripted.answers.assign(picks.cbegin(), picks.cend());

        const ComputerOutcome outcome = compose(answers, scripted.picker());
        QVERIFY(outcome.succeeded());
        QCOMPARE(outcome.text(), expected);
        // For every row, sentenceWithoutReading must return an empty string when given the text
        // and its sentences.
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        // Exactly the picks the paragraph needs, in order: the opening, then
        // the summary's wording when a single page is used.
        QCOMPARE(scripted.asked.size(), picks.size());
        // The opening is always asked in the range 105 to 999, and the summary, when asked, in 101
        // to 999.
        QCOMPARE(scripted.asked.first(), Range(105, 999));
        if (picks.size() == 2)
            QCOMPARE(scripted.asked.at(1), Range(101, 999));
    }

    // The page sentences with the details the user typed or picked.
    void pageSentences_data()
    {
        QTest::addColumn<ComputerAnswers>("answers");
        QTest::addColumn<QString>("sentence");

        // Skill 2 is English typing and skill 4 is Chinese typing. Speeds are used as typed after
        // trimming, even when they are not numbers, as "ab" shows.
        ComputerAnswers a = skills({2, 4});
        a.englishTypingSpeed = u"85"_s;
        a.chineseTypingSpeed = u"ab "_s;
        QTest::newRow("paperwork: both typing speeds as typed, characters for Chinese (mended)")
            << a << u"When it comes to office software, I am proficient in typing English at about 85 words per minute and "
                    u"typing Chinese at about ab characters per minute."_s;
        a = skills({2, 4});
        a.englishTypingSpeed = u" 1 "_s;
        a.chineseTypingSpeed = u"1"_s;
        // A speed of 1 switches the units to the singular, "word" and "character".
        QTest::newRow("paperwork: a speed of 1 in the singular (mended)")
            << a << u"When it comes to office software, I am proficient in typing English at about 1 word per minute and "
                    u"typing Chinese at about 1 character per minute."_s;
        // This row keeps the skills of the previous row. An empty speed and one of spaces alike
        // drop the "at about" clause.
        a.englishTypingSpeed.clear();
        a.chineseTypingSpeed = u"   "_s;
        QTest::newRow("paperwork: no speed typed, the skill alone (mended)")
            << a << u"When it comes to office software, I am proficient in typing English and typing Chinese."_s;
        // Skills are listed in index order, and an untouched Chinese speed defaults to 60.
        a = skills({0, 4, 9});
        QTest::newRow("paperwork: three skills in index order (mended)")
            << a << u"When it comes to office software, I am proficient in organizing and summarizing data, typing Chinese at about "
                    u"60 characters per minute and building web pages with WordPress."_s;
        a = skills({6});
        // The counter's tag replaces the skill's phrase outright.
        a.documentTags[6] = u"typesetting"_s;
        QTest::newRow("paperwork: the counter's tag is the phrase")
            << a << u"When it comes to office software, I am proficient in typesetting."_s;
        a = skills({6, 7});
        // An empty tag drops its skill from the list. "  slides  " is trimmed before use.
        a.documentTags[6].clear();
        a.documentTags[7] = u"  slides  "_s;
        QTest::newRow("paperwork: an empty tag left out, a tag trimmed")
            << a << u"When it comes to office software, I am proficient in slides."_s;

        // The programming items, joined as a list; the database sentence
        // takes their place when there is none.
        a = skills({}, {0});
        // An untouched high-level language defaults to Python, the first entry of
        // highLevelLanguages().
        QTest::newRow("programming: one item (mended)")
            << a << u"In programming, I am skilled in Python. "_s + experiences;
        a = skills({}, {1, 2});
        // Item 1 is assembly language; item 2 takes webLanguage, here JavaScript instead of the
        // default HTML.
        a.webLanguage = u"JavaScript"_s;
        QTest::newRow("programming: two items (mended)")
            << a << u"In programming, I am skilled in assembly language and JavaScript. "_s + experiences;
        a = skills({}, {3});
        // Item 3 is the database. With no language item chosen, the database sentence takes the
        // "skilled in" place.
        a.database = u"PostgreSQL"_s;
        QTest::newRow("programming: database without items (mended)")
            << a << u"In programming, I am familiar with database systems such as PostgreSQL. "_s
                   + experiences;
        a = skills({}, {0, 3});
        a.highLevelLanguage = u"Java"_s;
        // With at least one item chosen, the database follows as a separate "also familiar"
        // sentence, using the default MySQL.
        QTest::newRow("programming: items and database (mended)")
            << a << u"In programming, I am skilled in Java. I am also familiar with database systems "
                    u"such as MySQL. "_s + experiences;
        a = skills({}, {0, 2, 4});
        a.highLevelLanguage = u"C#"_s;
        a.webLanguage = u"PHP"_s;
        // Items 0 and 2 are listed first, and systems analysis (item 4) follows as its own
        // sentence.
        QTest::newRow("programming: selected entries and systems analysis (mended)")
            << a << u"In programming, I am skilled in C# and PHP. My greatest strength is systems analysis. "_s
                   + experiences;
        a = skills({}, {3, 4});
        QTest::newRow("programming: database and systems analysis, no items (mended)")
            << a << u"In programming, I am familiar with database systems such as MySQL. "_s
                   + u"My greatest strength is systems analysis. "_s + experiences;

        // A single visual skill takes the singular wording "work mainly with". Its default text is
        // split at the comma and joined with "and".
        QTest::newRow("visual: one skill, singular (mended)")
            << skills({}, {}, {5})
            << u"For visual design, I work mainly with Premiere Pro and After Effects."_s;
        QTest::newRow("visual: two skills, plural joined (mended)")
            << skills({}, {}, {3, 4}) << u"For visual design and multimedia, I am proficient in Blender, Maya, AutoCAD and SketchUp."_s;
        QTest::newRow("visual: three skills (mended)")
            << skills({}, {}, {0, 3, 5})
            << u"For visual design and multimedia, I am proficient in Canva, Blender, Maya, Premiere Pro and "
               u"After Effects."_s;
        a = skills({}, {}, {0, 2});
        a.imageSoftware[0].clear();
        QTest::newRow("visual: an emptied text is left out (mended)")
            << a << u"For visual design and multimedia, I am proficient in Illustrator and Figma."_s;
        a = skills({}, {}, {1, 5});
        // The text is split at commas, each name is trimmed, and the empty pieces left by ",," and
        // the trailing comma are dropped.
        a.imageSoftware[1] = u" Photoshop,, Illustrator , "_s;
        QTest::newRow("visual: names split at commas, empty ones left out (mended)")
            << a << u"For visual design and multimedia, I am proficient in Photoshop, Illustrator, Premiere Pro and "
                    u"After Effects."_s;
        a = skills({}, {}, {0, 2, 4});
        a.imageSoftware[0] = u"   "_s;
        a.imageSoftware[2] = u"  GIMP  "_s;
        QTest::newRow("visual: typed texts trimmed, spaces only left out (mended)")
            << a << u"For visual design and multimedia, I am proficient in GIMP, AutoCAD and SketchUp."_s;
        a = skills({}, {}, {2});
        a.imageSoftware[2] = u"Krita"_s;
        QTest::newRow("visual: a typed text (mended)") << a
            << u"For visual design, I work mainly with Krita."_s;
    }

    // Software typed carelessly, on either page: lists written the
    // Chinese way, a name twice, closing points, spaces of every kind. And
    // what is typed beside a document skill is the program its phrase names.
    void typedSoftware_data()
    {
        QTest::addColumn<ComputerAnswers>("answers");
        QTest::addColumn<QString>("sentence");

        ComputerAnswers a = skills({}, {}, {3});
        // The ideographic comma separates names just as a comma does.
        a.imageSoftware[3] = u"Maya、3ds Max"_s;
        QTest::newRow("visual: ideographic comma")
            << a << u"For visual design, I work mainly with Maya and 3ds Max."_s;
        a.imageSoftware[3] = u"Photoshop，Illustrator；Figma;Canva"_s;
        QTest::newRow("visual: full-width comma and semicolons")
            << a << u"For visual design, I work mainly with Photoshop, Illustrator, Figma and Canva."_s;
        // A name given twice appears only once.
        a.imageSoftware[3] = u"Blender and Blender"_s;
        QTest::newRow("visual: one name twice") << a << u"For visual design, I work mainly with Blender."_s;
        // A trailing period is removed, so the sentence's own point is not doubled.
        a.imageSoftware[3] = u"Blender and Maya."_s;
        QTest::newRow("visual: closing point") << a << u"For visual design, I work mainly with Blender and Maya."_s;
        // Full-width spaces, no-break spaces and tabs are all trimmed.
        a.imageSoftware[3] = u"\u3000Blender\u00a0\t"_s;
        QTest::newRow("visual: full-width and no-break spaces") << a << u"For visual design, I work mainly with Blender."_s;
        // After trimming the box is empty, so the page adds no line, and section() finds nothing
        // past the first line.
        a.imageSoftware[3] = u"\u3000"_s;
        QTest::newRow("visual: a full-width space only, the line left out") << a << QString();
        a = skills({}, {}, {3, 4});
        a.imageSoftware[3] = u"Blender, SketchUp"_s;
        // Duplicates are matched across boxes and without regard to case. The first spelling seen,
        // "SketchUp", is the one kept.
        a.imageSoftware[4] = u"AutoCAD, sketchup"_s;
        QTest::newRow("visual: a name twice across boxes, any case")
            << a << u"For visual design and multimedia, I am proficient in Blender, SketchUp and AutoCAD."_s;

        a = skills({6});
        // Skill 6's phrase names its program at the end, and the typed text replaces that program.
        a.documentSoftware[6] = u"Google Docs"_s;
        QTest::newRow("document: the typed program takes the phrase's place")
            << a << u"When it comes to office software, I am proficient in formatting documents in Google Docs."_s;
        // Several typed programs are joined with "or", each kept once in the order first seen.
        a.documentSoftware[6] = u"Word、Google Docs and Word"_s;
        QTest::newRow("document: several programs, each once")
            << a << u"When it comes to office software, I am proficient in formatting documents in Word or Google "
                    u"Docs."_s;
        // A box holding only spaces leaves the phrase without any program.
        a.documentSoftware[6] = u" \u3000"_s;
        QTest::newRow("document: an emptied box leaves the program out")
            << a << u"When it comes to office software, I am proficient in formatting documents."_s;
        a = skills({7, 8, 9});
        a.documentSoftware[7] = u"Keynote."_s;
        a.documentSoftware[8] = u"Google Sheets, Excel"_s;
        a.documentSoftware[9] = QString();
        // Every document box is read: the point after Keynote is dropped, two programs are joined
        // with "or", and an empty box drops skill 9's program.
        QTest::newRow("document: every box read")
            << a << u"When it comes to office software, I am proficient in creating presentations in Keynote, building "
                    u"spreadsheets in Google Sheets or Excel and building web pages."_s;
        // An untouched box keeps the default program, PowerPoint.
        a = skills({7});
        QTest::newRow("document: the box as the dialog opens")
            << a << u"When it comes to office software, I am proficient in creating presentations in PowerPoint."_s;
    }

    void typedSoftware()
    {
        QFETCH(ComputerAnswers, answers);
        QFETCH(QString, sentence);

        // With lowest, a single page gets the opening and "spent" summary on the first line and
        // its own sentence on the second.
        const ComputerOutcome outcome = compose(answers, lowest);
        const QString text = outcome.text();
        QCOMPARE(sentenceWithoutReading(text, outcome.sentences), QString());
        // section(crlf, 1) returns everything after the first line; with one page used, that is
        // the page sentence.
        QCOMPARE(text.section(crlf, 1), sentence);
        // None of these texts may contain a doubled period, a space before a comma or a double
        // space.
        QVERIFY2(!text.contains(u".."_s) && !text.contains(u" ,"_s) && !text.contains(u"  "_s), qPrintable(text));
    }

    // Chinese typed where the English takes the user's words stays as
    // typed; the reading says it must be English.
    void readingsNoteChinese_data()
    {
        QTest::addColumn<ComputerAnswers>("answers");
        QTest::addColumn<QString>("reading");

        // The reading keeps the typed program names, with spaces around them.
        ComputerAnswers a = skills({6});
        a.documentSoftware[6] = u"Google Docs、Word"_s;
        QTest::newRow("document: typed programs in the reading")
            << a << u"在文書軟體方面，我精通用 Google Docs 或 Word 編排文件。"_s;
        a.documentSoftware[6] = u"Google文件"_s;
        // When the typed text is in Chinese, the reading keeps it as typed and adds the note
        // shown.
        QTest::newRow("document: Chinese noted")
            << a << u"在文書軟體方面，我精通用 Google文件編排文件。（這裡是中文，英文自傳中請改用英文）"_s;
        a.documentSoftware[6].clear();
        QTest::newRow("document: no program") << a << u"在文書軟體方面，我精通編排文件。"_s;
        a = skills({}, {}, {3});
        a.imageSoftware[3] = u"小畫家"_s;
        QTest::newRow("visual: Chinese noted")
            << a << u"在視覺設計方面，我主要使用小畫家。（這裡是中文，英文自傳中請改用英文）"_s;
    }

    void readingsNoteChinese()
    {
        QFETCH(ComputerAnswers, answers);
        QFETCH(QString, reading);
        const ComputerOutcome outcome = compose(answers, lowest);
        // The page sentence is the last sentence of the outcome, so its gloss is the reading under
        // test.
        QCOMPARE(outcome.sentences.sentences().constLast().gloss, reading);
    }

    void pageSentences()
    {
        QFETCH(ComputerAnswers, answers);
        QFETCH(QString, sentence);

        const ComputerOutcome outcome = compose(answers, lowest);
        const QString text = outcome.text();
        QCOMPARE(sentenceWithoutReading(text, outcome.sentences), QString());
        // One page is used: the opening and the summary make the first line.
        const qsizetype lineEnd = text.indexOf(crlf);
        QVERIFY(lineEnd > 0);
        QString rest = text.mid(lineEnd + 2);
        // A trailing CRLF is tolerated here, although endsOnItsLastSentence requires the text to
        // end without one.
        if (rest.endsWith(crlf))
            rest.chop(2);
        QCOMPARE(rest, sentence);
    }

    // Software, languages and speeds as typed or picked; the fixed claim of
    // project experience says that it is one.
    void readingsKeepTypedWords()
    {
        // With three pages in use no summary pick is asked. The seven readings come in order:
        // opening, summary, document, programming items, database, project experience, visual.
        ComputerAnswers a = skills({2}, {0, 3}, {1});
        a.englishTypingSpeed = u"85"_s;
        a.highLevelLanguage = u"C#"_s;
        a.database = u"MySQL"_s;
        a.imageSoftware[1] = u"GIMP, Inkscape"_s;
        const ComputerOutcome outcome = compose(a, lowest);
        QCOMPARE(sentenceWithoutReading(outcome.text(), outcome.sentences), QString());
        QStringList readings;
        for (const ComposedSentence &sentence : outcome.sentences.sentences())
            readings.append(sentence.gloss);
        QCOMPARE(readings, (QStringList{
                               u"我想簡單介紹我的電腦技能。"_s,
                               u"這些技能涵蓋三個方面：文書軟體、程式設計和視覺設計。"_s,
                               u"在文書軟體方面，我精通英文打字（每分鐘約 85 字）。"_s,
                               u"在程式設計方面，我擅長 C#。"_s,
                               u"我也熟悉 MySQL 等資料庫系統。"_s,
                               u"我參與過好幾個軟體專案。（這句是固定寫入的，請確認屬實）"_s,
                               u"在視覺設計方面，我主要使用 GIMP 和 Inkscape。"_s,
                           }));
    }

    // Whichever page comes last, the paragraph ends on its point: no space,
    // no line break.
    void endsOnItsLastSentence()
    {
        // The document page alone, the programming page alone, and both pages together: each
        // paragraph ends on the last page's point.
        QVERIFY(compose(skills({1}), lowest).text().endsWith(u"proposals."_s));
        QVERIFY(compose(skills({}, {1}), lowest).text().endsWith(u"projects."_s));
        QVERIFY(compose(skills({1}, {1}), lowest).text().endsWith(u"projects."_s));
        ComputerAnswers a = skills({}, {}, {0});
        a.imageSoftware[0] = u"GIMP   "_s;
        QVERIFY(compose(a, lowest).text().endsWith(u"with GIMP."_s));
        // A design page whose only text was emptied: the summary ends the paragraph.
        a.imageSoftware[0].clear();
        // Once the design page's only text is emptied, it adds no line, and the summary ends the
        // paragraph with no trailing CRLF.
        QCOMPARE(compose(a, lowest).text(), u"I would like to briefly describe my computer skills. I have spent a lot "
                                            u"of time learning visual design."_s);
    }

    void defaultTextsAndChoices()
    {
        // What an employer reads today, spelt as the makers write it.
        QCOMPARE(defaultImageSoftware()[1], u"Photoshop, Lightroom"_s);
        QCOMPARE(defaultImageSoftware()[5], u"Premiere Pro, After Effects"_s);
        QCOMPARE(highLevelLanguages().first(), u"Python"_s);
        QCOMPARE(webLanguages(), (QStringList{u"HTML"_s, u"CSS"_s, u"JavaScript"_s, u"TypeScript"_s, u"PHP"_s,
                                              u"ASP.NET"_s}));
        QVERIFY(databases().contains(u"Microsoft SQL Server"_s));
        // Each retired name is checked as a substring of every offered language, database, image
        // text and document phrase.
        static const QStringList retired{u"PhotoImpact"_s, u"FreeHand"_s, u"Director"_s, u"FrontPage"_s,
                                         u"FoxPro"_s, u"VBScript"_s, u"Delphi"_s};
        QStringList offered = highLevelLanguages() + webLanguages() + databases();
        for (const QString &text : defaultImageSoftware())
            offered.append(text);
        for (const QString &phrase : documentPhrases())
            offered.append(phrase);
        for (const QString &name : retired) {
            for (const QString &text : offered)
                QVERIFY2(!text.contains(name), qPrintable(text));
        }
        // The default image texts must already be trimmed, so composing them changes nothing.
        for (const QString &text : defaultImageSoftware())
            QCOMPARE(text, Typesetting::trimmed(text));
    }

    // confirm with no skill switched on fails with a message. Setting a tag alone does not count
    // as a skill.
    void nothingChosen()
    {
        ScriptedPicks scripted;
        WizardRun run;
        run.picker = scripted.picker();
        run.computer.add(u"earlier paragraph"_s, {});
        const ComputerAnswers earlier = skills({1});
        run.computerAnswers = earlier;

        ComputerAnswers a;
        a.documentTags[0] = u"ignored"_s;
        const ComputerOutcome outcome = confirm(run, a);
        QVERIFY(!outcome.succeeded());
        QCOMPARE(outcome.message, u"您沒有選擇任何電腦技能"_s);
        // On failure no pick is asked, and both the earlier paragraph and the earlier answers stay
        // as they were.
        QVERIFY(scripted.asked.isEmpty());
        QCOMPARE(run.computer.text(), u"earlier paragraph"_s);
        QCOMPARE(run.computerAnswers, earlier);
    }

    void confirmStoresAndCancelEmpties()
    {
        WizardRun run;
        // This picker always returns the upper bound, so the opening pick is 999, which gives
        // hereAre.
        run.picker = [](int, int hi) { return hi; };
        run.language.add(u"language"_s, {});
        const ComputerOutcome outcome = confirm(run, skills({0}));
        QVERIFY(outcome.succeeded());
        QCOMPARE(run.computer.text(), outcome.text());
        QVERIFY(run.computer.text().startsWith(hereAre));
        // A successful confirm stores both the paragraph and the answers it was built from.
        QCOMPARE(run.computerAnswers, skills({0}));

        // cancel empties only the computer paragraph and its answers; the language paragraph is
        // left as it was.
        cancel(run);
        QVERIFY(run.computer.isEmpty());
        QCOMPARE(run.computerAnswers, ComputerAnswers());
        QCOMPARE(run.language.text(), u"language"_s);
    }

    void toggles_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("onAfter");
        QTest::addColumn<int>("remainingAfter");
        QTest::addColumn<bool>("refused");

        // Switching a skill on spends a point, and switching it off returns one. Switching on with
        // no point left is refused, and nothing changes.
        QTest::newRow("off, three left: on") << false << 3 << true << 2 << false;
        QTest::newRow("off, last point: on") << false << 1 << true << 0 << false;
        QTest::newRow("off, none left: refused") << false << 0 << false << 0 << true;
        QTest::newRow("on: off, point back") << true << 0 << false << 1 << false;
        QTest::newRow("on, two left: off") << true << 2 << false << 3 << false;
    }

    void toggles()
    {
        QFETCH(bool, on);
        QFETCH(int, remaining);
        QFETCH(bool, onAfter);
        QFETCH(int, remainingAfter);
        QFETCH(bool, refused);

        const Toggle t = toggle(on, remaining);
        QCOMPARE(t.on, onAfter);
        QCOMPARE(t.remaining, remainingAfter);
        QCOMPARE(t.refused, refused);
    }

    // A fourth skill is refused; switching one off frees its point again.
    void toggleSequence()
    {
        std::array<bool, 4> on{};
        // Three toggles on use up the page's points, and the fourth is refused, which ties
        // PointsPerPage to three.
        int remaining = PointsPerPage;
        for (int i = 0; i < 4; ++i) {
            const Toggle t = toggle(on[std::size_t(i)], remaining);
            on[std::size_t(i)] = t.on;
            remaining = t.remaining;
            QCOMPARE(t.refused, i == 3);
        }
        QCOMPARE(remaining, 0);
        // Switching skill 1 off returns its point, and skill 3 can then take it, bringing
        // remaining back to 0.
        Toggle t = toggle(on[1], remaining);
        QVERIFY(!t.on && !t.refused);
        t = toggle(on[3], t.remaining);
        QVERIFY(t.on && !t.refused);
        QCOMPARE(t.remaining, 0);
    }

    void captions()
    {
        // The panel caption shows the remaining count, and the counter caption shows 1 or 0 for on
        // or off.
        QCOMPARE(panelCaption(3), u"剩餘的技能點數：3"_s);
        QCOMPARE(panelCaption(0), u"剩餘的技能點數：0"_s);
        QCOMPARE(counterCaption(true), u"1"_s);
        QCOMPARE(counterCaption(false), u"0"_s);

        QCOMPARE(exhaustedMessage(Paperwork), u"技能點數已用盡"_s);
        QCOMPARE(exhaustedMessage(Programming), u"技能點數已用盡"_s);
        // The Visual page's exhausted message is worded differently from the one shared by
        // Paperwork and Programming.
        QCOMPARE(exhaustedMessage(Visual), u"技能點數已用完"_s);
    }
};

QTEST_GUILESS_MAIN(TestComputerComposer)
#include "tst_computercomposer.moc"
