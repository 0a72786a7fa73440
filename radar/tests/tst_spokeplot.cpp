// SPDX-License-Identifier: MIT
#include "chartprobe.h"

#include <componentregistry.h>
#include <dispatch.h>
#include <drawingcontext.h>
#include <fontobject.h>
#include <hostedcontrol.h>
#include <labelcontrol.h>
#include <olecolor.h>
#include <propertystore.h>
#include <units.h>

#include "radar.h"
#include "radardesign.h"
#include "radarsmall.h"
#include "radartypes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Platform::Dispatch;
using Platform::HostError;
using Platform::HostedControl;
using Platform::LabelControl;
using Spokeplot::ChartPointArray;
using Spokeplot::Radar;
using Spokeplot::RadarSmall;

namespace {

// Class identifiers the registry knows the two charts by; every test that goes through the
// registry or switches on the chart kind compares against these two strings.
const QString RadarId = QStringLiteral("Spokeplot.Radar");
const QString RadarSmallId = QStringLiteral("Spokeplot.RadarSmall");

// Twips to pixels at the 96 DPI the suite pins.
QPointF px(QPoint twips)
{
    // 1440 twips per inch over 96 pixels per inch gives 15 twips per pixel, so the large chart's
    // Line1 end at (2340, 180) twips lands at (156, 12) pixels. Fractions are kept so the edge
    // probes can aim between pixels.
    return QPointF(twips) / 15.0;
}

// What the wizard does for a category: colours and rates of the five points, then a drawing.
void drawProfile(QObject *control, const QList<float> &rates, const QList<quint32> &colors)
{
    // Points are numbered 1 to 5, so list entry k - 1 belongs to point k; each point gets its
    // colour before its rate, and the pentagon is drawn only after all five are set. Both lists
    // must hold at least five entries.
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTColorSetup"), colors.at(k - 1), {k}));
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTSetup"), rates.at(k - 1), {k}));
    }
    QVERIFY(Dispatch::call(control, QStringLiteral("DrawRadar")));
}

// One colour per point, all different, so each edge of a drawn pentagon can be picked out by the
// colour of the point it starts from.
const QList<quint32> Distinct{0x000000FF, 0x0000A000, 0x00FF0000, 0x0000C0C0, 0x00C000C0};

// A snapshot of one label, compared through the defaulted equality, so a refused call can be shown
// to have renamed, restyled, moved, shown or hidden none of them.
struct LabelState
{
    QString caption;
    QFont font;
    QRect geometry;
    bool hidden;
    bool operator==(const LabelState &) const = default;
};

QList<LabelState> labelStates(const Radar &radar)
{
    QList<LabelState> states;
    // The large chart's labels are numbered 0 to 4, one below the point numbers 1 to 5.
    for (int i = 0; i < 5; ++i) {
        const LabelControl *label = radar.labLabel(i);
        states.append({label->caption(), label->font(), label->geometry(), label->isHidden()});
    }
    return states;
}

// The chart made directly, for the tests that read its points.
std::unique_ptr<HostedControl> makeChart(const QString &classId)
{
    // Any identifier other than RadarId yields the small chart. Building the class directly,
    // rather than through the registry, gives access to its C++ accessors such as chartPoints.
    if (classId == RadarId)
        return std::make_unique<Radar>();
    return std::make_unique<RadarSmall>();
}

const ChartPointArray &chartPoints(const HostedControl *control)
{
    // Reads the point records of whichever of the two chart classes the control is.
    if (const auto *radar = qobject_cast<const Radar *>(control))
        return radar->chartPoints();
    return qobject_cast<const RadarSmall *>(control)->chartPoints();
}

// The picture the chart draws on: the large chart draws on a picture box of
// its own, the small one on itself.
HostedControl *drawingOf(HostedControl *control)
{
    // findChild searches all descendants by default, so Picture1 is found even below another
    // child.
    if (auto *picture = control->findChild<HostedControl *>(QStringLiteral("Picture1")))
        return picture;
    return control;
}

const auto &axesOf(const QString &classId)
{
    // Both branches are design tables of axis lines; in the tests, entry 0's start is the centre
    // every axis is measured from, and entry k - 1's end is where point k sits at rate 1.
    return classId == RadarId ? Spokeplot::Design::RadarAxes : Spokeplot::Design::RadarSmallAxes;
}

} // namespace

// Both charts of the library: the cases they share run once for each, with
// the class identifier as a column.
class TestSpokeplot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createdByClassId_data();
    void createdByClassId();
    void placement_data();
    void placement();
    void invalidIndexChangesNothing_data();
    void invalidIndexChangesNothing();
    void edgesTakeTheirPointColourAndTheWidth_data();
    void edgesTakeTheirPointColourAndTheWidth();
    void storesNothingInTheHost_data();
    void storesNothingInTheHost();

    // The small chart.
    void overflowKeepsWhatWasStored();
    void lineBoldRefusesWidthsThatCannotBeDrawn_data();
    void lineBoldRefusesWidthsThatCannotBeDrawn();
    void zeroRatesLeaveOnlyADotAtTheCentre();
    void drawingBeforeAnyPointSetupStaysAtTheOrigin();
    void clearAllKeepsPictureAndAxes();
    void axisLinesScaleWithThePixelRatio();
    void secondDrawingKeepsTheFirst();
    void drawingSurvivesBeingHiddenAndShown();
    void pictureReturnsWhereTheControlGrows();

    // The large chart, with its labels.
    void designSurface();
    void lineBoldTakesTheEnumerationNarrowed_data();
    void lineBoldTakesTheEnumerationNarrowed();
    void clearAllKeepsThePictureAndTwoDrawingsStay();
    void labelCaptionAndFontSize();
    void showLabelPlacesThemAbovePoints_data();
    void showLabelPlacesThemAbovePoints();
    void labelsKeepTheirPlaceUntilShownAgain();

private:
    // Goes through the component registry as a host would; when creation fails it logs the
    // registry's message and returns null, so callers check the result with QVERIFY.
    std::unique_ptr<HostedControl> create(const QString &classId);
};

std::unique_ptr<HostedControl> TestSpokeplot::create(const QString &classId)
{
    auto created = Platform::ComponentRegistry::create(classId);
    if (!created) {
        qWarning() << created.message();
        return nullptr;
    }
    // The unique_ptr takes ownership of the created object; a result that is not a HostedControl
    // gives null.
    return std::unique_ptr<HostedControl>(qobject_cast<HostedControl *>(created.value()));
}

void TestSpokeplot::initTestCase()
{
    // Pins the unit conversion, so px's factor of 15 and every pixel coordinate in the tests hold
    // whatever the machine's screen.
    Platform::Units::overrideDpi(96);
    Platform::installFontSubstitutes();
    // Both classes must be registered, or every registry-based test below would fail at create.
    QVERIFY(Platform::ComponentRegistry::isRegistered(RadarId));
    QVERIFY(Platform::ComponentRegistry::isRegistered(RadarSmallId));
}

void TestSpokeplot::createdByClassId_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("writeOnly");

    // The member list is compared in order, so a member added, dropped or reordered breaks this
    // row. Only the large chart has the label members.
    QTest::newRow("Radar") << RadarId
                           << QStringList({"LineBold", "POINTSetup", "POINTColorSetup", "POINTLabel",
                                           "POINTLabelFontSize", "IsShowLabel", "ClearAll", "DrawRadar"})
                           << QStringList({"POINTLabel", "IsShowLabel"});
    // The small chart has no label members, and its write-only pair differs from the large
    // chart's.
    QTest::newRow("RadarSmall") << RadarSmallId
                                << QStringList({"LineBold", "POINTSetup", "POINTColorSetup", "ClearAll", "DrawRadar"})
                                << QStringList({"POINTSetup", "LineBold"});
}

void TestSpokeplot::createdByClassId()
{
    QFETCH(QString, classId);
    QFETCH(QStringList, members);
    QFETCH(QStringList, writeOnly);

    auto control = create(classId);
    QVERIFY(control);
    // The default size is checked only for the small chart here; the large chart's is checked in
    // designSurface.
    if (classId == RadarSmallId)
        QCOMPARE(control->size(), QSize(153, 157));
    QCOMPARE(Dispatch::memberNames(control.get()), members);
    // Write-only: there is nothing to read back by name.
    for (const QString &name : writeOnly) {
        // Points count from 1, labels from 0.
        const QVariantList indexes = name == QLatin1String("POINTSetup") ? QVariantList{1}
            : name == QLatin1String("POINTLabel")                        ? QVariantList{0}
                                                                         : QVariantList{};
        // Reading must fail as if the member did not exist, even with a valid index, and with no
        // other error.
        QCOMPARE(Dispatch::get(control.get(), name, indexes).error(), HostError::MemberNotFound);
    }
    if (classId == RadarSmallId) {
        // The wizard's spelling of the names need not match in case.
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("pointsetup"), 0.5, {1}));
        QVERIFY(Dispatch::call(control.get(), QStringLiteral("clearall")));
    }
}

void TestSpokeplot::placement_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QPoint>("expected");

    // Coordinates are in twips. Rate 0 at any point gives the centre, the start of Line1, here
    // (2690, 2760).
    QTest::newRow("Radar: rate 0 is the centre") << RadarId << 2 << 0.0f << QPoint(2690, 2760);
    QTest::newRow("Radar: rate 1 is the axis end") << RadarId << 1 << 1.0f << QPoint(2340, 180);
    // The centre (2690, 2760) plus 0.25 of the way to (2340, 180) is (2602.5, 2115); the half
    // rounds to the even 2602, not up to 2603.
    QTest::newRow("Radar: point 1 at 0.25, a half down to even") << RadarId << 1 << 0.25f << QPoint(2602, 2115);
    // Line3 starts elsewhere, but every axis runs from the start of Line1.
    QTest::newRow("Radar: point 3 measured from Line1's start") << RadarId << 3 << 0.25f << QPoint(2438, 3420);
    QTest::newRow("Radar: point 4 at 0.9") << RadarId << 4 << 0.9f << QPoint(4643, 4542);
    QTest::newRow("Radar: above 1 runs past the end") << RadarId << 5 << 1.5f << QPoint(6575, 960);
    // Rate -0.5 reaches half an axis beyond the centre: 2690 + 0.5 × 350 = 2865 and 2760 + 0.5 ×
    // 2580 = 4050.
    QTest::newRow("Radar: negative runs through the centre") << RadarId << 1 << -0.5f << QPoint(2865, 4050);

    // The small chart's centre, (1110, 1170) twips, is (74, 78) pixels, the spot
    // zeroRatesLeaveOnlyADotAtTheCentre probes.
    QTest::newRow("RadarSmall: rate 0 is the centre") << RadarSmallId << 3 << 0.0f << QPoint(1110, 1170);
    QTest::newRow("RadarSmall: rate 1 is the axis end") << RadarSmallId << 5 << 1.0f << QPoint(2220, 510);
    // Here the half lies between an odd and an even neighbour with the even one above, so rounding
    // to even goes up.
    QTest::newRow("RadarSmall: point 1 at 0.25, halves up to even") << RadarSmallId << 1 << 0.25f << QPoint(1058, 878);
    QTest::newRow("RadarSmall: point 2 at 0.25, a half down to even") << RadarSmallId << 2 << 0.25f << QPoint(832, 1148);
    QTest::newRow("RadarSmall: point 1 at 0.9") << RadarSmallId << 1 << 0.9f << QPoint(921, 117);
    QTest::newRow("RadarSmall: point 4 at 0.5") << RadarSmallId << 4 << 0.5f << QPoint(1635, 1560);
    QTest::newRow("RadarSmall: above 1 runs past the end") << RadarSmallId << 4 << 1.5f << QPoint(2685, 2340);
    QTest::newRow("RadarSmall: negative runs through the centre") << RadarSmallId << 3 << -0.5f << QPoint(1290, 600);
}

void TestSpokeplot::placement()
{
    QFETCH(QString, classId);
    QFETCH(int, index);
    QFETCH(float, rate);
    QFETCH(QPoint, expected);

    const auto control = makeChart(classId);
    // The chart is never drawn here; only the stored record is read back.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), rate, {index}));

    // The array is indexed through its call operator by point number, with the same 1-based
    // numbering as POINTSetup.
    const Spokeplot::POINT2 &point = chartPoints(control.get())(index);
    QCOMPARE(QPoint(point.X1, point.Y1), expected);
    QCOMPARE(point.sRate, rate);
    // Setting a rate fills only the first place and the rate; X2, Y2 and the colour stay at their
    // zero defaults.
    QCOMPARE(point.X2, 0);
    QCOMPARE(point.Y2, 0);
    QCOMPARE(point.sColor, 0u);
    // Every other record stays equal to a default-constructed POINT2, so one set touches exactly
    // one slot.
    for (int other = ChartPointArray::Lower; other <= ChartPointArray::Upper; ++other) {
        if (other != index)
            QCOMPARE(chartPoints(control.get())(other), Spokeplot::POINT2());
    }
}

void TestSpokeplot::invalidIndexChangesNothing_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");

    // Each chart gets the same four POINTSetup and POINTColorSetup rows; the row name is prefixed
    // with the part of the id after the dot, e.g. "Radar: POINTSetup(0)".
    for (const QString &id : {RadarId, RadarSmallId}) {
        const QByteArray control = id.mid(id.indexOf(QLatin1Char('.')) + 1).toLatin1() + ": ";
        // Each row starts with its name and class id; the callers stream the remaining four
        // columns in the declared order.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((control + name).constData()) << id; };
        // Indexes 0, 6 and -1 all fall outside the points 1 to 5.
        row("POINTSetup(0)") << "POINTSetup" << 0 << QVariant(0.5) << HostError::SubscriptOutOfRange;
        row("POINTSetup(6)") << "POINTSetup" << 6 << QVariant(0.5) << HostError::SubscriptOutOfRange;
        row("POINTSetup(-1)") << "POINTSetup" << -1 << QVariant(0.5) << HostError::SubscriptOutOfRange;
        row("POINTColorSetup(6)") << "POINTColorSetup" << 6 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
    }
    auto small = [](const char *name) -> QTestData & {
        return QTest::newRow((QByteArray("RadarSmall: ") + name).constData()) << RadarSmallId;
    };
    // POINTColorSetup at 0 and -1 is checked only on the small chart.
    small("POINTColorSetup(0)") << "POINTColorSetup" << 0 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
    small("POINTColorSetup(-1)") << "POINTColorSetup" << -1 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;

    auto radar = [](const char *name) -> QTestData & {
        return QTest::newRow((QByteArray("Radar: ") + name).constData()) << RadarId;
    };
    // Labels run from 0 to 4, so 5 and -1 are out of range.
    radar("POINTLabel(5)") << "POINTLabel" << 5 << QVariant("Logic") << HostError::SubscriptOutOfRange;
    radar("POINTLabel(-1)") << "POINTLabel" << -1 << QVariant("Logic") << HostError::SubscriptOutOfRange;
    radar("POINTLabelFontSize(5)") << "POINTLabelFontSize" << 5 << QVariant(20) << HostError::SubscriptOutOfRange;
    radar("POINTLabelFontSize(-1)") << "POINTLabelFontSize" << -1 << QVariant(20) << HostError::SubscriptOutOfRange;
    // Index 0 is a valid label, so this row fails on the value instead: a font size of 0 points is
    // refused.
    radar("POINTLabelFontSize of 0 points") << "POINTLabelFontSize" << 0 << QVariant(0)
                                            << HostError::InvalidPropertyValue;
}

void TestSpokeplot::invalidIndexChangesNothing()
{
    QFETCH(QString, classId);
    QFETCH(QString, member);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(HostError, error);

    const auto control = makeChart(classId);
    // A full drawing and visible labels come first, so the snapshots hold set points, moved labels
    // and a drawn image that a stray write would change.
    drawProfile(control.get(), {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    auto *radar = qobject_cast<Radar *>(control.get());
    if (radar) {
        // Showing the labels moves them above their points, so their recorded geometry is no
        // longer the design one.
        bool show = true;
        radar->setIsShowLabel(show);
    }
    const ChartPointArray points = chartPoints(control.get());
    const QList<LabelState> labels = radar ? labelStates(*radar) : QList<LabelState>();
    // The copy detaches the snapshot from the live picture, so later drawing cannot alter it.
    const QImage drawn = drawingOf(control.get())->image().copy();

    // Only the error is compared; after it, points, labels and image must all match their
    // snapshots exactly.
    QCOMPARE(Dispatch::set(control.get(), member, value, {index}).error(), error);
    QVERIFY(chartPoints(control.get()) == points);
    if (radar)
        QVERIFY(labelStates(*radar) == labels);
    QCOMPARE(drawingOf(control.get())->image(), drawn);
}

void TestSpokeplot::edgesTakeTheirPointColourAndTheWidth_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<int>("lineBold");
    QTest::addColumn<int>("width");

    // A lineBold of 0 means LineBold is never set, leaving the design width: 1 pixel on the large
    // chart, 2 on the small one. The named widths give 2, 4 and 7 on both.
    QTest::newRow("Radar: design width") << RadarId << 0 << 1;
    QTest::newRow("Radar: 細") << RadarId << int(Spokeplot::細) << 2;
    QTest::newRow("Radar: 中") << RadarId << int(Spokeplot::中) << 4;
    QTest::newRow("Radar: 粗") << RadarId << int(Spokeplot::粗) << 7;
    QTest::newRow("RadarSmall: design width") << RadarSmallId << 0 << 2;
    QTest::newRow("RadarSmall: 細") << RadarSmallId << int(Spokeplot::細) << 2;
    QTest::newRow("RadarSmall: 中") << RadarSmallId << int(Spokeplot::中) << 4;
    QTest::newRow("RadarSmall: 粗") << RadarSmallId << int(Spokeplot::粗) << 7;
    // A plain number is taken as a width too, not only the enumeration's values.
    QTest::newRow("RadarSmall: 1 pixel") << RadarSmallId << 1 << 1;
}

void TestSpokeplot::edgesTakeTheirPointColourAndTheWidth()
{
    QFETCH(QString, classId);
    QFETCH(int, lineBold);
    QFETCH(int, width);

    auto control = create(classId);
    QVERIFY(control);
    // ClearAll comes before LineBold and the drawing, so the edges probed below are the only
    // drawing on the picture.
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    if (lineBold)
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), lineBold));
    const QList<float> rates = classId == RadarId ? QList<float>{0.6f, 0.85f, 0.7f, 0.9f, 0.5f}
                                                  : QList<float>{0.8f, 0.7f, 0.9f, 0.8f, 0.75f};
    drawProfile(control.get(), rates, Distinct);

    const auto &axes = axesOf(classId);
    // Point k lies at the centre plus its rate times the vector to the end of axis k, all in
    // pixels; rate 0.5 is halfway along.
    auto pointAt = [&](int k) {
        const QPointF c = px(axes[0].p1());
        return c + (px(axes[size_t(k - 1)].p2()) - c) * rates.at(k - 1);
    };
    const QImage image = drawingOf(control.get())->image();
    for (int k = 1; k <= 5; ++k) {
        // Edge k joins point k to the next one, with point 5 wrapping back to point 1 (5 % 5 + 1 =
        // 1), and must be drawn in point k's colour.
        const QLineF edge(pointAt(k), pointAt(k % 5 + 1));
        const QColor color = Platform::OleColors::toQColor(Distinct.at(k - 1));
        QVERIFY(ChartProbe::drawnAtMiddle(image, edge, color));
        const double measured = ChartProbe::widthAlong(image, edge, color);
        // A measured width within 0.6 pixel of the expected one passes; the failure names the edge
        // and both widths.
        if (qAbs(measured - width) > 0.6)
            QFAIL(qPrintable(QStringLiteral("edge %1 is %2 pixels wide, not %3").arg(k).arg(measured).arg(width)));
    }
}

void TestSpokeplot::storesNothingInTheHost_data()
{
    QTest::addColumn<QString>("classId");
    QTest::newRow("Radar") << RadarId;
    QTest::newRow("RadarSmall") << RadarSmallId;
}

void TestSpokeplot::storesNothingInTheHost()
{
    QFETCH(QString, classId);

    auto control = create(classId);
    QVERIFY(control);
    // The control is initialised as new before the signal spy exists, so only the calls below are
    // counted.
    control->initNew({});
    QSignalSpy changed(control.get(), &HostedControl::propertyChanged);
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 4));
    drawProfile(control.get(), {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    if (classId == RadarId) {
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("語言"), {1}));
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabelFontSize"), 14, {1}));
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));
    }

    Platform::PropertyStore store;
    control->save(store);
    // None of the runtime members, LineBold and the label members included, writes anything to the
    // saved property store or emits propertyChanged.
    QVERIFY(store.isEmpty());
    QCOMPARE(changed.count(), 0);
}

// A point so far out that its place does not fit the record: the error
// ends the step, the rate stored before it stays, the place does not change.
void TestSpokeplot::overflowKeepsWhatWasStored()
{
    // Made directly so that chartPoints and image can be read without the registry.
    RadarSmall control;
    drawProfile(&control, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    const ChartPointArray before = control.chartPoints();
    const QImage drawn = control.image().copy();

    // A rate of 1e8 puts the point too far out for its stored coordinates, and the call fails with
    // Overflow.
    QCOMPARE(Dispatch::set(&control, QStringLiteral("POINTSetup"), QVariant(1e8), {1}).error(), HostError::Overflow);
    const ChartPointArray after = control.chartPoints();
    // The rate is stored before the place is computed, so it keeps the new value while X1 and Y1
    // keep the old ones.
    QCOMPARE(after(1).sRate, 1e8f);
    QCOMPARE(after(1).X1, before(1).X1);
    QCOMPARE(after(1).Y1, before(1).Y1);
    for (int k = 2; k <= 5; ++k)
        QVERIFY(after(k) == before(k));
    // Nothing was drawn, so the image is unchanged.
    QCOMPARE(control.image(), drawn);
}

void TestSpokeplot::lineBoldRefusesWidthsThatCannotBeDrawn_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<HostError>("error");

    QTest::newRow("zero") << QVariant(0) << HostError::InvalidPropertyValue;
    QTest::newRow("negative") << QVariant(-3) << HostError::InvalidPropertyValue;
    // 40000 is above 32767, the largest signed 16-bit value, and is refused with Overflow rather
    // than as an invalid value.
    QTest::newRow("beyond 16 bits") << QVariant(40000) << HostError::Overflow;
}

void TestSpokeplot::lineBoldRefusesWidthsThatCannotBeDrawn()
{
    QFETCH(QVariant, width);
    QFETCH(HostError, error);

    RadarSmall control;
    // A non-default width first, so a refused value that reset the width would show.
    QVERIFY(Dispatch::set(&control, QStringLiteral("LineBold"), 7));
    QCOMPARE(Dispatch::set(&control, QStringLiteral("LineBold"), width).error(), error);
    QCOMPARE(control.lineBold(), 7);
}

void TestSpokeplot::zeroRatesLeaveOnlyADotAtTheCentre()
{
    auto control = create(RadarSmallId);
    QVERIFY(control);
    const QImage fresh = control->image().copy();
    // Rates of 0 put all five points on the centre.
    drawProfile(control.get(), {0, 0, 0, 0, 0}, Distinct);

    const QList<QPoint> changed = ChartProbe::differences(fresh, control->image());
    QVERIFY(!changed.isEmpty());
    // Every changed pixel must lie within Manhattan distance 4 of (74, 78), the centre in pixels
    // (1110 / 15, 1170 / 15).
    for (const QPoint &p : changed)
        QVERIFY2((QPointF(p) - QPointF(74, 78)).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestSpokeplot::drawingBeforeAnyPointSetupStaysAtTheOrigin()
{
    auto control = create(RadarSmallId);
    QVERIFY(control);
    const QImage fresh = control->image().copy();
    // With no POINTSetup every record is default, so the pentagon collapses onto twip (0, 0).
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));

    const QList<QPoint> changed = ChartProbe::differences(fresh, control->image());
    QVERIFY(!changed.isEmpty());
    for (const QPoint &p : changed) {
        // Only the top-left 3 × 3 corner may change, and only to black, the OLE colour 0 that
        // default records carry.
        QVERIFY(p.x() <= 2 && p.y() <= 2);
        QCOMPARE(control->image().pixelColor(p), QColor(Qt::black));
    }
}

// At 200 % an axis line is as heavy as at 100 %: two device pixels, not one.
void TestSpokeplot::axisLinesScaleWithThePixelRatio()
{
    auto control = create(RadarSmallId);
    QVERIFY(control);
    // Renders into an image scaled by the ratio and counts the black device pixels down a column
    // 20 logical pixels long across the left axis.
    const auto blackAcross = [&control](qreal ratio) {
        // The size times the ratio gives the device size; with the device pixel ratio set, render
        // paints in logical coordinates.
        QImage image(control->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        control->render(&image);
        // Down through the middle of the left axis, which runs almost level.
        const int x = int(37 * ratio);
        int black = 0;
        for (int y = int(65 * ratio); y < int(85 * ratio); ++y)
            black += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        return black;
    };
    // One device pixel at 100 % and two at 200 %, so the line keeps the same logical thickness.
    QCOMPARE(blackAcross(1), 1);
    QCOMPARE(blackAcross(2), 2);
}

void TestSpokeplot::clearAllKeepsPictureAndAxes()
{
    auto control = create(RadarSmallId);
    QVERIFY(control);
    // grab paints the whole control as shown, picture and axis lines together.
    const QImage fresh = control->grab().toImage();
    // The picture is there, and the axis lines are over it.
    QImage white(fresh.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // More than a tenth of the pixels differ from white, so the control shows a picture rather
    // than a blank surface.
    QVERIFY(ChartProbe::differences(fresh, white).size() > fresh.width() * fresh.height() / 10);
    QCOMPARE(fresh.pixelColor(37, 75), QColor(Qt::black)); // middle of the left axis
    QCOMPARE(fresh.pixelColor(109, 104), QColor(Qt::black)); // middle of the lower right axis

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 7));
    // Full rates and width 7 make a large, heavy pentagon that changes more than 500 pixels.
    drawProfile(control.get(), {1, 1, 1, 1, 1}, Distinct);
    QVERIFY(ChartProbe::differences(fresh, control->grab().toImage()).size() > 500);

    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    // ClearAll must restore the control pixel for pixel and return the pen to (0, 0).
    QVERIFY(ChartProbe::differences(fresh, control->grab().toImage()).isEmpty());
    QCOMPARE(control->drawingContext()->currentPosition(), QPoint(0, 0));

    // The points and the width stay: the same pentagon can be drawn again.
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));
    const QImage once = control->image().copy();
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("DrawRadar")));
    // DrawRadar after ClearAll reproduces the earlier drawing exactly, so ClearAll erased only the
    // picture, not the records or LineBold.
    QCOMPARE(control->image(), once);
}

void TestSpokeplot::secondDrawingKeepsTheFirst()
{
    auto control = create(RadarSmallId);
    QVERIFY(control);
    // An OLE colour keeps red in its low byte and blue in its third, so 0xFF is red and 0xFF0000
    // is blue, the Qt::red and Qt::blue probed below.
    const QList<quint32> red{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const QList<quint32> blue{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    drawProfile(control.get(), {0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, red);
    // The second drawing is made without ClearAll, so both pentagons must appear together.
    drawProfile(control.get(), {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, blue);

    const auto &axes = Spokeplot::Design::RadarSmallAxes;
    const QImage image = control->image();
    for (int k = 1; k <= 5; ++k) {
        const QPointF c = px(axes[0].p1());
        const QPointF from = px(axes[size_t(k - 1)].p2()) - c;
        // k % 5 indexes the next axis, wrapping from axis 5 back to axis 1; scaling both ends by
        // the common rate gives the edge of that drawing.
        const QPointF to = px(axes[size_t(k % 5)].p2()) - c;
        QVERIFY(ChartProbe::drawnAtMiddle(image, QLineF(c + from * 0.9, c + to * 0.9), QColor(Qt::red)));
        QVERIFY(ChartProbe::drawnAtMiddle(image, QLineF(c + from * 0.4, c + to * 0.4), QColor(Qt::blue)));
    }
}

void TestSpokeplot::drawingSurvivesBeingHiddenAndShown()
{
    QWidget window;
    window.resize(300, 300);
    // The control is a child of a real window so it can be hidden and shown along with it.
    auto created = Platform::ComponentRegistry::create(RadarSmallId, &window);
    QVERIFY(created);
    auto *control = qobject_cast<HostedControl *>(created.value());
    control->move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(Dispatch::set(control, QStringLiteral("LineBold"), 4));
    drawProfile(control, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, Distinct);
    const QImage drawn = control->grab().toImage();

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // repaint forces an immediate paint once the window is back, so the grab shows what the
    // control paints now.
    control->repaint();
    QVERIFY(ChartProbe::differences(drawn, control->grab().toImage()).isEmpty());
    const QImage onWindow = window.grab().toImage().copy(QRect(control->pos(), control->size()));
    // The window's own grab, cut to the control's rectangle, must match as well.
    QVERIFY(ChartProbe::differences(drawn, onWindow).isEmpty());
}

void TestSpokeplot::pictureReturnsWhereTheControlGrows()
{
    QWidget window;
    window.resize(300, 300);
    auto created = Platform::ComponentRegistry::create(RadarSmallId, &window);
    QVERIFY(created);
    auto *control = qobject_cast<HostedControl *>(created.value());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage fresh = control->grab().toImage();

    control->resize(40, 40);
    // QTRY_COMPARE repeats the check until it passes or times out, so the picture may take pending
    // events to follow the new size.
    QTRY_COMPARE(control->image().size(), QSize(40, 40));
    control->resize(153, 157);
    QTRY_COMPARE(control->image().size(), QSize(153, 157));
    const QImage after = control->grab().toImage();
    // Shrinking to 40 × 40 and growing back must restore the full fresh picture, not keep only the
    // small corner.
    QVERIFY(ChartProbe::differences(fresh, after).isEmpty());
}

void TestSpokeplot::designSurface()
{
    auto control = create(RadarId);
    QVERIFY(control);
    auto *picture1 = control->findChild<HostedControl *>(QStringLiteral("Picture1"));
    QVERIFY(picture1);
    // Picture1 fills the control exactly at its design size.
    QCOMPARE(picture1->geometry(), QRect(0, 0, 366, 372));
    QCOMPARE(control->size(), QSize(366, 372));

    // Around Picture1 the control shows the system window colour.
    control->resize(400, 400);
    const QImage shown = control->grab().toImage();
    QCOMPARE(shown.pixelColor(390, 390), Platform::OleColors::toQColor(Platform::OleColors::Window));
    // Picture1 shows the chart web and nothing else: its axis lines are hidden.
    QCOMPARE(shown.copy(0, 0, 366, 372), picture1->image());
    QVERIFY(shown.pixelColor(183, 90) != QColor(Qt::white));

    for (int i = 0; i < 5; ++i) {
        auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(%1)").arg(i));
        QVERIFY(label);
        // The labels are children of Picture1, so their positions are in Picture1's coordinates.
        QCOMPARE(label->parentWidget(), picture1);
        QVERIFY(label->isHidden());
        QCOMPARE(label->caption(), QStringLiteral("AA"));
        QVERIFY(label->isTransparent());
        QCOMPARE(label->font().family(), QStringLiteral("新細明體"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(!label->font().bold());
        // Each label is sized to fit its caption and font; labelCaptionAndFontSize checks that
        // this still holds after changes.
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void TestSpokeplot::lineBoldTakesTheEnumerationNarrowed_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");
    QTest::addColumn<int>("width");

    QTest::newRow("粗") << QVariant(int(Spokeplot::粗)) << HostError::None << 7;
    // A width outside the enumeration's values is kept as given.
    QTest::newRow("a width outside the enumeration") << QVariant(12) << HostError::None << 12;
    // Refused values leave the default width 1.
    QTest::newRow("wider than 16 bits") << QVariant(70000) << HostError::Overflow << 1;
    QTest::newRow("zero") << QVariant(0) << HostError::InvalidPropertyValue << 1;
}

void TestSpokeplot::lineBoldTakesTheEnumerationNarrowed()
{
    QFETCH(QVariant, value);
    QFETCH(HostError, error);
    QFETCH(int, width);

    Radar control;
    QCOMPARE(control.lineBold(), 1);
    QCOMPARE(Dispatch::set(&control, QStringLiteral("LineBold"), value).error(), error);
    QCOMPARE(control.lineBold(), width);
}

void TestSpokeplot::clearAllKeepsThePictureAndTwoDrawingsStay()
{
    auto control = create(RadarId);
    QVERIFY(control);
    auto *picture1 = control->findChild<HostedControl *>(QStringLiteral("Picture1"));
    const QImage fresh = picture1->image().copy();

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 4));
    const QList<quint32> red{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const QList<quint32> blue{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    drawProfile(control.get(), {1, 1, 1, 1, 1}, red);
    drawProfile(control.get(), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, blue);

    const auto &axes = Spokeplot::Design::RadarAxes;
    const QPointF c = px(axes[0].p1());
    for (int k = 1; k <= 5; ++k) {
        const QPointF from = px(axes[size_t(k - 1)].p2()) - c;
        const QPointF to = px(axes[size_t(k % 5)].p2()) - c;
        // Full rates put the red edges on the axis ends; the blue ones run halfway in.
        QVERIFY(ChartProbe::drawnAtMiddle(picture1->image(), QLineF(c + from, c + to), QColor(Qt::red)));
        QVERIFY(ChartProbe::drawnAtMiddle(picture1->image(), QLineF(c + from * 0.5, c + to * 0.5), QColor(Qt::blue)));
    }

    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    // ClearAll restores Picture1 to its fresh image and returns Picture1's pen, not the control's,
    // to (0, 0).
    QVERIFY(ChartProbe::differences(fresh, picture1->image()).isEmpty());
    QCOMPARE(picture1->drawingContext()->currentPosition(), QPoint(0, 0));
}

void TestSpokeplot::labelCaptionAndFontSize()
{
    auto control = create(RadarId);
    QVERIFY(control);
    auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(2)"));
    // The size for the design caption "AA", kept to show that the longer caption widens the label.
    const QSize design = label->size();

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("溝通能力 Communication"), {2}));
    QCOMPARE(label->caption(), QStringLiteral("溝通能力 Communication"));
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > design.width());

    const QSize before = label->size();
    // A larger point size makes the label taller, and its size still follows sizeHint.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabelFontSize"), 20, {2}));
    QCOMPARE(label->font().pointSize(), 20);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->height() > before.height());

    // The others are untouched.
    auto *other = control->findChild<LabelControl *>(QStringLiteral("labLabel(3)"));
    // Only label 2 changed; label 3 keeps its design caption and 12 points.
    QCOMPARE(other->caption(), QStringLiteral("AA"));
    QCOMPARE(other->font().pointSize(), 12);
}

void TestSpokeplot::showLabelPlacesThemAbovePoints_data()
{
    QTest::addColumn<bool>("setPoints");
    QTest::addColumn<bool>("show");

    QTest::newRow("shown before any POINTSetup") << false << true;
    QTest::newRow("shown at the points") << true << true;
    // IsShowLabel false still places and bolds the labels; it only leaves them hidden.
    QTest::newRow("hidden, still moved and bold") << true << false;
}

void TestSpokeplot::showLabelPlacesThemAbovePoints()
{
    QFETCH(bool, setPoints);
    QFETCH(bool, show);

    auto control = create(RadarId);
    QVERIFY(control);
    const QList<float> rates{1.0f, 0.5f, 0.8f, 0.25f, 0.9f};
    if (setPoints) {
        for (int k = 1; k <= 5; ++k)
            QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), rates.at(k - 1), {k}));
    }
    // -1 and 0 are the OLE Automation values of true and false.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), show ? -1 : 0));

    const auto &axes = Spokeplot::Design::RadarAxes;
    for (int i = 0; i < 5; ++i) {
        auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(%1)").arg(i));
        QPointF point(0, 0);
        if (setPoints) {
            // The axes stay in twips here; the conversion to pixels comes on the next step.
            const QPointF c(axes[0].p1());
            point = c + (QPointF(axes[size_t(i)].p2()) - c) * rates.at(i);
        }
        // A label goes 300 twips, 20 pixels, above its point; point 1 at rate 1, (2340, 180)
        // twips, gives (156, -8).
        const QPoint expected(qRound(point.x() / 15.0), qRound((point.y() - 300) / 15.0));
        // Twips rounded to whole twips, then to pixels: allow the one pixel that can move.
        QVERIFY2((label->pos() - expected).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("label %1 at %2,%3").arg(i).arg(label->x()).arg(label->y())));
        QCOMPARE(label->isHidden(), !show);
        QVERIFY(label->font().bold());
        QCOMPARE(label->size(), label->sizeHint());
    }
    if (!setPoints)
        QCOMPARE(control->findChild<LabelControl *>(QStringLiteral("labLabel(0)"))->pos(), QPoint(0, -20));
}

void TestSpokeplot::labelsKeepTheirPlaceUntilShownAgain()
{
    auto control = create(RadarId);
    QVERIFY(control);
    auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(0)"));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), 1, {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));
    // Point 1 at rate 1 is (2340, 180) twips: 2340 / 15 = 156 and (180 - 300) / 15 = -8.
    QCOMPARE(label->pos(), QPoint(156, -8));

    // Moving point 1 and renaming label 0 leave the label where it is; only setting IsShowLabel
    // places the labels.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), 0, {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("邏輯"), {0}));
    QCOMPARE(label->pos(), QPoint(156, -8));

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));
    // Point 1 at rate 0 is the centre (2690, 2760) twips: 2690 / 15 ≈ 179.3 rounds to 179, and
    // (2760 - 300) / 15 = 164.
    QCOMPARE(label->pos(), QPoint(179, 164));
}

// QTEST_MAIN creates the application object the widget tests need and runs each private slot in
// declaration order, data functions first.
QTEST_MAIN(TestSpokeplot)
#include "tst_spokeplot.moc"
