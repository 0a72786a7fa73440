// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using Platform::ComboBoxControl;

// Checks the drop-down list's placement arithmetic on its own, then the widget's typing and popup
// width in a shown window.
class TestComboBoxControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the box width, the width of the longest entry and the screen width, with the
    // popup width expected.
    void popupWidth_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("expected");

        // The wider of box and entry wins: 141 against 60 stays 141.
        QTest::newRow("entries narrower than the box") << 141 << 60 << 1280 << 141;
        QTest::newRow("a long entry widens the list") << 301 << 420 << 1280 << 420;
        // A 2000 wide entry would give 2000, which the 1280 wide screen caps.
        QTest::newRow("never wider than the screen") << 301 << 2000 << 1280 << 1280;
        // A screen width of 0 places no cap, so the longest entry's 420 stands.
        QTest::newRow("no screen known") << 301 << 420 << 0 << 420;
    }
    void popupWidth()
    {
        QFETCH(int, box);
        QFETCH(int, longest);
        QFETCH(int, screen);
        QFETCH(int, expected);
        QCOMPARE(ComboBoxControl::popupWidth(box, longest, screen), expected);
    }

    void popupLeft_data()
    {
        QTest::addColumn<int>("boxLeft");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");

        // A screen from 0 to 1279.
        QTest::newRow("room to the right: under the box") << 300 << 420 << 300;
        // 860 + 420 covers x 860 to 1279, the screen's last column, so the box's left is kept.
        QTest::newRow("ends exactly at the screen's edge") << 860 << 420 << 860;
        // 1000 + 420 would run to 1419; the popup is moved left until its right edge is 1279,
        // giving 1279 − 420 + 1 = 860.
        QTest::newRow("would leave the screen: moved left") << 1000 << 420 << 860;
        // A popup as wide as the screen can only start at the screen's left edge.
        QTest::newRow("as wide as the screen") << 500 << 1280 << 0;
    }
    void popupLeft()
    {
        QFETCH(int, boxLeft);
        QFETCH(int, width);
        QFETCH(int, expected);
        // The screen is passed as its first and last columns, 0 and 1279.
        QCOMPARE(ComboBoxControl::popupLeft(boxLeft, width, 0, 1279), expected);
    }

    // An editable list keeps exactly what was typed: typing the start of an
    // entry does not fill in the rest of it.
    void typedTextIsNotCompleted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("start of an entry") << QStringLiteral("中文");
        // Lower case against an entry that begins in upper case, so a completer matching without
        // regard to case would also be caught.
        QTest::newRow("start in another case") << QStringLiteral("national");
        QTest::newRow("a whole entry") << QStringLiteral("中文系,Department of Chinese Literature");
        // Text that starts no entry, typed whole.
        QTest::newRow("no entry") << QStringLiteral("音樂系,Department of Music");
    }

    void typedTextIsNotCompleted()
    {
        QFETCH(QString, typed);
        QWidget window;
        ComboBoxControl combo(&window);
        combo.setStyle(0);
        combo.setList({QStringLiteral("中文系,Department of Chinese Literature"),
                       QStringLiteral("National Central University")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The edit is emptied first so currentText holds only what the loop types.
        combo.lineEdit()->clear();
        combo.setFocus();
        // Key by key, as a keyboard or an input method delivers them.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, combo.lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Any completion would have appended the rest of an entry to what was typed.
        QCOMPARE(combo.currentText(), typed);
    }

    // The basic information dialog's school list: the open list shows its
    // longest entry whole.
    void openListShowsLongestEntry()
    {
        QWidget window;
        window.resize(700, 300);
        ComboBoxControl combo(&window);
        combo.setStyle(0);
        combo.setGeometry(20, 20, 301, 23);
        const QString longest = QStringLiteral("國立台灣科技大學,National Taiwan University of Science and Technology");
        QStringList entries;
        for (int i = 0; i < 30; ++i)
            entries << QStringLiteral("國立中央大學,National Central University");
        // The longest entry sits well down the list, not first, so a width taken from the first
        // entry alone would fall short.
        entries.insert(17, longest);
        combo.setList(entries);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        combo.showPopup();
        QWidget *popup = combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        // The popup must grow beyond the 301 wide box to fit the long entry.
        QVERIFY(popup->width() > combo.width());
        // The viewport, not the popup frame, must hold the whole text; its width is printed when
        // it falls short.
        QVERIFY2(combo.view()->viewport()->width() >= combo.fontMetrics().horizontalAdvance(longest),
                 qPrintable(QString::number(combo.view()->viewport()->width())));
        const QRect screen = popup->screen()->availableGeometry();
        // Widening must not push the popup off the screen's available area.
        QVERIFY(screen.contains(popup->geometry()));
        combo.hidePopup();
    }
};

QTEST_MAIN(TestComboBoxControl)
#include "tst_comboboxcontrol.moc"
