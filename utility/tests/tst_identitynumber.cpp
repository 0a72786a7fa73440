// SPDX-License-Identifier: MIT
#include "identitynumber.h"

#include <QTest>

using namespace Gearbin;

// The identity number check and the message of each outcome.
class TestIdentityNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
};

void TestIdentityNumber::check_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("reason");

    const QString right = QStringLiteral("輸入正確");
    const QString wrongSum = QStringLiteral("輸入錯誤，請再檢查。");
    // The first letter is accepted in both upper and lower case.
    QTest::newRow("valid, upper case") << QStringLiteral("A123456789") << true << right;
    QTest::newRow("valid, lower case") << QStringLiteral("a123456789") << true << right;
    QTest::newRow("valid, woman, letter F") << QStringLiteral("F223456786") << true << right;
    QTest::newRow("valid, letter O of value 35") << QStringLiteral("O123456782") << true << right;
    QTest::newRow("valid, letter I of value 34") << QStringLiteral("i223456783") << true << right;
    QTest::newRow("valid, letter Z of value 33") << QStringLiteral("Z123456780") << true << right;
    // These two rows differ from a valid number only in the last digit, and the B row only in its
    // letter, so only the sum check can fail.
    QTest::newRow("last digit one up") << QStringLiteral("A123456780") << false << wrongSum;
    QTest::newRow("last digit one down") << QStringLiteral("A123456788") << false << wrongSum;
    QTest::newRow("letters swapped in value") << QStringLiteral("B123456789") << false << wrongSum;

    const QString length = QStringLiteral("國民身份證號碼必須是十碼。");
    QTest::newRow("nine characters") << QStringLiteral("A12345678") << false << length;
    QTest::newRow("eleven characters") << QStringLiteral("A1234567890") << false << length;
    // An empty string fails on length and gets the length message.
    QTest::newRow("empty") << QString() << false << length;
    QTest::newRow("first is a digit") << QStringLiteral("1123456789") << false
                                      << QStringLiteral("國民身份證號碼第一碼必須是英文字母。");
    // Only ASCII letters and digits count, so a full-width letter or digit is refused even though
    // it looks the same.
    QTest::newRow("first is a full-width letter") << QStringLiteral("Ａ123456789") << false
                                                  << QStringLiteral("國民身份證號碼第一碼必須是英文字母。");
    // The second character must be 1 or 2.
    QTest::newRow("second is 3") << QStringLiteral("A323456789") << false
                                 << QStringLiteral("第二碼只能是數字 1(男) 或 2(女)。");
    const QString digits = QStringLiteral("第三碼至第十碼不是全部為數字。");
    QTest::newRow("a point among the digits") << QStringLiteral("A12345.789") << false << digits;
    QTest::newRow("a letter at the end") << QStringLiteral("A12345678X") << false << digits;
    QTest::newRow("a full-width digit") << QStringLiteral("A12345678９") << false << digits;
}

void TestIdentityNumber::check()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QFETCH(QString, reason);
    // The message starts with text that no outcome produces, so each row proves that check
    // overwrites it, on success too.
    QString message = QStringLiteral("left over");
    QCOMPARE(IdentityNumber::check(number, message), valid);
    QCOMPARE(message, reason);
}

QTEST_GUILESS_MAIN(TestIdentityNumber)
#include "tst_identitynumber.moc"
