// SPDX-License-Identifier: MIT
#include "rect.h"

#include <QMetaProperty>
#include <QTest>

#include <limits>

using namespace Gearbin;

// The record's members by name, and the frame round a control with its rounding.
class TestRect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The test functions run in the order declared here. Each *_data function feeds rows to the
    // function of the same name without the suffix.
    void membersInOrder();
    void around_data();
    void around();
    void toQRectAtTheEnds_data();
    void toQRectAtTheEnds();
};

// Reads only Rect's own properties, from propertyOffset up, so inherited ones are left out. The
// expected list pins both the names and their index order.
void TestRect::membersInOrder()
{
    const QMetaObject &meta = Rect::staticMetaObject;
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    QCOMPARE(names, (QStringList{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Right"),
                                 QStringLiteral("Bottom")}));
    Rect r;
    r.right = 7;
    // Sets the C++ field, then reads the property named Right through readOnGadget. This shows
    // that the property is bound to the member right and not to another one.
    QCOMPARE(meta.property(meta.indexOfProperty("Right")).readOnGadget(&r).toInt(), 7);
}

// Each row is a floating-point box and the integer frame expected around it. The rows show left
// and top moved out by 2 (10 to 8, 20 to 18). Right and bottom are the far edge plus 1.5, rounded
// half to even.
void TestRect::around_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("expected"); // left, top, right, bottom as a QRect of corners
    QTest::addColumn<bool>("fits");
    // 110 + 1.5 = 111.5 goes to the even 112; 111 + 1.5 = 112.5 also to 112.
    QTest::newRow("even halves up") << 10.0 << 20.0 << 100.0 << 30.0 << QRect(QPoint(8, 18), QPoint(112, 52)) << true;
    QTest::newRow("odd halves down") << 11.0 << 21.0 << 100.0 << 30.0 << QRect(QPoint(9, 19), QPoint(112, 52)) << true;
    // Fractional edges: right is 10.5 + 99.75 + 1.5 = 111.75, so 112, and bottom is 20.25 + 30.6 +
    // 1.5 = 52.35, so 52. Left and top still come out as 8 and 18.
    QTest::newRow("fractions of a pixel") << 10.5 << 20.25 << 99.75 << 30.6
                                          << QRect(QPoint(8, 18), QPoint(112, 52)) << true;
    // Edges at zero go negative: 0 becomes -2, and 10 + 1.5 = 11.5 rounds to the even 12.
    QTest::newRow("at the origin") << 0.0 << 0.0 << 10.0 << 10.0 << QRect(QPoint(-2, -2), QPoint(12, 12)) << true;
    // A left edge of 2147483647 plus the width and margin cannot be held in an int, so around
    // gives no value. The QRect in this row is never compared.
    QTest::newRow("beyond 32 bits") << 2147483647.0 << 0.0 << 10.0 << 10.0 << QRect() << false;
}

void TestRect::around()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRect, expected);
    QFETCH(bool, fits);
    const std::optional<Rect> r = Rect::around(left, top, width, height);
    QCOMPARE(r.has_value(), fits);
    if (!fits)
        return;
    // The corners go into QRect(QPoint, QPoint) only to compare all four ints in one check. The
    // expected rectangles are built the same way.
    QCOMPARE(QRect(QPoint(r->left, r->top), QPoint(r->right, r->bottom)), expected);
    // Right and bottom are exclusive.
    QCOMPARE(r->toQRect().right(), r->right - 1);
}

// The rows put edges at the ends of the int range, where right - left can overflow: from Min to
// Max it is 4294967295, far past an int.
void TestRect::toQRectAtTheEnds_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("empty");
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    // A right edge at Min lies at or left of any left edge, so this box is empty.
    QTest::newRow("right at the bottom of the range") << 0 << Min << true;
    QTest::newRow("both at the bottom") << Min << Min << true;
    // Max - Min does not fit an int, yet this row expects a non-empty QRect with a positive width.
    QTest::newRow("the whole range") << Min << Max << false;
    QTest::newRow("inverted") << 10 << 5 << true;
}

void TestRect::toQRectAtTheEnds()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, empty);
    // Top and bottom stay at 0 and 10, so only the horizontal edges decide whether the QRect is
    // empty.
    Rect r;
    r.left = left;
    r.right = right;
    r.top = 0;
    r.bottom = 10;
    const QRect q = r.toQRect();
    QCOMPARE(q.isEmpty(), empty);
    // Whatever the edges, the width fits an int.
    if (!empty)
        QVERIFY(q.width() > 0);
}

// Runs under a QCoreApplication, since none of these checks needs a window or a font.
QTEST_GUILESS_MAIN(TestRect)
#include "tst_rect.moc"
