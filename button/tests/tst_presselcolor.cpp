// SPDX-License-Identifier: MIT
#include "presselcolor.h"
#include "presselshape.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace Platform;
using namespace Tactora;

// The colour arithmetic and window outlines every painter of the button relies on.
class TestPresselColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toRgbColor_data();
    void toRgbColor();
    void systemColorFollowsPalette();
    void shifting_data();
    void shifting();
    void smoothing_data();
    void smoothing();
    void smoothChannelMapping();
    void windowRegion_data();
    void windowRegion();
    void roundedCornersOfWindowsPressel();
};

void TestPresselColor::toRgbColor_data()
{
    QTest::addColumn<OleColor>("color");
    QTest::addColumn<OleColor>("expected");
    // A top byte of 0x80 marks a system colour index that toRGBColor looks up; an index with no
    // system colour gives black. Any other top byte is simply cut off.
    QTest::newRow("plain colour unchanged") << OleColor(0x00204080) << OleColor(0x00204080);
    QTest::newRow("top byte dropped") << OleColor(0x01204080) << OleColor(0x00204080);
    QTest::newRow("unknown system colour is black") << OleColor(0x800000FF) << OleColor(0);
    QTest::newRow("white") << OleColor(0x00FFFFFF) << OleColor(0x00FFFFFF);
}

void TestPresselColor::toRgbColor()
{
    QFETCH(OleColor, color);
    QFETCH(OleColor, expected);
    QCOMPARE(toRGBColor(color), expected);
}

void TestPresselColor::systemColorFollowsPalette()
{
    // The application palette is changed for this test and put back at its end, so later tests see
    // the usual colours.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(224, 223, 227));
    QApplication::setPalette(palette);
    // Button colour (224, 223, 227) packs as 0x00BBGGRR into 0x00E3DFE0.
    QCOMPARE(toRGBColor(OleColors::ButtonFace), OleColor(0x00E3DFE0));
    // The skill toggles' stored smooth colour is that face lightened.
    QCOMPARE(smoothColor(OleColors::ButtonFace), OleColor(0x00E3F2E0));
    QCOMPARE(smoothColor(OleColors::ButtonFace), OleColor(14938848));
    QApplication::setPalette(saved);
}

void TestPresselColor::shifting_data()
{
    QTest::addColumn<OleColor>("color");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("blueScaled");
    QTest::addColumn<OleColor>("expected");
    // With blueScaled, darkening moves red and green by the full step and blue further. White at
    // −25 gives 230 (0xE6) for red and green but 222 (0xDE) for blue. Lightening moves all three
    // alike: 192 + 48 = 240.
    QTest::newRow("silver lightened to the pressed base") << OleColor(0x00C0C0C0) << 48 << true << OleColor(0x00F0F0F0);
    QTest::newRow("white cannot lighten") << OleColor(0x00FFFFFF) << 48 << true << OleColor(0x00FFFFFF);
    QTest::newRow("white darkened a little") << OleColor(0x00FFFFFF) << -24 << true << OleColor(0x00E0E7E7);
    QTest::newRow("white darkened to the disabled border") << OleColor(0x00FFFFFF) << -84 << true << OleColor(0x0090ABAB);
    QTest::newRow("pressed gradient start") << OleColor(0x00F0F0F0) << -32 << true << OleColor(0x00C8D0D0);
    QTest::newRow("blue moves faster") << OleColor(0x00FFFFFF) << -25 << true << OleColor(0x00DEE6E6);
    // Unscaled, every channel moves by half the step: 255 − 12 = 243 (0xF3).
    QTest::newRow("half step on every channel") << OleColor(0x00FFFFFF) << -25 << false << OleColor(0x00F3F3F3);
    QTest::newRow("zero step, scaled") << OleColor(0x00123456) << 0 << true << OleColor(0x00123456);
    QTest::newRow("zero step, plain") << OleColor(0x00123456) << 0 << false << OleColor(0x00123456);
    QTest::newRow("black clamped at zero") << OleColor(0) << -100 << true << OleColor(0);
    // Steps at the int limits must clamp each channel to 0..255 rather than wrap.
    QTest::newRow("huge step clamps, no overflow") << OleColor(0x00102030) << 2147483647 << true << OleColor(0x00FFFFFF);
    QTest::newRow("huge negative step clamps") << OleColor(0x00102030) << -2147483647 << false << OleColor(0);
}

void TestPresselColor::shifting()
{
    QFETCH(OleColor, color);
    QFETCH(int, step);
    QFETCH(bool, blueScaled);
    QFETCH(OleColor, expected);
    QCOMPARE(shiftColor(color, step, blueScaled), expected);
}

void TestPresselColor::smoothing_data()
{
    QTest::addColumn<OleColor>("color");
    QTest::addColumn<OleColor>("expected");
    QTest::newRow("light grey stays") << OleColor(0x00F0F0F0) << OleColor(0x00F0F0F0);
    // Each channel of black rises by 76 (0x4C).
    QTest::newRow("black lifts to 76") << OleColor(0) << OleColor(0x004C4C4C);
    QTest::newRow("face of the skill toggles") << OleColor(0x00E3DFE0) << OleColor(0x00E3F2E0);
    QTest::newRow("top byte ignored") << OleColor(0x7F000000) << OleColor(0x004C4C4C);
}

void TestPresselColor::smoothing()
{
    QFETCH(OleColor, color);
    QFETCH(OleColor, expected);
    QCOMPARE(smoothColor(color), expected);
}

void TestPresselColor::smoothChannelMapping()
{
    // Each range of a channel rises by its own amount; the mapping is not monotonic.
    const struct { int in; int out; } cases[] = {{0, 76}, {31, 107}, {32, 89}, {95, 152}, {96, 134},
                                                {159, 197}, {160, 179}, {223, 242}, {224, 224}, {255, 255}};
    for (const auto &c : cases)
        QCOMPARE(OleColors::red(smoothColor(OleColors::rgb(c.in, 0, 0))), c.out);
}

void TestPresselColor::windowRegion_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    // Every style except 0, including the out-of-range −1, gives the plain 75 by 25 rectangle.
    for (int style : {1, 2, 3, 4, 5, 6, 7, -1})
        QTest::addRow("style %d is a rectangle", style) << style << QSize(75, 25);
}

void TestPresselColor::windowRegion()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QCOMPARE(PresselShape::windowRegion(style, size.width(), size.height()), QRegion(QRect(QPoint(0, 0), size)));
}

void TestPresselColor::roundedCornersOfWindowsPressel()
{
    const QRegion region = PresselShape::windowRegion(WindowsPressel, 75, 25);
    // The corners on the left are cut; the ellipse reaches beyond the right
    // and bottom edges, so the region never grows past the button.
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(!region.contains(QPoint(0, 24)));
    QVERIFY(region.contains(QPoint(37, 0)));
    QVERIFY(region.contains(QPoint(0, 12)));
    QVERIFY(region.contains(QPoint(74, 12)));
    // The rounded outline may run one pixel past the button's size but no further.
    QVERIFY(QRect(0, 0, 76, 26).contains(region.boundingRect()));
    QVERIFY(region != QRegion(0, 0, 75, 25));

    // Tiny buttons still get a region, possibly an empty one.
    for (const QSize size : {QSize(1, 1), QSize(1, 25), QSize(75, 1), QSize(0, 0)}) {
        const QRegion tiny = PresselShape::windowRegion(WindowsPressel, size.width(), size.height());
        QVERIFY(QRect(QPoint(0, 0), size + QSize(1, 1)).contains(tiny.boundingRect()) || tiny.isEmpty());
    }
}

QTEST_MAIN(TestPresselColor)
#include "tst_presselcolor.moc"
