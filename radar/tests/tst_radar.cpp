/*
 * Tests the Spokeplot.Radar hosted control through the platform's dispatch calls, reading back its
 * chart points, its five labels and the image of its Picture1 child. Most cases create the control
 * by class id with create(). They set colours and rates with drawProfile and then inspect pixels
 * with ChartProbe. The placement and invalid-index cases construct Radar directly and read
 * chartPoints(). Design coordinates come in twips from Spokeplot::Design::RadarAxes, and px
 * converts them at the 96 DPI that initTestCase pins, so every pixel expectation depends on
 * initTestCase having run first.
 */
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

namespace {

QPointF px(QPoint twips)
{
    // At 96 DPI a pixel is 15 twips, so the axis end (2340, 180) becomes pixel (156, 12).
    return QPointF(twips) / 15.0;
}

// For each point 1 to 5, the colour is set before the rate, and only then is the chart drawn. A
// failing QVERIFY here records the failure and returns from this helper, not from the calling
// test.
void drawProfile(QObject *control, const QList<float> &rates, const QList<quint32> &colors)
{
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTColorSetup"), colors.at(k - 1), {k}));
        QVERIFY(Dispatch::set(control, QStringLiteral("POINTSetup"), rates.at(k - 1), {k}));
    }
    QVERIFY(Dispatch::call(control, QStringLiteral("DrawRadar")));
}

// Five different colours, one per point, so that each edge's pixels can be told apart from its
// neighbours'.
const QList<quint32> Distinct{0x000000FF, 0x0000A000, 0x00FF0000, 0x0000C0C0, 0x00C000C0};

// Everything a label shows, compared as a whole by the defaulted equality.
struct LabelState
{
    QString caption;
    QFont font;
    QRect geometry;
    bool hidden;
    bool operator==(const LabelState &) const = default;
};

// Labels are numbered 0 to 4, unlike the chart points, which run from 1 to 5.
QList<LabelState> labelStates(const Radar &radar)
{
    QList<LabelState> states;
    for (int i = 0; i < 5; ++i) {
        const LabelControl *label = radar.labLabel(i);
        states.append({label->caption(), label->font(), label->geometry(), label->isHidden()});
    }
    return states;
}

} // namespace

class TestRadar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createdByClassId();
    void designSurface();
    void placement_data();
    void placement();
    void invalidIndexChangesNothing_data();
    void invalidIndexChangesNothing();
    void lineBoldTakesTheEnumerationNarrowed_data();
    void lineBoldTakesTheEnumerationNarrowed();
    void edgesTakeTheirPointColourAndTheWidth_data();
    void edgesTakeTheirPointColourAndTheWidth();
    void clearAllKeepsThePictureAndTwoDrawingsStay();
    void labelCaptionAndFontSize();
    void showLabelPlacesThemAbovePoints_data();
    void showLabelPlacesThemAbovePoints();
    void labelsKeepTheirPlaceUntilShownAgain();
    void storesNothingInTheHost();

private:
    std::unique_ptr<HostedControl> create();
};

// Returns null, after a warning, when the registry cannot create the class. The unique_ptr takes
// ownership of whatever the registry hands back.
std::unique_ptr<HostedControl> TestRadar::create()
{
    auto created = Platform::ComponentRegistry::create(QStringLiteral("Spokeplot.Radar"));
    if (!created) {
        qWarning() << created.message();
        return nullptr;
    }
    return std::unique_ptr<HostedControl>(qobject_cast<HostedControl *>(created.value()));
}

void TestRadar::initTestCase()
{
    // Pinning the DPI keeps the 15-twips-per-pixel conversion that every pixel expectation below
    // relies on.
    Platform::Units::overrideDpi(96);
    Platform::installFontSubstitutes();
    QVERIFY(Platform::ComponentRegistry::isRegistered(QStringLiteral("Spokeplot.Radar")));
}

void TestRadar::createdByClassId()
{
    auto control = create();
    QVERIFY(control);
    // The member list is compared in order. The two label members can be set but not read, which
    // the MemberNotFound errors confirm.
    QCOMPARE(Dispatch::memberNames(control.get()),
             QStringList({"LineBold", "POINTSetup", "POINTColorSetup", "POINTLabel", "POINTLabelFontSize",
                          "IsShowLabel", "ClearAll", "DrawRadar"}));
    QCOMPARE(Dispatch::get(control.get(), QStringLiteral("POINTLabel"), {0}).error(), HostError::MemberNotFound);
    QCOMPARE(Dispatch::get(control.get(), QStringLiteral("IsShowLabel")).error(), HostError::MemberNotFound);
}

void TestRadar::designSurface()
{
    auto control = create();
    QVERIFY(control);
    auto *picture1 = control->findChild<HostedControl *>(QStringLiteral("Picture1"));
    QVERIFY(picture1);
    // Picture1 fills the control exactly at the design size.
    QCOMPARE(picture1->geometry(), QRect(0, 0, 366, 372));
    QCOMPARE(control->size(), QSize(366, 372));

    // Around Picture1 the control shows the system window colour.
    control->resize(400, 400);
    // After the resize to 400×400, pixel (390, 390) lies outside Picture1.
    const QImage shown = control->grab().toImage();
    QCOMPARE(shown.pixelColor(390, 390), Platform::OleColors::toQColor(Platform::OleColors::Window));
    // Picture1 shows the chart web and nothing else: its axis lines are hidden.
    QCOMPARE(shown.copy(0, 0, 366, 372), picture1->image());
    // Pixel (183, 90) lies on the web, so it must not be background white.
    QVERIFY(shown.pixelColor(183, 90) != QColor(Qt::white));

    // Each label sits in Picture1, starts hidden and transparent with caption AA in a 12-point
    // non-bold font, and is sized to its own size hint.
    for (int i = 0; i < 5; ++i) {
        auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(%1)").arg(i));
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), picture1);
        QVERIFY(label->isHidden());
        QCOMPARE(label->caption(), QStringLiteral("AA"));
        QVERIFY(label->isTransparent());
        QCOMPARE(label->font().family(), QStringLiteral("新細明體"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(!label->font().bold());
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void TestRadar::placement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QPoint>("expected");

    // Every axis starts at the centre (2690, 2760), so rate 0 lands there whatever the index.
    QTest::newRow("rate 0 is the centre") << 2 << 0.0f << QPoint(2690, 2760);
    QTest::newRow("rate 1 is the axis end") << 1 << 1.0f << QPoint(2340, 180);
    // Trace: x = 2690 + (2340 − 2690) × 0.25 = 2602.5, which rounds half to even, down to 2602. y
    // = 2760 + (180 − 2760) × 0.25 = 2115.
    QTest::newRow("point 1 at 0.25, a half down to even") << 1 << 0.25f << QPoint(2602, 2115);
    // Line3 starts elsewhere, but every axis runs from the start of Line1.
    QTest::newRow("point 3 measured from Line1's start") << 3 << 0.25f << QPoint(2438, 3420);
    QTest::newRow("point 4 at 0.9") << 4 << 0.9f << QPoint(4643, 4542);
    QTest::newRow("above 1 runs past the end") << 5 << 1.5f << QPoint(6575, 960);
    // Trace: 2690 + (−350) × (−0.5) = 2865 and 2760 + (−2580) × (−0.5) = 4050, which is past the
    // centre on the far side.
    QTest::newRow("negative runs through the centre") << 1 << -0.5f << QPoint(2865, 4050);
}

void TestRadar::placement()
{
    QFETCH(int, index);
    QFETCH(float, rate);
    QFETCH(QPoint, expected);

    Radar control;
    QVERIFY(Dispatch::set(&control, QStringLiteral("POINTSetup"), rate, {index}));
    // POINTSetup computes only the point's place (X1, Y1) and keeps the rate as given. X2 and Y2
    // stay 0.
    const Spokeplot::POINT2 &point = control.chartPoints()(index);
    QCOMPARE(QPoint(point.X1, point.Y1), expected);
    QCOMPARE(point.sRate, rate);
    QCOMPARE(point.X2, 0);
    QCOMPARE(point.Y2, 0);
}

void TestRadar::invalidIndexChangesNothing_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");

    // Points take indices 1 to 5 and labels take 0 to 4. A font size of 0 on a valid label index
    // is refused as an invalid value rather than an out-of-range subscript.
    QTest::newRow("POINTSetup(0)") << "POINTSetup" << 0 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTSetup(6)") << "POINTSetup" << 6 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTSetup(-1)") << "POINTSetup" << -1 << QVariant(0.5) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTColorSetup(6)") << "POINTColorSetup" << 6 << QVariant(0xFFu) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTLabel(5)") << "POINTLabel" << 5 << QVariant("Logic") << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTLabel(-1)") << "POINTLabel" << -1 << QVariant("Logic") << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTLabelFontSize(5)") << "POINTLabelFontSize" << 5 << QVariant(20) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTLabelFontSize(-1)") << "POINTLabelFontSize" << -1 << QVariant(20) << HostError::SubscriptOutOfRange;
    QTest::newRow("POINTLabelFontSize of 0 points") << "POINTLabelFontSize" << 0 << QVariant(0) << HostError::InvalidPropertyValue;
}

void TestRadar::invalidIndexChangesNothing()
{
    QFETCH(QString, member);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(HostError, error);

    Radar control;
    // The chart is drawn and the labels shown first, so the snapshots hold non-default state that
    // a partial change would disturb.
    drawProfile(&control, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    bool show = true;
    control.setIsShowLabel(show);
    const ChartPointArray points = control.chartPoints();
    const QList<LabelState> labels = labelStates(control);
    // copy() detaches the snapshot, so later drawing into the live image cannot alter it.
    const QImage drawn = control.picture1()->image().copy();

    QCOMPARE(Dispatch::set(&control, member, value, {index}).error(), error);
    QVERIFY(control.chartPoints() == points);
    QVERIFY(labelStates(control) == labels);
    QCOMPARE(control.picture1()->image(), drawn);
}

void TestRadar::lineBoldTakesTheEnumerationNarrowed_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");
    QTest::addColumn<int>("width");

    // LineBold accepts any width that fits 16 bits, even outside the enumeration. A refused value
    // leaves the starting width of 1 in place.
    QTest::newRow("粗") << QVariant(int(Spokeplot::粗)) << HostError::None << 7;
    QTest::newRow("a width outside the enumeration") << QVariant(12) << HostError::None << 12;
    QTest::newRow("wider than 16 bits") << QVariant(70000) << HostError::Overflow << 1;
    QTest::newRow("zero") << QVariant(0) << HostError::InvalidPropertyValue << 1;
}

void TestRadar::lineBoldTakesTheEnumerationNarrowed()
{
    QFETCH(QVariant, value);
    QFETCH(HostError, error);
    QFETCH(int, width);

    Radar control;
    QCOMPARE(control.lineBold(), 1);
    QCOMPARE(Dispatch::set(&control, QStringLiteral("LineBold"), value).error(), error);
    QCOMPARE(control.lineBold(), width);
}

void TestRadar::edgesTakeTheirPointColourAndTheWidth_data()
{
    QTest::addColumn<int>("lineBold");
    QTest::addColumn<int>("width");

    // A lineBold of 0 means LineBold is never set, so the design width of 1 is measured.
    QTest::newRow("design width") << 0 << 1;
    QTest::newRow("細") << int(Spokeplot::細) << 2;
    QTest::newRow("中") << int(Spokeplot::中) << 4;
    QTest::newRow("粗") << int(Spokeplot::粗) << 7;
}

void TestRadar::edgesTakeTheirPointColourAndTheWidth()
{
    QFETCH(int, lineBold);
    QFETCH(int, width);

    auto control = create();
    QVERIFY(control);
    // ClearAll first restores the plain picture before anything is drawn.
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    if (lineBold)
        QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), lineBold));
    const QList<float> rates{0.6f, 0.85f, 0.7f, 0.9f, 0.5f};
    drawProfile(control.get(), rates, Distinct);

    const auto &axes = Spokeplot::Design::RadarAxes;
    // A point's pixel place is the centre, which is the start of the first axis, moved toward the
    // k-th axis end by the point's rate, as the control itself places it.
    auto pointAt = [&](int k) {
        const QPointF c = px(axes[0].p1());
        return c + (px(axes[size_t(k - 1)].p2()) - c) * rates.at(k - 1);
    };
    const QImage image = control->findChild<HostedControl *>(QStringLiteral("Picture1"))->image();
    // Edge k runs from point k to the next point, with edge 5 closing back to point 1, and takes
    // point k's colour. Measured widths may be off by up to 0.6 pixel.
    for (int k = 1; k <= 5; ++k) {
        const QLineF edge(pointAt(k), pointAt(k % 5 + 1));
        const QColor color = Platform::OleColors::toQColor(Distinct.at(k - 1));
        QVERIFY(ChartProbe::drawnAtMiddle(image, edge, color));
        const double measured = ChartProbe::widthAlong(image, edge, color);
        if (qAbs(measured - width) > 0.6)
            QFAIL(qPrintable(QStringLiteral("edge %1 is %2 pixels wide, not %3").arg(k).arg(measured).arg(width)));
    }
}

void TestRadar::clearAllKeepsThePictureAndTwoDrawingsStay()
{
    auto control = create();
    QVERIFY(control);
    auto *picture1 = control->findChild<HostedControl *>(QStringLiteral("Picture1"));
    const QImage fresh = picture1->image().copy();

    // Width 4 makes the two drawings thick enough to find at the middles of their edges.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 4));
    const QList<quint32> red{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const QList<quint32> blue{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    drawProfile(control.get(), {1, 1, 1, 1, 1}, red);
    drawProfile(control.get(), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, blue);

    const auto &axes = Spokeplot::Design::RadarAxes;
    const QPointF c = px(axes[0].p1());
    // The full-rate red pentagon and the half-rate blue one must both remain, so the second
    // DrawRadar does not erase the first.
    for (int k = 1; k <= 5; ++k) {
        const QPointF from = px(axes[size_t(k - 1)].p2()) - c;
        const QPointF to = px(axes[size_t(k % 5)].p2()) - c;
        QVERIFY(ChartProbe::drawnAtMiddle(picture1->image(), QLineF(c + from, c + to), QColor(Qt::red)));
        QVERIFY(ChartProbe::drawnAtMiddle(picture1->image(), QLineF(c + from * 0.5, c + to * 0.5), QColor(Qt::blue)));
    }

    // ClearAll returns Picture1 to its fresh state pixel for pixel and moves the drawing position
    // back to (0, 0).
    QVERIFY(Dispatch::call(control.get(), QStringLiteral("ClearAll")));
    QVERIFY(ChartProbe::differences(fresh, picture1->image()).isEmpty());
    QCOMPARE(picture1->drawingContext()->currentPosition(), QPoint(0, 0));
}

void TestRadar::labelCaptionAndFontSize()
{
    auto control = create();
    QVERIFY(control);
    auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(2)"));
    const QSize design = label->size();

    // A longer caption widens the label, because it is resized to its size hint.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("溝通能力 Communication"), {2}));
    QCOMPARE(label->caption(), QStringLiteral("溝通能力 Communication"));
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > design.width());

    const QSize before = label->size();
    // A larger font makes the label taller, again by resizing it to its size hint.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabelFontSize"), 20, {2}));
    QCOMPARE(label->font().pointSize(), 20);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->height() > before.height());

    // The others are untouched.
    auto *other = control->findChild<LabelControl *>(QStringLiteral("labLabel(3)"));
    QCOMPARE(other->caption(), QStringLiteral("AA"));
    QCOMPARE(other->font().pointSize(), 12);
}

void TestRadar::showLabelPlacesThemAbovePoints_data()
{
    QTest::addColumn<bool>("setPoints");
    QTest::addColumn<bool>("show");

    // The first row shows the labels with every point still at (0, 0). The last row hides them to
    // check that moving and bolding do not depend on their being shown.
    QTest::newRow("shown before any POINTSetup") << false << true;
    QTest::newRow("shown at the points") << true << true;
    QTest::newRow("hidden, still moved and bold") << true << false;
}

void TestRadar::showLabelPlacesThemAbovePoints()
{
    QFETCH(bool, setPoints);
    QFETCH(bool, show);

    auto control = create();
    QVERIFY(control);
    const QList<float> rates{1.0f, 0.5f, 0.8f, 0.25f, 0.9f};
    if (setPoints) {
        for (int k = 1; k <= 5; ++k)
            QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), rates.at(k - 1), {k}));
    }
    // True is passed as −1 and false as 0.
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), show ? -1 : 0));

    const auto &axes = Spokeplot::Design::RadarAxes;
    for (int i = 0; i < 5; ++i) {
        auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(%1)").arg(i));
        QPointF point(0, 0);
        if (setPoints) {
            const QPointF c(axes[0].p1());
            // Label i follows point i + 1 and sits 300 twips, which is 20 pixels, above it.
            point = c + (QPointF(axes[size_t(i)].p2()) - c) * rates.at(i);
        }
        const QPoint expected(qRound(point.x() / 15.0), qRound((point.y() - 300) / 15.0));
        // Twips rounded to whole twips, then to pixels: allow the one pixel that can move.
        QVERIFY2((label->pos() - expected).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("label %1 at %2,%3").arg(i).arg(label->x()).arg(label->y())));
        QCOMPARE(label->isHidden(), !show);
        QVERIFY(label->font().bold());
        QCOMPARE(label->size(), label->sizeHint());
    }
    // With no POINTSetup, the point is (0, 0), so the label goes 20 pixels above the origin.
    if (!setPoints)
        QCOMPARE(control->findChild<LabelControl *>(QStringLiteral("labLabel(0)"))->pos(), QPoint(0, -20));
}

void TestRadar::labelsKeepTheirPlaceUntilShownAgain()
{
    auto control = create();
    QVERIFY(control);
    auto *label = control->findChild<LabelControl *>(QStringLiteral("labLabel(0)"));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), 1, {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));
    // Rate 1 puts point 1 at (2340, 180) twips, which is (156, 12) in pixels. Twenty pixels above
    // that is (156, −8).
    QCOMPARE(label->pos(), QPoint(156, -8));

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTSetup"), 0, {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("邏輯"), {0}));
    // Neither a new rate nor a new caption moves a shown label.
    QCOMPARE(label->pos(), QPoint(156, -8));

    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));
    // Setting IsShowLabel again moves the label to the centre (2690, 2760), which is (179.33, 184)
    // in pixels. Twenty pixels above, rounded, that is (179, 164).
    QCOMPARE(label->pos(), QPoint(179, 164));
}

void TestRadar::storesNothingInTheHost()
{
    auto control = create();
    QVERIFY(control);
    // Every member is set after initNew, yet no propertyChanged signal is emitted and save writes
    // nothing.
    control->initNew({});
    QSignalSpy changed(control.get(), &HostedControl::propertyChanged);
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("LineBold"), 4));
    drawProfile(control.get(), {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, Distinct);
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabel"), QStringLiteral("語言"), {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("POINTLabelFontSize"), 14, {1}));
    QVERIFY(Dispatch::set(control.get(), QStringLiteral("IsShowLabel"), true));

    Platform::PropertyStore store;
    control->save(store);
    QVERIFY(store.isEmpty());
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestRadar)
#include "tst_radar.moc"
