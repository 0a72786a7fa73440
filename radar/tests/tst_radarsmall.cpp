/*
 * Tests the Spokeplot.RadarSmall hosted control. It has only LineBold, POINTSetup,
 * POINTColorSetup, ClearAll and DrawRadar, and it draws into its own image rather than into a
 * child picture. Most cases create it by class id, draw with drawProfile and compare pixels with
 * ChartProbe against points computed from Spokeplot::Design::RadarSmallAxes. Other cases build
 * RadarSmall directly to read chartPoints(). The window cases check that a drawing persists
 * through hiding, showing and resizing. Every pixel expectation relies on initTestCase pinning 96
 * DPI first.
 */
#include "chartprobe.h"

#include <componentregistry.h>
#include <dispatch.h>
#include <drawingcontext.h>
#include <hostedcontrol.h>
#include <propertystore.h>
#include <units.h>

#include "radardesign.h"
#include "radarsmall.h"
#include "radartypes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Platform::Dispatch;
using Platform::HostError;
using Platform::HostedControl;
using Spokeplot::ChartPointArray;
using Spokeplot::RadarSmall;

namespace {

// Twips to pixels at the 96 DPI the suite pins.
QPointF px(QPoint twips)
{
    return QPointF(twips) / 15.0;
}

// What the wizard does for a category: colours and rates of the five points, then a drawing.
void drawProfile(QObject *control, const QList<float> &rates, const QList<quint32> &colors)
{
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTColorSetup"), colors.at(k - 1), {k}));
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTSetup"), rates.at(k - 1), {k}));
    }
    QVERIFY(Dispatch::call(control, QStringLiteral("DrawRadar")));
}

const QList<quint32> Distinct{0x000000FF, 0x0000A000, 0x00FF0000, 0x0000C0C0, 0x00C000C0};

} // namespace

class TestRadarSmall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createdByClassId();
    void placement_data();
    void placement();
    void invalidIndexChangesNothing_data();
    void invalidIndexChangesNothing();
    void overflowKeepsWhatWasStored();
    void lineBoldRefusesWidthsThatCannotBeDrawn_data();
    void lineBoldRefusesWidthsThatCannotBeDrawn();
    void edgesTakeTheirPointColourAndTheWidth_data();
    void edgesTakeTheirPointColourAndTheWidth();
    void zeroRatesLeaveOnlyADotAtTheCentre();
    void drawingBeforeAnyPointSetupStaysAtTheOrigin();
    void clearAllKeepsPictureAndAxes();
    void secondDrawingKeepsTheFirst();
    void drawingSurvivesBeingHiddenAndShown();
    void pictureReturnsWhereTheControlGrows();
    void storesNothingInTheHost();

private:
    std::unique_ptr<HostedControl> create();
};

std::unique_ptr<HostedControl> TestRadarSmall::create()
{
    auto created = Platform::ComponentRegistry::create(QStringLiteral("Spokeplot.RadarSmall"));
    if (!created) {
        qWarning() << created.message();
        return nullptr;
    }
    return std::unique_ptr<HostedControl>(qobject_cast<HostedControl *>(created.value()));
}

void TestRadarSmall::initTestCase()
{
    Platform::Units::overrideDpi(96);
    QVERIFY(Platform::ComponentRegistry::isRegistered(QStringLiteral("Spokeplot.RadarSmall")));
}

void TestRadarSmall::createdByClassId()
{
    auto control = create();
    QVERIFY(control);
    // The design size is 153×157.
    QCOMPARE(control->size(), QSize(153, 157));
    QCOMPARE(Dispatch::memberNames(control.get()),
             QStringList({"LineBold", "POINTSetup", "POINTColorSetup", "ClearAll", "DrawRadar"}));
    // Write-only: there is nothing to read back by name.
    QCOMPARE(Dispatch::get(control.get(), QStringLiteral("POINTSetup"), {1}).error(), HostError::MemberNotFound);
    QCOMPARE(Dispatch::get(control.get(), QStringLiteral("LineBold")).error(), HostError::MemberNotFound);
    // The wizard's spelling of the names need not match in case.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("pointsetup"), 0.5, {1}));
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("clearall")));
}

void TestRadarSmall::placement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QPoint>("expected");

    // Every axis starts at the centre (1110, 1170), so rate 0 lands there whatever the index.
    QTest::newRow("rate 0 is the centre") << 3 << 0.0f << QPoint(1110, 1170);
    QTest::newRow("rate 1 is the axis end") << 5 << 1.0f << QPoint(2220, 510);
    // Trace: the values imply that axis 1 ends at (900, 0). Then x = 1110 − 210 × 0.25 = 1057.5,
    // which rounds to the even 1058, and y = 1170 − 1170 × 0.25 = 877.5, which rounds to the even
    // 878.
    QTest::newRow("point 1 at 0.25, halves up to even") << 1 << 0.25f << QPoint(1058, 878);
    QTest::newRow("point 2 at 0.25, a half down to even") << 2 << 0.25f << QPoint(832, 1148);
    // Trace: 1110 − 210 × 0.9 = 921 and 1170 − 1170 × 0.9 = 117.
    QTest::newRow("point 1 at 0.9") << 1 << 0.9f << QPoint(921, 117);
    QTest::newRow("point 4 at 0.5") << 4 << 0.5f << QPoint(1635, 1560);
    QTest::newRow("above 1 runs past the end") << 4 << 1.5f << QPoint(2685, 2340);
    QTest::newRow("negative runs through the centre") << 3 << -0.5f << QPoint(1290, 600);
}

void TestRadarSmall::placement()
{
    QFETCH(int, index);
    QFETCH(float, rate);
    QFETCH(QPoint, expected);

    RadarSmall control;
    QVERIFY(Dispatch::set(&control, QStringLiteral("POINTSetup"), rate, {index}));

    const Spokeplot::POINT2 &point = control.chartPoints()(index);
    QCOMPARE(QPoint(point.X1, point.Y1), expected);
    QCOMPARE(point.sRate, rate);
    QCOMPARE(point.X2, 0);
    QCOMPARE(point.Y2, 0);
    // No colour was set, so sColor is still 0.
    QCOMPARE(point.sColor, 0u);
    // Setting one point leaves every other point as a default-constructed POINT2.
    for (int other = ChartPointArray::Lower; other <= ChartPointArray::Upper; ++other) {
        if (other != index)
            QCOMPARE(control.chartPoints()(other), Spokeplot::POINT2());
    }
}

void TestRadarSmall::invalidIndexChangesNothing_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");

    // Both indexed members take indices 1 to 5 only.
    QTest::newRow("POINTSetup(0)") << "POINTSetup" << 0 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTSetup(6)") << "POINTSetup" << 6 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTSetup(-1)") << "POINTSetup" << -1 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTColorSetup(0)") << "POINTColorSetup" << 0 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTColorSetup(6)") << "POINTColorSetup" << 6 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTColorSetup(-1)") << "POINTColorSetup" << -1 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
}

void TestRadarSmall::invalidIndexChangesNothing()
{
    QFETCH(QString, member);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(HostError, error);

    RadarSmall control;
    drawProfile(&control, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    const ChartPointArray before = control.chartPoints();
    // copy() detaches the snapshot from the live image.
    const QImage drawn = control.image().copy();

    const auto result = Dispatch::set(&control, member, value, {index});
    QCOMPARE(result.error(), error);
    QVERIFY(control.chartPoints() == before);
    QCOMPARE(control.image(), drawn);
}

// A point so far out that its place does not fit the record: the error
// ends the step, the rate stored before it stays, the place does not change.
void TestRadarSmall::overflowKeepsWhatWasStored()
{
    RadarSmall control;
    drawProfile(&control, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    const ChartPointArray before = control.chartPoints();
    const QImage drawn = control.image().copy();

    // The rate is stored before the place is computed, so after the overflow sRate holds 1e8 while
    // X1 and Y1 keep their earlier values.
    QCOMPARE(Dispatch::set(&control, QStringLiteral("POINTSetup"), QVariant(1e8), {1}).error(), HostError::Overflow);
    const ChartPointArray after = control.chartPoints();
    QCOMPARE(after(1).sRate, 1e8f);
    QCOMPARE(after(1).X1, before(1).X1);
    QCOMPARE(after(1).Y1, before(1).Y1);
    for (int k = 2; k <= 5; ++k)
        QVERIFY(after(k) == before(k));
    // No drawing happens on the failed set, so the image is unchanged.
    QCOMPARE(control.image(), drawn);
}

void TestRadarSmall::lineBoldRefusesWidthsThatCannotBeDrawn_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<HostError>("error");

    QTest::newRow("zero") << QVariant(0) << HostError::InvalidPropertyValue;
    QTest::newRow("negative") << QVariant(-3) << HostError::InvalidPropertyValue;
    QTest::newRow("beyond 16 bits") << QVariant(40000) << HostError::Overflow;
}

void TestRadarSmall::lineBoldRefusesWidthsThatCannotBeDrawn()
{
    QFETCH(QVariant, width);
    QFETCH(HostError, error);

    RadarSmall control;
    // Width 7 is set first, so each refused value must leave 7 in place.
    QVERIFY(Dispatch::set(&control, QStringLiteral("LineBold"), 7));
    QCOMPARE(Dispatch::set(&control, QStringLiteral("LineBold"), width).error(), error);
    QCOMPARE(control.lineBold(), 7);
}

void TestRadarSmall::edgesTakeTheirPointColourAndTheWidth_data()
{
    QTest::addColumn<int>("lineBold");
    QTest::addColumn<int>("width");

    // Here the design width is 2, and LineBold accepts a 1-pixel width.
    QTest::newRow("design width") << 0 << 2;
    QTest::newRow("細") << int(Spokeplot::細) << 2;
    QTest::newRow("中") << int(Spokeplot::中) << 4;
    QTest::newRow("粗") << int(Spokeplot::粗) << 7;
    QTest::newRow("1 pixel") << 1 << 1;
}

void TestRadarSmall::edgesTakeTheirPointColourAndTheWidth()
{
    QFETCH(int, lineBold);
    QFETCH(int, width);

    auto control = create();
    QVERIFY(control);
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    if (lineBold)
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), lineBold));
    const QList<float> rates{0.8f, 0.7f, 0.9f, 0.8f, 0.75f};
    drawProfile(control.get(), rates, Distinct);

    const auto &axes = Spokeplot::Design::RadarSmallAxes;
    auto pointAt = [&](int k) {
        const QPointF c = px(axes[0].p1());
        const QPointF e = px(axes[size_t(k - 1)].p2());
        return c + (e - c) * rates.at(k - 1);
    };
    const QImage image = control->image();
    for (int k = 1; k <= 5; ++k) {
        const QLineF edge(pointAt(k), pointAt(k % 5 + 1));
        const QColor color = Platform::OleColors::toQColor(Distinct.at(k - 1));
        QVERIFY(ChartProbe::drawnAtMiddle(image, edge, color));
        const double measured = ChartProbe::widthAlong(image, edge, color);
        if (qAbs(measured - width) > 0.6)
            QFAIL(qPrintable(QStringLiteral("edge %1 is %2 pixels wide, not %3").arg(k).arg(measured).arg(width)));
    }
}

void TestRadarSmall::zeroRatesLeaveOnlyADotAtTheCentre()
{
    auto control = create();
    QVERIFY(control);
    const QImage fresh = control->image().copy();
    // With every rate at 0, all five points sit at the centre, (1110, 1170) twips, which is (74,
    // 78) in pixels. The drawing can therefore change pixels only within 4 pixels of there.
    drawProfile(control.get(), {0, 0, 0, 0, 0}, Distinct);

    const QList<QPoint> changed = ChartProbe::differences(fresh, control->image());
    QVERIFY(!changed.isEmpty());
    for (const QPoint &p : changed)
        QVERIFY2((QPointF(p) - QPointF(74, 78)).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestRadarSmall::drawingBeforeAnyPointSetupStaysAtTheOrigin()
{
    auto control = create();
    QVERIFY(control);
    const QImage fresh = control->image().copy();
    // With no POINTSetup, every point is (0, 0) with colour 0. DrawRadar then leaves only black
    // pixels within 2 pixels of the top-left corner.
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));

    const QList<QPoint> changed = ChartProbe::differences(fresh, control->image());
    QVERIFY(!changed.isEmpty());
    for (const QPoint &p : changed) {
        QVERIFY(p.x() <= 2 && p.y() <= 2);
        QCOMPARE(control->image().pixelColor(p), QColor(Qt::black));
    }
}

void TestRadarSmall::clearAllKeepsPictureAndAxes()
{
    auto control = create();
    QVERIFY(control);
    const QImage fresh = control->grab().toImage();
    // The picture is there, and the axis lines are over it.
    QImage white(fresh.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // Over a tenth of the pixels differ from plain white, which shows that the picture is present.
    QVERIFY(ChartProbe::differences(fresh, white).size() > fresh.width() * fresh.height() / 10);
    QCOMPARE(fresh.pixelColor(37, 75), QColor(Qt::black)); // middle of the left axis
    QCOMPARE(fresh.pixelColor(109, 104), QColor(Qt::black)); // middle of the lower right axis

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 7));
    drawProfile(control.get(), {1, 1, 1, 1, 1}, Distinct);
    // A full-rate pentagon at width 7 changes more than 500 pixels.
    QVERIFY(ChartProbe::differences(fresh, control->grab().toImage()).size() > 500);

    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(ChartProbe::differences(fresh, control->grab().toImage()).isEmpty());
    QCOMPARE(control->drawingContext()->currentPosition(), QPoint(0, 0));

    // The points and the width stay: the same pentagon can be drawn again.
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));
    const QImage once = control->image().copy();
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));
    QCOMPARE(control->image(), once);
}

void TestRadarSmall::secondDrawingKeepsTheFirst()
{
    auto control = create();
    QVERIFY(control);
    const QList<quint32> red{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const QList<quint32> blue{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    drawProfile(control.get(), {0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, red);
    drawProfile(control.get(), {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, blue);

    const auto &axes = Spokeplot::Design::RadarSmallAxes;
    const QImage image = control->image();
    for (int k = 1; k <= 5; ++k) {
        const QPointF c = px(axes[0].p1());
        const QPointF from = px(axes[size_t(k - 1)].p2()) - c;
        const QPointF to = px(axes[size_t(k % 5)].p2()) - c;
        QVERIFY(ChartProbe::drawnAtMiddle(image, QLineF(c + from * 0.9, c + to * 0.9), QColor(Qt::red)));
        QVERIFY(ChartProbe::drawnAtMiddle(image, QLineF(c + from * 0.4, c + to * 0.4), QColor(Qt::blue)));
    }
}

void TestRadarSmall::drawingSurvivesBeingHiddenAndShown()
{
    QWidget window;
    window.resize(300, 300);
    auto created = Platform::ComponentRegistry::create(QStringLiteral("Spokeplot.RadarSmall"), &window);
    QVERIFY(created);
    auto *control = qobject_cast<HostedControl *>(created.value());
    // The control is placed off the window's origin so that the window crop below checks the right
    // region.
    control->move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(Dispatch::set(control, QStringLiteral("LineBold"), 4));
    drawProfile(control, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, Distinct);
    const QImage drawn = control->grab().toImage();

    // After the window is hidden and shown again and the control repainted, both the control's own
    // grab and its region of the window must match the drawing.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control->repaint();
    QVERIFY(ChartProbe::differences(drawn, control->grab().toImage()).isEmpty());
    const QImage onWindow = window.grab().toImage().copy(QRect(control->pos(), control->size()));
    QVERIFY(ChartProbe::differences(drawn, onWindow).isEmpty());
}

void TestRadarSmall::pictureReturnsWhereTheControlGrows()
{
    QWidget window;
    window.resize(300, 300);
    auto created = Platform::ComponentRegistry::create(QStringLiteral("Spokeplot.RadarSmall"), &window);
    QVERIFY(created);
    auto *control = qobject_cast<HostedControl *>(created.value());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage fresh = control->grab().toImage();

    // QTRY_COMPARE waits for the resize to reach the image size. Growing back to the design size
    // must show the fresh picture again.
    control->resize(40, 40);
    QTRY_COMPARE(control->image().size(), QSize(40, 40));
    control->resize(153, 157);
    QTRY_COMPARE(control->image().size(), QSize(153, 157));
    const QImage after = control->grab().toImage();
    QVERIFY(ChartProbe::differences(fresh, after).isEmpty());
}

void TestRadarSmall::storesNothingInTheHost()
{
    auto control = create();
    QVERIFY(control);
    // ClearAll, LineBold and a full drawing after initNew emit no propertyChanged signal and leave
    // the saved store empty.
    control->initNew({});
    QSignalSpy changed(control.get(), &HostedControl::propertyChanged);
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 4));
    drawProfile(control.get(), {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);

    Platform::PropertyStore store;
    control->save(store);
    QVERIFY(store.isEmpty());
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestRadarSmall)
#include "tst_radarsmall.moc"
