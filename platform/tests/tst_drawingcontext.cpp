// SPDX-License-Identifier: MIT
#include "drawingcontext.h"
#include "olecolor.h"
#include "pictureobject.h"

#include <QFontDatabase>
#include <QTest>

#include <limits>
#include <vector>

using namespace Platform;

namespace {
// Paper is the background each helper compares against; every other colour counts as ink.
const QColor Paper(Qt::white);
const QColor Ink(Qt::black);

// The image has width × ratio device pixels, rounded, and carries the ratio so drawing works in
// logical pixels; paper(20, 12, 1.5) is 30 × 18 device pixels.
QImage paper(int width, int height, qreal ratio = 1.0)
{
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Paper);
    return image;
}

// Every pixel that is not paper, as "x,y" in row order.
QStringList inked(const QImage &image)
{
    // Scans device pixels, so at a ratio of 2 one logical pixel lists four points.
    QStringList points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Paper.rgb())
                points.append(QStringLiteral("%1,%2").arg(x).arg(y));
    return points;
}

// The rows of an image as strings, '#' for ink and '.' for paper.
QStringList picture(const QImage &image)
{
    // One string per device row, top first.
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == Paper.rgb() ? QLatin1Char('.') : QLatin1Char('#');
        rows.append(row);
    }
    return rows;
}

// Scans column by column, so the first inked pixel found lies in the leftmost inked column; -1
// when the image holds no ink.
int leftmostInk(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != Paper.rgb())
                return x;
    return -1;
}

// Scans from the right edge inward; -1 when the image holds no ink.
int rightmostInk(const QImage &image)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != Paper.rgb())
                return x;
    return -1;
}

// A pixel size rather than a point size keeps text measurements independent of the screen's
// resolution.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}
} // namespace

class TestDrawingContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A line covers its start point and every pixel up to its end point but not the end point
    // itself, whatever its direction.
    void linesLeaveOutTheirEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("pixels");
        QTest::newRow("rightwards") << QPoint(1, 2) << QPoint(4, 2) << QStringList{"1,2", "2,2", "3,2"};
        // Drawn from 4 to 1: 4, 3 and 2 are inked and 1, the end, is left out.
        QTest::newRow("leftwards") << QPoint(4, 2) << QPoint(1, 2) << QStringList{"2,2", "3,2", "4,2"};
        QTest::newRow("downwards") << QPoint(3, 0) << QPoint(3, 3) << QStringList{"3,0", "3,1", "3,2"};
        QTest::newRow("upwards") << QPoint(3, 3) << QPoint(3, 0) << QStringList{"3,1", "3,2", "3,3"};
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QStringList{"0,0", "1,1", "2,2"};
        // Start and end equal: the start point is also the end, so nothing is drawn.
        QTest::newRow("a point is nothing") << QPoint(2, 2) << QPoint(2, 2) << QStringList{};
        // From -3 to 9 on a 6 wide image: only columns 0 to 5 exist, so the parts outside are cut
        // off without error.
        QTest::newRow("beyond the image is cut off") << QPoint(-3, 1) << QPoint(9, 1)
                                                     << QStringList{"0,1", "1,1", "2,1", "3,1", "4,1", "5,1"};
    }
    void linesLeaveOutTheirEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, pixels);
        QImage image = paper(6, 5);
        DrawingContext dc(&image);
        dc.line(from, to, Ink);
        QCOMPARE(inked(image), pixels);
    }

    // Each ratio gets a whole band, a clipped one, rows far outside the 12 row image, a clip
    // outside the image and a 16-bit target.
    void rowBandsDrawWhatTheirLinesDraw_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            const QByteArray at = QByteArray::number(ratio) + "x, ";
            QTest::newRow((at + "whole band").constData()) << ratio << QRect() << int(QImage::Format_RGB32) << 1 << 10;
            QTest::newRow((at + "clipped").constData()) << ratio << QRect(3, 2, 9, 5) << int(QImage::Format_RGB32) << 0 << 11;
            QTest::newRow((at + "beyond the image").constData()) << ratio << QRect() << int(QImage::Format_RGB32) << -4 << 40;
            QTest::newRow((at + "clip outside").constData()) << ratio << QRect(30, 30, 4, 4) << int(QImage::Format_RGB32) << 0 << 11;
            QTest::newRow((at + "16-bit target").constData()) << ratio << QRect(1, 1, 16, 8) << int(QImage::Format_RGB16) << 2 << 9;
        }
        // Top below bottom: no rows at all.
        QTest::newRow("no rows") << 1.0 << QRect() << int(QImage::Format_RGB32) << 6 << 5;
    }
    void rowBandsDrawWhatTheirLinesDraw()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, clip);
        QFETCH(int, format);
        QFETCH(int, top);
        QFETCH(int, bottom);
        // Pieces forwards, backwards, empty, overlapping and leaving the image.
        const std::initializer_list<DrawingContext::RowPiece> pieces{{1, 4}, {17, 14}, {6, 6}, {3, 8}, {-5, 2}, {18, 40}};
        // A different colour for each row, with a partial alpha byte.
        const auto colourOf = [](int y) { return qRgba(10 * (y & 15), 200 - y, 7 * (y & 31), 0x12); };
        // Both images start as the same paper, in the row's pixel format.
        QImage lines = paper(20, 12, ratio).convertToFormat(QImage::Format(format));
        QImage band = lines;
        DrawingContext byLine(&lines);
        DrawingContext byBand(&band);
        byLine.setClipRect(clip);
        byBand.setClipRect(clip);
        for (int y = top; y <= bottom; ++y)
            for (const DrawingContext::RowPiece &piece : pieces)
                byLine.line(QPoint(piece.from, y), QPoint(piece.to, y), QColor::fromRgb(colourOf(y) | 0xFF000000u));
        std::vector<QRgb> colours;
        for (int y = top; y <= bottom; ++y)
            colours.push_back(colourOf(y));
        // One colour per row from top to bottom, each row drawing every piece; a piece covers what
        // a horizontal line from its from to its to would.
        byBand.fillRows(top, bottom, pieces, colours.data());
        // Band and lines must match pixel for pixel, including where the clip or the image's edge
        // cuts them.
        QCOMPARE(band, lines);
    }

    void lineToFollowsThePen()
    {
        QImage image = paper(5, 5);
        DrawingContext dc(&image);
        dc.setPen(Qt::red, 1);
        // moveTo sets the current position without drawing.
        dc.moveTo(QPoint(0, 0));
        dc.lineTo(QPoint(4, 0));
        // Each lineTo starts at the current position and leaves it at its end; since a line leaves
        // out its end, 4,0 comes from the second line and 4,4 is never drawn.
        dc.lineTo(QPoint(4, 4));
        QCOMPARE(dc.currentPosition(), QPoint(4, 4));
        QCOMPARE(inked(image), (QStringList{"0,0", "1,0", "2,0", "3,0", "4,0", "4,1", "4,2", "4,3"}));
        // Lines are drawn in the pen's colour.
        QCOMPARE(image.pixelColor(4, 1), QColor(Qt::red));
    }

    void rectanglesFillOrFrame_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QStringList>("rows");
        // A 3 × 2 fill at 1,1 covers columns 1 to 3 of rows 1 and 2.
        QTest::newRow("fill") << QRect(1, 1, 3, 2) << false << QStringList{".....", ".###.", ".###.", "....."};
        QTest::newRow("frame") << QRect(0, 0, 5, 4) << true << QStringList{"#####", "#...#", "#...#", "#####"};
        // A 1 × 1 frame is a single pixel.
        QTest::newRow("one pixel frame") << QRect(2, 1, 1, 1) << true << QStringList{".....", "..#..", ".....", "....."};
        QTest::newRow("empty") << QRect(1, 1, 0, 3) << false << QStringList{".....", ".....", ".....", "....."};
        // A rectangle with negative width and height draws nothing, framed or filled.
        QTest::newRow("inverted") << QRect(3, 3, -2, -2) << true << QStringList{".....", ".....", ".....", "....."};
    }
    void rectanglesFillOrFrame()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, frame);
        QFETCH(QStringList, rows);
        QImage image = paper(5, 4);
        DrawingContext dc(&image);
        if (frame)
            dc.frameRect(rect, Ink);
        else
            dc.fillRect(rect, Ink);
        QCOMPARE(picture(image), rows);
    }

    // An arc runs counter-clockwise from the ray through its start point to the ray through its
    // end point, both taken from the centre of the box.
    void arcsRunCounterClockwise_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QStringList>("rows");
        // The corner arcs of a rounded border: an 8 by 8 box.
        QTest::newRow("top to left: upper left quarter")
            << QPoint(4, 0) << QPoint(0, 4)
            << QStringList{"..##....", ".#......", "#.......", "#.......", "........", "........", "........", "........"};
        QTest::newRow("right to top: upper right quarter")
            << QPoint(8, 4) << QPoint(4, 0)
            << QStringList{"....##..", "......#.", ".......#", ".......#", "........", "........", "........", "........"};
        // The same two points swapped: counter-clockwise from the left back to the top is the
        // other three quarters.
        QTest::newRow("left to top: the other three quarters")
            << QPoint(0, 4) << QPoint(4, 0)
            << QStringList{"....##..", "......#.", ".......#", ".......#", "#......#", "#......#", ".#....#.", "..####.."};
        // Start and end on the same ray give the whole ellipse.
        QTest::newRow("same ray: whole ellipse")
            << QPoint(8, 4) << QPoint(8, 4)
            << QStringList{"..####..", ".#....#.", "#......#", "#......#", "#......#", "#......#", ".#....#.", "..####.."};
    }
    void arcsRunCounterClockwise()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(QStringList, rows);
        QImage image = paper(8, 8);
        DrawingContext dc(&image);
        dc.arc(QRect(0, 0, 8, 8), start, end, Ink);
        QCOMPARE(picture(image), rows);
    }

    // A pixel is filled when its centre lies inside the polygon, left edges counting as inside and
    // right edges not.
    void polygonsFillByPixelCentres_data()
    {
        QTest::addColumn<QPolygon>("points");
        QTest::addColumn<QStringList>("rows");
        // Row 0 has centre y 0.5, where the edges run from x 0.5 to 5.5: centres 0.5 to 4.5 give
        // columns 0 to 4; row 1 gives 1 to 3, row 2 only 2.
        QTest::newRow("triangle pointing down")
            << QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(3, 3)}) << QStringList{"#####..", ".###...", "..#....", "......."};
        // Apex at 4,2: rows 1 and 2 have centres 0.5 to 2.5 inside, rows 0 and 3 only 0.5.
        QTest::newRow("triangle pointing right")
            << QPolygon({QPoint(0, 0), QPoint(4, 2), QPoint(0, 4)}) << QStringList{"#......", "###....", "###....", "#......"};
        // Alternate filling leaves the inside of a square drawn twice round empty.
        QTest::newRow("square in a square")
            << QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(6, 4), QPoint(0, 4), QPoint(0, 0), QPoint(2, 1), QPoint(4, 1),
                         QPoint(4, 3), QPoint(2, 3), QPoint(2, 1)})
            << QStringList{"######.", "##..##.", "##..##.", "######."};
        // Two points enclose nothing, so nothing is filled.
        QTest::newRow("fewer than three points") << QPolygon({QPoint(0, 0), QPoint(6, 3)})
                                                 << QStringList{".......", ".......", ".......", "......."};
    }
    void polygonsFillByPixelCentres()
    {
        QFETCH(QPolygon, points);
        QFETCH(QStringList, rows);
        QImage image = paper(7, 4);
        DrawingContext dc(&image);
        dc.fillPolygon(points, Ink);
        QCOMPARE(picture(image), rows);
    }

    void pixelsAndClipping()
    {
        QImage image = paper(6, 6);
        DrawingContext dc(&image);
        dc.setPixel(QPoint(2, 3), Qt::blue);
        // Reading back the pixel just set.
        QCOMPARE(dc.pixel(QPoint(2, 3)), QColor(Qt::blue));
        // A point outside the image reads as an invalid colour.
        QCOMPARE(dc.pixel(QPoint(9, 9)), QColor());
        dc.setPixel(QPoint(-1, 0), Ink); // outside: nothing, no crash

        image.fill(Paper);
        // Fill, line and polygon below each reach only the 3 × 3 square at 1,1.
        dc.setClipRect(QRect(1, 1, 3, 3));
        dc.fillRect(QRect(0, 0, 6, 6), Ink);
        // Row 5 lies outside the clip, so the line draws nothing.
        dc.line(QPoint(0, 5), QPoint(6, 5), Ink);
        dc.fillPolygon(QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(0, 6)}), Ink);
        QCOMPARE(picture(image), (QStringList{"......", ".###..", ".###..", ".###..", "......", "......"}));
        // A null rectangle removes the clip, so the corner pixel can be drawn again.
        dc.setClipRect(QRect());
        dc.setPixel(QPoint(5, 5), Ink);
        QCOMPARE(image.pixel(5, 5), Ink.rgb());
    }

    // Each row names an edge style, the sides to draw and the colour expected at each of the seven
    // probe points.
    void edgesUseThe3DSystemColours_data()
    {
        QTest::addColumn<uint>("edges");
        QTest::addColumn<uint>("sides");
        QTest::addColumn<QList<OleColor>>("colours"); // (0,0), (1,1), (w-1,h-1), (w-2,h-2), (w-1,0), (0,h-1), (2,2)
        // Marks a probe point that must keep the background colour.
        const OleColor none = 0xFFFFFFFF;
        using D = DrawingContext;
        // An inner edge alone lies on the outermost ring: highlight top and left, shadow bottom
        // and right.
        QTest::newRow("raised inner") << uint(D::RaisedInner) << uint(D::AllSides)
                                      << QList<OleColor>{OleColors::ButtonHighlight, none, OleColors::ButtonShadow, none,
                                                         OleColors::ButtonShadow, OleColors::ButtonShadow, none};
        QTest::newRow("sunken inner") << uint(D::SunkenInner) << uint(D::AllSides)
                                      << QList<OleColor>{OleColors::DarkShadow3D, none, OleColors::Light3D, none,
                                                         OleColors::Light3D, OleColors::Light3D, none};
        QTest::newRow("raised outer") << uint(D::RaisedOuter) << uint(D::AllSides)
                                      << QList<OleColor>{OleColors::Light3D, none, OleColors::DarkShadow3D, none,
                                                         OleColors::DarkShadow3D, OleColors::DarkShadow3D, none};
        QTest::newRow("sunken outer") << uint(D::SunkenOuter) << uint(D::AllSides)
                                      << QList<OleColor>{OleColors::ButtonShadow, none, OleColors::ButtonHighlight, none,
                                                         OleColors::ButtonHighlight, OleColors::ButtonHighlight, none};
        // Both edges together: the outer one takes the outermost ring, the inner one the ring
        // inside it, and the third ring stays untouched.
        QTest::newRow("raised: outer and inner")
            << uint(D::RaisedOuter | D::RaisedInner) << uint(D::AllSides)
            << QList<OleColor>{OleColors::Light3D, OleColors::ButtonHighlight, OleColors::DarkShadow3D,
                               OleColors::ButtonShadow, OleColors::DarkShadow3D, OleColors::DarkShadow3D, none};
        // Only top and left are drawn; the top right and bottom left corners still take the top
        // and left colour, the bottom right corner nothing.
        QTest::newRow("sunken inner, top and left only")
            << uint(D::SunkenInner) << uint(D::Top | D::Left)
            << QList<OleColor>{OleColors::DarkShadow3D, none, none, none, OleColors::DarkShadow3D, OleColors::DarkShadow3D, none};
        // Only the bottom is drawn, so both bottom corners take the shadow colour and the top
        // stays untouched.
        QTest::newRow("raised inner, bottom only")
            << uint(D::RaisedInner) << uint(D::Bottom)
            << QList<OleColor>{none, none, OleColors::ButtonShadow, none, none, OleColors::ButtonShadow, none};
    }
    void edgesUseThe3DSystemColours()
    {
        QFETCH(uint, edges);
        QFETCH(uint, sides);
        QFETCH(QList<OleColor>, colours);
        const int w = 8;
        const int h = 6;
        QImage image(w, h, QImage::Format_RGB32);
        // A background colour no expected edge colour uses, so untouched pixels can be told apart.
        image.fill(QColor(1, 2, 3));
        DrawingContext dc(&image);
        dc.drawEdge(QRect(0, 0, w, h), edges, sides);
        const QList<QPoint> probes{{0, 0}, {1, 1}, {w - 1, h - 1}, {w - 2, h - 2}, {w - 1, 0}, {0, h - 1}, {2, 2}};
        for (qsizetype i = 0; i < probes.size(); ++i) {
            // The marker colour means untouched: the background is expected there.
            const QColor expected = colours[i] == 0xFFFFFFFF ? QColor(1, 2, 3) : OleColors::toQColor(colours[i]);
            QVERIFY2(image.pixel(probes[i]) == expected.rgb(),
                     qPrintable(QStringLiteral("pixel %1,%2: %3, expected %4")
                                    .arg(probes[i].x())
                                    .arg(probes[i].y())
                                    .arg(image.pixel(probes[i]), 0, 16)
                                    .arg(expected.rgb(), 0, 16)));
        }
    }

    void focusRectangleIsDottedAndInverts()
    {
        QImage image = paper(7, 5);
        DrawingContext dc(&image);
        // The border is dotted with every other pixel; in this rectangle the dots fall where x + y
        // is even, so rows 1 and 3 get x 1, 3 and 5 and row 2 gets none.
        dc.drawFocusRect(QRect(1, 1, 5, 3));
        QCOMPARE(picture(image), (QStringList{".......", ".#.#.#.", ".......", ".#.#.#.", "......."}));
        // The dots invert what is under them: white becomes black.
        QCOMPARE(image.pixel(1, 1), Ink.rgb()); // white inverted
        dc.drawFocusRect(QRect(1, 1, 5, 3));
        // Inverting twice restores the paper, so drawing the same focus rectangle again erases it.
        QCOMPARE(inked(image), QStringList());
        // On a dark face the dots come out light.
        image.fill(QColor(0x10, 0x20, 0x30));
        dc.drawFocusRect(QRect(0, 0, 4, 4));
        // Each channel inverted: 0x10 becomes 0xEF, 0x20 becomes 0xDF and 0x30 becomes 0xCF.
        QCOMPARE(image.pixelColor(0, 0), QColor(0xEF, 0xDF, 0xCF));
        // The pixel next to a dot is left as it was.
        QCOMPARE(image.pixelColor(1, 0), QColor(0x10, 0x20, 0x30));
    }

    void textIsMeasuredByItsFlags()
    {
        QImage image = paper(200, 100);
        DrawingContext dc(&image);
        const QFont font = testFont();
        const QFontMetrics metrics(font, &image);
        using D = DrawingContext;

        QRect single(10, 10, 150, 80);
        // With TextCalcRect the rectangle is adjusted to the text and its height returned; nothing
        // is drawn.
        const int lineHeight = dc.drawText(single, QStringLiteral("one two three"), font, Ink, D::TextSingleLine | D::TextCalcRect);
        // One line is as high as the font's line height.
        QCOMPARE(lineHeight, metrics.height());
        QCOMPARE(single.top(), 10);
        QCOMPARE(single.height(), lineHeight);
        QCOMPARE(inked(image), QStringList()); // measuring draws nothing

        QRect narrow(10, 10, 40, 80);
        const int wrapped = dc.drawText(narrow, QStringLiteral("one two three"), font, Ink, D::TextWordBreak | D::TextCalcRect);
        // At 40 pixels wide the three words break onto at least two lines.
        QVERIFY2(wrapped >= 2 * lineHeight, qPrintable(QString::number(wrapped)));

        // An ampersand marks the next character; a doubled one is one ampersand.
        QRect plain(0, 0, 150, 20);
        QRect marked(0, 0, 150, 20);
        QRect doubled(0, 0, 150, 20);
        QRect kept(0, 0, 150, 20);
        dc.drawText(plain, QStringLiteral("Save"), font, Ink, D::TextSingleLine | D::TextCalcRect);
        dc.drawText(marked, QStringLiteral("&Save"), font, Ink, D::TextSingleLine | D::TextCalcRect);
        dc.drawText(doubled, QStringLiteral("A&&B"), font, Ink, D::TextSingleLine | D::TextCalcRect);
        dc.drawText(kept, QStringLiteral("A&B"), font, Ink, D::TextSingleLine | D::TextCalcRect | D::TextNoPrefix);
        // The marking ampersand takes no width: "&Save" measures as wide as "Save".
        QCOMPARE(marked.width(), plain.width());
        // "A&&B" shows one ampersand and so measures as wide as "A&B" drawn with prefixes turned
        // off.
        QCOMPARE(doubled.width(), kept.width());
    }

    void textIsPlacedAndClipped_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("where");
        using D = DrawingContext;
        QTest::newRow("left") << uint(D::TextSingleLine) << QStringLiteral("left");
        QTest::newRow("centre") << uint(D::TextSingleLine | D::TextCenter) << QStringLiteral("centre");
        QTest::newRow("right") << uint(D::TextSingleLine | D::TextRight) << QStringLiteral("right");
        // Word break with centring must centre each line as the single-line case does.
        QTest::newRow("word break, centre") << uint(D::TextWordBreak | D::TextCenter) << QStringLiteral("centre");
    }
    void textIsPlacedAndClipped()
    {
        QFETCH(uint, flags);
        QFETCH(QString, where);
        QImage image = paper(200, 30);
        DrawingContext dc(&image);
        QRect box(20, 5, 160, 20);
        dc.drawText(box, QStringLiteral("Hi"), testFont(), Ink, flags);
        const int left = leftmostInk(image);
        const int right = rightmostInk(image);
        // The box spans x 20 to 179; no ink may leave it in any placement.
        QVERIFY(left >= 20 && right < 180);
        if (where == QLatin1String("left"))
            QVERIFY(left < 24);
        else if (where == QLatin1String("right"))
            QVERIFY(right > 175);
        else
            QVERIFY(qAbs((left + right) / 2 - 100) <= 2);

        // Drawn text stays inside its rectangle.
        image.fill(Paper);
        QRect tight(20, 5, 6, 6);
        // The horizontal placement flags are dropped, so the text starts at the box's left and
        // overflows to the right.
        dc.drawText(tight, QStringLiteral("WWWW"), testFont(), Ink, flags & ~uint(DrawingContext::TextCenter | DrawingContext::TextRight));
        for (const QString &p : inked(image)) {
            const QStringList xy = p.split(QLatin1Char(','));
            // Every inked pixel must lie inside the 6 × 6 box the text was given.
            QVERIFY(QRect(20, 5, 6, 6).contains(xy[0].toInt(), xy[1].toInt()));
        }
    }

    void ampersandUnderlinesTheNextCharacter()
    {
        QImage withMark = paper(80, 24);
        QImage without = paper(80, 24);
        DrawingContext a(&withMark);
        DrawingContext b(&without);
        QRect r1(2, 2, 76, 20);
        QRect r2 = r1;
        a.drawText(r1, QStringLiteral("&Save"), testFont(), Ink, DrawingContext::TextSingleLine);
        b.drawText(r2, QStringLiteral("Save"), testFont(), Ink, DrawingContext::TextSingleLine);
        // Pixels inked in the marked text but not in the plain one: the underline.
        const QStringList extra = [&] {
            QStringList e;
            for (const QString &p : inked(withMark))
                if (!inked(without).contains(p))
                    e.append(p);
            return e;
        }();
        QVERIFY(!extra.isEmpty());
        // The underline lies under the S only.
        QRect s(0, 0, 80, 24);
        // Draws nothing: TextCalcRect only measures, leaving the width of "S" in s.
        DrawingContext(&without).drawText(s, QStringLiteral("S"), testFont(), Ink, DrawingContext::TextSingleLine | DrawingContext::TextCalcRect);
        for (const QString &p : extra)
            QVERIFY2(p.split(QLatin1Char(','))[0].toInt() <= 2 + s.width(), qPrintable(p));
    }

    void blocksAreCopiedAndStretched()
    {
        QImage source = paper(4, 4);
        DrawingContext from(&source);
        from.fillRect(QRect(0, 0, 2, 2), Qt::red);
        from.fillRect(QRect(2, 2, 2, 2), Qt::blue);

        QImage image = paper(8, 8);
        DrawingContext dc(&image);
        // Copies the source's 4 × 4 from its origin to 4,4: its red corner lands at 4,4 and its
        // blue corner at 7,7.
        dc.copyBlock(QPoint(4, 4), QSize(4, 4), from, QPoint(0, 0));
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(image.pixelColor(7, 7), QColor(Qt::blue));
        // Pixels outside the copied block keep the paper.
        QCOMPARE(image.pixelColor(3, 3), Paper);

        image.fill(Paper);
        // A 4 × 4 source stretched to 8 × 8 doubles each pixel: red covers 0 to 3, blue 4 to 7.
        dc.stretchBlock(QRect(0, 0, 8, 8), from, QRect(0, 0, 4, 4));
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::blue));
        // 7,0 comes from source pixel 3,0, which is paper.
        QCOMPARE(image.pixelColor(7, 0), Paper);

        // A drawing context of the given size, compatible with dc, moved out of its result.
        const auto memory = std::move(DrawingContext::createCompatible(&dc, QSize(3, 3)).value());
        QCOMPARE(memory->size(), QSize(3, 3));
        // Copies dc's pixels from 2,2 to 4,4 into the 3 × 3 context.
        memory->copyBlock(QPoint(0, 0), QSize(3, 3), dc, QPoint(2, 2));
        QCOMPARE(memory->pixel(QPoint(0, 0)), QColor(Qt::red));
        // Memory 2,1 comes from image 4,3, in the paper quadrant; 2,2 comes from 4,4, in the blue
        // one.
        QCOMPARE(memory->pixel(QPoint(2, 1)), Paper);
        QCOMPARE(memory->pixel(QPoint(2, 2)), QColor(Qt::blue));
    }

    void pixelBuffersKeepTheirRowLayout()
    {
        QImage image = paper(15, 15);
        DrawingContext dc(&image);
        dc.setPixel(QPoint(0, 14), QColor(1, 2, 3));  // bottom left on screen
        dc.setPixel(QPoint(14, 0), QColor(4, 5, 6));  // top right

        const PixelBuffer bottomUp = dc.readPixels(QRect(0, 0, 15, 15), PixelBuffer::Format::Bgr24BottomUp).value();
        // 15 pixels × 3 bytes = 45 bytes per row, padded to 48, a multiple of 4.
        QCOMPARE(bottomUp.stride(), 48);
        QCOMPARE(bottomUp.byteCount(), qsizetype(48 * 15));
        // Row 1 starts at 48 and pixel 2 at 2 × 3 = 6 bytes into it: 54.
        QCOMPARE(bottomUp.offset(2, 1), 48 + 6);
        // The first three bytes are screen pixel 0,14 in blue, green, red order: 3, 2, 1.
        QCOMPARE(bottomUp.bits()[0], uchar(3)); // row 0 is the bottom row; blue first
        QCOMPARE(bottomUp.bits()[2], uchar(1));
        // Byte 45 is past the row's 15 pixels, the first of three padding bytes.
        QCOMPARE(bottomUp.bits()[45], uchar(0)); // padding
        // Bottom-up: buffer row 14 is screen row 0, so pixel 14,14 is the top right pixel.
        QCOMPARE(bottomUp.pixel(14, 14), qRgb(4, 5, 6));

        const PixelBuffer topDown = dc.readPixels(QRect(0, 0, 15, 15), PixelBuffer::Format::Bgrx32TopDown).value();
        // 15 × 4 bytes needs no padding.
        QCOMPARE(topDown.stride(), 60);
        // Top-down: buffer rows match screen rows.
        QCOMPARE(topDown.pixel(14, 0), qRgb(4, 5, 6));
        QCOMPARE(topDown.pixel(0, 14), qRgb(1, 2, 3));

        // Read off the edge: black; written back: only the inside lands.
        PixelBuffer partly = dc.readPixels(QRect(13, -1, 3, 2), PixelBuffer::Format::Bgr24BottomUp).value();
        // The rectangle spans x 13 to 15 and y -1 to 0; bottom-up, buffer row 1 is y -1, above the
        // image, which reads black.
        QCOMPARE(partly.pixel(0, 1), qRgb(0, 0, 0));
        QCOMPARE(partly.pixel(1, 0), qRgb(4, 5, 6));
        partly.setPixel(0, 0, qRgb(9, 9, 9));
        // Only pixels inside the image are written: 13,0 takes the new colour, and the black read
        // from outside goes nowhere.
        dc.writePixels(QPoint(13, -1), partly);
        QCOMPARE(image.pixel(13, 0), qRgb(9, 9, 9));
        // 14,0 is written back with the colour it was read with, so it is unchanged.
        QCOMPARE(image.pixel(14, 0), qRgb(4, 5, 6));
    }

    void iconsDrawThroughTheirMask()
    {
        QImage art(4, 4, QImage::Format_ARGB32);
        art.fill(Qt::transparent);
        art.setPixelColor(1, 1, Qt::red);
        art.setPixelColor(2, 2, Qt::green);
        // An icon carries a mask from the transparent pixels of its art.
        const PictureObject icon = PictureObject::fromImage(art, PictureObject::Type::Icon);
        QImage image = paper(8, 8);
        image.fill(Qt::yellow);
        DrawingContext dc(&image);
        dc.drawIcon(QRect(2, 2, 4, 4), icon);
        // Drawn at 2,2, art pixel 1,1 lands at 3,3.
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::green));
        // Where the art is transparent the yellow background shows.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::yellow));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::yellow));
    }

    void deviceResolutionMakesBlocksAndCrispLines()
    {
        QImage image = paper(10, 10, 2.0);
        DrawingContext dc(&image);
        // The context reports its size in logical pixels: 10 × 10 on a 20 × 20 image.
        QCOMPARE(dc.size(), QSize(10, 10));
        dc.setPixel(QPoint(1, 1), Ink);
        // One logical pixel at 1,1 covers device pixels 2 to 3 in both directions.
        QCOMPARE(inked(image), (QStringList{"2,2", "3,2", "2,3", "3,3"}));
        QCOMPARE(dc.pixel(QPoint(1, 1)), Ink);

        image.fill(Paper);
        dc.line(QPoint(0, 0), QPoint(3, 0), Ink);
        // The line covers logical columns 0 to 2, device columns 0 to 5 on rows 0 and 1, which is
        // 12 pixels.
        QCOMPARE(inked(image).size(), 12); // 3 logical pixels, each 2 × 2
        QCOMPARE(image.pixel(5, 1), Ink.rgb());
        QCOMPARE(image.pixel(6, 0), Paper.rgb());

        // A diagonal is walked at device resolution: one step per device pixel.
        image.fill(Paper);
        dc.line(QPoint(0, 0), QPoint(4, 2), Ink);
        QCOMPARE(image.pixel(2, 1), Ink.rgb());
        QCOMPARE(image.pixel(0, 3), Paper.rgb());

        // Pixel buffers carry device pixels.
        const PixelBuffer buffer = dc.readPixels(QRect(0, 0, 3, 3), PixelBuffer::Format::Bgrx32TopDown).value();
        // Three logical pixels are six device pixels.
        QCOMPARE(buffer.width(), 6);

        // The same primitives at ratio 1 and 2 cover the same logical area.
        QImage one = paper(20, 12);
        QImage two = paper(20, 12, 2.0);
        for (QImage *target : {&one, &two}) {
            DrawingContext c(target);
            c.fillRect(QRect(2, 2, 7, 3), Ink);
            c.drawEdge(QRect(12, 2, 6, 6), DrawingContext::SunkenInner);
            c.frameRect(QRect(0, 0, 20, 12), Ink);
        }
        // Scaled down to 20 × 12, the ratio 2 image must equal the ratio 1 image pixel for pixel.
        const QImage scaled = two.scaled(20, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                QVERIFY2(one.pixel(x, y) == scaled.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void oversizedBuffersAreRefused_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("refused");
        // 715827883 pixels × 3 bytes = 2147483649 bytes per row, more than a 32-bit int holds.
        QTest::newRow("row bytes past 32 bits") << QRect(0, 0, 715827883, 2) << 1.0 << true;
        QTest::newRow("30000 square") << QRect(0, 0, 30000, 30000) << 1.0 << true;
        // 9000 logical pixels stay within the cap, but at ratio 2 they are 18000 device pixels,
        // which are not.
        QTest::newRow("past the cap only at device resolution") << QRect(0, 0, 9000, 1) << 2.0 << true;
        QTest::newRow("at the cap") << QRect(0, 0, PixelBuffer::MaxSide, 1) << 1.0 << false;
        // Entirely off the image and near the int limit, but small: accepted, and read as black.
        QTest::newRow("far beyond the right edge") << QRect(2147483640, 0, 7, 3) << 1.0 << false;
        // At the lowest int coordinates, where doubling for device pixels could not fit in an int:
        // accepted all the same.
        QTest::newRow("far beyond the top left") << QRect(-2147483647 - 1, -2147483647 - 1, 4, 4) << 2.0 << false;
    }
    void oversizedBuffersAreRefused()
    {
        QFETCH(QRect, rect);
        QFETCH(qreal, ratio);
        QFETCH(bool, refused);
        QImage image = paper(64, 64, ratio);
        DrawingContext dc(&image);
        const auto pixels = dc.readPixels(rect, PixelBuffer::Format::Bgr24BottomUp);
        const auto memory = DrawingContext::createCompatible(&dc, rect.size());
        // The pixel buffer and the compatible context are refused alike.
        QCOMPARE(!pixels.ok(), refused);
        QCOMPARE(!memory.ok(), refused);
        if (refused) {
            QCOMPARE(pixels.error(), HostError::Overflow);
            QCOMPARE(memory.error(), HostError::Overflow);
            return;
        }
        // Off the image every pixel reads black; written back, only the paper read lands.
        const PixelBuffer &buffer = pixels.value();
        // The buffer carries device pixels: width × ratio, rounded.
        QCOMPARE(buffer.width(), qRound(rect.width() * ratio));
        QCOMPARE(buffer.pixel(buffer.width() - 1, 0), qRgb(0, 0, 0));
        // Reading outside the buffer's own bounds gives black as well.
        QCOMPARE(buffer.pixel(-1, buffer.height()), qRgb(0, 0, 0)); // outside the buffer: black too
        dc.writePixels(rect.topLeft(), buffer);
        // Written back, the pixels that were off the image land nowhere, so the image stays paper.
        QVERIFY(inked(image).isEmpty());
    }

    void vastArcsVisitOnlyTheImage()
    {
        // A ring two million pixels across: only its part in the image is
        // worked out, which here is the one stretch of its left side.
        QImage image = paper(8, 8);
        DrawingContext dc(&image);
        // The box spans x 0 to 2000000 and y -1000000 to 1000004, so its centre row is 2 and its
        // leftmost point is 0,2, beside the 8 × 8 image.
        dc.arc(QRect(0, -1000000, 2000000, 2000004), QPoint(0, 0), QPoint(0, 0), Ink);
        // Near that leftmost point the ring runs straight down column 0 across all eight rows.
        QCOMPARE(inked(image), (QStringList{"0,0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7"}));
    }

    void transfersStayInside_data()
    {
        QTest::addColumn<int>("kind"); // 0 block copy, 1 stretched copy, 2 stretched bits
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        constexpr int Max = std::numeric_limits<int>::max();
        constexpr int Min = std::numeric_limits<int>::min();
        // The source holds 4 × 4 ink at the top left of 8 × 8 paper.
        QTest::newRow("copy running off the far end of the range")
            << 0 << QPoint(6, 6) << QSize(Max, Max) << QRect(0, 0, 1, 1) << 4 << 4;
        QTest::newRow("copy from the near end of the range")
            << 0 << QPoint(0, 0) << QSize(8, 8) << QRect(Min, Min, 1, 1) << 0 << 0;
        QTest::newRow("copy to the near end of the range")
            << 0 << QPoint(Min, Min) << QSize(8, 8) << QRect(0, 0, 1, 1) << 0 << 0;
        QTest::newRow("stretch from a vast source")
            << 1 << QPoint(0, 0) << QSize(8, 8) << QRect(-1000000, -1000000, 2000000, 2000000) << 0 << 1;
        QTest::newRow("stretch into a vast destination")
            << 1 << QPoint(-8, -8) << QSize(1 << 29, 1 << 29) << QRect(0, 0, 1, 1) << 64 << 64;
        QTest::newRow("stretched bits wider than the cap")
            << 2 << QPoint(0, 0) << QSize(8, 8) << QRect(0, 0, 100000, 1) << 0 << 0;
    }
    void transfersStayInside()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, at);
        QFETCH(QSize, size);
        QFETCH(QRect, from);
        QFETCH(int, least);
        QFETCH(int, most);
        QImage source = paper(8, 8);
        DrawingContext in(&source);
        in.fillRect(QRect(0, 0, 4, 4), Ink);
        QImage image = paper(8, 8);
        DrawingContext dc(&image);
        if (kind == 0) {
            dc.copyBlock(at, size, in, from.topLeft());
        } else if (kind == 1) {
            dc.stretchBlock(QRect(at, size), in, from);
        } else {
            // Fewer bits than the width claims: a transfer that read them would run past the end.
            const std::vector<quint32> bits(8, 0);
            // One row of from.width() pixels.
            dc.stretchBits(QRect(at, size), from, bits.data(), from.width(), 1);
        }
        const qsizetype count = inked(image).size();
        // Shows the count found when it falls outside the expected range.
        QVERIFY2(count >= least && count <= most, qPrintable(QString::number(count)));
    }

    void tolerateNoTarget()
    {
        // A null image: every call below must do nothing and not crash.
        QImage none;
        DrawingContext dc(&none);
        dc.line(QPoint(0, 0), QPoint(5, 5), Ink);
        dc.fillRect(QRect(0, 0, 5, 5), Ink);
        dc.arc(QRect(0, 0, 8, 8), QPoint(), QPoint(), Ink);
        dc.fillPolygon(QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(3, 3)}), Ink);
        dc.drawEdge(QRect(0, 0, 5, 5), DrawingContext::RaisedInner);
        dc.drawFocusRect(QRect(0, 0, 5, 5));
        QRect r(0, 0, 50, 20);
        // Measuring text still works without a target.
        QVERIFY(dc.drawText(r, QStringLiteral("x"), testFont(), Ink, DrawingContext::TextCalcRect) > 0);
        // Reading still gives a buffer of the requested size.
        QVERIFY(dc.readPixels(QRect(0, 0, 2, 2), PixelBuffer::Format::Bgr24BottomUp).value().width() == 2);
        // A zero-width rectangle gives an empty buffer.
        QVERIFY(dc.readPixels(QRect(0, 0, 0, 2), PixelBuffer::Format::Bgr24BottomUp).value().isEmpty());
    }
};

// Creates the application the widgets and fonts need and runs every private slot as a test.
QTEST_MAIN(TestDrawingContext)
#include "tst_drawingcontext.moc"
