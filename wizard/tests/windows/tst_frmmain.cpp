// SPDX-License-Identifier: MIT
#include "controlgeometry.h"
#include "frmglobalstep.h"
#include "frmmain.h"
#include "themedbutton.h"
#include "units.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Platform::ControlGeometry;

// Qt Test cases for the FrmMain splash window: its captions and twip geometry, a 100 ms timer that
// shrinks the loading bar from the left until the bar hides, and the start button that emits
// hubOpened with a new non-modal hub and then destroys the splash. Each case builds its own
// window, and the DPI is fixed first so twip positions map to fixed pixels.
class TestFrmMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At 96 DPI one pixel is 15 twips, so the twip rectangles compared below come out exact.
    void initTestCase() { Platform::Units::overrideDpi(96); }

    void designIsExact()
    {
        FrmMain splash;
        QCOMPARE(splash.windowTitle(), QStringLiteral("Quillora"));
        auto *loading = splash.findChild<Controls::ThemedButton *>(QStringLiteral("cmdLoading"));
        auto *start = splash.findChild<Controls::ThemedButton *>(QStringLiteral("cmdStart"));
        QVERIFY(loading && start);
        QCOMPARE(loading->caption(), QStringLiteral("載入中 ..."));
        QCOMPARE(start->caption(), QStringLiteral("按此開始"));
        QVERIFY(!loading->isEnabled());
        // Both controls end at 8115 twips (2820 + 5295 and 6960 + 1155), so at first the loading
        // bar covers the start button from the left.
        QCOMPARE(ControlGeometry::twips(loading), QRectF(2820, 4320, 5295, 375));
        QCOMPARE(ControlGeometry::twips(start), QRectF(6960, 4320, 1155, 375));
        auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isActive());
    }

    void loadingBarShrinksThenHides()
    {
        FrmMain splash;
        auto *loading = splash.findChild<Controls::ThemedButton *>(QStringLiteral("cmdLoading"));
        auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
        splash.show();
        // Stopped right after show, so only the timeouts invoked below move the bar.
        timer->stop(); // the test gives the ticks itself
        for (int tick = 1; tick <= 19; ++tick) {
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            // Each tick takes 200 twips off the width while the right edge stays at 8115; after
            // tick 19 the width is 5295 - 3800 = 1495.
            QCOMPARE(ControlGeometry::width(loading), 5295.0 - 200 * tick);
            QCOMPARE(ControlGeometry::left(loading) + ControlGeometry::width(loading), 8115.0);
            QVERIFY(loading->isVisible());
        }
        QCOMPARE(ControlGeometry::width(loading), 1495.0);
        // Restarted so the check below can see that the hiding tick also stops the timer.
        timer->start();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!loading->isVisible());
        QVERIFY(!timer->isActive());
        QCOMPARE(ControlGeometry::width(loading), 1495.0);
    }

    void animationRunsByItself()
    {
        FrmMain splash;
        splash.show();
        auto *loading = splash.findChild<Controls::ThemedButton *>(QStringLiteral("cmdLoading"));
        // About twenty ticks of 100 ms are needed, well inside the five seconds allowed.
        QTRY_VERIFY_WITH_TIMEOUT(!loading->isVisible(), 5000);
    }

    void startOpensTheHubAndUnloadsTheSplash()
    {
        // Held in a QPointer because the click destroys the splash, which resets the pointer to
        // null.
        QPointer<FrmMain> splash = new FrmMain;
        splash->show();
        QSignalSpy opened(splash.data(), &FrmMain::hubOpened);
        auto *start = splash->findChild<Controls::ThemedButton *>(QStringLiteral("cmdStart"));
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QPointer<QWidget> hub = opened.at(0).at(0).value<QWidget *>();
        QVERIFY(hub);
        QCOMPARE(hub->objectName(), QStringLiteral("frmGlobalStep"));
        QVERIFY(hub->isVisible());
        QVERIFY(!hub->isModal());
        // QTRY_VERIFY spins the event loop, so a deletion deferred to it is also seen.
        QTRY_VERIFY(splash.isNull()); // unloaded
        // A hub opened from the splash starts with no job in its run.
        QVERIFY(!qobject_cast<FrmGlobalStep *>(hub.data())->run().job);
        hub->setAttribute(Qt::WA_DeleteOnClose, false);
        delete hub.data();
    }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
