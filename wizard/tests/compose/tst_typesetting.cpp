// SPDX-License-Identifier: MIT
#include "typesetting.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTypesetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is one line before typesetting and the line expected after it.
    void line_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two spaces where fragments meet") << u"I am Amy Lin,  born in 1985."_s
                                                         << u"I am Amy Lin, born in 1985."_s;
        QTest::newRow("a run of any length") << u"C# and     I am"_s << u"C# and I am"_s;
        // Spaces before a closing mark are removed, whatever their number.
        QTest::newRow("space before a point") << u"Premiere ."_s << u"Premiere."_s;
        QTest::newRow("spaces before each closing mark") << u"a , b ; c : d ! e ? f  ."_s
                                                         << u"a, b; c: d! e? f."_s;
        QTest::newRow("spaces at both ends") << u"   Here are some skills.  "_s << u"Here are some skills."_s;
        QTest::newRow("a mark first on the line") << u"  . I took IELTS"_s << u". I took IELTS"_s;
        QTest::newRow("an emptied entry before the point") << u"named   CCNA  ."_s << u"named CCNA."_s;
        // A point directly followed by a letter begins a word, so the space before it stays.
        QTest::newRow("a point that begins a word keeps its space") << u"Visual Studio .NET and C#"_s
                                                                    << u"Visual Studio .NET and C#"_s;
        // Only the space before a mark is removed; no space is added after it.
        QTest::newRow("other marks close up whatever follows") << u"Java ,C# ;Perl !Go"_s
                                                               << u"Java,C#;Perl!Go"_s;
        // A point followed by a quotation mark still closes up to the word before it.
        QTest::newRow("a mark before a quotation mark") << u"saying is \"Time is money .\" As"_s
                                                        << u"saying is \"Time is money.\" As"_s;
        // A line of spaces only typesets to an empty string, the same as an empty line.
        QTest::newRow("spaces only") << u"     "_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // Only plain spaces are collapsed or removed; a tab and the ideographic space U+3000
        // remain as typed.
        QTest::newRow("other white space is what was typed") << u"Amy\tLin\u3000 ."_s << u"Amy\tLin\u3000."_s;
        // Points inside numbers and the apostrophe and quote mark in measurements are left alone.
        QTest::newRow("words stay as they are") << u"I weigh 138.6 pounds, 5'3\"."_s
                                                << u"I weigh 138.6 pounds, 5'3\"."_s;
    }
    void line()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Every row of line_data goes through Typesetting::line and must match exactly.
        QCOMPARE(Typesetting::line(text), expected);
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Each line is typeset on its own and the lines are joined again with CR LF.
        QTest::newRow("lines typeset one by one") << u" A  . \r\n B ,C \r\nD"_s << u"A.\r\nB,C\r\nD"_s;
        QTest::newRow("one empty line between paragraphs stays") << u"Basic.\r\n\r\nHobby."_s
                                                                 << u"Basic.\r\n\r\nHobby."_s;
        // Any run of empty lines collapses to a single empty line.
        QTest::newRow("a skipped paragraph leaves one empty line")
            << u"Basic.\r\n\r\n\r\n\r\nComputer.\r\n\r\n\r\n\r\n\r\n\r\nClosing."_s
            << u"Basic.\r\n\r\nComputer.\r\n\r\nClosing."_s;
        QTest::newRow("a line of spaces is an empty line") << u"Basic.\r\n  \r\n   \r\nHobby."_s
                                                           << u"Basic.\r\n\r\nHobby."_s;
        // Empty lines at the start and the trailing break are dropped.
        QTest::newRow("no line break at either end") << u"\r\n\r\nComputer.\r\nDesign.\r\n"_s
                                                     << u"Computer.\r\nDesign."_s;
        // A lone LF or CR counts as a line break and is written as CR LF; "C\r\n\nD" is C, an
        // empty line, then D.
        QTest::newRow("lone line feed and carriage return become CR LF") << u"A\nB\rC\r\n\nD"_s
                                                                         << u"A\r\nB\r\nC\r\n\r\nD"_s;
        // Text holding nothing but breaks and spaces becomes an empty string.
        QTest::newRow("nothing but breaks and spaces") << u"\r\n  \r\n\r\n"_s << QString();
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Typesetting::text(text), expected);
    }

    // Items are trimmed, empty ones dropped, and the rest joined with ", " and a final " and "
    // with no comma before it.
    void list_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("expected");

        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one") << QStringList{u"Maya"_s} << u"Maya"_s;
        QTest::newRow("two") << QStringList{u"Maya"_s, u"AutoCAD"_s} << u"Maya and AutoCAD"_s;
        QTest::newRow("three") << QStringList{u"C#"_s, u"Assembler"_s, u"PHP"_s} << u"C#, Assembler and PHP"_s;
        QTest::newRow("items trimmed") << QStringList{u"  Maya "_s, u" AutoCAD"_s} << u"Maya and AutoCAD"_s;
        QTest::newRow("empty items left out") << QStringList{QString(), u"Maya"_s, u"   "_s, u"GIMP"_s}
                                              << u"Maya and GIMP"_s;
        QTest::newRow("only empty items") << QStringList{QString(), u"  "_s} << QString();
        // Items containing commas are not split; each is treated as one item.
        QTest::newRow("items that are lists themselves") << QStringList{u"Painter, FreeHand"_s, u"Maya"_s}
                                                         << u"Painter, FreeHand and Maya"_s;
    }
    void list()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, expected);
        QCOMPARE(Typesetting::list(items), expected);
    }
};

QTEST_GUILESS_MAIN(TestTypesetting)
#include "tst_typesetting.moc"
