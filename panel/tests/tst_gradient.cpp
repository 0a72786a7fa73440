// SPDX-License-Identifier: MIT
#include "drawingcontext.h"
#include "olecolor.h"
#include "gradient.h"

#include <QTest>

using Platform::DrawingContext;
using Platform::OleColor;
using namespace Panel;

namespace {
// The image starts in a colour no gradient below uses, so untouched pixels show.
constexpr QRgb Untouched = 0xFFFF00FF;

// rowColor and pixelBuffer give 0xRRGGBB values with a zero top byte. Setting the alpha byte to
// 0xFF makes such a value equal to what QImage::pixel returns for a Format_RGB32 image, and lets
// it be used as a QRgb.
QRgb rgbOf(quint32 pixel)
{
    return 0xFF000000u | pixel;
}
} // namespace

// Each *_data slot builds a table, and QTest feeds its rows one at a time to the slot of the same
// name without the suffix.
class TestGradient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowColour_data();
    void rowColour();
    void bufferShape_data();
    void bufferShape();
    void drawnRows_data();
    void drawnRows();
};

void TestGradient::rowColour_data()
{
    QTest::addColumn<OleColor>("first");
    QTest::addColumn<OleColor>("second");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // The OLE values keep red in the low byte, so 0x00F3E9DA is red 218, green 233, blue 243. For
    // row 1 of 18, red is 255 + (218 - 255) * 1 / 18 = 255 - 2.05, kept as 253. Green is 255 - 22
    // / 18, giving 254, and blue is 255 - 12 / 18, which stays 255.
    QTest::newRow("18-pixel band, first row is the top colour") << 0x00FFFFFFu << 0x00F3E9DAu << 18 << 0 << 255 << 255 << 255;
    QTest::newRow("18-pixel band, row 1") << 0x00FFFFFFu << 0x00F3E9DAu << 18 << 1 << 253 << 254 << 255;
    // Truncation toward zero: -629/18 is -34.9, taken as -34, not -35.
    QTest::newRow("18-pixel band, falling channels truncate toward zero") << 0x00FFFFFFu << 0x00F3E9DAu << 18 << 17 << 221 << 235 << 244;
    // Row 18 equals rows, the extra row below the band that pixelBuffer holds, and it carries the
    // second colour exactly.
    QTest::newRow("18-pixel band, last buffer row is the bottom colour") << 0x00FFFFFFu << 0x00F3E9DAu << 18 << 18 << 218 << 233 << 243;
    // 0 + 10 * 1 / 3 = 3.33, kept as 3.
    QTest::newRow("rising channels truncate down") << 0x00000000u << 0x000A0A0Au << 3 << 1 << 3 << 3 << 3;
    // The channels come out in the reverse of the hex order: the low byte 0x30 is red.
    QTest::newRow("one-row band, row 0") << 0x00102030u << 0x00405060u << 1 << 0 << 0x30 << 0x20 << 0x10;
    QTest::newRow("one-row band, row 1") << 0x00102030u << 0x00405060u << 1 << 1 << 0x60 << 0x50 << 0x40;
    QTest::newRow("system colour is read as its index, not translated") << 0x80000005u << 0x80000005u << 18 << 0 << 5 << 0 << 0;
    // Row 2 of a 2-row band is the second colour, whose low byte 0xFF gives red 255 while the top
    // 0xFF is ignored.
    QTest::newRow("top byte of the second colour is dropped") << 0x00000000u << 0xFF0000FFu << 2 << 2 << 255 << 0 << 0;
}

void TestGradient::rowColour()
{
    QFETCH(OleColor, first);
    QFETCH(OleColor, second);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const QColor colour = QColor::fromRgb(rgbOf(Gradient::rowColor(first, second, row, rows)));
    QCOMPARE(colour.red(), red);
    QCOMPARE(colour.green(), green);
    QCOMPARE(colour.blue(), blue);

    // The buffer holds the same colour across the whole row.
    const Gradient::PixelRect rect{0, 0, 4, rows};
    // With right at 4 the buffer is five pixels wide, so row r spans indices r * 5 through r * 5 +
    // 4. at() throws if the buffer lacks the row, and the row-18 case reaches the extra row.
    const std::vector<quint32> bits = Gradient::pixelBuffer(rect, first, second);
    QCOMPARE(bits.at(size_t(row) * 5), Gradient::rowColor(first, second, row, rows));
    QCOMPARE(bits.at(size_t(row) * 5 + 4), Gradient::rowColor(first, second, row, rows));
}

void TestGradient::bufferShape_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("pixels");

    QTest::newRow("title band of a 4170-twip panel") << 0 << 0 << 278 << 18 << 279 * 19;
    QTest::newRow("offset rectangle") << 5 << 3 << 15 << 9 << 11 * 7;
    QTest::newRow("one row") << 0 << 0 << 10 << 1 << 11 * 2;
    QTest::newRow("no width still has one column") << 4 << 0 << 4 << 3 << 1 * 4;
    QTest::newRow("no height") << 0 << 5 << 10 << 5 << 0;
    QTest::newRow("upside down") << 0 << 9 << 10 << 3 << 0;
    QTest::newRow("negative width") << 10 << 0 << 4 << 3 << 0;
}

void TestGradient::bufferShape()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(int, pixels);

    // When the rectangle has height, both bounds are inclusive: 0..278 by 0..18 gives 279 * 19
    // pixels. A zero width still yields one column, while bottom <= top or right < left yields an
    // empty buffer.
    const std::vector<quint32> bits = Gradient::pixelBuffer({left, top, right, bottom}, 0x00000000u, 0x00FFFFFFu);
    QCOMPARE(int(bits.size()), pixels);
    if (!bits.empty()) {
        // Black first and white last show that the buffer's first pixel takes the first colour and
        // its last row the second.
        QCOMPARE(bits.front(), 0x000000u);
        QCOMPARE(bits.back(), 0xFFFFFFu);
    }
}

void TestGradient::drawnRows_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<OleColor>("first");
    QTest::addColumn<OleColor>("second");

    QTest::newRow("18-pixel title band") << 0 << 0 << 278 << 18 << 0x00FFFFFFu << 0x00F3E9DAu;
    QTest::newRow("offset rectangle") << 5 << 3 << 15 << 9 << 0x00204060u << 0x00E0C0A0u;
    QTest::newRow("one-row band") << 0 << 2 << 10 << 3 << 0x00204060u << 0x00E0C0A0u;
    QTest::newRow("system colour on top") << 0 << 0 << 20 << 10 << 0x80000005u << 0x00F3E9DAu;
    QTest::newRow("no height draws nothing") << 0 << 5 << 20 << 5 << 0x00204060u << 0x00E0C0A0u;
    QTest::newRow("upside down draws nothing") << 0 << 9 << 20 << 3 << 0x00204060u << 0x00E0C0A0u;
}

void TestGradient::drawnRows()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(OleColor, first);
    QFETCH(OleColor, second);

    // At 300 by 40 the image is larger than every rectangle in the table, so the pixels that the
    // fill must leave alone get checked too.
    QImage image(300, 40, QImage::Format_RGB32);
    image.fill(Untouched);
    DrawingContext dc(&image);
    Gradient::fill(dc, {left, top, right, bottom}, first, second);

    const int rows = bottom - top;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Unlike the buffer, the drawn area stops before right and bottom, so the buffer's
            // last column and row never reach the image. Image row y takes the colour of buffer
            // row y - top.
            const bool inside = rows >= 1 && x >= left && x < right && y >= top && y < bottom;
            const QRgb expected = inside ? rgbOf(Gradient::rowColor(first, second, y - top, rows)) : Untouched;
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x).arg(y).arg(image.pixel(x, y), 8, 16).arg(expected, 8, 16)));
        }
    }
    if (rows >= 1) {
        // The first row shows the first colour exactly; the second colour itself is never shown.
        QCOMPARE(image.pixel(left, top), Platform::OleColors::lowBits(first).rgb());
    }
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"
