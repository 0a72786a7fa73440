#include "datepicker.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

using Controls::DatePicker;

class TestDatePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void value_data();
    void value();
    void calendarFromTheButton();
    void calendarFromTheKeyboard();
    void setFocus();
};

void TestDatePicker::value_data()
{
    QTest::addColumn<QDate>("written");
    QTest::addColumn<QDate>("read");
    QTest::addColumn<int>("year");

    QTest::newRow("design default") << QDate(2007, 2, 27) << QDate(2007, 2, 27) << 2007;
    QTest::newRow("leap day") << QDate(1984, 2, 29) << QDate(1984, 2, 29) << 1984;
    QTest::newRow("first allowed day") << QDate(1900, 1, 1) << QDate(1900, 1, 1) << 1900;
    QTest::newRow("before the range") << QDate(1899, 12, 31) << QDate(1900, 1, 1) << 1900;
    QTest::newRow("last allowed day") << QDate(9999, 12, 31) << QDate(9999, 12, 31) << 9999;
}

void TestDatePicker::value()
{
    QFETCH(QDate, written);
    QFETCH(QDate, read);
    QFETCH(int, year);

    DatePicker picker;
    QVERIFY(picker.setProperty("MinDate", QDate(1900, 1, 1)));
    QVERIFY(picker.setProperty("MaxDate", QDate(9999, 12, 31)));
    QVERIFY(picker.setProperty("Value", written));
    QCOMPARE(picker.property("Value").toDate(), read);
    QCOMPARE(picker.property("Year").toInt(), year);
    QCOMPARE(picker.year(), year);
}

void TestDatePicker::calendarFromTheButton()
{
    QWidget window;
    DatePicker picker(&window);
    picker.setGeometry(120, 116, 141, 21);
    picker.setDate(QDate(2007, 2, 27));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A click in the text only edits; the button drops the calendar down.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!picker.isCalendarVisible());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, DatePicker::buttonRect(picker.rect()).center());
    QVERIFY(picker.isCalendarVisible());
    QCOMPARE(picker.calendar()->selectedDate(), QDate(2007, 2, 27));
}

void TestDatePicker::calendarFromTheKeyboard()
{
    QWidget window;
    DatePicker picker(&window);
    picker.setDate(QDate(2007, 2, 27));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker.setFocus();

    QTest::keyClick(&picker, Qt::Key_F4);
    QTRY_VERIFY(picker.isCalendarVisible());
    QWidget *grid = picker.calendar()->focusWidget() ? picker.calendar()->focusWidget() : picker.calendar();
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!picker.isCalendarVisible());
    QCOMPARE(picker.date(), QDate(2007, 2, 28));
    QCOMPARE(picker.year(), 2007);
}

void TestDatePicker::setFocus()
{
    QWidget window;
    QLineEdit other(&window);
    DatePicker picker(&window);
    picker.move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other.setFocus();
    QVERIFY(QMetaObject::invokeMethod(&picker, "SetFocus"));
    QTRY_VERIFY(picker.hasFocus());
}

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
