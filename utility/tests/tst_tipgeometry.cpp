// SPDX-License-Identifier: MIT
#include "tipcontent.h"
#include "tipgeometry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using namespace Gearbin;

// Where tips go and how their text breaks, without any window.
class TestTipGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void balloonPointerReachesAnchor_data();
    void balloonPointerReachesAnchor();
    void outlineHasPointer();
    void textWrapsAtMaximumWidth_data();
    void textWrapsAtMaximumWidth();
    void titleLine_data();
    void titleLine();
};

namespace {
// Every placement row is worked out against this 800 by 600 screen at 0,0. Its last column is x
// 799 and its last row is y 599.
const QRect screen(0, 0, 800, 600);
// Body size shared by all rows: 200 wide and 60 high. Balloon windows add StemHeight to the height
// for the pointer.
const QSize body(200, 60);
} // namespace

void TestTipGeometry::placement_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("centered");
    // below is the anchor used when the tip goes under it, above the one used when it flips over.
    // Rows that do not test the difference pass the same point twice.
    QTest::addColumn<QPoint>("below");
    QTest::addColumn<QPoint>("above");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("flipped");

    const int balloon = int(TipShape::Balloon);
    const int rectangle = int(TipShape::Rectangle);
    const int stem = TipGeometry::StemHeight;
    const int inset = TipGeometry::StemInset;
    // Placed below, the window's top is the anchor's y and its left is StemInset left of the
    // anchor, so the pointer sits that far into the body.
    QTest::newRow("balloon below the pointer")
        << balloon << false << QPoint(300, 200) << QPoint(300, 200)
        << QRect(300 - inset, 200, 200, 60 + stem) << false;
    // 560 + 60 + StemHeight would pass 600, so the window flips. top = 560 + 1 - height puts its
    // last row, top + height - 1, on y 560.
    QTest::newRow("balloon flips near the bottom")
        << balloon << false << QPoint(300, 560) << QPoint(300, 560)
        << QRect(300 - inset, 560 + 1 - (60 + stem), 200, 60 + stem) << true;
    // At x 790 the window would end near 990, so it is moved to x 600 and its right edge meets the
    // screen's 800.
    QTest::newRow("balloon shifts left near the right edge")
        << balloon << false << QPoint(790, 200) << QPoint(790, 200)
        << QRect(600, 200, 200, 60 + stem) << false;
    // 3 - StemInset would start left of the screen, so the window is held at x 0.
    QTest::newRow("balloon shifts right at the left edge")
        << balloon << false << QPoint(3, 200) << QPoint(3, 200) << QRect(0, 200, 200, 60 + stem) << false;
    // Centred on the anchor: 400 - 200 / 2 = 300. The below and above points differ here, as the
    // bottom and top of a window would.
    QTest::newRow("centred balloon under the window")
        << balloon << true << QPoint(400, 300) << QPoint(400, 250)
        << QRect(300, 300, 200, 60 + stem) << false;
    // Near the bottom it flips over the above point, 530, and the window's last row lands on y
    // 530.
    QTest::newRow("centred balloon over the window near the bottom")
        << balloon << true << QPoint(400, 580) << QPoint(400, 530)
        << QRect(300, 530 + 1 - (60 + stem), 200, 60 + stem) << true;
    // A rectangle has no stem, so the window is the body alone, 200 by 60, at the anchor.
    QTest::newRow("rectangle below its anchor")
        << rectangle << false << QPoint(100, 120) << QPoint(100, 98) << QRect(100, 120, 200, 60) << false;
    QTest::newRow("rectangle flips above near the bottom")
        << rectangle << false << QPoint(100, 580) << QPoint(100, 558) << QRect(100, 558 + 1 - 60, 200, 60)
        << true;
    // Neither side fits. Below 560 leaves rows 560 to 599, 40 of them; above 50 leaves rows 0 to
    // 50, 51 of them; both are fewer than the window's height. The larger side, above, wins, and
    // the window is pushed down to y 0.
    QTest::newRow("no room either side: the roomier side, kept on screen")
        << balloon << false << QPoint(300, 560) << QPoint(300, 50) << QRect(300 - inset, 0, 200, 60 + stem)
        << true;
}

void TestTipGeometry::placement()
{
    QFETCH(int, shape);
    QFETCH(bool, centered);
    QFETCH(QPoint, below);
    QFETCH(QPoint, above);
    QFETCH(QRect, window);
    QFETCH(bool, flipped);

    // One call decides the window, the side and the body's place within the window.
    const TipPlacement p = TipGeometry::place(body, below, above, screen, TipShape(shape), centered);
    QCOMPARE(p.window, window);
    QCOMPARE(p.above, flipped);
    // Whatever the row, the window ends inside the screen, and the body keeps its 200 by 60 size
    // after any shift.
    QVERIFY(screen.contains(p.window));
    QCOMPARE(p.body.size(), body);
}

void TestTipGeometry::balloonPointerReachesAnchor_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::newRow("middle of the screen") << QPoint(300, 200);
    // At x 799, the last column, the window is held back from the edge, so the stem has to move
    // along the body to still reach the anchor.
    QTest::newRow("right edge") << QPoint(799, 200);
    QTest::newRow("left edge") << QPoint(0, 200);
    // At this corner the window both flips above and is held at the right edge.
    QTest::newRow("bottom right corner") << QPoint(799, 599);
}

void TestTipGeometry::balloonPointerReachesAnchor()
{
    QFETCH(QPoint, anchor);
    const TipPlacement p = TipGeometry::place(body, anchor, anchor, screen, TipShape::Balloon, false);
    // The stem is a triangle: points 0 and 2 on the body's edge, point 1 its tip. The points are
    // in window coordinates, so the window's top-left is added.
    QCOMPARE(p.stem.size(), 3);
    const QPoint tip = p.stem[1] + p.window.topLeft();
    // The pointer touches the anchor, give or take the last pixel row of the window.
    QCOMPARE(tip.x(), anchor.x());
    QVERIFY2(qAbs(tip.y() - anchor.y()) <= 1, qPrintable(QStringLiteral("tip %1,%2").arg(tip.x()).arg(tip.y())));
    // Its base stays on the straight part of the body's edge.
    QVERIFY(p.stem[0].x() >= p.body.left() + TipGeometry::CornerRadius);
    QVERIFY(p.stem[2].x() <= p.body.right() + 1 - TipGeometry::CornerRadius);
    // Below the anchor, the base lies on the body's top row. Flipped above, it lies on the row
    // just under the body, bottom() + 1.
    QCOMPARE(p.stem[0].y(), p.above ? p.body.bottom() + 1 : p.body.top());
}

void TestTipGeometry::outlineHasPointer()
{
    const TipPlacement p = TipGeometry::place(body, QPoint(300, 200), QPoint(300, 200), screen,
                                              TipShape::Balloon, false);
    const QPainterPath balloon = TipGeometry::outline(p, TipShape::Balloon);
    // Inside the pointer, above the body.
    const QPoint stemInside((p.stem[0].x() + p.stem[1].x() + p.stem[2].x()) / 3, TipGeometry::StemHeight * 2 / 3);
    QVERIFY(balloon.contains(QPointF(stemInside)));
    QVERIFY(balloon.contains(QPointF(p.body.center())));
    // Beside the pointer, and in the rounded-off corners, nothing.
    QVERIFY(!balloon.contains(QPointF(p.body.right() - 4, 4)));
    QVERIFY(!balloon.contains(QPointF(p.body.right(), p.body.bottom())));

    const TipPlacement r = TipGeometry::place(body, QPoint(300, 200), QPoint(300, 200), screen,
                                              TipShape::Rectangle, false);
    QVERIFY(r.stem.isEmpty());
    // A rectangle's outline reaches right into the corner, so a point half a pixel inside the
    // body's bottom-right pixel is covered.
    QVERIFY(TipGeometry::outline(r, TipShape::Rectangle).contains(QPointF(r.body.right() - 0.5, r.body.bottom() - 0.5)));
}

void TestTipGeometry::textWrapsAtMaximumWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    // minimumLines is a lower bound, because the exact count depends on the font. Only the row
    // without a maximum pins the count exactly.
    QTest::addColumn<int>("minimumLines");
    QTest::newRow("chinese sentence")
        << QStringLiteral("按下這個按鈕，把您的自傳印到預設的印表機上，印出的是視窗中的內容。") << 120 << 2;
    QTest::newRow("english words") << QStringLiteral("Save the autobiography to a text file in your home folder")
                                   << 120 << 2;
    QTest::newRow("one word longer than the width")
        << QStringLiteral("Supercalifragilisticexpialidocious-and-then-some") << 80 << 2;
    // \r\n and \n each end a line, giving at least three lines though the text would fit 320
    // pixels.
    QTest::newRow("own line breaks kept") << QStringLiteral("one\r\ntwo\nthree") << 320 << 3;
    // maxWidth 0 means no wrapping, so the line count must be exactly 1.
    QTest::newRow("no maximum: only own breaks") << QStringLiteral("a fairly long line of text that goes on")
                                                 << 0 << 1;
}

void TestTipGeometry::textWrapsAtMaximumWidth()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(int, minimumLines);

    // No icon and no title: only the text lines are laid out.
    const TipContent content(QApplication::font(), false, QString(), text, maxWidth);
    const QStringList lines = content.textLineTexts();
    QVERIFY2(lines.size() >= minimumLines, qPrintable(lines.join(u'|')));
    if (maxWidth <= 0)
        QCOMPARE(lines.size(), minimumLines);
    // Joined back, the lines must equal the text minus its line breaks and spaces. Spaces are
    // removed on both sides because a wrap may drop the space it breaks at.
    QString joined = lines.join(QString());
    QString expected = text;
    expected.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QCOMPARE(joined.remove(QLatin1Char(' ')), expected);
    // Each line, as measured by the content, stays within the maximum when there is one.
    for (const TipContent::Line &line : content.textLines()) {
        if (maxWidth > 0)
            QVERIFY2(line.width <= maxWidth, qPrintable(line.text));
    }
    // With no maximum, the width is checked only against the bound 100000.
    QVERIFY(content.size().width() <= (maxWidth > 0 ? maxWidth : 100000));
}

void TestTipGeometry::titleLine_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("textBelowTitle");
    QTest::newRow("icon and title") << true << QStringLiteral("Quillora") << true;
    QTest::newRow("icon alone") << true << QString() << true;
    QTest::newRow("title alone") << false << QStringLiteral("Quillora") << true;
    // With neither icon nor title, the text starts at the top of the content, so its top is not
    // above 0.
    QTest::newRow("neither") << false << QString() << false;
}

void TestTipGeometry::titleLine()
{
    QFETCH(bool, icon);
    QFETCH(QString, title);
    QFETCH(bool, textBelowTitle);

    // Same short text and width in every row, so only the icon and the title change where the text
    // begins.
    const TipContent content(QApplication::font(), icon, title, QStringLiteral("列印自傳"), 320);
    // The title font is bold even in rows without a title.
    QVERIFY(content.titleFont().bold());
    QCOMPARE(content.hasIcon(), icon);
    // A non-empty title makes exactly one title line at this width; an empty one makes none.
    QCOMPARE(content.titleLines().size(), title.isEmpty() ? 0 : 1);
    if (icon) {
        QCOMPARE(content.iconRect().size(), QSize(TipContent::IconSize, TipContent::IconSize));
        // The title starts right of the icon, IconSize plus IconGap from the left.
        if (!title.isEmpty())
            QCOMPARE(content.titleLines().first().baseline.x(), TipContent::IconSize + TipContent::IconGap);
    }
    // The top of the first text line is its baseline minus the text font's ascent.
    const int textTop = content.textLines().first().baseline.y() - QFontMetrics(content.textFont()).ascent();
    QCOMPARE(textTop > 0, textBelowTitle);
    // With an icon, the text must start below the icon's last row, not only below the title.
    if (textBelowTitle && icon)
        QVERIFY(textTop > content.iconRect().bottom());
}

// QTEST_MAIN makes a QApplication, which the QApplication::font calls above need.
QTEST_MAIN(TestTipGeometry)
#include "tst_tipgeometry.moc"
