// SPDX-License-Identifier: MIT
#include "spinbutton.h"
#include "textinput.h"

#include <QTest>

using Controls::SpinButton;
using Controls::TextInput;

class TestSpinButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steppedText_data();
    void steppedText();
    void arrowsStepTheBuddy_data();
    void arrowsStepTheBuddy();
    void buddyKeys();
    void withoutBuddyOrDisabled();
};

// Each row gives the buddy's text, a step count (negative steps down), the increment and the
// range, plus the text expected from steppedText.
void TestSpinButton::steppedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up") << "160" << 1 << 1 << 0 << 300 << "161";
    QTest::newRow("down") << "60" << -1 << 1 << 0 << 300 << "59";
    // Only the leading number is read, so 170cm counts as 170 and the result drops the unit.
    QTest::newRow("number with a unit") << "170cm" << 1 << 1 << 0 << 300 << "171";
    QTest::newRow("leading spaces") << "  45" << 1 << 1 << 0 << 300 << "46";
    // Text without a leading number counts as 0, and so does the empty string, so one step up
    // gives 1.
    QTest::newRow("not a number counts as 0") << "abc" << 1 << 1 << 0 << 300 << "1";
    QTest::newRow("empty counts as 0") << "" << 1 << 1 << 0 << 300 << "1";
    QTest::newRow("decimal part dropped") << "60.5" << 1 << 1 << 0 << 300 << "61";
    QTest::newRow("increment of 5") << "160" << 1 << 5 << 0 << 300 << "165";
    // Three steps down of 5 each give 160 - 3 * 5 = 145.
    QTest::newRow("several steps") << "160" << -3 << 5 << 0 << 300 << "145";
    QTest::newRow("clamped at the top") << "300" << 1 << 1 << 0 << 300 << "300";
    QTest::newRow("clamped at the bottom") << "0" << -1 << 1 << 0 << 300 << "0";
    // 298 + 5 = 303 is above 300, so the result is clamped to 300.
    QTest::newRow("overshoot clamped") << "298" << 1 << 5 << 0 << 300 << "300";
    // A value already outside the range is clamped back even when the step points the other way.
    // 950 + 1 comes down to 300, and -20 - 1 comes up to the minimum 30.
    QTest::newRow("out of range comes back") << "950" << 1 << 1 << 0 << 300 << "300";
    QTest::newRow("below range comes back") << "-20" << -1 << 1 << 30 << 300 << "30";
    // A number far beyond the range of an int still comes out at the maximum.
    QTest::newRow("huge number") << "99999999999999999999" << 1 << 1 << 0 << 300 << "300";
}

void TestSpinButton::steppedText()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, increment);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, expected);
    // steppedText is static, so this arithmetic is checked without any widget.
    QCOMPARE(SpinButton::steppedText(text, count, increment, min, max), expected);
}

void TestSpinButton::arrowsStepTheBuddy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");

    QTest::newRow("height up") << "160" << true << "161";
    QTest::newRow("height down") << "160" << false << "159";
    QTest::newRow("with a unit") << "170cm" << true << "171";
    QTest::newRow("at the top") << "250" << true << "250";
}

void TestSpinButton::arrowsStepTheBuddy()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, expected);

    QWidget window;
    TextInput field(&window);
    field.setGeometry(120, 152, 113, 21);
    field.setText(text);
    SpinButton spin(&window);
    // The button is placed directly right of the field: 120 + 113 = 233.
    spin.setGeometry(233, 152, 17, 21);
    spin.setBuddy(&field);
    // Max is lowered to 250 so that the at-the-top row shows the clamp.
    QVERIFY(spin.setProperty("Max", 250));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto part = up ? SpinButton::Part::Up : SpinButton::Part::Down;
    // partRect splits the button's rectangle into an up part and a down part, and the click goes
    // to the centre of the chosen one.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, SpinButton::partRect(spin.rect(), part).center());
    QCOMPARE(field.text(), expected);
}

void TestSpinButton::buddyKeys()
{
    QWidget window;
    TextInput field(&window);
    field.setText(QStringLiteral("60"));
    SpinButton spin(&window);
    spin.setBuddy(&field);
    // With an increment of 2, Up turns 60 into 62, and two Downs bring it to 58.
    spin.setIncrement(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.text(), QStringLiteral("62"));
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.text(), QStringLiteral("58"));
    // Stepping goes through the field's undo, like typing.
    field.undo();
    // A single undo takes 58 back to 60, so each step is its own undo step.
    QCOMPARE(field.text(), QStringLiteral("60"));
}

void TestSpinButton::withoutBuddyOrDisabled()
{
    SpinButton spin;
    spin.step(1); // nothing to step, nothing happens

    TextInput field;
    field.setText(QStringLiteral("160"));
    {
        SpinButton bound;
        bound.setBuddy(&field);
        // A disabled spin button leaves its buddy's text unchanged when stepped.
        bound.setEnabled(false);
        bound.step(1);
        QCOMPARE(field.text(), QStringLiteral("160"));
    }
    // The field outlives its spin button and keeps working.
    QTest::keyClick(&field, Qt::Key_Up);
    // Once bound is destroyed, Up in the field no longer steps it, and the text stays 160.
    QCOMPARE(field.text(), QStringLiteral("160"));

    // And a spin button outlives its field.
    SpinButton orphan;
    {
        TextInput shortLived;
        orphan.setBuddy(&shortLived);
    }
    // When its buddy is destroyed, the spin button drops it, and a step without a buddy does
    // nothing.
    QCOMPARE(orphan.buddy(), nullptr);
    orphan.step(1);
}

QTEST_MAIN(TestSpinButton)
#include "tst_spinbutton.moc"
