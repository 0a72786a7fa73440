// SPDX-License-Identifier: MIT
#include "themedbutton.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Controls::ThemedButton;

class TestThemedButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clickCount_data();
    void clickCount();
    void clickAfterResizeAndMove();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void pictureAboveCaption_data();
    void pictureAboveCaption();
    void pictureBesideCaption();
    void iconPath();

private:
    // Created with the test object, so the SVG written in initTestCase stays on disk for every
    // test; the folder is deleted when the object goes away.
    QTemporaryDir m_dir;
    QString m_svg;
};

// Runs once before all tests and writes a small 32 by 32 SVG into the temporary folder for
// iconPath to load.
void TestThemedButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_svg = m_dir.filePath(QStringLiteral("step.svg"));
    QFile f(m_svg);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
            R"(<circle cx="16" cy="16" r="14" fill="#2f8ca8"/></svg>)");
}

void TestThemedButton::clickCount_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expected");

    QTest::newRow("enabled, one click") << true << 1 << 1;
    QTest::newRow("enabled, three clicks") << true << 3 << 3;
    QTest::newRow("disabled, one click") << false << 1 << 0;
    QTest::newRow("disabled, three clicks") << false << 3 << 0;
}

void TestThemedButton::clickCount()
{
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QFETCH(int, expected);

    QWidget window;
    window.resize(300, 100);
    ThemedButton button(&window);
    button.setCaption(QStringLiteral("按此開始"));
    button.setGeometry(20, 20, 77, 25);
    button.setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(&button, &ThemedButton::Click);
    // After the mouse clicks, one click() from code is added. An enabled button clicked three
    // times must count 3 + 1 = 4, and a disabled one 0 + 0.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    // Clicks from code obey the same rule.
    button.click();
    QCOMPARE(spy.count(), expected + (enabled ? 1 : 0));
}

void TestThemedButton::clickAfterResizeAndMove()
{
    // The splash window's loading bar: narrowed and moved right on every tick.
    QWidget window;
    window.resize(600, 120);
    ThemedButton bar(&window);
    bar.setCaption(QStringLiteral("載入中 ..."));
    // The bar starts at x 188, y 72, width 353. Each of the 19 ticks moves x right by 13 and
    // narrows the bar by 13, so the right edge never moves and the width ends at 353 - 247 = 106;
    // a click at the new centre must still emit once.
    bar.setGeometry(188, 288 / 4, 353, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const int right = bar.geometry().right();
    for (int tick = 0; tick < 19; ++tick)
        bar.setGeometry(bar.x() + 13, bar.y(), bar.width() - 13, bar.height());
    QCOMPARE(bar.geometry().right(), right);
    QCOMPARE(bar.width(), 353 - 19 * 13);

    QSignalSpy spy(&bar, &ThemedButton::Click);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.rect().center());
    QCOMPARE(spy.count(), 1);
    bar.setVisible(false);
    QVERIFY(!bar.isVisible());
}

void TestThemedButton::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");

    // Keys and modifiers are stored as int columns and turned back into Qt::Key and
    // Qt::KeyboardModifiers when sent; the keypad Enter carries KeypadModifier as a real keypad
    // key does.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    QTest::newRow("Space, as before") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("Return on a disabled button") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 0;
    QTest::newRow("Ctrl+Return is no press") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << 0;
    QTest::newRow("a letter is no press") << int(Qt::Key_A) << int(Qt::NoModifier) << true << 0;
}

void TestThemedButton::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, expected);

    // A dialog with another default button: Enter still presses the focused one.
    QDialog window;
    window.resize(300, 100);
    ThemedButton other(&window);
    other.setGeometry(120, 20, 77, 25);
    // The other button is the dialog's default, so a key press that went to the default instead of
    // the focused button would show up on the second spy.
    other.setDefault(true);
    ThemedButton button(&window);
    button.setCaption(QStringLiteral("確定"));
    button.setGeometry(20, 20, 77, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QVERIFY(button.hasFocus());
    // The button is disabled only after focus has been verified, since a disabled widget cannot
    // take focus.
    button.setEnabled(enabled);

    QSignalSpy pressed(&button, &ThemedButton::Click);
    QSignalSpy otherPressed(&other, &ThemedButton::Click);
    QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pressed.count(), expected);
    // Checked only for an enabled button; the disabled row states nothing about where the key
    // goes.
    if (enabled)
        QCOMPARE(otherPressed.count(), 0);
}

void TestThemedButton::pictureAboveCaption_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("iconShown");

    // The step buttons of the hub, 12-point captions.
    QTest::newRow("hub button, two lines") << QSize(81, 61) << QStringLiteral("按此填寫基本資料") << true;
    QTest::newRow("wider hub button") << QSize(89, 61) << QStringLiteral("按此選擇欲應徵職位") << true;
    QTest::newRow("tall button") << QSize(100, 160) << QStringLiteral("按此開始") << true;
    QTest::newRow("no room left for a picture") << QSize(81, 40) << QStringLiteral("按此填寫基本資料") << false;
}

void TestThemedButton::pictureAboveCaption()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(bool, iconShown);

    ThemedButton button;
    button.setFontSize(12);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    const QFontMetricsF fm(button.font());
    // layout is static and takes only the rectangle, the mode, a flag, the font metrics and the
    // caption, so the geometry is checked without painting anything.
    const Controls::ButtonLayout l =
        ThemedButton::layout(rect, ThemedButton::IconAboveCaption, true, fm, caption);

    QVERIFY(rect.contains(l.caption));
    // An empty icon rectangle means no picture is drawn, which is what the 81 by 40 row expects.
    QCOMPARE(!l.icon.isEmpty(), iconShown);
    // The whole caption fits: its wrapped height is what the layout gave it.
    const QRectF needed = fm.boundingRect(QRectF(0, 0, l.caption.width(), 1e6), ThemedButton::captionFlags(), caption);
    // The caption is rewrapped at the width the layout gave it. Only when that wrapped height fits
    // within the button height less 6 must the caption box be at least that tall.
    if (needed.height() <= size.height() - 6)
        QVERIFY(l.caption.height() >= needed.height());
    if (iconShown) {
        QVERIFY(rect.contains(l.icon));
        // The picture may reach into the blank above the caption's letters, not into them.
        QVERIFY(l.icon.bottom() <= l.caption.top() + std::max(0.0, fm.ascent() - fm.capHeight()) + 1e-9);
        // The picture is square and centred across the button to within half a unit.
        QCOMPARE(l.icon.width(), l.icon.height());
        QVERIFY(qAbs(l.icon.center().x() - rect.center().x()) < 0.5);
    }
}

// With mode 0 the picture sits left of the caption, and the two together stay inside the 93 by 33
// rectangle.
void TestThemedButton::pictureBesideCaption()
{
    ThemedButton button;
    const QRectF rect(0, 0, 93, 33);
    const Controls::ButtonLayout l =
        ThemedButton::layout(rect, 0, true, QFontMetricsF(button.font()), QStringLiteral("確定"));
    QVERIFY(!l.icon.isEmpty());
    QVERIFY(l.icon.right() <= l.caption.left());
    QVERIFY(rect.contains(l.icon.united(l.caption)));
}

void TestThemedButton::iconPath()
{
    ThemedButton button;
    // Setting the Icon property loads the SVG and reads back the path exactly as given.
    button.setProperty("Icon", m_svg);
    QVERIFY(button.hasIcon());
    QCOMPARE(button.property("Icon").toString(), m_svg);

    // ignoreMessage expects this warning from loading a missing file, and the test fails if the
    // warning is not emitted. A failed load leaves the button without an icon, and so does an
    // empty path.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open file")));
    button.setIconPath(m_dir.filePath(QStringLiteral("missing.svg")));
    QVERIFY(!button.hasIcon());
    button.setIconPath(QString());
    QVERIFY(!button.hasIcon());
}

QTEST_MAIN(TestThemedButton)
#include "tst_themedbutton.moc"
