// SPDX-License-Identifier: MIT
#include "randomnumber.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Gearbin;

// The range rule, and draws that cover a range end to end.
class TestRandomNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rangeRule_data();
    void rangeRule();
    void drawsReachBothEnds();
};

void TestRandomNumber::rangeRule_data()
{
    // The largest double below 1, used as the top end of r.
    const double belowOne = std::nextafter(1.0, 0.0);
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expected");
    QTest::newRow("r 0 gives min") << 0.0 << 100.0 << 999.0 << 100.0;
    QTest::newRow("r just below 1 gives max") << belowOne << 100.0 << 999.0 << 999.0;
    // The rows fit min + floor(r × (max − min + 1)): here 0.5 × 900 = 450, so 100 + 450 = 550; for
    // −10 to −1, 0.25 × 10 floors to 2, giving −8.
    QTest::newRow("r one half") << 0.5 << 100.0 << 999.0 << 550.0;
    QTest::newRow("a range of one value") << belowOne << 7.0 << 7.0 << 7.0;
    QTest::newRow("negative range") << 0.25 << -10.0 << -1.0 << -8.0;
    QTest::newRow("fractional bounds follow the rule") << 0.5 << 1.5 << 3.5 << 2.5;
    // At 9e15 the product of r and the span must still not round up past max.
    QTest::newRow("a wide range still ends at max") << belowOne << 0.0 << 9.0e15 << 9.0e15;
}

void TestRandomNumber::rangeRule()
{
    QFETCH(double, r);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expected);
    QCOMPARE(RandomNumber::fromUniform(r, min, max), expected);
}

// Stops as soon as both ends have been seen; every draw must be a whole number from 100 to 999.
void TestRandomNumber::drawsReachBothEnds()
{
    bool sawMin = false;
    bool sawMax = false;
    // 900 values: 20000 draws miss one given end with a chance of about 2e-10.
    for (int i = 0; i < 20000 && !(sawMin && sawMax); ++i) {
        const double n = RandomNumber::between(100, 999);
        QVERIFY(n >= 100 && n <= 999);
        QCOMPARE(n, std::floor(n));
        sawMin = sawMin || n == 100;
        sawMax = sawMax || n == 999;
    }
    QVERIFY(sawMin);
    QVERIFY(sawMax);
}

QTEST_GUILESS_MAIN(TestRandomNumber)
#include "tst_randomnumber.moc"
