// SPDX-License-Identifier: MIT
#include "panelgeometry.h"
#include "units.h"

#include <QTest>

using Platform::Units;
using namespace Panel;

class TestPanelGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void toPixels_data();
    void toPixels();
    void bands_data();
    void bands();
    void pictureDisplaySize_data();
    void pictureDisplaySize();
    void captionPosition_data();
    void captionPosition();
};

// QTest calls cleanup after each test, so a DPI forced by one row cannot change the results of
// another.
void TestPanelGeometry::cleanup()
{
    Units::overrideDpi(0);
}

void TestPanelGeometry::toPixels_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");

    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 270 / 15 = 18 and 4170 / 15 = 278.
    QTest::newRow("title band at 15 twips a pixel") << 96.0 << 270.0 << 18;
    QTest::newRow("panel width at 15 twips a pixel") << 96.0 << 4170.0 << 278;
    // 29 / 15 = 1.93, and only the whole pixel is kept.
    QTest::newRow("a remainder is dropped") << 96.0 << 29.0 << 1;
    // 14.5 twips round to 14, not 15, so they make no whole pixel.
    QTest::newRow("half a twip rounds down to even") << 96.0 << 14.5 << 0;
    // 44.5 rounds to 44 and 29.5 rounds to 30, each to its even neighbour, and both then divide by
    // 15 to 2.
    QTest::newRow("half a twip rounds down to even again") << 96.0 << 44.5 << 2;
    QTest::newRow("half a twip rounds up to even") << 96.0 << 29.5 << 2;
    // -20 / 15 = -1.33 is kept as -1, not -2.
    QTest::newRow("negative lengths truncate toward zero") << 96.0 << -20.0 << -1;
    // 1440 / 120 = 12 twips a pixel, and 270 / 12 = 22.5 keeps 22.
    QTest::newRow("12 twips a pixel") << 120.0 << 270.0 << 22;
    // 14.4 twips a pixel counts as 14: 270 \ 14 = 19.
    QTest::newRow("twips per pixel rounded before dividing") << 100.0 << 270.0 << 19;
    // 11.25 twips a pixel counts as 11: 4170 \ 11 = 379, where 4170 / 11.25 would give 370.
    QTest::newRow("twips per pixel rounded down") << 128.0 << 4170.0 << 379;
}

void TestPanelGeometry::toPixels()
{
    QFETCH(double, dpi);
    QFETCH(double, twips);
    QFETCH(int, pixels);

    // Both axes read the same forced DPI, so each row checks X and Y against the same count.
    Units::overrideDpi(dpi);
    QCOMPARE(PanelGeometry::toPixelsX(twips), pixels);
    QCOMPARE(PanelGeometry::toPixelsY(twips), pixels);
}

void TestPanelGeometry::bands_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QRect>("body");

    // Rectangles as left, top, right, bottom packed into QRect's four numbers.
    QTest::newRow("panel as first placed") << 4170.0 << 4125.0 << QRect(0, 0, 278, 18) << QRect(0, 17, 278, 275);
    // At 96 dpi the band is 270 twips, or 18 pixels, high, and the body starts at 17, sharing the
    // band's last row. The 4125-twip panel gives a body bottom of 275, while the 150-twip panel
    // gives 10, above the body's own top.
    QTest::newRow("panel lower than its band") << 1500.0 << 150.0 << QRect(0, 0, 100, 18) << QRect(0, 17, 100, 10);
}

void TestPanelGeometry::bands()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRect, band);
    QFETCH(QRect, body);

    Units::overrideDpi(96);
    const Gradient::PixelRect b = PanelGeometry::titleBand(width);
    QCOMPARE(QRect(b.left, b.top, b.right, b.bottom), band);
    const Gradient::PixelRect d = PanelGeometry::body(width, height);
    QCOMPARE(QRect(d.left, d.top, d.right, d.bottom), body);
    // 18 pixels convert back to 18 * 15 = 270 twips.
    QCOMPARE(PanelGeometry::toTwipsY(b.bottom), 270.0);
}

void TestPanelGeometry::pictureDisplaySize_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QSizeF>("shown");

    // The longer side becomes 220 and the other side is scaled by the same ratio: 480 * 220 / 960
    // = 110. A square uses its width's ratio, and a small picture is enlarged the same way.
    QTest::newRow("tall picture 32 x 64 pixels") << QSizeF(480, 960) << QSizeF(110, 220);
    QTest::newRow("wide picture") << QSizeF(960, 480) << QSizeF(220, 110);
    QTest::newRow("square picture scales by its width") << QSizeF(300, 300) << QSizeF(220, 220);
    QTest::newRow("small picture grows") << QSizeF(75, 150) << QSizeF(110, 220);
    // 220 / 300 in single precision is 0.73333335.
    QTest::newRow("ratio in single precision") << QSizeF(300, 150) << QSizeF(220, double(150.0f * (220.0f / 300.0f)));
    // A zero size gives a default QSizeF, which Qt treats as invalid.
    QTest::newRow("no area") << QSizeF(0, 0) << QSizeF();
}

void TestPanelGeometry::pictureDisplaySize()
{
    QFETCH(QSizeF, natural);
    QFETCH(QSizeF, shown);
    QCOMPARE(PanelGeometry::pictureDisplaySize(natural), shown);
}

void TestPanelGeometry::captionPosition_data()
{
    QTest::addColumn<bool>("pictureShown");
    // These QRectF values are ordinary x, y, width, height, unlike the packed QRect above, and
    // their sizes match pictureDisplaySize results.
    QTest::addColumn<QRectF>("picture");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("separator");

    // The caption's y depends only on the text height: 195 gives 47.5 and 180 gives 55, which is
    // (270 - h) / 2 + 10 in both rows. Without a picture x is 100; with one, x is the picture's
    // right edge plus 130, so 140 gives 270 and 250 gives 380.
    QTest::newRow("no picture") << false << QRectF(30, 30, 0, 0) << 195.0 << QPointF(100, 47.5) << 60.0;
    QTest::newRow("tall picture") << true << QRectF(30, 30, 110, 220) << 195.0 << QPointF(270, 47.5) << 170.0;
    QTest::newRow("wide picture") << true << QRectF(30, 30, 220, 110) << 180.0 << QPointF(380, 55) << 280.0;
}

void TestPanelGeometry::captionPosition()
{
    QFETCH(bool, pictureShown);
    QFETCH(QRectF, picture);
    QFETCH(double, textHeight);
    QFETCH(QPointF, position);
    QFETCH(double, separator);

    // 270 equals the title band's height in twips from the bands test.
    QCOMPARE(PanelGeometry::captionPosition(270, textHeight, pictureShown, picture), position);
    // The separator sits 30 to the right of the picture rectangle's right edge, even when no
    // picture is shown: 30 + 0 + 30 = 60, 140 + 30 = 170, and 250 + 30 = 280.
    QCOMPARE(PanelGeometry::separatorX(picture), separator);
}

// QTEST_MAIN provides main(), and the .moc include brings in the meta-object code for the class
// declared in this file.
QTEST_MAIN(TestPanelGeometry)
#include "tst_panelgeometry.moc"
