// SPDX-License-Identifier: MIT
#include "drawingcontext.h"
#include "olecolor.h"
#include "pressel.h"
#include "pressel_p.h"
#include "presselcolor.h"
#include "presselgeometry.h"
#include "presselfaces.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTest>

using namespace Tactora;
using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;

namespace {
// Fill colour for fresh canvases; a pixel that still holds it was never painted.
constexpr QRgb Sentinel = 0xFF123456;

// Builds a throwaway control only for its initial state, copies that state, then sets style,
// caption percent and size. The measurer passed to computeLayout answers 16 for any text, so
// layouts do not depend on installed fonts.
PresselState laidOut(int style, int width, int height, double percent = 100)
{
    Pressel control;
    control.initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
    PresselState s = PresselInternals::state(control);
    s.buttonType = sbStyle(style);
    s.buttonCaptionPercent = percent;
    takeSize(s.layout, width, height);
    computeLayout(s, true, [](PresselRect &, qint32) { return 16; });
    return s;
}

QImage canvas(int width, int height)
{
    // qMax keeps at least one pixel each way, so the 0 by 0 row still gets a valid image.
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    image.fill(Sentinel);
    return image;
}

// Turns a stored colour into the QRgb that QImage::pixel returns, so expectations compare directly
// with pixels.
QRgb rgbOf(OleColor colour)
{
    return OleColors::lowBits(toRGBColor(colour)).rgb();
}

// The columns of a row that differ from the sentinel.
QList<int> paintedColumns(const QImage &image, int y, QRgb colour)
{
    QList<int> columns;
    // Lists, left to right, each column whose pixel equals colour exactly; an empty list means the
    // row has none of it.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == colour)
            columns.append(x);
    return columns;
}

// Both ends included: range(89, 93) is five columns; from greater than to gives an empty list.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}
} // namespace

class TestPresselPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gradientRowsOfA25PixelButton()
    {
        // The pressed face: step 1, so row y darkens by y.
        QCOMPARE(gradientRowColor(0x00C8D0D0, 12, 25), shiftColor(0x00C8D0D0, -12, true));
        QCOMPARE(gradientRowColor(0x00C8D0D0, 25, 25), shiftColor(0x00C8D0D0, -25, true));
        QCOMPARE(gradientRowColor(0x00FFFFFF, 0, 30), OleColor(0x00FFFFFF));
        // 25 / 50 × 5 = 2.5 rounds to 2; × 7 = 3.5 to 4.
        QCOMPARE(gradientRowColor(0x00FFFFFF, 5, 50), shiftColor(0x00FFFFFF, -2, true));
        QCOMPARE(gradientRowColor(0x00FFFFFF, 7, 50), shiftColor(0x00FFFFFF, -4, true));

        // Pressed and hovered at 25 pixels high, so the face follows the step-1 gradient checked
        // above.
        PresselState s = laidOut(WindowsPressel, 100, 25);
        s.isPressed = true;
        s.isMouseOver = true;
        QImage image = canvas(100, 25);
        DrawingContext dc(&image);
        // The third argument is the enabled flag and the fourth forces a full repaint, as
        // disabledLookWhateverTheFocus shows by passing false for the disabled look.
        paintBackground(dc, s, true, false);
        // Rows 4 to 20 lie inside the bevel, where each pixel is its row's gradient colour.
        for (int y = 4; y <= 20; ++y)
            QCOMPARE(image.pixel(50, y), rgbOf(shiftColor(0x00C8D0D0, -y, true)));
        // The bevel and the rounded border.
        QCOMPARE(image.pixel(50, 1), rgbOf(0x00A7B0B0));
        QCOMPARE(image.pixel(50, 2), rgbOf(0x00AFB8B8));
        QCOMPARE(image.pixel(1, 10), rgbOf(0x00A7B0B0));
        QCOMPARE(image.pixel(2, 10), rgbOf(0x00B2BABA));
        QCOMPARE(image.pixel(98, 10), rgbOf(0x00CDD5D5));
        QCOMPARE(image.pixel(97, 10), rgbOf(0x00F0F0F0));
        QCOMPARE(image.pixel(50, 23), rgbOf(0x00D8E0E0));
        QCOMPARE(image.pixel(50, 22), rgbOf(0x00D2DADA));
        // Rows 0 and 24 are the outer border; (1, 1) lies on the rounded corner, while (1, 2) just
        // below it is already bevel.
        QCOMPARE(image.pixel(50, 0), rgbOf(0x00733C00));
        QCOMPARE(image.pixel(50, 24), rgbOf(0x00733C00));
        QCOMPARE(image.pixel(1, 1), rgbOf(0x00733C00)); // corner arc
        QCOMPARE(image.pixel(1, 2), rgbOf(0x00A7B0B0));
    }

    void lighterRepaintKeepsTheFace_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pictureArea");
        QTest::addColumn<int>("xl");
        // xl is the first column the lighter repaint leaves alone: without a picture area only
        // columns up to 2 are redrawn, with one ending at 40 the whole picture area is.
        QTest::newRow("hovered, no picture area: xl = 3") << true << false << 3;
        QTest::newRow("plain, no picture area: xl = 3") << false << false << 3;
        QTest::newRow("hovered, picture area to 40") << true << true << 40;
    }
    void lighterRepaintKeepsTheFace()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, pictureArea);
        QFETCH(int, xl);
        // A caption percent of 60 leaves room for a picture area; 100 leaves none.
        PresselState s = laidOut(WindowsPressel, 100, 30, pictureArea ? 60 : 100);
        s.caption = QStringLiteral("Go");
        if (pictureArea) {
            s.buttonCaptionPosition = LayoutRight;
            computeLayout(s, true, [](PresselRect &, qint32) { return 16; });
            // A right-hand caption puts the picture area on the left, ending at x = 40.
            QCOMPARE(s.layout.pictureAreaRect.right, 40);
            s.overPictureIsNormal = false;
        }
        s.isMouseOver = hovered;
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        paintBackground(dc, s, true, false);
        // Hovered, the face is white shifted by 48 before the row gradient applies.
        const OleColor S = hovered ? shiftColor(0x00FFFFFF, 48, true) : 0x00FFFFFF;
        // The face under the caption is put back; the rest of the middle is left.
        const PresselRect &c = s.layout.captionRect;
        // A pixel inside the caption rectangle must show its row's face gradient; any other pixel
        // must still be the sentinel.
        const auto untouched = [&](int x, int y) {
            return image.pixel(x, y) == (x >= c.left && x < c.right && y >= c.top && y < c.bottom
                                             ? rgbOf(gradientRowColor(S, y, 30))
                                             : Sentinel);
        };
        for (int y = 5; y <= 25; ++y) {
            if (xl > 3)
                QCOMPARE(image.pixel(3, y), rgbOf(gradientRowColor(S, y, 30)));
            else
                QVERIFY(untouched(3, y));
            if (!hovered || xl > 3) // hovered, the hot lines cover columns 1 and 2
                QCOMPARE(image.pixel(xl - 1, y), rgbOf(gradientRowColor(S, y, 30)));
            QVERIFY(untouched(xl, y));
            QVERIFY(untouched(60, y));
        }
        // The edge lines and the border are drawn in full.
        QCOMPARE(image.pixel(60, 1), rgbOf(hovered ? 0x00CEF3FF : gradientRowColor(S, 1, 30)));
        QCOMPARE(image.pixel(60, 0), rgbOf(0x00733C00));
        QCOMPARE(image.pixel(60, 29), rgbOf(0x00733C00));

        // A full repaint covers the face.
        paintBackground(dc, s, true, true);
        // Column 60 at row 15 now shows the face gradient whatever the lighter repaint left there.
        QCOMPARE(image.pixel(60, 15), rgbOf(gradientRowColor(S, 15, 30)));
    }

    void repeatedLighterRepaintsMatchOne_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("picture");
        // Two picture settings, three caption positions and four looks: 24 rows.
        for (const bool picture : {false, true}) {
            for (const int position : {int(LayoutLeft), int(LayoutRight), int(CaptionOverPicture)}) {
                const QString where = QStringLiteral(", position %1%2").arg(position).arg(picture ? ", picture" : "");
                QTest::newRow(qPrintable("hovered" + where)) << true << false << position << picture;
                QTest::newRow(qPrintable("focused" + where)) << false << true << position << picture;
                QTest::newRow(qPrintable("hovered and focused" + where)) << true << true << position << picture;
                QTest::newRow(qPrintable("plain" + where)) << false << false << position << picture;
            }
        }
    }
    void repeatedLighterRepaintsMatchOne()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, focused);
        QFETCH(int, position);
        QFETCH(bool, picture);
        Pressel button;
        button.initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
        button.resize(120, 32);
        // The widget is never shown, so the new size is handed to the button as a resize event by
        // hand.
        QResizeEvent resized(button.size(), QSize());
        QCoreApplication::sendEvent(&button, &resized);
        button.setCaption(QStringLiteral("列印 Print"));
        PresselState &s = PresselInternals::state(button);
        s.buttonCaptionPercent = 60;
        s.buttonCaptionPosition = sbAreaLayout(position);
        s.captionNormalColor = 0x00000000;
        s.switchCaptionOverColor = 0x00C00000;
        if (picture) {
            // An antialiased circle, so its edges are partly transparent and a repaint that
            // blended over the previous image would show as changed pixels.
            QImage art(16, 16, QImage::Format_ARGB32);
            art.fill(Qt::transparent);
            QPainter painter(&art);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::red);
            painter.drawEllipse(QRectF(2, 2, 12, 12));
            painter.end();
            s.buttonPictureNormal = Platform::PictureObject::fromImage(art, Platform::PictureObject::Type::Icon);
            s.buttonPictureOver = s.buttonPictureNormal;
        }
        // A full repaint of the plain state first, as the image the lighter repaints draw over.
        button.Refresh();
        // The state changes as the pointer or the focus changes it: one
        // lighter repaint, then more of them, as passes over the button make.
        s.isMouseOver = hovered;
        s.hasFocus = focused;
        button.ReDraw(false);
        const QImage once = button.image().copy();
        // Four more lighter repaints of the same state must leave the image exactly as the first
        // left it.
        for (int pass = 0; pass < 4; ++pass)
            button.ReDraw(false);
        QCOMPARE(button.image(), once);
        // And what it shows is the full repaint of that state.
        button.ReDraw(true);
        QCOMPARE(button.image(), once);
    }

    void focusedLighterRepaintDrawsOnlyLines()
    {
        PresselState s = laidOut(WindowsPressel, 100, 30);
        s.hasFocus = true;
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        // With the caption hidden no face is put back under it, so the middle pixel stays sentinel
        // and only the focus lines are drawn.
        s.layout.showCaption = false;
        paintBackground(dc, s, true, false);
        QCOMPARE(image.pixel(50, 15), Sentinel);
        QCOMPARE(image.pixel(50, 1), rgbOf(0x00FFE7CE));
        QCOMPARE(image.pixel(50, 28), rgbOf(0x00EF826B));
        QCOMPARE(image.pixel(1, 10), rgbOf(0x00E7AE8C));
    }

    void disabledLookWhateverTheFocus_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("force");
        QTest::newRow("plain, forced") << false << true;
        QTest::newRow("focused, lighter") << true << false;
    }
    void disabledLookWhateverTheFocus()
    {
        QFETCH(bool, focus);
        QFETCH(bool, force);
        PresselState s = laidOut(WindowsPressel, 100, 30);
        s.hasFocus = focus;
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        // Enabled false gives the disabled border and face whether or not the button has focus or
        // the repaint is forced.
        paintBackground(dc, s, false, force);
        QCOMPARE(image.pixel(50, 0), rgbOf(0x0090ABAB));
        QCOMPARE(image.pixel(50, 15), rgbOf(gradientRowColor(0x00E0E7E7, 15, 30)));
        // Without the disabled effect it looks enabled.
        s.withoutDisEnabledEffect = true;
        paintBackground(dc, s, false, true);
        QCOMPARE(image.pixel(50, 0), rgbOf(0x00733C00));
    }

    void flatLooksByState_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("over");
        QTest::addColumn<OleColor>("picture");
        QTest::addColumn<OleColor>("caption");
        QTest::addColumn<bool>("framed");
        // Styles 1, 2 and 4 by number; picture is the colour at (20, 8) in the picture area,
        // caption the one at (60, 8), and framed whether (0, 15) and (99, 29) take the frame
        // colour.
        QTest::newRow("office, plain: smooth colours") << 1 << false << false << OleColor(0x00DBE3EB) << OleColor(0x00F0F0F0) << false;
        QTest::newRow("office, hovered") << 1 << false << true << OleColor(0x00D1ADAD) << OleColor(0x00D1ADAD) << true;
        QTest::newRow("office, pressed: its own colours") << 1 << true << true << OleColor(0x00C08080) << OleColor(0x00C08080) << true;
        QTest::newRow("pro, pressed looks hovered") << 2 << true << true << OleColor(0x00D1ADAD) << OleColor(0x00D1ADAD) << true;
        QTest::newRow("hints, pressed looks hovered") << 4 << true << false << OleColor(0x00D1ADAD) << OleColor(0x00D1ADAD) << true;
    }
    void flatLooksByState()
    {
        QFETCH(int, style);
        QFETCH(bool, pressed);
        QFETCH(bool, over);
        QFETCH(OleColor, picture);
        QFETCH(OleColor, caption);
        QFETCH(bool, framed);
        PresselState s = laidOut(style, 100, 30, 60);
        s.caption = QStringLiteral("Go");
        // Click colours set to one value, so a pressed row that uses them is plain to see.
        s.pictureAreaBackColorClick = 0x00C08080;
        s.captionBackColorClick = 0x00C08080;
        // A picture area ending at 40, set after layout, so (20, 8) is in it and (60, 8) is not.
        s.layout.pictureAreaRect = PresselRect{0, 0, 40, 29};
        s.layout.showPictureArea = true;
        s.isPressed = pressed;
        s.isMouseOver = over;
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        paintBackground(dc, s, true, true);
        QCOMPARE(image.pixel(20, 8), rgbOf(picture));
        QCOMPARE(image.pixel(60, 8), rgbOf(caption));
        QCOMPARE(image.pixel(0, 15) == rgbOf(0x00800000), framed);
        QCOMPARE(image.pixel(99, 29) == rgbOf(0x00800000), framed);
    }

    void captionColourCoversTheWholeWidthWithoutPictureArea()
    {
        PresselState s = laidOut(OfficePressel, 100, 30, 100);
        // At 100 percent no picture area is laid out, so the caption colour must reach both side
        // columns.
        QVERIFY(!s.layout.showPictureArea);
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        paintBackground(dc, s, true, true);
        QCOMPARE(image.pixel(0, 15), rgbOf(s.captionBackSmoothColor));
        QCOMPARE(image.pixel(99, 15), rgbOf(s.captionBackSmoothColor));
    }

    void focusRectangleAt4_data()
    {
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("plain: none") << false << false << false;
        QTest::newRow("hovered") << true << false << true;
        QTest::newRow("focused") << false << true << true;
    }
    void focusRectangleAt4()
    {
        QFETCH(bool, over);
        QFETCH(bool, focus);
        QFETCH(bool, drawn);
        PresselState s = laidOut(OfficePressel, 100, 30);
        s.isMouseOver = over;
        s.hasFocus = focus;
        // The same state painted twice, without and then with switchFocusRect; the bounding box of
        // the differing pixels is the frame's extent.
        QImage without = canvas(100, 30);
        DrawingContext a(&without);
        paintBackground(a, s, true, true);
        s.switchFocusRect = true;
        QImage with = canvas(100, 30);
        DrawingContext b(&with);
        paintBackground(b, s, true, true);
        QRect changed;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        // The dotted frame (4, 4, 96, 26): its last row and column are 25 and 95.
        QCOMPARE(changed, drawn ? QRect(QPoint(4, 4), QPoint(95, 25)) : QRect());
        // At its corner the frame is the earlier colour with its three channels inverted, XOR
        // 0xFFFFFF.
        if (drawn)
            QCOMPARE(with.pixel(4, 4), without.pixel(4, 4) ^ 0x00FFFFFFu);
    }

    void explorerEdges_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("over");
        QTest::addColumn<OleColor>("corner");
        // The corner pixel (0, 0) takes the edge state's colour; the face at (50, 15) stays
        // ButtonFace in all three rows.
        QTest::newRow("plain") << false << false << OleColor(OleColors::ButtonFace);
        QTest::newRow("hovered: raised") << false << true << OleColor(OleColors::ButtonHighlight);
        QTest::newRow("pressed: sunken") << true << true << OleColor(OleColors::DarkShadow3D);
    }
    void explorerEdges()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, over);
        QFETCH(OleColor, corner);
        PresselState s = laidOut(IEButton, 100, 30);
        s.isPressed = pressed;
        s.isMouseOver = over;
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        paintBackground(dc, s, true, true);
        QCOMPARE(image.pixel(0, 0), rgbOf(corner));
        QCOMPARE(image.pixel(50, 15), rgbOf(OleColors::ButtonFace));
    }

    void dropArrows_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QList<QList<int>>>("rows");
        // Explorer: add-in (85, 0, 99, 29), x0 = 89, y0 = 13, a 6 by 3 triangle.
        QTest::newRow("explorer, pointing down") << int(IEButton) << 13
                                                 << QList<QList<int>>{range(89, 93), range(90, 92), range(91, 91), {}};
        // Pro: add-in (83, 0, 99, 29), x0 = 87, centre row 14, half height
        // round(7.5) = 8: the triangle (87, 6), (95, 14), (87, 22). Pixels count
        // by their centres, so its tips on rows 6 and 22 cover none.
        QList<QList<int>> pro;
        // Rows 7 to 13 grow from one column to seven, rows 14 to 20 shrink back to one, and row 21
        // is empty.
        for (int i = 0; i < 7; ++i)
            pro.append(range(87, 87 + i));
        for (int i = 6; i >= 0; --i)
            pro.append(range(87, 87 + i));
        pro.append(QList<int>{});
        QTest::newRow("pro, pointing right") << int(OfficePresselPro) << 7 << pro;
    }
    void dropArrows()
    {
        QFETCH(int, style);
        QFETCH(int, firstRow);
        QFETCH(QList<QList<int>>, rows);
        PresselState s = laidOut(style, 100, 30);
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        // Draws only the arrow; the row above the first expected row must hold no black.
        drawDropArrow(dc, s, 0);
        QCOMPARE(paintedColumns(image, firstRow - 1, 0xFF000000), QList<int>());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(paintedColumns(image, firstRow + int(i), 0xFF000000), rows[i]);

        // A set add-in picture takes the arrow's place.
        image.fill(Sentinel);
        // Goes through paintBackground, not drawDropArrow, so the add-in picture gets the chance
        // to take the arrow's place.
        s.buttonPictureAddin = Platform::PictureObject::fromImage(QImage(6, 3, QImage::Format_RGB32));
        paintBackground(dc, s, true, true);
        QCOMPARE(paintedColumns(image, firstRow, 0xFF000000), QList<int>());
    }

    void hintsGlyphPixels()
    {
        PresselState s = laidOut(HintsUp_DownArrow, 100, 30);
        // Fills this style's add-in sizes before laying out again, so the glyph's place depends on
        // them.
        styleAddinMetrics(HintsUp_DownArrow, &s.pictureAddinWidth, &s.pictureAddinHeight, &s.pictureAddinMargin,
                          &s.addinAreaWidth);
        computeLayout(s, true, {});
        QImage image = canvas(100, 30);
        DrawingContext dc(&image);
        drawHintsGlyph(dc, s, 0);
        // x0 = floor(99 / 2) - 4 = 45, y0 = floor(15 / 2) = 7.
        const QList<QList<int>> expected{
            {45, 46, 49, 50},
            {46, 47, 50, 51},
            {47, 48, 51, 52},
            {46, 47, 50, 51},
            {45, 46, 49, 50},
        };
        // Two strokes four columns apart, stepping right for three rows and back: a double chevron
        // on rows 7 to 11.
        for (int dy = 0; dy < 5; ++dy)
            QCOMPARE(paintedColumns(image, 7 + dy, 0xFF000000), expected[dy]);
        for (int y = 12; y < 18; ++y)
            QCOMPARE(paintedColumns(image, y, 0xFF000000), QList<int>());
        // Rows 12 to 17 are empty; rows 18 to 20 hold a downward triangle of 5, 3 and 1 columns
        // centred on 48.
        QCOMPARE(paintedColumns(image, 18, 0xFF000000), range(46, 50));
        QCOMPARE(paintedColumns(image, 19, 0xFF000000), range(47, 49));
        QCOMPARE(paintedColumns(image, 20, 0xFF000000), range(48, 48));
        QCOMPARE(paintedColumns(image, 21, 0xFF000000), QList<int>());
    }

    void handleLinesOnAbsoluteRows()
    {
        PresselState s = laidOut(OfficeXPHandle, 20, 30);
        // The lines span this rectangle's columns 8 to 10 and start just below its top at row 3.
        s.layout.pictureRect = PresselRect{8, 3, 11, 20};
        // The low byte of this colour is red, so its pixels read back as qRgb(255, 0, 0).
        s.toolBarForeColor = 0x000000FF;
        QImage image = canvas(20, 30);
        DrawingContext dc(&image);
        paintBackground(dc, s, true, true);
        QList<int> rows;
        for (int y = 0; y < 30; ++y)
            if (image.pixel(8, y) == qRgb(255, 0, 0))
                rows.append(y);
        // Lines on every second row from 4 to 20.
        QCOMPARE(rows, (QList<int>{4, 6, 8, 10, 12, 14, 16, 18, 20}));
        QCOMPARE(paintedColumns(image, 4, qRgb(255, 0, 0)), (QList<int>{8, 9, 10}));

        // No line space: no division by it, a solid band.
        s.toolBarHandleLineSpace = 0;
        paintBackground(dc, s, true, true);
        // Column 9 is red on every row from 3 to 20.
        for (int y = 3; y <= 20; ++y)
            QCOMPARE(image.pixel(9, y), qRgb(255, 0, 0));
    }

    void separatorLine()
    {
        PresselState s = laidOut(OfficeXPSeparator, 40, 30);
        s.toolBarForeColor = 0x000000FF;
        QImage image = canvas(40, 30);
        DrawingContext dc(&image);
        // A separator drawn with enabled false still draws its line.
        paintBackground(dc, s, false, true);
        QList<int> rows;
        for (int y = 0; y < 30; ++y)
            if (image.pixel(19, y) == qRgb(255, 0, 0))
                rows.append(y);
        // One column of line colour, x = 19, rows 4 to 24; the column beside it keeps the picture
        // area's smooth colour.
        QCOMPARE(rows, range(4, 24));
        QCOMPARE(image.pixel(18, 10), rgbOf(s.pictureAreaBackSmoothColor));
    }

    void captionColours_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<OleColor>("colour");
        // Small marker values rather than real colours, so the result shows which of the four
        // fields was chosen.
        const OleColor normal = 1, over = 2, click = 3, shadow = 4;
        QTest::newRow("rounded, pressed") << 0 << true << true << true << false << click;
        // The rounded style keeps the hover colour when disabled, while the office style falls
        // back to the shadow colour.
        QTest::newRow("rounded, hovered, disabled") << 0 << false << false << true << false << over;
        // Focus alone gives the normal colour on the rounded style but the hover colour on the
        // office style.
        QTest::newRow("rounded, focused") << 0 << true << false << false << true << normal;
        QTest::newRow("rounded, focused, disabled") << 0 << false << false << false << true << shadow;
        QTest::newRow("office, hovered, disabled") << 1 << false << false << true << false << shadow;
        QTest::newRow("office, focused") << 1 << true << false << false << true << over;
        QTest::newRow("explorer, plain") << 3 << true << false << false << false << normal;
        QTest::newRow("explorer, plain, disabled") << 3 << false << false << false << false << shadow;
    }
    void captionColours()
    {
        QFETCH(int, style);
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(bool, over);
        QFETCH(bool, focus);
        QFETCH(OleColor, colour);
        PresselState s = laidOut(style, 100, 30);
        s.captionNormalColor = 1;
        s.switchCaptionOverColor = 2;
        s.captionClickColor = 3;
        s.shadowColor = 4;
        s.isPressed = pressed;
        s.isMouseOver = over;
        s.hasFocus = focus;
        QCOMPARE(captionColor(s, enabled), colour);
    }

    void captionIsDrawnInItsRectangle()
    {
        PresselState s = laidOut(OfficePressel, 120, 32);
        s.caption = QStringLiteral("&Print");
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        // The measurer draws into a 1 by 1 scratch image and returns what drawText returns, so the
        // caption rectangle is sized from real font metrics.
        computeLayout(s, true, [&](PresselRect &r, qint32 flags) {
            QImage scratch(1, 1, QImage::Format_RGB32);
            QRect box(r.left, r.top, r.width(), r.height());
            return DrawingContext(&scratch).drawText(box, s.caption, font, Qt::black, uint(flags));
        });
        QImage image = canvas(120, 32);
        // White background: any non-white pixel is caption ink.
        image.fill(Qt::white);
        DrawingContext dc(&image);
        paintCaption(dc, s, SurfaceLook{true, font});
        const PresselRect &r = s.layout.captionRect;
        QRect inked;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 120; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    inked |= QRect(x, y, 1, 1);
        QVERIFY(!inked.isEmpty());
        QVERIFY(QRect(r.left, r.top, r.width(), r.height()).contains(inked));
        // Centred within two pixels of 60, half the 120-pixel width.
        QVERIFY(qAbs(inked.center().x() - 60) <= 2); // centred

        // Styles without a caption, and a hidden caption, draw none.
        image.fill(Qt::white);
        // HintsUp_DownArrow draws no caption; the office style with showCaption off draws none
        // either.
        s.buttonType = HintsUp_DownArrow;
        paintCaption(dc, s, SurfaceLook{true, font});
        s.buttonType = OfficePressel;
        s.layout.showCaption = false;
        paintCaption(dc, s, SurfaceLook{true, font});
        QCOMPARE(image.pixel(60, 16), qRgb(255, 255, 255));
    }

    void anySizePaintsWithoutCrashing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // 0 by 0 paints on a 1 by 1 canvas while the state is laid out at 0 by 0.
        QTest::newRow("0 x 0") << 0 << 0;
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("3 x 40") << 3 << 40;
        QTest::newRow("5000 x 5000") << 5000 << 5000;
    }
    void anySizePaintsWithoutCrashing()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QImage image = canvas(width, height);
        DrawingContext dc(&image);
        // -1 falls below the first style; each style is painted in four looks: plain, pressed and
        // hovered, hovered and disabled, hovered and focused.
        for (int style = -1; style <= 7; ++style) {
            for (int look = 0; look < 4; ++look) {
                PresselState s = laidOut(style, width, height, 50);
                s.caption = QStringLiteral("Go");
                s.isPressed = look == 1;
                s.isMouseOver = look >= 1;
                s.hasFocus = look == 3;
                s.switchFocusRect = true;
                // Enabled except in look 2; looks 0 and 2 force a full repaint, looks 1 and 3 are
                // lighter repaints.
                paintBackground(dc, s, look != 2, look % 2 == 0);
                paintCaption(dc, s, SurfaceLook{});
            }
        }
        // Reaching here without a crash is the real check.
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(TestPresselPaint)
#include "tst_presselpaint.moc"
