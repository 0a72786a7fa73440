// SPDX-License-Identifier: MIT
#include "optionbutton.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using Controls::OptionButton;

namespace {

// Five options in one frame, as the job dialog has them.
struct Group
{
    // Each option is 45 high and placed 50 below the one before, starting at y = 10, so a window
    // height of 60 per option holds them all. One spy per option records its Click signals, and
    // option 0 starts selected.
    explicit Group(int count = 5)
    {
        window.resize(320, 60 * count);
        for (int i = 0; i < count; ++i) {
            auto *o = new OptionButton(&window);
            o->setIndex(i);
            o->setCaption(QStringLiteral("選項 %1").arg(i));
            o->setGeometry(10, 10 + 50 * i, 265, 45);
            options.push_back(o);
            // The spies are held through unique_ptr because a QSignalSpy, being a QObject, can be
            // neither copied nor moved into the vector.
            spies.push_back(std::make_unique<QSignalSpy>(o, &OptionButton::Click));
        }
        options.front()->setValue(true);
        window.show();
    }

    // This lists, in option order, the indexes whose Value property reads true.
    QList<int> selected() const
    {
        QList<int> out;
        for (OptionButton *o : options) {
            if (o->property("Value").toBool())
                out << o->index();
        }
        return out;
    }

    // This collects the first argument of each recorded Click, option by option, so the result is
    // grouped by option and not by the time of the click.
    QList<int> clicks() const
    {
        QList<int> out;
        for (const auto &spy : spies) {
            for (const QList<QVariant> &args : *spy)
                out << args.at(0).toInt();
        }
        return out;
    }

    // The point (30, 20) lies inside every 265 by 45 option.
    void click(int i) { QTest::mouseClick(options.at(i), Qt::LeftButton, {}, QPoint(30, 20)); }

    QWidget window;
    std::vector<OptionButton *> options;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

class TestOptionButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userSelection_data();
    void userSelection();
    void valueWrittenByCode();
    void groupsFollowTheParent();
    void wrappedCaptionAnswersAnywhere();
};

void TestOptionButton::userSelection_data()
{
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<int>("finallySelected");
    QTest::addColumn<QList<int>>("expectedClicks");

    QTest::newRow("another option") << QList<int>{3} << 3 << QList<int>{3};
    // A click on the option already selected raises no Click, and neither does a second click on
    // the same option.
    QTest::newRow("the already selected one") << QList<int>{0} << 0 << QList<int>{};
    QTest::newRow("twice the same") << QList<int>{2, 2} << 2 << QList<int>{2};
    // Each real change of selection raises one Click, so 4, 1, 4 raises three.
    QTest::newRow("back and forth") << QList<int>{4, 1, 4} << 4 << QList<int>{4, 1, 4};
}

void TestOptionButton::userSelection()
{
    QFETCH(QList<int>, clicked);
    QFETCH(int, finallySelected);
    QFETCH(QList<int>, expectedClicks);

    Group g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QCOMPARE(g.selected(), QList<int>{0});
    for (int i : clicked)
        g.click(i);
    QCOMPARE(g.selected(), QList<int>{finallySelected});
    QList<int> raised = g.clicks();
    // Both lists are sorted because clicks() orders its result by option, not by time.
    std::sort(raised.begin(), raised.end());
    std::sort(expectedClicks.begin(), expectedClicks.end());
    QCOMPARE(raised, expectedClicks);
}

void TestOptionButton::valueWrittenByCode()
{
    Group g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));

    // A Value written through the property moves the selection but raises no Click, as the last
    // check of this test shows.
    g.options.at(2)->setProperty("Value", true);
    QCOMPARE(g.selected(), QList<int>{2});

    // Clearing the selected option leaves the group empty, as written.
    g.options.at(2)->setProperty("Value", false);
    QCOMPARE(g.selected(), QList<int>{});
    // The group still works afterwards.
    g.click(1);
    QCOMPARE(g.selected(), QList<int>{1});
    g.click(3);
    QCOMPARE(g.selected(), QList<int>{3});

    // Only the user's choices are reported.
    QCOMPARE(g.clicks(), (QList<int>{1, 3}));
}

void TestOptionButton::groupsFollowTheParent()
{
    QWidget window;
    QWidget left(&window), right(&window);
    // a and b share the parent left, and c and d share right. Selecting b clears a but leaves c
    // checked, since c sits under the other parent.
    OptionButton a(&left), b(&left), c(&right), d(&right);
    a.setValue(true);
    c.setValue(true);
    b.setValue(true);
    QVERIFY(!a.isChecked());
    QVERIFY(b.isChecked());
    QVERIFY(c.isChecked());
    QVERIFY(!d.isChecked());
}

void TestOptionButton::wrappedCaptionAnswersAnywhere()
{
    Group g(2);
    OptionButton *o = g.options.at(1);
    // This long caption wraps onto a second line inside the 265-wide option.
    o->setCaption(QStringLiteral("外商公司、航空公司、國際貿易、國外業務、導遊、採訪記者"));
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    // Well inside the second line of the wrapped caption.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 20, o->height() - 6));
    QCOMPARE(g.selected(), QList<int>{1});
    QCOMPARE(g.clicks(), QList<int>{1});
}

QTEST_MAIN(TestOptionButton)
#include "tst_optionbutton.moc"
