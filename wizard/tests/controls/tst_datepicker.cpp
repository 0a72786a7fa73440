// SPDX-License-Identifier: MIT
#include "datepicker.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Controls::DatePicker;

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows, and
// the slot of the same name without that suffix runs once for each row.
class TestDatePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void value_data();
    void value();
    void calendarFromTheButton();
    void calendarFromTheKeyboard();
    void typingEditsThePartAtTheCursor_data();
    void typingEditsThePartAtTheCursor();
    void setFocus();
    void unchosenDateStartsFromItsPage();
};

// Each row writes a date through the Value property and gives the date and year expected back
// within the range 1900-01-01 to 9999-12-31. The date 1899-12-31 is one day below the minimum, so
// it is expected to come back raised to 1900-01-01.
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
    // setProperty returns false when no property of that name exists, so these QVERIFY wrappers
    // also check that MinDate, MaxDate and Value are declared properties.
    QVERIFY(picker.setProperty("MinDate", QDate(1900, 1, 1)));
    QVERIFY(picker.setProperty("MaxDate", QDate(9999, 12, 31)));
    QVERIFY(picker.setProperty("Value", written));
    QCOMPARE(picker.property("Value").toDate(), read);
    // Year is read both as a property and through year(), so the two must agree on every row.
    QCOMPARE(picker.property("Year").toInt(), year);
    QCOMPARE(picker.year(), year);
}

void TestDatePicker::calendarFromTheButton()
{
    QWidget window;
    DatePicker picker(&window);
    // A fixed 141 by 21 size puts the text point (20, 10) inside the text, away from the button
    // rectangle computed below.
    picker.setGeometry(120, 116, 141, 21);
    picker.setDate(QDate(2007, 2, 27));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A click in the text only edits; the button drops the calendar down.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!picker.isCalendarVisible());
    // buttonRect works from the widget's own rectangle, so the click lands on the button's centre
    // whatever size the picker has.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, DatePicker::buttonRect(picker.rect()).center());
    QVERIFY(picker.isCalendarVisible());
    // The calendar opens with the picker's current date as its selection.
    QCOMPARE(picker.calendar()->selectedDate(), QDate(2007, 2, 27));
}

void TestDatePicker::calendarFromTheKeyboard()
{
    QWidget window;
    DatePicker picker(&window);
    picker.setDate(QDate(2007, 2, 27));
    window.show();
    // Key events need an active window, so this waits for activation and not just for exposure.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker.setFocus();

    QTest::keyClick(&picker, Qt::Key_F4);
    QTRY_VERIFY(picker.isCalendarVisible());
    // Keys go to the calendar's inner focus widget when it has one, and otherwise to the calendar
    // itself.
    QWidget *grid = picker.calendar()->focusWidget() ? picker.calendar()->focusWidget() : picker.calendar();
    QTest::keyClick(grid, Qt::Key_Right);
    // Right moves the selection from 27 to 28 February, and Return is expected to close the
    // calendar and commit that day. Since 2007 is no leap year, the 28th is the last day of the
    // month.
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!picker.isCalendarVisible());
    QCOMPARE(picker.date(), QDate(2007, 2, 28));
    QCOMPARE(picker.year(), 2007);
}

void TestDatePicker::typingEditsThePartAtTheCursor_data()
{
    QTest::addColumn<int>("cursor"); // where the click puts the cursor; -1: the field is tabbed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");

    // The field shows 2007/02/27.
    QTest::newRow("click into the middle of the year") << 2 << u"1985"_s << QDate(1985, 2, 27);
    QTest::newRow("click before the year") << 0 << u"1985"_s << QDate(1985, 2, 27);
    QTest::newRow("click after the year") << 4 << u"1999"_s << QDate(1999, 2, 27);
    // In 2007/02/27 the year spans cursor positions 0 to 4, the month 5 to 7 and the day 8 to 10,
    // so cursor 6 lies inside the month and cursor 9 inside the day.
    QTest::newRow("click into the month, two digits") << 6 << u"11"_s << QDate(2007, 11, 27);
    // A single digit typed into the month sets it to 3 on its own, rather than being combined with
    // the old digits.
    QTest::newRow("click into the month, one digit") << 6 << u"3"_s << QDate(2007, 3, 27);
    QTest::newRow("click into the day") << 9 << u"5"_s << QDate(2007, 2, 5);
    // Six digits typed from inside the year fill its four digits first and then carry on into the
    // month, giving 1985 and 11.
    QTest::newRow("year, then on into the month") << 1 << u"198511"_s << QDate(1985, 11, 27);
    // With cursor -1 the picker is entered by Tab from the line edit before it, and typing is then
    // expected to edit the year.
    QTest::newRow("tabbed into") << -1 << u"1985"_s << QDate(1985, 2, 27);
}

void TestDatePicker::typingEditsThePartAtTheCursor()
{
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QDate, date);

    QWidget window;
    // This plain line edit comes first in the tab order, so Tab has a widget to move from into the
    // picker.
    QLineEdit before(&window);
    DatePicker picker(&window);
    picker.setGeometry(0, 40, 141, 21);
    picker.setDate(QDate(2007, 2, 27));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The child line edit is needed to map a wanted cursor position to a pixel.
    QLineEdit *text = picker.findChild<QLineEdit *>();
    QVERIFY(text);
    if (cursor < 0) {
        before.setFocus();
        QTest::keyClick(&before, Qt::Key_Tab);
        QTRY_VERIFY(picker.hasFocus());
    } else {
        // The point in the text where a click leaves the cursor at that place.
        QPoint at;
        // The loop scans left to right along the vertical middle of the text and stops at the
        // first x whose cursor position matches the wanted one. Because y is half the height and
        // so not zero, a found point can never read as null. If nothing matches, at stays null and
        // the QVERIFY below fails.
        for (int x = 0; x < text->width() && at.isNull(); ++x) {
            if (text->cursorPositionAt(QPoint(x, text->height() / 2)) == cursor)
                at = QPoint(x, text->height() / 2);
        }
        QVERIFY(!at.isNull());
        QTest::mouseClick(text, Qt::LeftButton, {}, at);
        QTRY_VERIFY(picker.hasFocus());
    }
    // The keys go to the picker, not to the inner line edit, so they pass through the picker's own
    // key handling.
    QTest::keyClicks(&picker, typed);

    QCOMPARE(picker.date(), date);
    QCOMPARE(picker.year(), date.year());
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
    // invokeMethod looks up SetFocus by name through the meta-object and returns false unless it
    // is an invokable method or slot.
    QVERIFY(QMetaObject::invokeMethod(&picker, "SetFocus"));
    QTRY_VERIFY(picker.hasFocus());
}

// While the field shows its special text, the calendar opens on the page
// given for it, a typed year starts from that page's date, and an arrow key
// only reveals that date.
void TestDatePicker::unchosenDateStartsFromItsPage()
{
    QWidget window;
    DatePicker picker(&window);
    // The minimum is one day below 1900 and the date is set to it, so the field shows the special
    // value text instead of a date, as the comparison below checks.
    picker.setMinimumDate(QDate(1899, 12, 31));
    picker.setSpecialValueText(u"請選擇"_s);
    picker.setDate(picker.minimumDate());
    picker.setUnchosenPage(QDate(2004, 1, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(picker.text(), u"請選擇"_s);

    picker.showCalendar();
    QVERIFY(picker.isCalendarVisible());
    QCOMPARE(picker.calendar()->yearShown(), 2004);
    QCOMPARE(picker.calendar()->monthShown(), 1);
    // The calendar is closed by hiding its parent widget, the container it pops up in.
    picker.calendar()->parentWidget()->hide();

    picker.setFocus(Qt::TabFocusReason);
    // Up from the special text is expected to give the page date 2004-01-01 itself, not one step
    // up from the minimum.
    QTest::keyClick(&picker, Qt::Key_Up);
    QCOMPARE(picker.date(), QDate(2004, 1, 1));

    picker.setDate(picker.minimumDate());
    // The field is first reset to the special text, and only the typed year is checked.
    QTest::keyClicks(&picker, u"1985"_s);
    QCOMPARE(picker.date().year(), 1985);

    // Without a page the field keeps its own behaviour.
    DatePicker plain(&window);
    // This picker keeps its default minimum and gets no page, so Up must not land on 2004-01-01.
    plain.setSpecialValueText(u"請選擇"_s);
    plain.setDate(plain.minimumDate());
    plain.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&plain, Qt::Key_Up);
    QVERIFY(plain.date() != QDate(2004, 1, 1));
}

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
