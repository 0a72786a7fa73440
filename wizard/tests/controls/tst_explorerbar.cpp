// SPDX-License-Identifier: MIT
#include "explorerbar.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Controls::ExplorerBar;

namespace {

// The nine captions are added in this order, and the tests compare item indexes and texts against
// their positions in this list.
const QStringList Items = {
    QStringLiteral("姓　　名"), QStringLiteral("性　　別"), QStringLiteral("出生日期"),
    QStringLiteral("身　　高"), QStringLiteral("體　　重"), QStringLiteral("畢業學校"),
    QStringLiteral("主　　修"), QStringLiteral("副　　修"), QStringLiteral("應屆畢業"),
};

// The bar of the basic information dialog: one group of nine items.
struct Pane
{
    // Each item is styled through the index that addItem returns: dark red text, a height of 24
    // and bold. The 641 by 408 window and the 197 by 100 bar match the sizes that
    // docksAgainstParent starts from.
    Pane()
    {
        window.resize(641, 408);
        bar = new ExplorerBar(&window);
        bar->resize(197, 100);
        // addGroup takes a caption and a picture key. In a fresh bar this is group 0, the only
        // group, which refusesUnknownGroupsAndItems relies on.
        group = bar->addGroup(QStringLiteral("設定項目清單"), QStringLiteral("headeritem"));
        for (const QString &text : Items) {
            const int i = bar->addItem(group, text);
            bar->setItemTextColor(i, QColor(0x80, 0, 0));
            bar->setItemHeight(i, 24);
            bar->setItemBold(i, true);
        }
        window.show();
    }

    // The tests send clicks to the viewport and use itemRect as coordinates within it.
    void click(int item) { QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, bar->itemRect(item).center()); }

    QWidget window;
    ExplorerBar *bar = nullptr;
    // This stays -1 until the constructor stores the index that addGroup returns.
    int group = -1;
};

} // namespace

class TestExplorerBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsKeepTheirOrder();
    void itemClick_data();
    void itemClick();
    void clickNeedsPressAndReleaseOnOneItem();
    void itemHeightMovesTheRest();
    void foldingAGroupHidesItsItems();
    void keyboard();
    void refusesUnknownGroupsAndItems();
    void docksAgainstParent_data();
    void docksAgainstParent();
    void picturesByKey();
};

void TestExplorerBar::itemsKeepTheirOrder()
{
    Pane pane;
    QCOMPARE(pane.bar->itemCount(), Items.size());
    for (int i = 0; i < pane.bar->itemCount(); ++i) {
        QCOMPARE(pane.bar->itemText(i), Items.at(i));
        QCOMPARE(pane.bar->itemGroup(i), pane.group);
        QVERIFY(pane.bar->isItemBold(i));
        QCOMPARE(pane.bar->itemTextColor(i), QColor(0x80, 0, 0));
        // Each item must start lower than the one before, so the items stack top-down in the order
        // they were added.
        if (i > 0)
            QVERIFY(pane.bar->itemRect(i).top() > pane.bar->itemRect(i - 1).top());
    }
}

void TestExplorerBar::itemClick_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 4;
    QTest::newRow("last") << 8;
}

void TestExplorerBar::itemClick()
{
    QFETCH(int, item);
    Pane pane;
    QVERIFY(QTest::qWaitForWindowExposed(&pane.window));
    // The first argument of ItemClick is the clicked item's index.
    QSignalSpy spy(pane.bar, &ExplorerBar::ItemClick);
    pane.click(item);
    QCOMPARE(spy.count(), 1);
    const int index = spy.at(0).at(0).toInt();
    QCOMPARE(index, item);
    QCOMPARE(pane.bar->itemText(index), Items.at(item));
    // itemAt maps a point back to an item, and the top-left pixel of an item's own rectangle must
    // belong to that item rather than to its neighbour above.
    QCOMPARE(pane.bar->itemAt(pane.bar->itemRect(item).topLeft()), item);
}

void TestExplorerBar::clickNeedsPressAndReleaseOnOneItem()
{
    Pane pane;
    QVERIFY(QTest::qWaitForWindowExposed(&pane.window));
    QSignalSpy spy(pane.bar, &ExplorerBar::ItemClick);
    QWidget *vp = pane.bar->viewport();
    // A press over item 1 and a release over item 2 are expected to count as a click on neither
    // item.
    QTest::mousePress(vp, Qt::LeftButton, {}, pane.bar->itemRect(1).center());
    QTest::mouseRelease(vp, Qt::LeftButton, {}, pane.bar->itemRect(2).center());
    // The band of the group and the empty pane below the items are no items.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(vp->width() / 2, vp->height() - 5));
    QCOMPARE(spy.count(), 0);
}

void TestExplorerBar::itemHeightMovesTheRest()
{
    Pane pane;
    const QRect before = pane.bar->itemRect(4);
    // Item 3 grows from 24 to 40, so item 4 must sit right under item 3's new bottom, 40 - 24 = 16
    // pixels lower than before.
    pane.bar->setItemHeight(3, 40);
    QCOMPARE(pane.bar->itemRect(3).height(), 40);
    QCOMPARE(pane.bar->itemRect(4).top(), pane.bar->itemRect(3).bottom() + 1);
    QCOMPARE(pane.bar->itemRect(4).top(), before.top() + 16);
}

void TestExplorerBar::foldingAGroupHidesItsItems()
{
    Pane pane;
    QVERIFY(QTest::qWaitForWindowExposed(&pane.window));
    QSignalSpy spy(pane.bar, &ExplorerBar::ItemClick);
    // The point is taken while the group is open, so the same spot can be clicked once its items
    // are folded away.
    const QPoint where = pane.bar->itemRect(2).center();

    // A click on the header of group 0 toggles whether the group is expanded.
    QTest::mouseClick(pane.bar->viewport(), Qt::LeftButton, {}, pane.bar->groupHeaderRect(0).center());
    QVERIFY(!pane.bar->isGroupExpanded(0));
    // A folded item has an empty rectangle, and a click at its former place raises no ItemClick.
    QVERIFY(pane.bar->itemRect(2).isEmpty());
    QTest::mouseClick(pane.bar->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(spy.count(), 0);

    QTest::mouseClick(pane.bar->viewport(), Qt::LeftButton, {}, pane.bar->groupHeaderRect(0).center());
    QVERIFY(pane.bar->isGroupExpanded(0));
    pane.click(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
}

void TestExplorerBar::keyboard()
{
    Pane pane;
    QVERIFY(QTest::qWaitForWindowActive(&pane.window));
    // TabFocusReason gives the bar focus as if the user had tabbed into it.
    pane.bar->setFocus(Qt::TabFocusReason);
    QSignalSpy spy(pane.bar, &ExplorerBar::ItemClick);
    QTest::keyClick(pane.bar, Qt::Key_Down);
    // Two Down presses and then Return are expected to report item 2.
    QTest::keyClick(pane.bar, Qt::Key_Down);
    QTest::keyClick(pane.bar, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
}

void TestExplorerBar::refusesUnknownGroupsAndItems()
{
    Pane pane;
    // Only group 0 exists, so both group 1 and group -1 are refused with -1 and the count stays at
    // nine.
    QCOMPARE(pane.bar->addItem(1, QStringLiteral("x")), -1);
    QCOMPARE(pane.bar->addItem(-1, QStringLiteral("x")), -1);
    QCOMPARE(pane.bar->itemCount(), Items.size());
    // An unknown item index is ignored and a height of 0 is refused, so item 0 keeps its height of
    // 24.
    pane.bar->setItemHeight(99, 30);
    pane.bar->setItemHeight(0, 0);
    QCOMPARE(pane.bar->itemHeight(0), 24);
    QCOMPARE(pane.bar->itemText(99), QString());
    // Reads out of range give an empty string and a null rectangle.
    QVERIFY(pane.bar->itemRect(-1).isNull());
}

void TestExplorerBar::docksAgainstParent_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QRect>("expected");
    // A bar 197 wide and 100 high in a window 641 x 408.
    QTest::newRow("left, full height") << int(ExplorerBar::DockLeft) << QRect(0, 0, 197, 408);
    // Docked right, the bar's x is the window width minus the bar width, 641 - 197 = 444, and its
    // height is the window's 408.
    QTest::newRow("right, full height") << int(ExplorerBar::DockRight) << QRect(444, 0, 197, 408);
    QTest::newRow("top, full width") << int(ExplorerBar::DockTop) << QRect(0, 0, 641, 100);
    // With NoDock the bar keeps the geometry set by code.
    QTest::newRow("not docked") << int(ExplorerBar::NoDock) << QRect(30, 40, 197, 100);
}

void TestExplorerBar::docksAgainstParent()
{
    QFETCH(int, edge);
    QFETCH(QRect, expected);
    QWidget window;
    window.resize(641, 408);
    ExplorerBar bar;
    // Align is written as a plain int, so the property must accept the enum's integer value.
    QVERIFY(bar.setProperty("Align", edge));
    bar.setGeometry(30, 40, 197, 100);
    // The geometry is written both before and after the bar gets its parent, and a docked bar must
    // still end up at its docked place.
    bar.setParent(&window);
    bar.setGeometry(30, 40, 197, 100);
    window.show();
    QCOMPARE(bar.geometry(), expected);

    // Still docked when the window changes size.
    window.resize(700, 500);
    // After the resize only the left dock is checked: the same width of 197, now at the full
    // height of 500.
    if (edge == ExplorerBar::DockLeft)
        QCOMPARE(bar.geometry(), QRect(0, 0, 197, 500));
}

void TestExplorerBar::picturesByKey()
{
    QTemporaryDir dir;
    // The picture is a small SVG written into a temporary directory, which is removed when dir
    // goes out of scope.
    const QString path = dir.filePath(QStringLiteral("header.svg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#2f8ca8"/></svg>)");
    f.close();

    ExplorerBar bar;
    bar.addGroup(QStringLiteral("設定項目清單"), QStringLiteral("headeritem"));
    QVERIFY(!bar.hasPicture(QStringLiteral("headeritem")));
    // The key differs in letter case from the group's key and must still be found, so picture keys
    // match without regard to case.
    bar.setPicture(QStringLiteral("HeaderItem"), path);
    QVERIFY(bar.hasPicture(QStringLiteral("headeritem")));
}

QTEST_MAIN(TestExplorerBar)
#include "tst_explorerbar.moc"
