// SPDX-License-Identifier: MIT
#include "bannerlayout.h"
#include "form1.h"
#include "units.h"
#include "velltooltip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

using namespace Gearbin;
using Platform::HostError;

// The desktop banner: its placement, motion and letter shape, and DesktopText
// loading it once. The conversion errors come first, while nothing is loaded.
class TestBanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sizeErrorsShowNothing_data();
    void sizeErrorsShowNothing();
    void placementAndStep();
    void motion_data();
    void motion();
    void shapeFollowsLetters();
    void textWiderThanWindowIsCut();
    void defaultHeight();
    void desktopTextLoadsOnce();
};

void TestBanner::initTestCase()
{
    // At 96 dpi and 1440 twips to the inch, each twip-based length in these tests has a fixed
    // pixel value.
    Platform::Units::overrideDpi(96);
}

void TestBanner::cleanupTestCase()
{
    Platform::Units::overrideDpi(0);
}

// 32767 is the top of the signed 16-bit range. "32767.5" rounds to the even 32768 and so overflows
// too, while "-32769" falls below -32768. Empty text and "inf" are not accepted as numbers at all.
void TestBanner::sizeErrorsShowNothing_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<HostError>("error");
    QTest::newRow("not a number") << QStringLiteral("abc") << HostError::TypeMismatch;
    QTest::newRow("empty") << QString() << HostError::TypeMismatch;
    QTest::newRow("one past the 16-bit range") << QStringLiteral("32768") << HostError::Overflow;
    QTest::newRow("rounds past the range") << QStringLiteral("32767.5") << HostError::Overflow;
    QTest::newRow("below the range") << QStringLiteral("-32769") << HostError::Overflow;
    QTest::newRow("infinite") << QStringLiteral("inf") << HostError::TypeMismatch;
}

void TestBanner::sizeErrorsShowNothing()
{
    QFETCH(QString, size);
    QFETCH(HostError, error);
    VellTooltip tooltip;
    QCOMPARE(tooltip.DesktopText(QStringLiteral("abc"), size, 0x0000FF), error);
    // Every failure is reported before any banner is created.
    QVERIFY(!Form1::loaded());
}

void TestBanner::placementAndStep()
{
    QCOMPARE(BannerLayout::windowSize(), QSize(798, 167));
    const QRect screen(0, 0, 1024, 768);
    // 250 twips above the top: 16.67 pixels, rounded.
    QCOMPARE(BannerLayout::startPosition(screen), QPoint(1024, -17));
    // For a second screen starting at x 1024, the start is 1024 + 1280 = 2304.
    QCOMPARE(BannerLayout::startPosition(QRect(1024, 0, 1280, 1024)), QPoint(2304, -17));
}

void TestBanner::motion_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("next");
    // Each step moves 16 pixels left. On a 1024-wide screen the wrap point is -600: -584 steps to
    // exactly -600 and stays. -590 would reach -606, and -600 would reach -616, so both jump back
    // to the start at 1024.
    QTest::newRow("from the start, 16 pixels") << 1024 << 1008;
    QTest::newRow("across the screen") << 100 << 84;
    QTest::newRow("lands exactly on the wrap point") << -584 << -600;
    QTest::newRow("passes the wrap point, back to the start") << -590 << 1024;
    QTest::newRow("from the wrap point") << -600 << 1024;
}

void TestBanner::motion()
{
    QFETCH(int, left);
    QFETCH(int, next);
    QCOMPARE(BannerLayout::nextLeft(left, QRect(0, 0, 1024, 768)), next);
}

void TestBanner::shapeFollowsLetters()
{
    const QFont font = BannerLayout::font(100);
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(font.bold());
    const QFontMetrics fm(font);
    const QRegion shape = BannerLayout::shape(QStringLiteral("I O"), font, QSize(798, 167));
    // Text is drawn 10 pixels in from the window's top and left, with its baseline at 10 + ascent.
    // Half the cap height above the baseline is the letters' middle.
    const int middle = 10 + fm.ascent() - fm.capHeight() / 2;

    const QRect stem = fm.boundingRect(QLatin1Char('I')).translated(10, 10 + fm.ascent());
    QVERIFY(shape.contains(QPoint(stem.center().x(), middle)));
    // The space between the letters, and the inside of the O, show nothing.
    const int spaceMiddle = 10 + fm.horizontalAdvance(QLatin1Char('I')) + fm.horizontalAdvance(QLatin1Char(' ')) / 2;
    QVERIFY(!shape.contains(QPoint(spaceMiddle, middle)));
    const QRect o = fm.boundingRect(QLatin1Char('O'))
                        .translated(10 + fm.horizontalAdvance(QStringLiteral("I ")), 10 + fm.ascent());
    QVERIFY(!shape.contains(o.center()));
    // Four pixels in from the O's left side falls on its stroke.
    QVERIFY(shape.contains(QPoint(o.left() + 4, o.center().y())));
    // Above the text cell nothing.
    QVERIFY(!shape.intersects(QRect(0, 0, 798, 10)));
    // Empty text gives an empty shape.
    QVERIFY(BannerLayout::shape(QString(), font, QSize(798, 167)).isEmpty());
}

void TestBanner::textWiderThanWindowIsCut()
{
    const QRegion shape = BannerLayout::shape(QString(60, QLatin1Char('W')), BannerLayout::font(60), QSize(798, 167));
    // Sixty W's at 60 pixels are far wider than 798, so the shape is clipped to the window yet
    // still reaches almost to its right edge.
    QVERIFY(QRect(0, 0, 798, 167).contains(shape.boundingRect()));
    QVERIFY(shape.boundingRect().right() >= 790);
}

void TestBanner::defaultHeight()
{
    const QFont font = BannerLayout::font(0);
    // A height of 0 keeps the default font, so the size stays in points and the pixel size reads
    // -1.
    QCOMPARE(font.pixelSize(), -1);
    QCOMPARE(font.pointSizeF(), QFont().pointSizeF());
    QVERIFY(!BannerLayout::shape(QStringLiteral("Hi"), font, QSize(798, 167)).isEmpty());
    // A negative height stands for the same height.
    QCOMPARE(BannerLayout::font(-40).pixelSize(), 40);
}

void TestBanner::desktopTextLoadsOnce()
{
    VellTooltip tooltip;
    // 12.5 rounds to the even 12; the colour is red in the low byte.
    QCOMPARE(tooltip.DesktopText(QStringLiteral("abc"), QStringLiteral("12.5"), 0x000000FF), HostError::None);
    Form1 *banner = Form1::loaded();
    QVERIFY(banner);
    QCOMPARE(banner->demoTextSize, qint16(12));
    const QRegion firstShape = BannerLayout::shape(QStringLiteral("abc"), BannerLayout::font(12), banner->size());
    QVERIFY(!firstShape.isEmpty());
    QCOMPARE(banner->mask(), firstShape);

    // "2.5" also rounds to the even value, 2.
    QCOMPARE(tooltip.DesktopText(QStringLiteral("Quillora 英文自傳"), QStringLiteral("2.5"), 0x00008000),
             HostError::None);
    QCOMPARE(Form1::loaded(), banner);
    QCOMPARE(banner->demoText, QStringLiteral("Quillora 英文自傳"));
    QCOMPARE(banner->demoTextSize, qint16(2));
    // The first call shaped and coloured the banner; the later one only stored its values.
    QCOMPARE(banner->bannerColor(), QColor(255, 0, 0));
    QCOMPARE(banner->mask(), firstShape);

    QVERIFY(banner->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(banner->size(), QSize(798, 167));
    // The banner starts 17 pixels above the top of the screen, as in placementAndStep.
    QCOMPARE(banner->y(), screen.top() - 17);
    const Qt::WindowFlags flags = banner->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // It moves by whole steps from just beyond the right edge.
    QTRY_VERIFY(banner->x() < screen.right());
    // The banner starts at the screen's left plus its width, so after any number of 16-pixel steps
    // the distance from there is a multiple of 16.
    QCOMPARE((screen.left() + screen.width() - banner->x()) % 16, 0);
}

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
