// SPDX-License-Identifier: MIT
#include "controlgeometry.h"
#include "dispatch.h"
#include "drawingcontext.h"
#include "handletable.h"
#include "hostform.h"
#include "units.h"

#include <QTest>

using namespace Platform;

// The window class libraries draw on by member name.
class TestHostForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsMeasuredInTheWindowsUnit_data();
    void controlsMeasuredInTheWindowsUnit();
    void unknownScaleModeRefused();
    void persistentDrawingSurvives();
    void surfaceDrawingIsLostOnResize();

private:
    // Reads the form's "hdc" property through the dispatcher and resolves that number in the
    // handle table as a drawing context. The tests check the result for null before they use it.
    static DrawingContext *context(HostForm &form)
    {
        const quint32 hdc = Dispatch::get(&form, QStringLiteral("hdc")).value().toUInt();
        return HandleTable::lookupAs<DrawingContext>(hdc, HandleTable::Kind::DrawingContext);
    }
};

void TestHostForm::controlsMeasuredInTheWindowsUnit_data()
{
    // In each row, one unit of the window's scale mode is that many twips. Reading a position back
    // divides its twips by the unit. In mode 3, 12 pixels in twips divided by twips per pixel
    // gives 12.
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<double>("unitX");
    QTest::addColumn<double>("unitY");
    QTest::newRow("twips") << 1 << 1.0 << 1.0;
    QTest::newRow("pixels") << 3 << Units::twipsPerPixelX() << Units::twipsPerPixelY();
}

void TestHostForm::controlsMeasuredInTheWindowsUnit()
{
    QFETCH(int, scaleMode);
    QFETCH(double, unitX);
    QFETCH(double, unitY);

    HostForm form;
    // A new form starts in mode 1, so the twips passed to place below are read in that mode.
    QCOMPARE(Dispatch::get(&form, QStringLiteral("ScaleMode")).value().toInt(), 1);
    auto *control = new QWidget(&form);
    ControlGeometry::place(control, QRectF(Units::pixelsToTwipsX(12), Units::pixelsToTwipsY(8),
                                           Units::pixelsToTwipsX(40), Units::pixelsToTwipsY(25)));
    // The property name is in lower case here and in mixed case elsewhere, so the dispatcher has
    // to find it without regard to case.
    QVERIFY(Dispatch::set(&form, QStringLiteral("scalemode"), scaleMode));
    QCOMPARE(ControlGeometry::left(control), Units::pixelsToTwipsX(12) / unitX);
    QCOMPARE(ControlGeometry::top(control), Units::pixelsToTwipsY(8) / unitY);
    QCOMPARE(ControlGeometry::width(control), Units::pixelsToTwipsX(40) / unitX);
    QCOMPARE(ControlGeometry::height(control), Units::pixelsToTwipsY(25) / unitY);

    // Moving in the window's unit lands on the same pixels.
    ControlGeometry::setLeft(control, Units::pixelsToTwipsX(20) / unitX);
    // Only the left edge and the height change, so top 8 and width 40 stay as they were.
    ControlGeometry::setHeight(control, Units::pixelsToTwipsY(30) / unitY);
    // The widget's own geometry is in pixels, whichever scale mode was active when it was set.
    QCOMPARE(control->geometry(), QRect(20, 8, 40, 30));
}

void TestHostForm::unknownScaleModeRefused()
{
    HostForm form;
    QVERIFY(Dispatch::set(&form, QStringLiteral("ScaleMode"), 3));
    // Mode 2 is not taken, so the form keeps the pixels mode that the dispatcher set.
    form.setScaleMode(Units::ScaleUnit(2));
    QCOMPARE(form.scaleMode(), Units::ScaleUnit::Pixels);
}

void TestHostForm::persistentDrawingSurvives()
{
    HostForm form;
    form.resize(60, 40);
    form.setBackColor(Qt::white);
    // With AutoRedraw on, the context fetched next draws into the persistent image.
    QVERIFY(Dispatch::set(&form, QStringLiteral("AutoRedraw"), true));
    DrawingContext *dc = context(form);
    QVERIFY(dc);
    dc->fillRect(QRect(5, 5, 10, 10), Qt::red);
    QVERIFY(Dispatch::call(&form, QStringLiteral("Refresh")));
    // Turning AutoRedraw off afterwards still leaves the persistent image as what is shown.
    QVERIFY(Dispatch::set(&form, QStringLiteral("AutoRedraw"), false));

    // The form grows past its old 60x40, so (70,45) is new area and must show the back colour.
    form.resize(80, 50);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.grab().toImage().pixel(7, 7), QColor(Qt::red).rgb());
    QCOMPARE(form.grab().toImage().pixel(70, 45), QColor(Qt::white).rgb());
}

// AutoRedraw is never turned on here, so the context draws on the surface, not on the persistent
// image.
void TestHostForm::surfaceDrawingIsLostOnResize()
{
    HostForm form;
    form.resize(60, 40);
    form.setBackColor(Qt::white);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DrawingContext *dc = context(form);
    QVERIFY(dc);
    dc->fillRect(QRect(5, 5, 10, 10), Qt::blue);
    form.Refresh();
    QCOMPARE(form.composed().pixel(7, 7), QColor(Qt::blue).rgb());
    // The persistent image stays white, which shows that the blue went only to the surface.
    QCOMPARE(form.persistentImage().pixel(7, 7), QColor(Qt::white).rgb());

    form.resize(70, 45);
    // After the resize the surface is gone, and only the white background is composed.
    QCOMPARE(form.composed().pixel(7, 7), QColor(Qt::white).rgb());
}

QTEST_MAIN(TestHostForm)
#include "tst_hostform.moc"
