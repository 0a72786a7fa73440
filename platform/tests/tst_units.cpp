// SPDX-License-Identifier: MIT
#include "olecolor.h"
#include "units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace Platform;

// The DPI is pinned at 96 so a pixel is 1440 / 96 = 15 twips in every test.
class TestUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Units::overrideDpi(96); }
    void cleanupTestCase() { Units::overrideDpi(0); }

    // Ties go to the nearest even integer for both signs, for example 2.5 to 2, 3.5 to 4 and -2.5
    // to -2, while other values round to the nearest integer.
    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("half up to even") << 1057.5 << qint64(1058);
        QTest::newRow("half down to even") << 877.5 << qint64(878);
        QTest::newRow("half at 2") << 2.5 << qint64(2);
        QTest::newRow("half at 3") << 3.5 << qint64(4);
        QTest::newRow("below half") << 920.4 << qint64(920);
        QTest::newRow("above half") << 920.6 << qint64(921);
        QTest::newRow("negative half") << -2.5 << qint64(-2);
        QTest::newRow("negative odd half") << -3.5 << qint64(-4);
        QTest::newRow("whole") << 15.0 << qint64(15);
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(Units::roundHalfEven(value), expected);
    }

    // At 96 DPI: 270 / 15 = 18 px, 4170 / 15 = 278 px, 2540 HiMetric is one inch, or 96 px, and
    // one inch is also 1440 twips.
    void convertsLengths()
    {
        QCOMPARE(Units::twipsPerPixelX(), 15.0);
        QCOMPARE(Units::twipsToPixelsY(270), 18);
        QCOMPARE(Units::twipsToPixelsX(4170), 278);
        QCOMPARE(Units::twipsToPixelsX(22.5), 2); // 1.5 px, to even
        QCOMPARE(Units::pixelsToTwipsX(32), 480.0);
        QCOMPARE(Units::himetricToPixelsX(2540), 96);
        QCOMPARE(Units::pixelsToHimetricY(96), 2540.0);
        QCOMPARE(Units::himetricToTwips(2540), 1440.0);
    }

    // At 144 DPI a pixel is 1440 / 144 = 10 twips, so 1500 twips are 150 px; the DPI is set back
    // to 96 so later tests keep their expectations.
    void followsTheScreenDpi()
    {
        Units::overrideDpi(144);
        QCOMPARE(Units::twipsPerPixelX(), 10.0);
        QCOMPARE(Units::twipsToPixelsX(1500), 150);
        Units::overrideDpi(96);
    }

    void edgesAreRoundedNotSizes()
    {
        // Two controls that share an edge in twips share it in pixels too.
        const QRect a = Units::twipsToPixels(2820 + 19 * 200, 4320, 5295 - 19 * 200, 375);
        // a ends at 6620 + 1495 = 8115 twips, and its pixel right edge must equal 8115 converted
        // on its own.
        QCOMPARE(a.x() + a.width(), Units::twipsToPixelsX(8115));
        const QRect b = Units::twipsToPixels(6960, 4320, 1155, 375);
        // b ends at 6960 + 1155 = 8115 twips as well, so both controls must land on the same pixel
        // edge.
        QCOMPARE(b.x() + b.width(), Units::twipsToPixelsX(8115));
    }

    // Plain colours hold red in the low byte, so 0x00F3E9DA is red DA, green E9, blue F3; values
    // with the top bit set map to palette roles, and an unknown index gives black.
    void colours_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red in the low byte") << quint32(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("panel bottom") << quint32(0x00F3E9DA) << QColor(0xDA, 0xE9, 0xF3);
        QTest::newRow("top byte ignored when plain") << quint32(0x00404000) << QColor(0, 0x40, 0x40);
        QTest::newRow("button face")
            << quint32(OleColors::ButtonFace) << QGuiApplication::palette().color(QPalette::Button);
        QTest::newRow("window text")
            << quint32(OleColors::WindowText) << QGuiApplication::palette().color(QPalette::Text);
        QTest::newRow("window") << quint32(OleColors::Window) << QGuiApplication::palette().color(QPalette::Base);
        QTest::newRow("unknown system index") << quint32(0x800000FF) << QColor(Qt::black);
    }
    // translate must give the same value that fromQColor gives for the resolved colour, so system
    // colours turn into plain ones.
    void colours()
    {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(OleColors::toQColor(value), expected);
        QCOMPARE(OleColors::translate(value), OleColors::fromQColor(expected));
    }

    // toText writes &H, eight hex digits and &; fromText also accepts a lower-case h, a missing
    // trailing & and plain decimal (15985114 is 0x00F3E9DA), but refuses names and nine hex digits
    // that overflow 32 bits.
    void colourText()
    {
        QCOMPARE(OleColors::toText(0x00F3E9DA), QStringLiteral("&H00F3E9DA&"));
        OleColor c = 0;
        QVERIFY(OleColors::fromText(QStringLiteral("&H80000012&"), &c));
        QCOMPARE(c, OleColor(0x80000012));
        QVERIFY(OleColors::fromText(QStringLiteral("&hC00000"), &c));
        QCOMPARE(c, OleColor(0xC00000));
        QVERIFY(OleColors::fromText(QStringLiteral("15985114"), &c));
        QCOMPARE(c, OleColor(0x00F3E9DA));
        QVERIFY(!OleColors::fromText(QStringLiteral("blue"), &c));
        QVERIFY(!OleColors::fromText(QStringLiteral("&H1FFFFFFFF&"), &c));
        // The gradient code keeps the low 24 bits of a system colour as they are.
        QCOMPARE(OleColors::lowBits(0x80000005), QColor(5, 0, 0));
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
