// SPDX-License-Identifier: MIT
#include "answernormaliser.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The answers people actually type: an editor's review collected them from
// sentences that came out broken, and each row is one of them or its cousin.
class TestAnswerNormaliser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives what was typed and what value must return. White space of every kind (ASCII,
    // ideographic, no-break, tab, line break) is trimmed at the ends and a run inside becomes one
    // space. Final punctuation of either width goes, and full-width letters and digits become
    // ASCII.
    void value_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << u"Amy Lin"_s << u"Amy Lin"_s;
        QTest::newRow("ASCII spaces around") << u"  Amy Lin "_s << u"Amy Lin"_s;
        QTest::newRow("ideographic space from the input method") << u"\u3000Korean\u3000"_s << u"Korean"_s;
        QTest::newRow("no-break space from a paste") << u"\u00A0Amy\u00A0Lin\u00A0"_s << u"Amy Lin"_s;
        QTest::newRow("tabs and a line break") << u"\tJLPT\nN2\t"_s << u"JLPT N2"_s;
        // The expected value is a null QString; QString compares null and empty as equal, so an
        // empty result passes too.
        QTest::newRow("spaces only is empty") << u" \u3000\u00A0\t "_s << QString();
        QTest::newRow("ideographic space only is empty") << u"\u3000"_s << QString();
        QTest::newRow("a run inside becomes one space") << u"Amy   Lin"_s << u"Amy Lin"_s;
        // Only marks at the very end are stripped: the rows below keep a point inside a word, in a
        // decimal, or at the start.
        QTest::newRow("final point of a name") << u"Amy Lin."_s << u"Amy Lin"_s;
        QTest::newRow("final point of a score") << u"850."_s << u"850"_s;
        QTest::newRow("final points, several") << u"Korean.."_s << u"Korean"_s;
        QTest::newRow("ideographic full stop") << u"JLPT N2。"_s << u"JLPT N2"_s;
        QTest::newRow("final comma, full width") << u"Photoshop，"_s << u"Photoshop"_s;
        QTest::newRow("final semicolon and space") << u"Maya ; "_s << u"Maya"_s;
        // Spaces and marks mixed at the end go together, so the stripping has to repeat until
        // neither is left: ". ," after a word leaves the word alone.
        QTest::newRow("marks and spaces mixed at the end") << u"Excel . ,"_s << u"Excel"_s;
        QTest::newRow("a point inside stays") << u"Node.js"_s << u"Node.js"_s;
        QTest::newRow("a decimal score stays") << u"7.5"_s << u"7.5"_s;
        QTest::newRow("a leading point stays") << u".NET"_s << u".NET"_s;
        QTest::newRow("full-width letters and digits") << u"ＪＬＰＴ Ｎ２"_s << u"JLPT N2"_s;
        // A zero-width space next to an ordinary one still leaves a single space.
        QTest::newRow("zero-width space from a paste") << u"Amy\u200B Lin"_s << u"Amy Lin"_s;
        // When nothing but marks and spaces is typed, the value is empty.
        QTest::newRow("only punctuation") << u" . 。"_s << QString();
    }
    void value()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(AnswerNormaliser::value(typed), expected);
    }

    // Each row gives the typed text, the names to leave out, and the items list must return, in
    // typed order.
    void list_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("exclude");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one item") << u"Korean"_s << QStringList() << QStringList{u"Korean"_s};
        // Commas (ASCII, full width, enumeration), semicolons of both widths and the word "and" in
        // any case split items, and each item is then cleaned as value() cleans a whole answer.
        QTest::newRow("comma") << u"Korean, French"_s << QStringList() << QStringList{u"Korean"_s, u"French"_s};
        QTest::newRow("enumeration comma") << u"Maya、3ds Max"_s << QStringList()
                                           << QStringList{u"Maya"_s, u"3ds Max"_s};
        QTest::newRow("full-width comma") << u"Photoshop，Illustrator"_s << QStringList()
                                          << QStringList{u"Photoshop"_s, u"Illustrator"_s};
        QTest::newRow("semicolons") << u"Figma;Canva；Blender"_s << QStringList()
                                    << QStringList{u"Figma"_s, u"Canva"_s, u"Blender"_s};
        QTest::newRow("the word and") << u"Korean and French"_s << QStringList()
                                      << QStringList{u"Korean"_s, u"French"_s};
        QTest::newRow("and in capitals, and a comma") << u"Korean, French AND Thai"_s << QStringList()
                                                      << QStringList{u"Korean"_s, u"French"_s, u"Thai"_s};
        // Only "and" as a whole word splits: the letters inside "Standard" and "Rwandan" do not.
        QTest::newRow("and inside a word stays") << u"Standard Chinese, Rwandan"_s << QStringList()
                                                 << QStringList{u"Standard Chinese"_s, u"Rwandan"_s};
        // A later item that differs only in case is a duplicate; the first spelling is kept.
        QTest::newRow("duplicate, any case") << u"Blender and blender"_s << QStringList()
                                             << QStringList{u"Blender"_s};
        QTest::newRow("a rated language drops out") << u"Japanese"_s << QStringList{u"Japanese"_s}
                                                    << QStringList();
        // Excluded names match without regard to case, and an excluded name that was not typed
        // changes nothing.
        QTest::newRow("a rated language drops out, any case") << u"japanese, Korean"_s
                                                              << QStringList{u"Japanese"_s, u"German"_s}
                                                              << QStringList{u"Korean"_s};
        QTest::newRow("spaces only") << u"   "_s << QStringList() << QStringList();
        QTest::newRow("ideographic space only") << u"\u3000"_s << QStringList() << QStringList();
        // Separators in a row give empty items, which are dropped, and each item loses its own
        // final marks, so "Korean.,, ,French。" gives two items.
        QTest::newRow("empty items and final marks") << u"Korean.,, ,French。"_s << QStringList()
                                                     << QStringList{u"Korean"_s, u"French"_s};
        // Chinese items keep the user's own words; nothing is translated.
        QTest::newRow("Chinese items stay the user's words") << u"韓文、法文"_s << QStringList()
                                                             << QStringList{u"韓文"_s, u"法文"_s};
        // A trailing "and" leaves no empty item behind.
        QTest::newRow("a dangling and") << u"Korean and"_s << QStringList() << QStringList{u"Korean"_s};
        // Words for "none" ("無", "N/A") give an empty list, and a lone dash is dropped as an item.
        QTest::newRow("none in Chinese") << u"無"_s << QStringList() << QStringList();
        QTest::newRow("N/A, among spaces") << u" N/A。"_s << QStringList() << QStringList();
        QTest::newRow("a dash beside an item") << u"Korean, -"_s << QStringList() << QStringList{u"Korean"_s};
        // A word that merely begins with "none" is an item like any other.
        QTest::newRow("none inside a name stays") << u"Nonet"_s << QStringList() << QStringList{u"Nonet"_s};
    }
    void list()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, exclude);
        QFETCH(QStringList, expected);
        QCOMPARE(AnswerNormaliser::list(typed, exclude), expected);
    }

    // isNoMinor is true for any way of saying there is no minor: "無", "none" or "N/A" in any case
    // or width, a hyphen or dash, empty text, and a two-part list entry whose parts are each empty
    // or a word for none.
    void isNoMinor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("expected");

        QTest::newRow("the list's own entry") << u"無,none"_s << true;
        QTest::newRow("none") << u"none"_s << true;
        QTest::newRow("None") << u"None"_s << true;
        QTest::newRow("N/A") << u"N/A"_s << true;
        QTest::newRow("n/a.") << u"n/a."_s << true;
        QTest::newRow("無 and a full-width space") << u"無\u3000"_s << true;
        QTest::newRow("無, none with a space") << u"無, none"_s << true;
        QTest::newRow("full-width NONE") << u"ＮＯＮＥ"_s << true;
        QTest::newRow("a hyphen") << u"-"_s << true;
        QTest::newRow("an em dash") << u"—"_s << true;
        QTest::newRow("a full-width hyphen") << u"－"_s << true;
        // "none," reads as a two-part entry with "none" first and an empty second part, so it
        // still means no minor.
        QTest::newRow("none before the comma") << u"none,"_s << true;
        QTest::newRow("Chinese part empty, English none") << u",N/A"_s << true;
        // An empty answer counts as no minor.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("a list entry") << u"哲學系,Department of Philosophy"_s << false;
        QTest::newRow("a typed subject") << u"Philosophy"_s << false;
        // A subject starting with the letters of "none" or "NA" is still a subject: only the whole
        // word counts.
        QTest::newRow("a word that starts like none") << u"Nonlinear Dynamics"_s << false;
        QTest::newRow("a subject named NA-something") << u"Native American Studies"_s << false;
    }
    void isNoMinor()
    {
        QFETCH(QString, typed);
        QFETCH(bool, expected);
        QCOMPARE(AnswerNormaliser::isNoMinor(typed), expected);
    }

    // Each row gives the typed entry and the Chinese and English parts namedEntry must split it
    // into; a missing part is a null QString.
    void namedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");

        QTest::newRow("a list entry") << u"國立中央大學,National Central University"_s << u"國立中央大學"_s
                                      << u"National Central University"_s;
        // Text that does not start with Chinese is all English, commas and all, so a comma inside
        // an English name does not split it.
        QTest::newRow("an English name with a comma is one name")
            << u"University of California, Berkeley"_s << QString() << u"University of California, Berkeley"_s;
        // Only the first comma splits; later commas belong to the English part.
        QTest::newRow("a department with a comma in its English")
            << u"經濟系,Economics, Law"_s << u"經濟系"_s << u"Economics, Law"_s;
        // A Chinese part followed by a bare comma leaves the English part empty.
        QTest::newRow("English part left empty") << u"資工系,"_s << u"資工系"_s << QString();
        QTest::newRow("Chinese only") << u"輔仁大學"_s << u"輔仁大學"_s << QString();
        // Final marks go from the English part, as in value().
        QTest::newRow("English only, with a final point") << u"National Taiwan University."_s << QString()
                                                          << u"National Taiwan University"_s;
        QTest::newRow("full-width comma") << u"台大，National Taiwan University"_s << u"台大"_s
                                          << u"National Taiwan University"_s;
        // After a Chinese start, a space separates the parts as a comma would.
        QTest::newRow("a space instead of a comma") << u"國立臺灣大學 National Taiwan University"_s
                                                    << u"國立臺灣大學"_s << u"National Taiwan University"_s;
        // Ideographic spaces at the ends and spaces around the comma are trimmed from both parts.
        QTest::newRow("spaces everywhere") << u"\u3000國立中央大學 , National Central University\u3000"_s
                                           << u"國立中央大學"_s << u"National Central University"_s;
        // Chinese that comes after English starts nothing new: the whole text stays the English
        // part.
        QTest::newRow("Chinese after the English stays in the English")
            << u"NTU 台大"_s << QString() << u"NTU 台大"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void namedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        const AnswerNormaliser::NamedEntry entry = AnswerNormaliser::namedEntry(typed);
        QCOMPARE(entry.chinese, chinese);
        QCOMPARE(entry.english, english);
    }

    // In both modes each word, and each part of a hyphenated word, gets a capital first letter,
    // while a word that already holds a capital is kept as typed. In Title mode small words such
    // as "of" and "and" stay lower case unless they come first.
    void capitalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capitals");
        QTest::addColumn<QString>("expected");

        const int name = int(AnswerNormaliser::Capitals::Name);
        const int title = int(AnswerNormaliser::Capitals::Title);
        QTest::newRow("a name in lower case") << u"amy lin"_s << name << u"Amy Lin"_s;
        QTest::newRow("a hyphenated given name") << u"chen yi-ling"_s << name << u"Chen Yi-Ling"_s;
        // A surname with a capital inside keeps it, while the lower-case given name before it gets
        // its capital.
        QTest::newRow("capitals of its own stay") << u"ronald McDonald"_s << name << u"Ronald McDonald"_s;
        QTest::newRow("all capitals stay") << u"JLPT"_s << name << u"JLPT"_s;
        QTest::newRow("a brand with a small first letter and capitals") << u"iPhone"_s << name << u"iPhone"_s;
        QTest::newRow("a language") << u"korean"_s << name << u"Korean"_s;
        // Capitals come from Unicode case mapping, so accented first letters get theirs too.
        QTest::newRow("accented letters") << u"émile zola"_s << name << u"Émile Zola"_s;
        QTest::newRow("a school title") << u"national taiwan university of science and technology"_s << title
                                        << u"National Taiwan University of Science and Technology"_s;
        QTest::newRow("a small word first") << u"the university of tokyo"_s << title
                                            << u"The University of Tokyo"_s;
        // Chinese has no case and passes through unchanged.
        QTest::newRow("Chinese stays") << u"陳怡玲"_s << name << u"陳怡玲"_s;
        QTest::newRow("empty") << QString() << name << QString();
    }
    void capitalised()
    {
        QFETCH(QString, text);
        QFETCH(int, capitals);
        QFETCH(QString, expected);
        QCOMPARE(AnswerNormaliser::capitalised(text, AnswerNormaliser::Capitals(capitals)), expected);
    }

    // Each row gives a name and whether isEnglishName accepts it. Latin letters, accented ones
    // too, pass with spaces, hyphens, points and either apostrophe; digits, symbols, emoji, an at
    // sign or empty text make it fail.
    void isEnglishName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");

        QTest::newRow("Latin") << u"Chen Yi-Ling"_s << true;
        QTest::newRow("apostrophe and point") << u"Mary O'Neil Jr."_s << true;
        QTest::newRow("typographic apostrophe") << u"D’Angelo"_s << true;
        QTest::newRow("accents") << u"Zoë Núñez"_s << true;
        // Chinese beside Latin letters is allowed, but Chinese alone is refused, as the next row
        // shows.
        QTest::newRow("Chinese beside the English") << u"Amy 林"_s << true;
        QTest::newRow("Chinese only") << u"陳怡玲"_s << false;
        QTest::newRow("emoji") << u"Amy 😀"_s << false;
        QTest::newRow("a symbol") << u"Amy ★ Lin"_s << false;
        QTest::newRow("digits") << u"Amy2"_s << false;
        QTest::newRow("an at sign") << u"amy@example"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void isEnglishName()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(AnswerNormaliser::isEnglishName(name), expected);
    }

    // Each row gives the typed score, the range it must fall in, whether score() finds a number,
    // and that number. A score is one number after the usual cleaning (full-width digits, final
    // points), within the range inclusive at both ends.
    void score_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");

        QTest::newRow("TOEIC") << u"850"_s << 10.0 << 990.0 << true << 850.0;
        QTest::newRow("TOEIC with a final point") << u"850."_s << 10.0 << 990.0 << true << 850.0;
        QTest::newRow("TOEIC full-width digits") << u"８５０"_s << 10.0 << 990.0 << true << 850.0;
        QTest::newRow("TOEIC at its top") << u"990"_s << 10.0 << 990.0 << true << 990.0;
        // Above the top of the range there is no value at all, not a value clamped to the top.
        QTest::newRow("TOEIC above its top") << u"9999"_s << 10.0 << 990.0 << false << 0.0;
        QTest::newRow("TOEIC below its floor") << u"5"_s << 10.0 << 990.0 << false << 0.0;
        // Several final points go, as in value(), leaving "90".
        QTest::newRow("TOEFL iBT") << u"90.."_s << 0.0 << 120.0 << true << 90.0;
        // The same text can be valid for one range and not for another: 850 is out of range
        // against 0 to 120.
        QTest::newRow("a TOEIC score in the TOEFL box") << u"850"_s << 0.0 << 120.0 << false << 0.0;
        // A space inside the digits makes two numbers, which is no score.
        QTest::newRow("two numbers") << u"85 0"_s << 0.0 << 990.0 << false << 0.0;
        QTest::newRow("a point alone") << u"."_s << 0.0 << 990.0 << false << 0.0;
        QTest::newRow("empty") << QString() << 0.0 << 990.0 << false << 0.0;
        QTest::newRow("words") << u"about 800"_s << 0.0 << 990.0 << false << 0.0;
    }
    void score()
    {
        QFETCH(QString, typed);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const std::optional<double> result = AnswerNormaliser::score(typed, lo, hi);
        // The expected number is compared only when a value is expected; the 0.0 in the other rows
        // is never read.
        QCOMPARE(result.has_value(), valid);
        if (valid)
            QCOMPARE(*result, expected);
    }

    // Whole scores come out without a decimal point, and half scores with one decimal.
    void scoreText_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("expected");

        QTest::newRow("whole") << 850.0 << u"850"_s;
        QTest::newRow("half band") << 7.5 << u"7.5"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
    }
    void scoreText()
    {
        QFETCH(double, score);
        QFETCH(QString, expected);
        QCOMPARE(AnswerNormaliser::scoreText(score), expected);
    }
};

// The tests run without any application object, which is enough for the normaliser's string
// functions.
QTEST_APPLESS_MAIN(TestAnswerNormaliser)
#include "tst_answernormaliser.moc"
