// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "hostform.h"
#include "olecolor.h"
#include "units.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace Platform;

// A control as a window places it: its placement reached by name, in the
// units of the window it sits on.
class PlacedControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Left READ placeLeft)
    Q_PROPERTY(double Top READ placeTop)
    Q_PROPERTY(double Width READ placeWidth)
    Q_PROPERTY(double Height READ placeHeight)

public:
    using QWidget::QWidget;
    // Each reader asks ControlGeometry afresh, so the value comes in whatever units the parent
    // window uses at that moment: scaleModeStaysPixels sees Left in twips before the draw and 30
    // after it.
    double placeLeft() const { return ControlGeometry::left(this); }
    double placeTop() const { return ControlGeometry::top(this); }
    double placeWidth() const { return ControlGeometry::width(this); }
    double placeHeight() const { return ControlGeometry::height(this); }
};

// A control that cannot say how tall it is.
class HeightlessControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Left MEMBER m_left)
    Q_PROPERTY(double Top MEMBER m_top)
    Q_PROPERTY(double Width MEMBER m_width)

public:
    using QObject::QObject;
    // Left, Top and Width are exposed straight from these members, but there is no Height
    // property, so the heightless row expects the draw to fail with MemberNotFound.
    double m_left = 20;
    double m_top = 20;
    double m_width = 30;
};

// A window with a persistent image that cannot be told to repaint.
class UnrefreshableForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ScaleMode MEMBER m_scaleMode)
    Q_PROPERTY(bool AutoRedraw MEMBER m_autoRedraw)
    Q_PROPERTY(quint32 hdc MEMBER m_hdc)

public:
    using QWidget::QWidget;
    // ScaleMode, AutoRedraw and hdc can be read and written here, yet nothing named Refresh
    // exists, so the unrefreshable row expects MemberNotFound.
    int m_scaleMode = 1;
    bool m_autoRedraw = false;
    quint32 m_hdc = 0;
};

// Drives the component's DrawObjEdge through late-bound calls: the colours each edge kind paints,
// the units the form is left in, and the error for each member the call cannot find.
class TestObjectEdge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void edgeKinds_data();
    void edgeKinds();
    void scaleModeStaysPixels();
    void missingMember_data();
    void missingMember();

private:
    // Replaced in init before each case, so no case sees a component used by another; the reset
    // deletes the previous one.
    std::unique_ptr<QObject> m_tooltip;
};

namespace {

// Converts a system colour to the QRgb form that QImage::pixel returns, with the alpha byte forced
// full so it compares equal with opaque pixels read back from the form.
QRgb system(OleColor color)
{
    return OleColors::toQColor(color).rgb() | 0xFF000000;
}

// The control sits at 30, 20 with a size of 50 by 40 pixels, so the edge runs
// from 28, 18 to 81, 61: two pixels out on the top and left, 81.5 and 61.5
// rounded to the even 82 and 62 (exclusive) on the right and bottom.
constexpr QPoint OuterTopLeft(28, 18);
constexpr QPoint OuterBottomRight(81, 61);
constexpr QPoint InnerTopLeft(29, 19);
constexpr QPoint InnerBottomRight(80, 60);

// A 200 by 150 form with a known background and one placed control; the edge constants above are
// worked out from this layout.
struct EdgeWindow
{
    HostForm form;
    PlacedControl *control;

    EdgeWindow()
    {
        form.resize(200, 150);
        form.setBackColor(QColor(0x20, 0x40, 0x60));
        control = new PlacedControl(&form);
        // place takes twips, so each pixel value is converted first, and the control lands on 30,
        // 20 and 50 by 40 pixels whatever the twips per pixel.
        ControlGeometry::place(control, QRectF(Units::pixelsToTwipsX(30), Units::pixelsToTwipsY(20),
                                               Units::pixelsToTwipsX(50), Units::pixelsToTwipsY(40)));
    }
};

// Calls DrawObjEdge by name with the form, the control and the kind, and returns the whole Result
// so a case can check either success or the exact HostError.
Result<QVariant> drawObjEdge(QObject *tooltip, QObject *form, QObject *control, int kind)
{
    return Dispatch::call(tooltip, QStringLiteral("DrawObjEdge"),
                          QVariantList{QVariant::fromValue<QObject *>(form), QVariant::fromValue<QObject *>(control), kind});
}

} // namespace

// QTest runs this before each case and data row, so every draw uses a newly created component; a
// failed creation stops the case with the registry's message.
void TestObjectEdge::init()
{
    auto created = ComponentRegistry::create(QStringLiteral("gearbin.VellTooltip"));
    QVERIFY2(created.ok(), qPrintable(created.message()));
    m_tooltip.reset(created.value());
}

void TestObjectEdge::edgeKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRgb>("outerLight");
    QTest::addColumn<QRgb>("outerDark");
    QTest::addColumn<QRgb>("innerLight");
    QTest::addColumn<QRgb>("innerDark");

    const QRgb background = QColor(0x20, 0x40, 0x60).rgb();
    const QRgb shadow = system(OleColors::ButtonShadow);
    const QRgb highlight = system(OleColors::ButtonHighlight);
    const QRgb light = system(OleColors::Light3D);
    const QRgb darkShadow = system(OleColors::DarkShadow3D);
    // Kind 6: the outer ring is shadow on the top and left and highlight on the bottom and right,
    // and the inner ring is the reverse.
    QTest::newRow("eBB etched: sunken outer, raised inner") << 6 << shadow << highlight << highlight << shadow;
    QTest::newRow("eCC bump: raised outer, sunken inner") << 9 << light << darkShadow << darkShadow << light;
    // Kind 14 must paint the same colours as kind 6.
    QTest::newRow("eDD: sunken outer, the raised inner wins") << 14 << shadow << highlight << highlight << shadow;
    // Kind 20 draws one raised ring in the outer position, so the inner sample points keep the
    // form's background.
    QTest::newRow("eEE: a raised inner edge alone, on the border")
        << 20 << highlight << shadow << background << background;
}

void TestObjectEdge::edgeKinds()
{
    QFETCH(int, kind);
    QFETCH(QRgb, outerLight);
    QFETCH(QRgb, outerDark);
    QFETCH(QRgb, innerLight);
    QFETCH(QRgb, innerDark);

    EdgeWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    const auto drawn = drawObjEdge(m_tooltip.get(), &window.form, window.control, kind);
    QVERIFY2(drawn.ok(), qPrintable(drawn.message()));

    // Pixels are read from the form's persistent image, which holds what the draw stored.
    const QImage image = window.form.persistentImage();
    const QRgb background = QColor(0x20, 0x40, 0x60).rgb();
    QCOMPARE(image.pixel(OuterTopLeft), outerLight);
    // Points 20 pixels along each side, besides the corners, show that whole sides are painted;
    // the two inner points tell the inner colours apart from the outer ones.
    QCOMPARE(image.pixel(OuterTopLeft + QPoint(20, 0)), outerLight);
    QCOMPARE(image.pixel(OuterTopLeft + QPoint(0, 20)), outerLight);
    QCOMPARE(image.pixel(OuterBottomRight), outerDark);
    QCOMPARE(image.pixel(OuterBottomRight - QPoint(20, 0)), outerDark);
    QCOMPARE(image.pixel(OuterBottomRight - QPoint(0, 20)), outerDark);
    QCOMPARE(image.pixel(InnerTopLeft + QPoint(20, 0)), innerLight);
    QCOMPARE(image.pixel(InnerBottomRight - QPoint(0, 20)), innerDark);
    // Nothing outside the edge, nothing under the control.
    QCOMPARE(image.pixel(OuterTopLeft - QPoint(1, 1)), background);
    QCOMPARE(image.pixel(OuterBottomRight + QPoint(1, 1)), background);
    // 55, 40 lies inside the control's 30 to 80 by 20 to 60 pixels.
    QCOMPARE(image.pixel(55, 40), background);

    // The edge is the window's background now: it survives hiding and showing.
    window.form.hide();
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // grab renders the form after the re-show, so this reads what is displayed rather than the
    // stored image.
    QCOMPARE(window.form.grab().toImage().pixel(OuterBottomRight), outerDark);
}

void TestObjectEdge::scaleModeStaysPixels()
{
    EdgeWindow window;
    // Before the draw the form measures in twips, so Left reads the converted value, not 30.
    QCOMPARE(window.control->placeLeft(), Units::pixelsToTwipsX(30));
    QVERIFY(drawObjEdge(m_tooltip.get(), &window.form, window.control, 6).ok());

    // After one draw the form reports ScaleMode 3 and AutoRedraw off, and the control's Left and
    // Height read 30 and 40, its pixel placement.
    QCOMPARE(Dispatch::get(&window.form, QStringLiteral("ScaleMode")).value().toInt(), 3);
    QCOMPARE(Dispatch::get(&window.form, QStringLiteral("AutoRedraw")).value().toBool(), false);
    QCOMPARE(Dispatch::get(window.control, QStringLiteral("Left")).value().toDouble(), 30.0);
    QCOMPARE(Dispatch::get(window.control, QStringLiteral("Height")).value().toDouble(), 40.0);
    // Drawing again finds the same place, now that the window already measures in pixels.
    QVERIFY(drawObjEdge(m_tooltip.get(), &window.form, window.control, 9).ok());
    // Kind 6 left shadow at the outer top-left; Light3D there now shows the kind 9 edge was drawn
    // at the same 28, 18.
    QCOMPARE(window.form.persistentImage().pixel(OuterTopLeft), system(OleColors::Light3D));
}

void TestObjectEdge::missingMember_data()
{
    // Each row removes one thing the draw needs: a plain form is a bare QWidget, an unrefreshable
    // one lacks Refresh, a plain control has no placement properties, a heightless one has no
    // Height, and none passes a null control.
    QTest::addColumn<QString>("formKind");
    QTest::addColumn<QString>("controlKind");
    QTest::addColumn<HostError>("error");
    QTest::newRow("a window without ScaleMode") << "plain" << "placed" << HostError::MemberNotFound;
    QTest::newRow("a window without Refresh") << "unrefreshable" << "placed" << HostError::MemberNotFound;
    QTest::newRow("a control without placement") << "form" << "plain" << HostError::MemberNotFound;
    QTest::newRow("a control without Height") << "form" << "heightless" << HostError::MemberNotFound;
    QTest::newRow("no control") << "form" << "none" << HostError::ObjectRequired;
}

void TestObjectEdge::missingMember()
{
    QFETCH(QString, formKind);
    QFETCH(QString, controlKind);
    QFETCH(HostError, error);

    // Held as a QWidget so all three form kinds fit; the controls are its children and are deleted
    // with it.
    std::unique_ptr<QWidget> form;
    if (formKind == u"form")
        form = std::make_unique<HostForm>();
    else if (formKind == u"unrefreshable")
        form = std::make_unique<UnrefreshableForm>();
    else
        form = std::make_unique<QWidget>();
    form->resize(100, 100);
    QObject *control = nullptr;
    if (controlKind == u"placed") {
        auto *placed = new PlacedControl(form.get());
        // A control at 20, 20 would put an edge's outer top-left at 18, 18, the point checked
        // below.
        placed->setGeometry(20, 20, 30, 30);
        control = placed;
    } else if (controlKind == u"heightless") {
        control = new HeightlessControl(form.get());
    } else if (controlKind == u"plain") {
        auto *plain = new QWidget(form.get());
        plain->setGeometry(20, 20, 30, 30);
        control = plain;
    }

    const auto drawn = drawObjEdge(m_tooltip.get(), form.get(), control, 6);
    QCOMPARE(drawn.error(), error);
    // Only a HostForm has a persistent image; pixel 18, 18 still matching the corner pixel 0, 0
    // shows the failed call painted no edge.
    if (auto *hostForm = qobject_cast<HostForm *>(form.get())) {
        const QImage image = hostForm->persistentImage();
        QCOMPARE(image.pixel(18, 18), image.pixel(0, 0));
    }
}

QTEST_MAIN(TestObjectEdge)
#include "tst_objectedge.moc"
