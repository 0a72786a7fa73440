// SPDX-License-Identifier: MIT
#include "picker.h"

#include <QSet>
#include <QTest>

#include <limits>

// Tests the randomPicker: every result lies in lo..hi inclusive, and repeated calls do not all
// give the same value.
class TestPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickStaysWithinBounds_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("single value") << 1 << 1;
        QTest::newRow("trait group") << 0 << 11;
        QTest::newRow("opening words") << 1 << 10;
        QTest::newRow("computer opening") << 105 << 999;
        QTest::newRow("negative range") << -3 << 2;
        // The last row reaches the top of the int range, where computing hi + 1 or hi - lo + 1 as
        // an int would overflow.
        QTest::newRow("up to the largest int") << std::numeric_limits<int>::max() - 2 << std::numeric_limits<int>::max();
    }
    // Takes 5000 draws per row. Only for ranges of fewer than 20 values does it also require every
    // value to appear; the width is computed in qint64 so the top-of-range row cannot overflow.
    void pickStaysWithinBounds()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        const Picker pick = randomPicker();
        QSet<int> seen;
        for (int i = 0; i < 5000; ++i) {
            // The failing value is printed so an out-of-range pick shows what came back.
            const int v = pick(lo, hi);
            QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
            seen.insert(v);
        }
        // Small ranges are covered completely: every value can come up.
        if (qint64(hi) - lo < 20)
            QCOMPARE(seen.size(), hi - lo + 1);
    }

    void picksInARowDiffer()
    {
        const Picker pick = randomPicker();
        QList<int> picks;
        for (int i = 0; i < 20; ++i)
            picks.append(pick(1, 10));
        // Twenty picks from 1..10 that all came out equal, as a constant picker would give, fail
        // here.
        QVERIFY(QSet<int>(picks.begin(), picks.end()).size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestPicker)
#include "tst_picker.moc"
