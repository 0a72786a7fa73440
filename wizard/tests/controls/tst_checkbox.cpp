// SPDX-License-Identifier: MIT
#include "checkbox.h"

#include <QSignalSpy>
#include <QTest>

using Controls::CheckBox;

class TestCheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userClicks_data();
    void userClicks();
    void valueWrittenByCode();
};

void TestCheckBox::userClicks_data()
{
    // Each row gives whether the box is enabled, the number of clicks, the expected tick state and
    // the expected number of Click signals.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("events");

    // Every click toggles the tick and emits Click once; a disabled box neither changes nor emits.
    QTest::newRow("one click ticks") << true << 1 << true << 1;
    QTest::newRow("two clicks untick") << true << 2 << false << 2;
    QTest::newRow("disabled ignores the mouse") << false << 1 << false << 0;
}

void TestCheckBox::userClicks()
{
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QFETCH(bool, ticked);
    QFETCH(int, events);

    QWidget window;
    CheckBox box(&window);
    box.setCaption(QStringLiteral("要加入「個性」段落"));
    // The box is made wide enough that the click point 10 pixels from the right edge lands on the
    // caption, not on the box.
    box.setGeometry(10, 10, 159, 28);
    box.setEnabled(enabled);
    window.show();
    // Mouse events are sent only once the window is exposed, so they reach a shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(&box, &CheckBox::Click);
    for (int i = 0; i < clicks; ++i) {
        // The caption answers as well as the box.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 10, box.height() / 2));
    }
    // The Value property reports the tick state after the clicks.
    QCOMPARE(box.property("Value").toBool(), ticked);
    QCOMPARE(spy.count(), events);
}

// Writing Value from code changes the tick state but emits no Click; Click follows only user
// clicks.
void TestCheckBox::valueWrittenByCode()
{
    CheckBox box;
    QSignalSpy spy(&box, &CheckBox::Click);
    QVERIFY(box.setProperty("Value", true));
    QVERIFY(box.isChecked());
    QVERIFY(box.setProperty("Value", false));
    QVERIFY(!box.isChecked());
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
