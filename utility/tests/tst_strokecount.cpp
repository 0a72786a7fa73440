// SPDX-License-Identifier: MIT
#include "strokecount.h"

#include <QTest>

using namespace Gearbin;

// Stroke counts through the character's Big5 code and the table of code ranges.
class TestStrokeCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rangeBoundaries_data();
    void rangeBoundaries();
    void textsToCount_data();
    void textsToCount();
    void codesComparedSigned();
};

// The first and last character of every range of the table.
void TestStrokeCount::rangeBoundaries_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("character");
    // Names each row from its stroke count, its code in four hex digits and its role, so every row
    // name is unique and a failure points at one table entry. "only" marks a code listed by itself
    // rather than as the end of a run.
    auto row = [](int strokes, int code, const char16_t *character, const char *which) {
        QTest::addRow("%s %04X (%d strokes)", which, code, strokes)
            << strokes << code << QString::fromUtf16(character);
    };
    // Rows are grouped by stroke count, and one count can own several runs and single codes. For
    // example, 7 has 0xA6EA to 0xA8C2, 0xCA5A to 0xCBB0 and the lone 0xA260.
    row(1, 0xA440, u"一", "first");
    row(1, 0xA441, u"乙", "last");
    row(2, 0xA442, u"丁", "first");
    row(2, 0xA44C, u"几", "last");
    row(2, 0xC940, u"乂", "first");
    row(2, 0xC944, u"厂", "last");
    row(3, 0xA44D, u"刀", "first");
    row(3, 0xA47E, u"才", "last");
    row(3, 0xC945, u"万", "first");
    row(3, 0xC94C, u"彳", "last");
    row(4, 0xA4A1, u"丑", "first");
    row(4, 0xA4FD, u"王", "last");
    row(4, 0xC94D, u"丏", "first");
    row(4, 0xC962, u"爿", "last");
    row(5, 0xA4FE, u"丙", "first");
    row(5, 0xA5DF, u"立", "last");
    row(5, 0xC963, u"丱", "first");
    row(5, 0xC97E, u"氕", "last");
    row(5, 0xC9A1, u"氶", "first");
    row(5, 0xC9AA, u"阞", "last");
    row(6, 0xA5E0, u"丞", "first");
    row(6, 0xA6E9, u"阡", "last");
    row(6, 0xC9AB, u"伎", "first");
    row(6, 0xCA59, u"阣", "last");
    row(7, 0xA6EA, u"串", "first");
    row(7, 0xA8C2, u"阬", "last");
    row(7, 0xA260, u"瓩", "only");
    row(7, 0xCA5A, u"佖", "first");
    row(7, 0xCBB0, u"阭", "last");
    row(8, 0xA8C3, u"並", "first");
    row(8, 0xAB44, u"非", "last");
    row(8, 0xCBB1, u"丳", "first");
    row(8, 0xCDDC, u"陃", "last");
    row(9, 0xAB45, u"亟", "first");
    row(9, 0xADBB, u"香", "last");
    row(9, 0xA259, u"兙", "only");
    row(9, 0xCDDD, u"俍", "first");
    row(9, 0xD0C7, u"陎", "last");
    row(9, 0xF9DA, u"恒", "only");
    row(10, 0xADBC, u"乘", "first");
    row(10, 0xB0AD, u"鬼", "last");
    row(10, 0xA25A, u"兛", "only");
    row(10, 0xD0C8, u"倞", "first");
    row(10, 0xD44A, u"鬯", "last");
    row(11, 0xB0AE, u"乾", "first");
    row(11, 0xB3C2, u"麻", "last");
    row(11, 0xA25B, u"兞", "only");
    row(11, 0xA25C, u"兝", "only");
    row(11, 0xD44B, u"乿", "first");
    row(11, 0xD850, u"馗", "last");
    row(12, 0xB3C3, u"傢", "first");
    row(12, 0xB6C2, u"黑", "last");
    row(12, 0xA25D, u"兡", "only");
    row(12, 0xD851, u"傛", "first");
    row(12, 0xDCB0, u"黹", "last");
    row(12, 0xF9DB, u"粧", "only");
    row(13, 0xB6C3, u"亂", "first");
    row(13, 0xB9AB, u"鼠", "last");
    row(13, 0xDCB1, u"亃", "first");
    row(13, 0xE0EF, u"黽", "last");
    row(13, 0xF9D6, u"碁", "only");
    row(13, 0xF9D8, u"裏", "only");
    row(14, 0xB9AC, u"僧", "first");
    row(14, 0xBBF4, u"齊", "last");
    row(14, 0xA25F, u"嗧", "only");
    row(14, 0xA261, u"糎", "only");
    row(14, 0xE0F0, u"僦", "first");
    row(14, 0xE4E5, u"麧", "last");
    row(15, 0xBBF5, u"億", "first");
    row(15, 0xBEA6, u"齒", "last");
    row(15, 0xE4E6, u"僿", "first");
    row(15, 0xE8F3, u"鼐", "last");
    row(15, 0xF9D7, u"銹", "only");
    row(15, 0xF9DC, u"嫺", "only");
    row(16, 0xBEA7, u"儒", "first");
    row(16, 0xC074, u"龜", "last");
    row(16, 0xA25E, u"兣", "only");
    row(16, 0xE8F4, u"儜", "first");
    row(16, 0xECB8, u"鼽", "last");
    row(16, 0xF9D9, u"墻", "only");
    row(17, 0xC075, u"優", "first");
    row(17, 0xC24E, u"齋", "last");
    row(17, 0xECB9, u"儦", "first");
    row(17, 0xEFB6, u"龠", "last");
    row(18, 0xC24F, u"叢", "first");
    row(18, 0xC35E, u"鼬", "last");
    row(18, 0xEFB7, u"儱", "first");
    row(18, 0xF1EF, u"厴", "last");
    row(19, 0xC35F, u"儳", "first");
    row(19, 0xC456, u"嚨", "last");
    row(19, 0xF1F0, u"嚫", "first");
    row(19, 0xF3FC, u"齘", "last");
    row(20, 0xC457, u"嚷", "first");
    row(20, 0xC4D6, u"齡", "last");
    row(20, 0xF3FD, u"匷", "first");
    row(20, 0xF5BF, u"龑", "last");
    row(21, 0xC4D7, u"儷", "first");
    row(21, 0xC56A, u"齧", "last");
    row(21, 0xF5C0, u"儺", "first");
    row(21, 0xF6D5, u"龒", "last");
    row(22, 0xC56B, u"儼", "first");
    row(22, 0xC5C7, u"龔", "last");
    row(22, 0xF6D6, u"亹", "first");
    row(22, 0xF7CF, u"龢", "last");
    row(23, 0xC5C8, u"囌", "first");
    row(23, 0xC5F0, u"黴", "last");
    row(23, 0xF7D0, u"儽", "first");
    row(23, 0xF8A4, u"齯", "last");
    row(24, 0xC5F1, u"囑", "first");
    row(24, 0xC654, u"齲", "last");
    row(24, 0xF8A5, u"囓", "first");
    row(24, 0xF8ED, u"齶", "last");
    row(25, 0xC655, u"廳", "first");
    row(25, 0xC666, u"矚", "last");
    row(25, 0xF8EE, u"囔", "first");
    row(25, 0xF96A, u"齹", "last");
    row(26, 0xC667, u"讚", "first");
    row(26, 0xC66B, u"驥", "last");
    row(26, 0xF96B, u"圞", "first");
    row(26, 0xF9A1, u"龤", "last");
    row(26, 0xF9C4, u"鬮", "only");
    row(26, 0xF9C5, u"鸙", "only");
    row(27, 0xC66C, u"纜", "first");
    row(27, 0xC675, u"黷", "last");
    row(27, 0xF9A2, u"灨", "first");
    row(27, 0xF9B9, u"齈", "last");
    row(28, 0xC676, u"豔", "first");
    row(28, 0xC678, u"鸚", "last");
    row(28, 0xF9BA, u"戇", "first");
    row(28, 0xF9C3, u"驨", "last");
    row(29, 0xC679, u"爨", "first");
    row(29, 0xC67C, u"鸛", "last");
    row(29, 0xF9C7, u"虋", "first");
    row(29, 0xF9CB, u"麷", "last");
    row(30, 0xC67D, u"鸞", "only");
    row(30, 0xF9CC, u"癵", "first");
    row(30, 0xF9CF, u"鸝", "last");
    row(31, 0xF9D0, u"灩", "only");
    row(32, 0xC67E, u"籲", "only");
    row(32, 0xF9D1, u"灪", "only");
    row(33, 0xF9D2, u"麤", "only");
    row(35, 0xF9D3, u"齾", "only");
    row(36, 0xF9C6, u"爩", "only");
    row(36, 0xF9D4, u"齉", "only");
    // The largest count in the table, 48, belongs to a single code.
    row(48, 0xF9D5, u"龘", "only");
}

void TestStrokeCount::rangeBoundaries()
{
    QFETCH(int, strokes);
    QFETCH(int, code);
    QFETCH(QString, character);
    // Checks the character's code first. A row whose character and code disagree then fails here
    // and is not taken for a wrong stroke count.
    const std::optional<qint16> big5 = StrokeCount::big5Code(character);
    QVERIFY(big5);
    // big5Code gives a qint16, and every code in these rows is at or above 0x8000, so each one is
    // negative. Casting both sides to quint16 compares the bit patterns rather than a negative
    // value against a positive int.
    QCOMPARE(quint16(*big5), quint16(code));
    // The count goes through StrokeCount::of on the one-character text, the same entry point the
    // text rows below use.
    QCOMPARE(int(StrokeCount::of(character)), strokes);
}

// These rows fix which character of a text is counted: the first one after trimming. The result is
// 0 whenever that character has no count.
void TestStrokeCount::textsToCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("strokes");
    QTest::newRow("一") << QStringLiteral("一") << 1;
    QTest::newRow("二") << QStringLiteral("二") << 2;
    QTest::newRow("几") << QStringLiteral("几") << 2;
    QTest::newRow("刀") << QStringLiteral("刀") << 3;
    QTest::newRow("三") << QStringLiteral("三") << 3;
    QTest::newRow("leading spaces trimmed, first character counted") << QStringLiteral("  三人") << 3;
    QTest::newRow("trailing spaces trimmed") << QStringLiteral("人  ") << 2;
    // Only 龜 counts here: 16, the last code of the first 16-stroke run above.
    QTest::newRow("a longer text counts its first character") << QStringLiteral("龜兔賽跑") << 16;
    // Trimming a text of spaces leaves nothing, and that gives 0, the same as an empty QString.
    QTest::newRow("spaces only") << QStringLiteral("   ") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("Latin letter") << QStringLiteral("A") << 0;
    // A lone space is kept as it is, yet it still gives 0, the same as the trimmed row above.
    QTest::newRow("single space is not trimmed") << QStringLiteral(" ") << 0;
    // The full-width space U+3000 stays in front after trimming, so it is the first character and
    // its 0 is the result. The 三 behind it, worth 3, is never reached.
    QTest::newRow("full-width space, not trimmed") << QStringLiteral("\u3000三") << 0;
    QTest::newRow("simplified form outside Big5") << QStringLiteral("门") << 0;
    // This character takes two UTF-16 units in a QString, and the row expects 0 for it.
    QTest::newRow("character beyond the basic plane") << QStringLiteral("𠀀") << 0;
    // This character has a Big5 code but falls in no run of the table. That sets it apart from
    // rows whose character has no code at all.
    QTest::newRow("Big5 symbol in no range") << QStringLiteral("，") << 0;
}

void TestStrokeCount::textsToCount()
{
    QFETCH(QString, text);
    QFETCH(int, strokes);
    QCOMPARE(int(StrokeCount::of(text)), strokes);
}

// forCode takes the code as a signed 16-bit value, so codes are compared in signed order. Every
// table code has its top bit set and is therefore negative.
void TestStrokeCount::codesComparedSigned()
{
    QCOMPARE(int(StrokeCount::forCode(qint16(quint16(0xA440)))), 1);
    // 0xA440 as qint16 is 42048 - 65536 = -23488.
    QCOMPARE(int(qint16(quint16(0xA440))), -23488);
    // Codes without the top bit set lie in no range.
    QCOMPARE(int(StrokeCount::forCode(0x2440)), 0);
    QCOMPARE(int(StrokeCount::forCode(0)), 0);
    // 0xFFFF reads as -1. In signed order that is above the highest table code, 0xF9DC (-1572), so
    // it falls in no range either.
    QCOMPARE(int(StrokeCount::forCode(qint16(quint16(0xFFFF)))), 0);
}

QTEST_GUILESS_MAIN(TestStrokeCount)
#include "tst_strokecount.moc"
