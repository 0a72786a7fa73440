// SPDX-License-Identifier: MIT
#include "dispatch.h"
#include "pressel.h"
#include "pressel_p.h"
#include "presselaccessible.h"
#include "presselshape.h"
#include "soundplayer.h"
#include "units.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Platform;
using namespace Tactora;

namespace {

// Formats one event argument for the log. Floats go through QString::number, so 10.0f logs as "10"
// and -0.5f as "-0.5"; every other type uses QVariant::toString, which is how key codes and button
// numbers appear as plain integers.
QString argText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Float ? QString::number(v.toFloat()) : v.toString();
}

// A window with the button between two ordinary buttons, every event of the
// button written to a log as a host's handlers would see it.
struct Host
{
    // The window owns the three buttons through Qt parenting, so destroying the Host deletes them
    // with it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Created before the button, with "after" created after it; the arrow-key test expects these
    // two as the button's focus neighbours on either side.
    QPushButton *before = new QPushButton(QStringLiteral("before"), window.get());
    Pressel *button = new Pressel(window.get());
    QPushButton *after = new QPushButton(QStringLiteral("after"), window.get());
    // One entry per dispatched event, in order, shaped "Name(arg,arg)"; tests clear it after setup
    // so only the steps under test are compared.
    QStringList log;
    // Lets a test answer an event the way a host's handler can.
    std::function<void(const QString &, QVariantList &)> writeBack;

    // Takes a design store, empty by default, and loads the button from a copy of it.
    explicit Host(const PropertyStore &store = PropertyStore())
    {
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        before->setGeometry(0, 0, 60, 30);
        // The button is 100 by 30 at x = 70, the size hitTest_data checks, so window point (120,
        // 15) is button point (50, 15).
        button->setGeometry(70, 0, 100, 30);
        after->setGeometry(180, 0, 60, 30);
        // The window is 40 tall, ten pixels more than the button, so a window point with y = 36
        // lies inside the window but below the button.
        window->resize(250, 40);
        // Quiet by default: the sounds have tests of their own.
        PropertyStore quiet = store;
        if (!quiet.contains(QStringLiteral("ButtonSound_Over")))
            quiet.writeString(QStringLiteral("ButtonSound_Over"), QString(), QStringLiteral("x"));
        if (!quiet.contains(QStringLiteral("ButtonSound_Click")))
            quiet.writeString(QStringLiteral("ButtonSound_Click"), QString(), QStringLiteral("x"));
        // A refused design stops the whole run with qFatal rather than failing one test, since no
        // later check means anything without a loaded button.
        if (!button->load(quiet, AmbientProperties{QStringLiteral("cmdSave"), FontObject()}))
            qFatal("the test button refused its design");
        // All twelve event names are connected, so an unexpected event also turns up in the log.
        for (const char *event : {"Click", "KeyDown", "KeyPress", "KeyUp", "MouseOut", "MouseDown", "MouseMove",
                                  "MouseUp", "Resize", "MouseHold", "MouseExit", "DropDownClick"}) {
            const QString name = QString::fromLatin1(event);
            // name is captured by value because the loop's string dies at the end of each pass.
            // args arrives by reference, so whatever writeBack stores there is what the button
            // reads back after the handler returns.
            const auto connected = Dispatch::connectEvent(button, name, window.get(), [this, name](QVariantList &args) {
                // writeBack runs before the entry is formatted, so the log shows written-back
                // values: mouseMoveWriteBack sets x to -1 and the entry reads
                // "MouseMove(0,0,-1,10)".
                if (writeBack)
                    writeBack(name, args);
                QStringList parts;
                for (const QVariant &a : std::as_const(args))
                    parts.append(argText(a));
                log.append(name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')'));
            });
            // A failed connection stops the run, since a log missing that event's entries would
            // make the comparisons below fail for a reason the tests do not show.
            if (!connected)
                qFatal("the button has no event %s", event);
        }
        window->show();
        // Activation can arrive later; tests that need the keyboard still wait with
        // qWaitForWindowActive before setting focus.
        window->activateWindow();
    }

    // Builds a mouse event in button coordinates, with the global position from mapToGlobal, and
    // delivers it with sendEvent, which returns only after the button has handled it, so the log
    // and state can be checked at once. No window-system Enter or Leave events are produced this
    // way.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton which = Qt::NoButton, Qt::MouseButtons held = {})
    {
        QMouseEvent event(type, at, button->mapToGlobal(at), which, held, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    // held carries the buttons kept down during a drag, as in the "drag out past the edge" step.
    void move(QPointF at, Qt::MouseButtons held = {}) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    // The pressed button is both the changing and the held one, as Qt reports a press; release
    // reports no held buttons, as after a real release.
    void press(QPointF at, Qt::MouseButton which = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, which, which); }
    void release(QPointF at, Qt::MouseButton which = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, at, which); }
    // Sends only the double-click event; callers surround it with the first press and release and
    // the final release, the order a real double click arrives in.
    void doubleClick(QPointF at)
    {
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    }
    // Reads the button's private state, so tests can check hover, press and focus flags without
    // looking at pixels.
    const PresselState &state() const { return PresselInternals::state(*button); }
};

// A store holding only a HotKey; "&seas" gives the access letters checked in accessKeyInTheWindow.
PropertyStore withHotKey(const QString &hotKey)
{
    PropertyStore store;
    store.writeString(QStringLiteral("HotKey"), hotKey, QString());
    return store;
}

// A short, silent wave file: RIFF header, 8 kHz mono 8-bit, a tenth of a second.
void writeWave(const QString &path)
{
    // 8000 samples a second for a tenth of a second gives 800 one-byte samples.
    const int samples = 800;
    QByteArray data;
    // RIFF fields are little-endian, so both helpers append the low byte first: u32(836) appends
    // 0x44, 0x03, 0x00, 0x00.
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { data.append(char(v & 0xFF)); data.append(char(v >> 8)); };
    data.append("RIFF");
    // The RIFF size counts everything after these eight bytes: 4 for "WAVE", 24 for the fmt chunk
    // with its header, 8 for the data header, then the samples, so 36 + 800 = 836.
    u32(36 + samples);
    data.append("WAVEfmt ");
    // fmt chunk: 16 bytes of fields, PCM format 1, one channel, 8000 samples a second, 8000 bytes
    // a second and one byte per frame, each frame being a single 8-bit sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    data.append("data");
    u32(samples);
    // Unsigned 8-bit PCM centres on 0x80, so these bytes play as silence.
    data.append(QByteArray(samples, char(0x80)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// How the button answers the pointer, the keyboard, access keys and focus,
// recorded through the events a host receives.
class TestPresselInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the unit conversion at 96 dots per inch so sizes and layouts do not depend on the
    // machine's screen; cleanupTestCase passes 0 at the end of the run.
    void initTestCase() { Units::overrideDpi(96); }
    void cleanupTestCase() { Units::overrideDpi(0); }

    void hitTest_data();
    void hitTest();
    void sequences_data();
    void sequences();
    void leavingReleasesTheCapture();
    void modalBoxEndsTheHover();
    void enteringByStyle_data();
    void enteringByStyle();
    void doubleClickLooksPressed();
    void mouseDownWriteBack();
    void mouseMoveWriteBack();
    void keyWriteBack();
    void dropDownRelease_data();
    void dropDownRelease();
    void arrowsMoveTheFocus_data();
    void arrowsMoveTheFocus();
    void accessKeyInTheWindow();
    void otherKeysReachTheDialog();
    void focusFlags();
    void disabledButtonHearsNothing();
    void soundOutcomes();
    void silentClicks_data();
    void silentClicks();
    void rapidClicksQueueNothing();
    void accessibleName();
};

// Both far edges count as inside: on a 100 by 30 button x = 100 and y = 30 hit, while x = -0.5, x
// = 100.5 and y = -1 miss.
void TestPresselInput::hitTest_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left corner") << 0.0f << 0.0f << true;
    QTest::newRow("x = width") << 100.0f << 5.0f << true;
    QTest::newRow("y = height") << 5.0f << 30.0f << true;
    QTest::newRow("x = -0.5") << -0.5f << 5.0f << false;
    QTest::newRow("just past the width") << 100.5f << 5.0f << false;
    QTest::newRow("above") << 5.0f << -1.0f << false;
}

void TestPresselInput::hitTest()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, inside);
    // The shape function on its own first, then the same point through the widget.
    QCOMPARE(PresselShape::hitTest(x, y, 100, 30), inside);

    // The same edges through pointer moves.
    Host host;
    // The Host button has the same 100 by 30 size, so the row's expectation carries over to
    // isMouseOver.
    host.move(QPointF(x, y));
    QCOMPARE(host.state().isMouseOver, inside);
}

void TestPresselInput::sequences_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("events");
    // Arguments are button, modifiers, x and y, with left as 1 and right as 2; a single move onto
    // the button reaches the host as two identical MouseMove events.
    QTest::newRow("enter") << "enter" << QStringList{"MouseMove(0,0,10,10)", "MouseMove(0,0,10,10)"};
    QTest::newRow("move inside") << "enter, move"
                                 << QStringList{"MouseMove(0,0,10,10)", "MouseMove(0,0,10,10)", "MouseMove(0,0,20,12)"};
    // The move to x = -0.5 is still reported as a MouseMove, followed by MouseOut.
    QTest::newRow("leave") << "enter, leave"
                           << QStringList{"MouseMove(0,0,10,10)", "MouseMove(0,0,10,10)", "MouseMove(0,0,-0.5,5)",
                                          "MouseOut()"};
    QTest::newRow("left click") << "left click" << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,10,10)", "Click()"};
    // A right press is reported, but its release raises neither MouseUp nor Click.
    QTest::newRow("right click") << "right click" << QStringList{"MouseDown(2,0,10,10)"};
    // The second press arrives as a double-click event and raises no MouseDown; its release raises
    // MouseUp but no second Click.
    QTest::newRow("double click") << "double click"
                                  << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,10,10)", "Click()",
                                                 "MouseUp(1,0,10,10)"};
    // A release outside, at x = 150, still raises MouseUp with those coordinates, but no Click.
    QTest::newRow("press inside, release outside") << "drag out"
                                                   << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,150,10)"};
    // Once a held move leaves the button, MouseOut follows and the later release raises nothing.
    QTest::newRow("press inside, move out, release outside")
        << "drag out past the edge" << QStringList{"MouseDown(1,0,10,10)", "MouseMove(1,0,150,10)", "MouseOut()"};
    // Space clicks after KeyUp, Enter before it; KeyDown carries the key code and modifiers,
    // KeyPress only the character code.
    QTest::newRow("Space") << "space" << QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "Click()"};
    QTest::newRow("Enter") << "enter key" << QStringList{"KeyDown(13,0)", "KeyPress(13)", "Click()", "KeyUp(13,0)"};
    // With the hot key "&seas", e is one of the access letters, so pressing it while focused
    // clicks; KeyDown carries key code 69 and KeyPress character 101.
    QTest::newRow("access key letter while focused")
        << "letter e" << QStringList{"KeyDown(69,0)", "KeyPress(101)", "Click()", "KeyUp(69,0)"};
    // x is not among the access letters, so the key events pass through with no Click.
    QTest::newRow("other letter") << "letter x" << QStringList{"KeyDown(88,0)", "KeyPress(120)", "KeyUp(88,0)"};
    // Alt+S sent to another widget raises only KeyPress with 83 and a Click, with no KeyDown or
    // KeyUp.
    QTest::newRow("Alt + access key") << "alt s" << QStringList{"KeyPress(83)", "Click()"};
}

void TestPresselInput::sequences()
{
    QFETCH(QString, action);
    QFETCH(QStringList, events);
    // The same hot key for every row, so the letter rows can rely on its access letters.
    Host host(withHotKey(QStringLiteral("&seas")));
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocus());
    // Drops what focusing logged, so only the action's events are compared.
    host.log.clear();

    const QPointF at(10, 10);
    // Steps are joined by ", ", so "enter, leave" runs the enter step and then the leave step.
    for (const QString &step : action.split(QStringLiteral(", "))) {
        if (step == QLatin1String("enter")) {
            host.move(at);
        } else if (step == QLatin1String("move")) {
            host.move(QPointF(20, 12));
        } else if (step == QLatin1String("leave")) {
            // Half a pixel left of the edge, which hitTest_data counts as outside.
            host.move(QPointF(-0.5, 5));
        } else if (step == QLatin1String("left click")) {
            host.press(at);
            host.release(at);
        } else if (step == QLatin1String("right click")) {
            host.press(at, Qt::RightButton);
            host.release(at, Qt::RightButton);
        } else if (step == QLatin1String("double click")) {
            host.press(at);
            host.release(at);
            host.doubleClick(at);
            host.release(at);
        } else if (step == QLatin1String("drag out")) {
            host.press(at);
            host.release(QPointF(150, 10));
        } else if (step == QLatin1String("drag out past the edge")) {
            host.press(at);
            host.move(QPointF(150, 10), Qt::LeftButton);
            host.release(QPointF(150, 10));
        } else if (step == QLatin1String("space")) {
            QTest::keyClick(host.button, Qt::Key_Space);
        } else if (step == QLatin1String("enter key")) {
            QTest::keyClick(host.button, Qt::Key_Return);
        } else if (step == QLatin1String("letter e")) {
            QTest::keyClick(host.button, Qt::Key_E);
        } else if (step == QLatin1String("letter x")) {
            QTest::keyClick(host.button, Qt::Key_X);
        } else if (step == QLatin1String("alt s")) {
            // Sent to the "after" button, not to the Pressel, so the access key is shown to work
            // from elsewhere in the window.
            QTest::keyClick(host.after, Qt::Key_S, Qt::AltModifier);
        }
    }
    QCOMPARE(host.log, events);
}

void TestPresselInput::leavingReleasesTheCapture()
{
    Host host;
    host.move(QPointF(10, 10));
    // Counts from here on cover only the move out.
    PresselInternals::resetDrawCounts(*host.button);
    host.move(QPointF(150, 10));
    QVERIFY(!host.state().isMouseOver);
    // A plain WindowsPressel without a picture lays out again and repaints lightly.
    QCOMPARE(PresselInternals::drawCounts(*host.button).layouts, 1);
    QCOMPARE(PresselInternals::drawCounts(*host.button).repaints, 1);
    host.log.clear();
    // The capture is given up: further moves outside no longer arrive.
    host.move(QPointF(160, 10));
    QCOMPARE(host.log, QStringList());

    // Leaving the window counts as a move outside.
    host.move(QPointF(10, 10));
    host.log.clear();
    // The event the window system sends when the pointer exits the widget, handled like a move
    // outside.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(host.button, &leave);
    QVERIFY(!host.state().isMouseOver);
    QCOMPARE(host.log.last(), QStringLiteral("MouseOut()"));
}

void TestPresselInput::modalBoxEndsTheHover()
{
    // The pointer crosses the button through the window system, as a user's
    // does, and the Click handler warns in a modal box that takes the pointer.
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    bool warned = false;
    // The box runs its own event loop inside the Click dispatch, so the button's click handling is
    // still on the stack while the box holds the pointer.
    host.writeBack = [&](const QString &name, QVariantList &) {
        if (name != QLatin1String("Click"))
            return;
        QDialog box(host.window.get());
        box.setModal(true);
        // A zero-delay timer accepts the box as soon as its loop starts, so exec returns without
        // user input.
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
        warned = true;
    };
    // Window point (120, 15) is button point (50, 15), given the button at x = 70.
    QTest::mouseMove(host.window.get(), QPoint(120, 15));
    QTRY_VERIFY(host.state().isMouseOver);
    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(50, 15));
    QTRY_VERIFY2(warned, qPrintable(host.log.join(QLatin1Char(' '))));
    // Window y = 36 is inside the 40-pixel window but below the 30-pixel button.
    QTest::mouseMove(host.window.get(), QPoint(120, 36));
    QTRY_VERIFY(!host.state().isMouseOver);
    // Nothing of the hover frame or caption colour is left on the face: it
    // is what a full repaint of the present state paints.
    const QImage shown = host.button->image().copy();
    host.button->Refresh();
    QCOMPARE(shown, host.button->image());
}

void TestPresselInput::enteringByStyle_data()
{
    // Style numbers as sbStyle takes them; row 9 lies past the last style.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("repaints");
    QTest::newRow("WindowsPressel") << 0 << false << 1 << 1;
    QTest::newRow("WindowsPressel focused") << 0 << true << 1 << 1;
    QTest::newRow("OfficePressel") << 1 << false << 1 << 1;
    QTest::newRow("IEButton focused") << 3 << true << 1 << 0;
    QTest::newRow("HintsUp_DownArrow") << 4 << false << 0 << 0;
    QTest::newRow("OfficeXPHandle") << 6 << false << 0 << 0;
    QTest::newRow("beyond the styles") << 9 << false << 0 << 0;
}

void TestPresselInput::enteringByStyle()
{
    QFETCH(int, style);
    QFETCH(bool, focused);
    QFETCH(int, layouts);
    QFETCH(int, repaints);
    Host host;
    // Style and flags are written straight into the state without a repaint, so the counts reset
    // below measure only the entry move.
    PresselInternals::state(*host.button).buttonType = sbStyle(style);
    PresselInternals::state(*host.button).hasFocus = focused;
    // Set pressed beforehand because entering clears it, as the check below shows.
    PresselInternals::state(*host.button).isPressed = true;
    PresselInternals::resetDrawCounts(*host.button);
    host.log.clear();
    host.move(QPointF(5, 5));
    QVERIFY(host.state().isMouseOver);
    QVERIFY(!host.state().isPressed);
    QCOMPARE(host.log, (QStringList{"MouseMove(0,0,5,5)", "MouseMove(0,0,5,5)"}));
    QCOMPARE(PresselInternals::drawCounts(*host.button).layouts, layouts);
    QCOMPARE(PresselInternals::drawCounts(*host.button).repaints, repaints);
    // No row forces a full repaint on entering.
    QCOMPARE(PresselInternals::drawCounts(*host.button).forcedRepaints, 0);
}

void TestPresselInput::doubleClickLooksPressed()
{
    Host host;
    const QPointF at(10, 10);
    host.press(at);
    host.release(at);
    QVERIFY(!host.state().isPressed);
    // A double-click event alone turns the pressed look on, and its release leaves it on.
    host.doubleClick(at);
    QVERIFY(host.state().isPressed);
    host.release(at);
    QVERIFY(host.state().isPressed);
    // Only the next click step, a focus loss or entering again ends the look.
    host.press(at);
    host.release(at);
    QVERIFY(!host.state().isPressed);
}

void TestPresselInput::mouseDownWriteBack()
{
    Host host;
    // Index 0 is the button number; writing 0 makes the button read back no button, so the press
    // does not take and nothing is repainted.
    host.writeBack = [](const QString &name, QVariantList &args) {
        if (name == QLatin1String("MouseDown"))
            args[0] = 0;
    };
    PresselInternals::resetDrawCounts(*host.button);
    host.press(QPointF(10, 10));
    QVERIFY(!host.state().isPressed);
    QCOMPARE(PresselInternals::drawCounts(*host.button).repaints, 0);
}

// The point a MouseMove handler writes back is the one the button tests.
void TestPresselInput::mouseMoveWriteBack()
{
    Host host;
    host.writeBack = [](const QString &name, QVariantList &args) {
        // Index 2 is x; -1 is outside, so the button reads the move as leaving and raises MouseOut
        // right after.
        if (name == QLatin1String("MouseMove"))
            args[2] = -1.0f;
    };
    host.move(QPointF(10, 10));
    QCOMPARE(host.log, (QStringList{"MouseMove(0,0,-1,10)", "MouseOut()"}));
    QVERIFY(!host.state().isMouseOver);
}

void TestPresselInput::keyWriteBack()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    host.button->setFocus();
    host.writeBack = [](const QString &name, QVariantList &args) {
        // Index 0 is the key code for both events; clearing it makes Enter raise no Click.
        if (name == QLatin1String("KeyPress") || name == QLatin1String("KeyDown"))
            args[0] = 0;
    };
    host.log.clear();
    QTest::keyClick(host.button, Qt::Key_Return);
    QVERIFY(!host.log.contains(QStringLiteral("Click()")));
    // A cleared key code is what the button remembers, so Space no longer clicks.
    QTest::keyClick(host.button, Qt::Key_Space);
    QCOMPARE(host.state().lastKeyCode, qint16(0));
    QVERIFY(!host.log.contains(QStringLiteral("Click()")));
}

// The picture area ends at x = 20. On an IEButton a release right of it raises DropDownClick in
// place of MouseUp, a release at 20 or left of it raises MouseUp, and an OfficePressel raises
// MouseUp there too.
void TestPresselInput::dropDownRelease_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("raised");
    QTest::newRow("IEButton right of the picture") << 3 << 30.0 << "DropDownClick()";
    QTest::newRow("IEButton over the picture") << 3 << 10.0 << "MouseUp(1,0,10,10)";
    QTest::newRow("IEButton on the edge") << 3 << 20.0 << "MouseUp(1,0,20,10)";
    QTest::newRow("OfficePressel right of the picture") << 1 << 30.0 << "MouseUp(1,0,30,10)";
}

void TestPresselInput::dropDownRelease()
{
    QFETCH(int, style);
    QFETCH(double, x);
    QFETCH(QString, raised);
    Host host;
    PresselInternals::state(*host.button).buttonType = sbStyle(style);
    // Set by hand after layout so the picture area's edge is known exactly.
    PresselInternals::state(*host.button).layout.pictureAreaRect = PresselRect{0, 0, 20, 29};
    host.press(QPointF(x, 10));
    // The press's own events are dropped; only what the release raises is compared.
    host.log.clear();
    host.release(QPointF(x, 10));
    // The click follows either way.
    QCOMPARE(host.log, (QStringList{raised, QStringLiteral("Click()")}));
}

// Right and Down move forward to "after", Left and Up back to "before".
void TestPresselInput::arrowsMoveTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Right") << int(Qt::Key_Right) << "after";
    QTest::newRow("Down") << int(Qt::Key_Down) << "after";
    QTest::newRow("Left") << int(Qt::Key_Left) << "before";
    QTest::newRow("Up") << int(Qt::Key_Up) << "before";
}

void TestPresselInput::arrowsMoveTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focused);
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocus());
    PresselInternals::resetDrawCounts(*host.button);
    // keyPress without the release, so what the press itself does can be checked before the focus
    // moves.
    QTest::keyPress(host.button, Qt::Key(key));
    // The repaint happens while the button still has the focus; the move follows.
    QVERIFY(host.button->hasFocus());
    QCOMPARE(PresselInternals::drawCounts(*host.button).repaints, 1);
    // The focus move arrives later, so the check waits for it.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(!host.state().hasFocus);
}

void TestPresselInput::accessKeyInTheWindow()
{
    Host host(withHotKey(QStringLiteral("&seas")));
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    host.before->setFocus();
    // Access letters are upper-cased and the repeated s is kept once: "&seas" gives "SEA".
    QCOMPARE(PresselInternals::accessKeys(*host.button), QStringLiteral("SEA"));
    for (Qt::Key key : {Qt::Key_S, Qt::Key_E, Qt::Key_A}) {
        host.log.clear();
        QTest::keyClick(host.before, key, Qt::AltModifier);
        // value(1) returns an empty string when fewer than two entries exist, so a missing Click
        // fails the comparison instead of reading past the end; entry 0 is the KeyPress.
        QCOMPARE(host.log.value(1), QStringLiteral("Click()"));
    }
    host.log.clear();
    // B is not an access letter, so nothing is dispatched.
    QTest::keyClick(host.before, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(host.log, QStringList());
    // The access key takes the focus to the button, and the click step
    // leaves it looking hovered and focused; leaving it clears the look.
    host.before->setFocus();
    QTRY_VERIFY(host.before->hasFocus());
    QTest::keyClick(host.before, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(host.button->hasFocus());
    QVERIFY(host.state().isMouseOver);
    QVERIFY(host.state().hasFocus);
    host.after->setFocus();
    QTRY_VERIFY(!host.state().hasFocus);
    QVERIFY(!host.state().isMouseOver);
}

void TestPresselInput::otherKeysReachTheDialog()
{
    // A real dialog, so its own Escape handling is in play.
    QDialog dialog;
    dialog.resize(200, 60);
    auto *button = new Pressel(&dialog);
    // initNew gives the button a fresh design, unlike the Host, which loads a store.
    button->initNew(AmbientProperties{QStringLiteral("cmdOK"), FontObject()});
    button->setGeometry(10, 10, 100, 30);
    // The spy listens to the Click signal directly; there is no host log here.
    QSignalSpy clicks(button, &Pressel::Click);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    // Enter clicks the button and stops there; Escape still closes the dialog.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(dialog.isVisible());
    // Escape reaches the dialog, which closes with the Rejected result.
    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestPresselInput::focusFlags()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    // Reset before focusing, so the counts below cover the focus change alone.
    PresselInternals::resetDrawCounts(*host.button);
    host.button->setFocus();
    QTRY_VERIFY(host.state().hasFocus);
    QCOMPARE(PresselInternals::drawCounts(*host.button).layouts, 1);
    QCOMPARE(PresselInternals::drawCounts(*host.button).repaints, 1);

    // Hover and press first, so the focus loss has all three flags to clear.
    host.move(QPointF(5, 5));
    host.press(QPointF(5, 5));
    host.after->setFocus();
    QTRY_VERIFY(!host.state().hasFocus);
    QVERIFY(!host.state().isMouseOver);
    QVERIFY(!host.state().isPressed);
}

void TestPresselInput::disabledButtonHearsNothing()
{
    Host host;
    // Disabled through the button's own setter; every kind of input below must then leave the log
    // empty and the flags clear.
    host.button->setButtonEnabled(false);
    host.log.clear();
    host.move(QPointF(10, 10));
    host.press(QPointF(10, 10));
    host.release(QPointF(10, 10));
    QTest::keyClick(host.button, Qt::Key_Space);
    QCOMPARE(host.log, QStringList());
    QVERIFY(!host.state().isMouseOver);
    QVERIFY(!host.state().isPressed);
}

void TestPresselInput::soundOutcomes()
{
    // The directory and its files are removed when it goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wave = dir.filePath(QStringLiteral("click.wav"));
    writeWave(wave);
    // A file named like a wave but holding text, so the name alone must not be enough to play it.
    QFile text(dir.filePath(QStringLiteral("notes.wav")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a sound at all");
    text.close();

    SoundPlayer &player = SoundPlayer::shared();
    // Four failures from distinct causes: an empty path, a missing file, text content and a
    // directory; only the empty path reports NoPath.
    QCOMPARE(player.play(QString()), SoundPlayer::Outcome::NoPath);
    QCOMPARE(player.play(dir.filePath(QStringLiteral("missing.wav"))), SoundPlayer::Outcome::NotPlayable);
    QCOMPARE(player.play(text.fileName()), SoundPlayer::Outcome::NotPlayable);
    QCOMPARE(player.play(dir.path()), SoundPlayer::Outcome::NotPlayable);
    QVERIFY(SoundPlayer::isWaveFile(wave));

    // Stored paths are relative to the current directory, with either separator.
    const QString previous = QDir::currentPath();
    // The current directory is process-wide, so it is put back below for the tests that follow.
    QVERIFY(QDir::setCurrent(dir.path()));
    // Backslashes are read as separators and the path is taken from the current directory, so
    // ".\media\over.wav" becomes <dir>/media/over.wav; the file need not exist for resolvePath.
    QCOMPARE(SoundPlayer::resolvePath(QStringLiteral(".\\media\\over.wav")),
             QDir(dir.path()).absoluteFilePath(QStringLiteral("media/over.wav")));
    QVERIFY(SoundPlayer::isWaveFile(SoundPlayer::resolvePath(QStringLiteral(".\\click.wav"))));
    QDir::setCurrent(previous);
}

void TestPresselInput::silentClicks_data()
{
    QTest::addColumn<QString>("path");
    // None of these paths can play: no path, a relative default under a missing media folder, an
    // absolute missing file, and the text file written as notes.wav.
    QTest::newRow("empty path") << QString();
    QTest::newRow("default path, no media folder") << QStringLiteral(".\\media\\click.wav");
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/click.wav");
    QTest::newRow("not a sound") << QStringLiteral("notes.wav");
}

void TestPresselInput::silentClicks()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("notes.wav")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    const QString previous = QDir::currentPath();
    // Relative rows resolve inside the temporary directory, where only notes.wav exists.
    QDir::setCurrent(dir.path());

    PropertyStore store;
    store.writeString(QStringLiteral("ButtonSound_Click"), path, QStringLiteral("x"));
    Host host(store);
    // Confirms the row's path really does not start a sound before clicking with it.
    QVERIFY(SoundPlayer::shared().play(path) != SoundPlayer::Outcome::Started);
    host.press(QPointF(10, 10));
    host.release(QPointF(10, 10));
    // The click is still raised whatever the sound outcome.
    QCOMPARE(host.log.last(), QStringLiteral("Click()"));
    // Nothing is left playing after the failed start.
    QVERIFY(!SoundPlayer::shared().isBusy());
    QDir::setCurrent(previous);
}

void TestPresselInput::rapidClicksQueueNothing()
{
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("click.wav"));
    writeWave(wave);
    PropertyStore store;
    // The click sound here is a real playable file, unlike in silentClicks.
    store.writeString(QStringLiteral("ButtonSound_Click"), wave, QStringLiteral("x"));
    Host host(store);

    QSignalSpy clicks(host.button, &Pressel::Click);
    int started = 0;
    // A hundred press and release pairs sent without pausing between them, each followed by a
    // direct play request.
    for (int i = 0; i < 100; ++i) {
        host.press(QPointF(10, 10));
        host.release(QPointF(10, 10));
        // Each click asks the shared player; at most the first one starts a sound.
        if (SoundPlayer::shared().play(wave) == SoundPlayer::Outcome::Started)
            ++started;
    }
    // Every click is raised however the sound requests turn out.
    QCOMPARE(clicks.count(), 100);
    QVERIFY(started <= 1);
}

void TestPresselInput::accessibleName()
{
    Host host;
    // A single & marks the access letter and is dropped; && stands for one literal &.
    host.button->setCaption(QStringLiteral("&Save && Quit"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(host.button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Save & Quit"));
    // Only the ampersand goes from "(&S)"; the brackets and the letter stay.
    QCOMPARE(PresselAccessible::plainCaption(QStringLiteral("存檔(&S)")), QStringLiteral("存檔(S)"));

    // Pressing it the accessible way is a click.
    host.log.clear();
    QVERIFY(iface->actionInterface());
    // The generic press action ends in the same Click a mouse click raises, leaving exactly one
    // entry in the log.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(host.log, QStringList{QStringLiteral("Click()")});
}

QTEST_MAIN(TestPresselInput)
#include "tst_presselinput.moc"
