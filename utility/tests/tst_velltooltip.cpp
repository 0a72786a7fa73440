// SPDX-License-Identifier: MIT
#include "balloontip.h"
#include "handletable.h"
#include "tipcontent.h"
#include "velltooltip.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Gearbin;
using Platform::HandleTable;

// The tooltip object with a real tool window: which settings reach a live tip
// and when, what the tip shows while the pointer rests on the tool, and what
// happens when either side goes away first.
class TestVellTooltip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each test gets its own tool window that has been shown
    // and exposed. Without the wait, the synthetic pointer moves could arrive before the window is
    // mapped.
    void init();
    // Runs after every test function. Tests that delete m_tool themselves set it to null first,
    // and reset() then deletes only the window.
    void cleanup();

    void defaultsAtCreate();
    void wizardConfiguration();
    void liveSettings_data();
    void liveSettings();
    void createReplacesTip();
    void createOnUnknownHandle();
    void toolWindowDeletedFirst();
    void destroyAndRelease();
    void restingPointerShowsTip();
    void tipWaitsWhereAnUnheardPointerRests();
    void disabledToolShowsNoTip();
    void tipHidesOnLeaveClickAndTimeout_data();
    void tipHidesOnLeaveClickAndTimeout();
    void tipDrawnInItsColours();
    void tipStaysOnScreenNearEdges();

private:
    // Create takes this number, not the widget. The button is registered as a Window-kind handle;
    // tests that hand Create a Picture-kind handle or a made-up number expect it to fail.
    quint32 toolHandle() { return HandleTable::handleOf(m_tool, HandleTable::Kind::Window); }
    // The default point (20, 10) lies inside the 120×40 button, so the pointer comes to rest on
    // the tool.
    void restOnTool(const QPoint &at = QPoint(20, 10));

    // Owns the top-level window. Destroying it deletes the button, and with it any tip whose
    // parent is the button.
    std::unique_ptr<QWidget> m_window;
    // Does not own the button; the Qt parent m_window does. toolWindowDeletedFirst deletes the
    // button early and sets this to null, so cleanup never touches a freed pointer.
    QPushButton *m_tool = nullptr;
};

void TestVellTooltip::init()
{
    m_window = std::make_unique<QWidget>();
    // Places the window at (100, 100) with size 300×200. The button at (20, 20) with size 120×40
    // then covers x 20–140 and y 20–60, which leaves room around it to move the pointer off the
    // tool.
    m_window->setGeometry(100, 100, 300, 200);
    m_tool = new QPushButton(QStringLiteral("列印"), m_window.get());
    m_tool->setGeometry(20, 20, 120, 40);
    m_window->show();
    // A failed QVERIFY here skips the test function it precedes.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestVellTooltip::cleanup()
{
    // The tool is deleted with its parent window, so the tool-owned tips go before the VellTooltip
    // objects on the test's stack.
    m_window.reset();
    m_tool = nullptr;
}

void TestVellTooltip::restOnTool(const QPoint &at)
{
    // Putting the pointer first at (5, 5), which is left of and above the button's (20, 20)
    // corner, makes the next move an entry into the tool. A tip waits for that entry, not for a
    // move within a widget it is already over.
    QTest::mouseMove(m_window.get(), QPoint(5, 5));
    // The point is relative to the button, not to the window.
    QTest::mouseMove(m_tool, at);
}

void TestVellTooltip::defaultsAtCreate()
{
    VellTooltip tooltip;
    QCOMPARE(tooltip.style(), VellTooltip::TTBalloon);
    QCOMPARE(tooltip.icon(), VellTooltip::TTIconInfo);
    QCOMPARE(tooltip.delayTime(), 500);
    QCOMPARE(tooltip.visibleTime(), 8000);
    QCOMPARE(tooltip.tipWidth(), qint16(120));
    // Until Create has been called there is no tip window, even though every setting already has
    // its default.
    QVERIFY(!tooltip.tipWindow());

    QVERIFY(tooltip.Create(toolHandle()));
    BalloonTip *tip = tooltip.tipWindow();
    QVERIFY(tip);
    QCOMPARE(tip->shape(), TipShape::Balloon);
    QCOMPARE(tip->icon(), BalloonTip::Icon::Information);
    QCOMPARE(tip->title(), QString());
    QCOMPARE(tip->initialDelay(), 500);
    QCOMPARE(tip->visibleTime(), 8000);
    QCOMPARE(tip->maximumTipWidth(), 120);
    // With no colour set, the text and background colours come from the platform's tooltip
    // palette, not from a fixed colour.
    QCOMPARE(tip->textColor(), QToolTip::palette().color(QPalette::ToolTipText));
    QCOMPARE(tip->backgroundColor(), QToolTip::palette().color(QPalette::ToolTipBase));
    // Create only builds the tip; it stays hidden until a pointer rests on the tool for the delay.
    QVERIFY(!tip->isVisible());
}

void TestVellTooltip::wizardConfiguration()
{
    VellTooltip tooltip;
    tooltip.setTitle(QStringLiteral("英文自傳精靈"));
    tooltip.setIcon(VellTooltip::TTIconInfo);
    tooltip.setStyle(VellTooltip::TTBalloon);
    // The width given to SetWidth becomes the tip's maximum line width, 320 here instead of the
    // default 120.
    tooltip.SetWidth(320);
    tooltip.setDelayTime(30);
    tooltip.setVisibleTime(10000);
    tooltip.setTipText(QStringLiteral("把自傳存成文字檔"));
    QVERIFY(tooltip.Create(toolHandle()));

    BalloonTip *tip = tooltip.tipWindow();
    QCOMPARE(tip->shape(), TipShape::Balloon);
    QCOMPARE(tip->title(), QStringLiteral("英文自傳精靈"));
    QCOMPARE(tip->icon(), BalloonTip::Icon::Information);
    QCOMPARE(tip->maximumTipWidth(), 320);
    QCOMPARE(tip->initialDelay(), 30);
    QCOMPARE(tip->visibleTime(), 10000);
    QCOMPARE(tip->text(), QStringLiteral("把自傳存成文字檔"));
    // The tip is a child of the tool, so it is deleted whenever the tool is.
    QCOMPARE(tip->parentWidget(), m_tool);
}

// Each row assigns before Create, creates, assigns again, and says what the
// live tip must show; a second Create then shows the stored value.
void TestVellTooltip::liveSettings_data()
{
    // One text column names the property under test; liveSettings branches on it and ends in QFAIL
    // for a name it does not know.
    QTest::addColumn<QString>("setting");
    QTest::newRow("ForeColor 0 before is the palette's, after is black") << QStringLiteral("ForeColor");
    QTest::newRow("BackColor reaches the live tip") << QStringLiteral("BackColor");
    QTest::newRow("Title without an icon leaves the old title") << QStringLiteral("TitleNoIcon");
    QTest::newRow("Title with an icon replaces it") << QStringLiteral("Title");
    QTest::newRow("Icon without a title leaves the old icon") << QStringLiteral("IconNoTitle");
    QTest::newRow("Icon with a title replaces it") << QStringLiteral("Icon");
    QTest::newRow("TipText reaches the live tip") << QStringLiteral("TipText");
    QTest::newRow("Style waits for the next Create") << QStringLiteral("Style");
    QTest::newRow("Centered waits for the next Create") << QStringLiteral("Centered");
    QTest::newRow("SetWidth waits for the next Create") << QStringLiteral("SetWidth");
    QTest::newRow("DelayTime waits for the next Create") << QStringLiteral("DelayTime");
    QTest::newRow("VisibleTime waits for the next Create") << QStringLiteral("VisibleTime");
}

void TestVellTooltip::liveSettings()
{
    QFETCH(QString, setting);
    VellTooltip tooltip;
    // Set before Create in every row, so the TipText row has "first" to compare before its change.
    tooltip.setTipText(QStringLiteral("first"));
    const QColor platformText = QToolTip::palette().color(QPalette::ToolTipText);

    if (setting == QLatin1String("ForeColor")) {
        // A colour of 0 set before Create leaves the tip with the palette colour. The same 0 set
        // on a live tip turns its text black, as the next lines check.
        tooltip.setForeColor(0);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->textColor(), platformText);
        tooltip.setForeColor(0);
        QCOMPARE(tooltip.tipWindow()->textColor(), QColor(Qt::black));
        // The low 24 bits, red in the low byte; the top bit is not a system colour here.
        tooltip.setForeColor(0x800000FF);
        // 0x800000FF keeps 0x0000FF in its low 24 bits, so red is FF and green and blue are 00,
        // giving (255, 0, 0).
        QCOMPARE(tooltip.tipWindow()->textColor(), QColor(255, 0, 0));
    } else if (setting == QLatin1String("BackColor")) {
        // The value is in red-green-blue byte order from the low end: 0x00FF0000 has red 00, green
        // 00 and blue FF, so the tip shows (0, 0, 255).
        tooltip.setBackColor(0x00FF0000);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->backgroundColor(), QColor(0, 0, 255));
        // In 0x0000FF00 only the middle byte, green, is FF, so the live background becomes (0,
        // 255, 0).
        tooltip.setBackColor(0x0000FF00);
        QCOMPARE(tooltip.tipWindow()->backgroundColor(), QColor(0, 255, 0));
    } else if (setting == QLatin1String("TitleNoIcon")) {
        tooltip.setTitle(QStringLiteral("old"));
        tooltip.setIcon(VellTooltip::TTNoIcon);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->title(), QStringLiteral("old"));
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::None);
        // With no icon, a new title is stored but not passed to the live tip. title() returns
        // "new" while the tip still shows "old".
        tooltip.setTitle(QStringLiteral("new"));
        QCOMPARE(tooltip.tipWindow()->title(), QStringLiteral("old"));
        QCOMPARE(tooltip.title(), QStringLiteral("new"));
    } else if (setting == QLatin1String("Title")) {
        QVERIFY(tooltip.Create(toolHandle()));
        // The icon defaults to information, so a title set on the live tip reaches it.
        tooltip.setTitle(QStringLiteral("new"));
        QCOMPARE(tooltip.tipWindow()->title(), QStringLiteral("new"));
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::Information);
    } else if (setting == QLatin1String("IconNoTitle")) {
        QVERIFY(tooltip.Create(toolHandle()));
        // With an empty title, neither an error icon nor no icon reaches the live tip; it keeps
        // its information icon.
        tooltip.setIcon(VellTooltip::TTIconError);
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::Information);
        tooltip.setIcon(VellTooltip::TTNoIcon);
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::Information);
    } else if (setting == QLatin1String("Icon")) {
        // A title is set so that a later icon change may pass to the live tip.
        tooltip.setTitle(QStringLiteral("t"));
        QVERIFY(tooltip.Create(toolHandle()));
        tooltip.setIcon(VellTooltip::TTIconWarning);
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::Warning);
        // Taking the icon away does not reach the tip: the condition needs an icon.
        tooltip.setIcon(VellTooltip::TTNoIcon);
        QCOMPARE(tooltip.tipWindow()->icon(), BalloonTip::Icon::Warning);
    } else if (setting == QLatin1String("TipText")) {
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->text(), QStringLiteral("first"));
        tooltip.setTipText(QStringLiteral("second"));
        QCOMPARE(tooltip.tipWindow()->text(), QStringLiteral("second"));
    } else if (setting == QLatin1String("Style")) {
        QVERIFY(tooltip.Create(toolHandle()));
        // The style is stored, but the shape stays Balloon until the next Create builds a new tip.
        tooltip.setStyle(VellTooltip::TTStandard);
        QCOMPARE(tooltip.tipWindow()->shape(), TipShape::Balloon);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->shape(), TipShape::Rectangle);
    } else if (setting == QLatin1String("Centered")) {
        QVERIFY(tooltip.Create(toolHandle()));
        tooltip.setCentered(true);
        QVERIFY(!tooltip.tipWindow()->centered());
        QVERIFY(tooltip.Create(toolHandle()));
        QVERIFY(tooltip.tipWindow()->centered());
    } else if (setting == QLatin1String("SetWidth")) {
        QVERIFY(tooltip.Create(toolHandle()));
        tooltip.SetWidth(200);
        QCOMPARE(tooltip.tipWindow()->maximumTipWidth(), 120);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->maximumTipWidth(), 200);
    } else if (setting == QLatin1String("DelayTime")) {
        QVERIFY(tooltip.Create(toolHandle()));
        tooltip.setDelayTime(40);
        QCOMPARE(tooltip.tipWindow()->initialDelay(), 500);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->initialDelay(), 40);
    } else if (setting == QLatin1String("VisibleTime")) {
        QVERIFY(tooltip.Create(toolHandle()));
        tooltip.setVisibleTime(3000);
        QCOMPARE(tooltip.tipWindow()->visibleTime(), 8000);
        QVERIFY(tooltip.Create(toolHandle()));
        QCOMPARE(tooltip.tipWindow()->visibleTime(), 3000);
    } else {
        QFAIL("unknown row");
    }
}

void TestVellTooltip::createReplacesTip()
{
    VellTooltip tooltip;
    QVERIFY(tooltip.Create(toolHandle()));
    // A QPointer becomes null when its object is deleted. That shows the second Create deleted the
    // first tip rather than leaving it behind.
    QPointer<BalloonTip> first = tooltip.tipWindow();
    QVERIFY(tooltip.Create(toolHandle()));
    QVERIFY(!first);
    // Two Creates on the same tool leave exactly one tip among the tool's children.
    QCOMPARE(m_tool->findChildren<BalloonTip *>().size(), 1);
}

void TestVellTooltip::createOnUnknownHandle()
{
    VellTooltip tooltip;
    QVERIFY(tooltip.Create(toolHandle()));
    QPointer<BalloonTip> earlier = tooltip.tipWindow();

    // A handle of another kind, and one never given out, attach nothing; the earlier tip is gone.
    QObject other;
    // The failed Create still removes the tip made by the earlier successful one.
    QVERIFY(!tooltip.Create(HandleTable::handleOf(&other, HandleTable::Kind::Picture)));
    QVERIFY(!earlier);
    QVERIFY(!tooltip.Create(0x7FFFFFF0));
    // After a failed Create there is no tip window, not the earlier one.
    QVERIFY(!tooltip.tipWindow());
    // With no tip, the setters still store their values, and the getters return them.
    tooltip.setTipText(QStringLiteral("stored"));
    tooltip.setTitle(QStringLiteral("stored"));
    tooltip.setForeColor(0x00FF00FF);
    QCOMPARE(tooltip.tipText(), QStringLiteral("stored"));
    QCOMPARE(tooltip.foreColor(), 0x00FF00FFu);
}

void TestVellTooltip::toolWindowDeletedFirst()
{
    VellTooltip tooltip;
    tooltip.setTipText(QStringLiteral("print"));
    // A zero delay shows the tip as soon as the pointer rests.
    tooltip.setDelayTime(0);
    const quint32 handle = toolHandle();
    QVERIFY(tooltip.Create(handle));
    restOnTool();
    // QTRY_VERIFY polls the condition while the event loop runs, up to its default timeout,
    // because the tip appears from a timer.
    QTRY_VERIFY(tooltip.tipWindow()->isVisible());
    QPointer<BalloonTip> tip = tooltip.tipWindow();

    // Deleting the tool while its tip is showing deletes the tip too, and the tooltip object then
    // reports no tip window.
    delete m_tool;
    m_tool = nullptr;
    QVERIFY(!tip);
    QVERIFY(!tooltip.tipWindow());
    // Only the tool goes; its window stays, and no tip is left behind as a top-level widget.
    QVERIFY(QApplication::topLevelWidgets().contains(m_window.get()));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<BalloonTip *>(w), "a tip outlived its tool window");

    // Everything after it only stores, and the stale handle attaches nothing.
    tooltip.setTipText(QStringLiteral("later"));
    tooltip.setTitle(QStringLiteral("later"));
    tooltip.setBackColor(0x00123456);
    // Destroy with no tip must not fail. A handle whose window has been deleted then no longer
    // attaches a tip.
    tooltip.Destroy();
    QVERIFY(!tooltip.Create(handle));
}

void TestVellTooltip::destroyAndRelease()
{
    // Held in a unique_ptr so that the VellTooltip destructor can run in the middle of the test.
    auto tooltip = std::make_unique<VellTooltip>();
    QVERIFY(tooltip->Create(toolHandle()));
    QPointer<BalloonTip> tip = tooltip->tipWindow();
    tooltip->Destroy();
    QVERIFY(!tip);
    // A second Destroy, with no tip left, is called again without harm.
    tooltip->Destroy();
    QVERIFY(!tooltip->tipWindow());

    QVERIFY(tooltip->Create(toolHandle()));
    tip = tooltip->tipWindow();
    // Deleting the VellTooltip deletes its live tip, so the tool has no BalloonTip children left.
    tooltip.reset();
    QVERIFY(!tip);
    QVERIFY(m_tool->findChildren<BalloonTip *>().isEmpty());
}

void TestVellTooltip::restingPointerShowsTip()
{
    VellTooltip tooltip;
    tooltip.setTitle(QStringLiteral("英文自傳精靈"));
    tooltip.SetWidth(320);
    tooltip.setDelayTime(30);
    // The text is long enough that a 320-pixel width must wrap it onto two lines or more.
    tooltip.setTipText(QStringLiteral("按下這個按鈕，把您的自傳印到預設的印表機上；印出的是結果視窗中的內容，不含下方的按鈕。"));
    QVERIFY(tooltip.Create(toolHandle()));
    BalloonTip *tip = tooltip.tipWindow();
    QVERIFY(!tip->isVisible());

    // (30, 15) lies inside the 120×40 button.
    const QPoint at(30, 15);
    restOnTool(at);
    QTRY_VERIFY(tip->isVisible());
    // The pointer of the balloon reaches the pointer on the tool, just short
    // of covering its hot spot.
    const QPoint pointer = m_tool->mapToGlobal(at);
    // The stem points are in the tip window's own coordinates. Adding window.left() and
    // window.top() turns stem[1] into screen coordinates to compare with the pointer.
    const TipPlacement &p = tip->placement();
    QCOMPARE(tip->geometry(), p.window);
    // The tip window must not cover the pointer's screen point.
    QVERIFY(!p.window.contains(pointer));
    QCOMPARE(p.window.left() + p.stem[1].x(), pointer.x());
    // Vertically the stem may stop up to 3 pixels from the pointer, short of its hot spot;
    // horizontally it must match exactly.
    QVERIFY(qAbs(p.window.top() + p.stem[1].y() - pointer.y()) <= 3);
    const TipContent content = tip->content();
    // Every wrapped text line fits within the width set by SetWidth.
    QVERIFY(content.textLines().size() >= 2);
    for (const TipContent::Line &line : content.textLines())
        QVERIFY(line.width <= 320);
    QCOMPARE(content.titleLines().first().text, QStringLiteral("英文自傳精靈"));
}

// A button does not track the mouse, so it hears of the pointer only when it
// enters: a pointer that goes on moving inside is found where it rests.
void TestVellTooltip::tipWaitsWhereAnUnheardPointerRests()
{
    // This is a precondition: without mouse tracking the button gets no move events while the
    // pointer is inside it, only the entry.
    QVERIFY(!m_tool->hasMouseTracking());
    VellTooltip tooltip;
    tooltip.setDelayTime(100);
    tooltip.setTipText(QStringLiteral("存檔"));
    QVERIFY(tooltip.Create(toolHandle()));
    BalloonTip *tip = tooltip.tipWindow();

    // The pointer enters at (10, 10) and is then moved by QCursor::setPos, which sends the button
    // no move event, to (100, 30), still inside the 120×40 button.
    restOnTool(QPoint(10, 10));
    const QPoint rest = m_tool->mapToGlobal(QPoint(100, 30));
    QCursor::setPos(rest);
    QTRY_VERIFY(tip->isVisible());
    const TipPlacement &p = tip->placement();
    // The stem points at the resting place, x 100 in button coordinates, not at the entry point x
    // 10. The position is read when the tip shows.
    QCOMPARE(p.window.left() + p.stem[1].x(), rest.x());
}

void TestVellTooltip::disabledToolShowsNoTip()
{
    VellTooltip tooltip;
    // A 1-millisecond delay would show the tip almost at once if a disabled tool were not refused.
    tooltip.setDelayTime(1);
    tooltip.setTipText(QStringLiteral("存檔"));
    QVERIFY(tooltip.Create(toolHandle()));
    m_tool->setEnabled(false);
    restOnTool();
    // Far longer than the delay: nothing may come up meanwhile.
    QTest::qWait(100);
    QVERIFY(!tooltip.tipWindow()->isVisible());

    m_tool->setEnabled(true);
    // (250, 180) is outside the button, which spans 20–140 by 20–60. The pointer leaves, so
    // restOnTool enters again after the tool is re-enabled.
    QTest::mouseMove(m_window.get(), QPoint(250, 180));
    restOnTool();
    QTRY_VERIFY(tooltip.tipWindow()->isVisible());
}

void TestVellTooltip::tipHidesOnLeaveClickAndTimeout_data()
{
    // One text column names how the shown tip is made to go away.
    QTest::addColumn<QString>("how");
    QTest::newRow("pointer leaves") << QStringLiteral("leave");
    QTest::newRow("click on the tool") << QStringLiteral("click");
    QTest::newRow("visible time over") << QStringLiteral("timeout");
    QTest::newRow("text emptied") << QStringLiteral("empty");
    QTest::newRow("tool hidden") << QStringLiteral("hide");
}

void TestVellTooltip::tipHidesOnLeaveClickAndTimeout()
{
    QFETCH(QString, how);
    VellTooltip tooltip;
    tooltip.setDelayTime(0);
    // Only the timeout row gets a 50-millisecond visible time. The other rows use 60000, so any
    // hiding within the wait comes from their own action.
    tooltip.setVisibleTime(how == QLatin1String("timeout") ? 50 : 60000);
    tooltip.setTipText(QStringLiteral("存檔"));
    QVERIFY(tooltip.Create(toolHandle()));
    BalloonTip *tip = tooltip.tipWindow();
    restOnTool();
    QTRY_VERIFY(tip->isVisible());

    if (how == QLatin1String("leave")) {
        // Moving to (250, 180) in window coordinates takes the pointer off the button.
        QTest::mouseMove(m_window.get(), QPoint(250, 180));
    }
    else if (how == QLatin1String("click"))
        QTest::mouseClick(m_tool, Qt::LeftButton, {}, QPoint(20, 10));
    else if (how == QLatin1String("empty"))
        tooltip.setTipText(QString());
    else if (how == QLatin1String("hide"))
        m_tool->hide();
    // Each way hides the tip without deleting it; the tooltip still has its tip window afterwards.
    QTRY_VERIFY(!tip->isVisible());
    QVERIFY(tooltip.tipWindow());
}

void TestVellTooltip::tipDrawnInItsColours()
{
    VellTooltip tooltip;
    tooltip.setDelayTime(0);
    tooltip.setBackColor(0x00E0FFFF); // a pale yellow: red FF, green FF, blue E0
    tooltip.setForeColor(0x00800000); // navy
    tooltip.setTipText(QStringLiteral("論壇"));
    QVERIFY(tooltip.Create(toolHandle()));
    BalloonTip *tip = tooltip.tipWindow();
    restOnTool();
    QTRY_VERIFY(tip->isVisible());

    // grab() renders the shown tip into a pixmap, so the test reads the colours actually painted.
    const QImage image = tip->grab().toImage();
    const TipPlacement &p = tip->placement();
    // The image is in device pixels. At a device pixel ratio of 2, the logical point (10, 5) reads
    // the pixel at (20, 10).
    const qreal dpr = image.devicePixelRatio();
    auto at = [&](const QPoint &logical) { return image.pixelColor(logical * dpr); };
    // Inside the body's padding, the background; on its left edge, the border.
    QCOMPARE(at(QPoint(p.body.left() + 4, p.body.center().y())), QColor(255, 255, 224));
    // 0x00800000 puts 80 in the blue byte, so the border drawn in the fore colour is (0, 0, 128).
    QCOMPARE(at(QPoint(p.body.left(), p.body.center().y())), QColor(0, 0, 128));
    // The mask keeps only the balloon: a corner beside the pointer is cut away.
    QVERIFY(!tip->mask().isEmpty());
    // When the balloon sits above the pointer its stem is at the bottom, so the bottom row is
    // checked, otherwise row 0. The body's right end on that row must be outside the mask.
    QVERIFY(!tip->mask().contains(QPoint(p.body.right(), p.above ? p.window.height() - 1 : 0)));
    QVERIFY(tip->mask().contains(p.body.center()));
}

void TestVellTooltip::tipStaysOnScreenNearEdges()
{
    // availableGeometry leaves out panels and docks, so "on screen" means the area a window may
    // use.
    const QRect screen = m_window->screen()->availableGeometry();
    // The 160×60 window is put in the bottom-right corner of the usable area, with the button
    // filling it.
    m_window->setGeometry(screen.right() - 160, screen.bottom() - 60, 160, 60);
    m_tool->setGeometry(0, 0, 160, 60);

    // The loop runs once per style, converting each back with ttStyleEnum, so both the balloon and
    // the rectangle are checked.
    for (int style : {int(VellTooltip::TTBalloon), int(VellTooltip::TTStandard)}) {
        VellTooltip tooltip;
        tooltip.setStyle(VellTooltip::ttStyleEnum(style));
        tooltip.setDelayTime(0);
        tooltip.SetWidth(320);
        tooltip.setTipText(QStringLiteral("按下這個按鈕，結束英文自傳精靈。這段說明寫得很長，好讓提示要折成好幾行才放得下。"));
        QVERIFY(tooltip.Create(toolHandle()));
        // (150, 50) is near the button's bottom-right, so a wide tip must move left and go above
        // the pointer to stay on screen.
        restOnTool(QPoint(150, 50));
        QTRY_VERIFY(tooltip.tipWindow()->isVisible());
        const QRect geometry = tooltip.tipWindow()->geometry();
        // On failure the message prints the tip's position and size.
        QVERIFY2(screen.contains(geometry), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(geometry.x()).arg(geometry.y())
                                                           .arg(geometry.width()).arg(geometry.height())));
        // With no room below the window, both styles put the tip above the pointer.
        QVERIFY(tooltip.tipWindow()->placement().above);
    }
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestVellTooltip)
#include "tst_velltooltip.moc"
