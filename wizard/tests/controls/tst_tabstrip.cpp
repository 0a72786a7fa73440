// SPDX-License-Identifier: MIT
#include "tabstrip.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Controls::TabStrip;

namespace {

// The computer skill dialog: three tabs, one panel lying on each.
struct Tabs
{
    // Each of the three pages is a child of the strip, registered with setTabPage. Tab 0 starts
    // current, so after show only page 0 should be visible.
    Tabs()
    {
        window.resize(731, 520);
        strip = new TabStrip(&window);
        strip->setGeometry(8, 4, 715, 493);
        strip->setTabCount(3);
        const QStringList captions = {QStringLiteral("文書處理"), QStringLiteral("程式設計"), QStringLiteral("視覺設計")};
        for (int i = 0; i < 3; ++i) {
            strip->setTabCaption(i, captions.at(i));
            auto *page = new QWidget(strip);
            page->setGeometry(12, 54, 691, 421);
            strip->setTabPage(i, page);
            pages << page;
        }
        window.show();
    }

    // This lists the visible pages in tab order, which should be exactly the active tab's index.
    QList<int> visiblePages() const
    {
        QList<int> out;
        for (int i = 0; i < pages.size(); ++i) {
            if (pages.at(i)->isVisible())
                out << i;
        }
        return out;
    }

    // The click goes to the centre of the tab's rectangle in strip coordinates.
    void clickTab(int i) { QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center()); }

    QWidget window;
    TabStrip *strip = nullptr;
    QList<QWidget *> pages;
};

} // namespace

class TestTabStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheActivePageShows_data();
    void onlyTheActivePageShows();
    void tabGeometry();
    void refusedIndexes();
    void keyboard();
    void fewerTabs();
    void pageGoneWhileRegistered();
};

void TestTabStrip::onlyTheActivePageShows_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("changes");
    QTest::addColumn<int>("active");

    QTest::newRow("third tab") << QList<int>{2} << QList<int>{2} << 2;
    QTest::newRow("second then first") << QList<int>{1, 0} << QList<int>{1, 0} << 0;
    // A click on the current tab raises no TabChanged, and neither does a repeated click on the
    // tab just chosen.
    QTest::newRow("the active tab again") << QList<int>{0} << QList<int>{} << 0;
    QTest::newRow("same tab twice") << QList<int>{1, 1} << QList<int>{1} << 1;
}

void TestTabStrip::onlyTheActivePageShows()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, changes);
    QFETCH(int, active);

    Tabs t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // Before any click, tab 0 is current and only its page shows.
    QCOMPARE(t.strip->currentTab(), 0);
    QCOMPARE(t.visiblePages(), QList<int>{0});

    QSignalSpy spy(t.strip, &TabStrip::TabChanged);
    for (int i : clicks)
        t.clickTab(i);
    QList<int> raised;
    for (const QList<QVariant> &args : spy)
        raised << args.at(0).toInt();
    QCOMPARE(raised, changes);
    QCOMPARE(t.strip->property("CurrentTab").toInt(), active);
    QCOMPARE(t.visiblePages(), QList<int>{active});
}

void TestTabStrip::tabGeometry()
{
    // Tab 1 is passed as the active tab, so only it takes ActiveTabHeight and the others take
    // InactiveTabHeight.
    const QList<QRect> rects = TabStrip::tabRects(3, 1, 150, 715);
    QCOMPARE(rects.size(), 3);
    QCOMPARE(rects.at(1).height(), TabStrip::ActiveTabHeight);
    QCOMPARE(rects.at(0).height(), TabStrip::InactiveTabHeight);
    QCOMPARE(rects.at(2).height(), TabStrip::InactiveTabHeight);
    // All stand on one base line, side by side without overlapping.
    for (const QRect &r : rects)
        QCOMPARE(r.bottom(), TabStrip::ActiveTabHeight - 1);
    QVERIFY(rects.at(0).right() < rects.at(1).left());
    QVERIFY(rects.at(1).right() < rects.at(2).left());

    // Too narrow a strip squeezes the tabs rather than cutting one off.
    const QList<QRect> squeezed = TabStrip::tabRects(3, 0, 150, 300);
    // The last tab's right edge must stay inside the 300 pixels given.
    QVERIFY(squeezed.last().right() < 300);
}

void TestTabStrip::refusedIndexes()
{
    Tabs t;
    QSignalSpy spy(t.strip, &TabStrip::TabChanged);
    // Indexes 3 and -1 lie outside the three tabs. Both are ignored, tab 0 stays current and no
    // signal fires.
    t.strip->setCurrentTab(3);
    t.strip->setCurrentTab(-1);
    QCOMPARE(t.strip->currentTab(), 0);
    QCOMPARE(spy.count(), 0);

    // A click above a short inactive tab hits nothing.
    QTest::mouseClick(t.strip, Qt::LeftButton, {}, QPoint(t.strip->tabRect(2).center().x(), 5));
    QCOMPARE(spy.count(), 0);

    // Written by code: raised like a click.
    QVERIFY(t.strip->setProperty("CurrentTab", 2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
}

void TestTabStrip::keyboard()
{
    Tabs t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window));
    t.strip->setFocus();
    QSignalSpy spy(t.strip, &TabStrip::TabChanged);
    QTest::keyClick(t.strip, Qt::Key_Right);
    QTest::keyClick(t.strip, Qt::Key_Right);
    // The third Right finds no tab after 2, so the current tab stops there and only two signals
    // fire.
    QTest::keyClick(t.strip, Qt::Key_Right);
    QCOMPARE(t.strip->currentTab(), 2);
    QCOMPARE(spy.count(), 2);
    // Home goes back to the first tab and shows its page.
    QTest::keyClick(t.strip, Qt::Key_Home);
    QCOMPARE(t.visiblePages(), QList<int>{0});
}

void TestTabStrip::fewerTabs()
{
    Tabs t;
    t.strip->setCurrentTab(2);
    QSignalSpy spy(t.strip, &TabStrip::TabChanged);
    // Cutting the count to 2 removes the current tab 2, so the strip moves to the new last tab 1,
    // raises one TabChanged and shows page 1.
    t.strip->setTabCount(2);
    QCOMPARE(t.strip->currentTab(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(t.visiblePages(), QList<int>{1});
}

void TestTabStrip::pageGoneWhileRegistered()
{
    Tabs t;
    // The QPointer turns null when the page is deleted, which confirms the deletion.
    QPointer<QWidget> page = t.pages.at(1);
    delete t.pages.at(1);
    QVERIFY(!page);
    // The strip notices that the page is gone and reports no page for tab 1.
    QCOMPARE(t.strip->tabPage(1), nullptr);
    t.clickTab(1);
    // A tab without a page can still be made current by a click.
    QCOMPARE(t.strip->currentTab(), 1);
    t.clickTab(0);
    // Moving on to tab 0 shows its page again.
    QVERIFY(t.pages.at(0)->isVisible());
}

QTEST_MAIN(TestTabStrip)
#include "tst_tabstrip.moc"
