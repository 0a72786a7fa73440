// SPDX-License-Identifier: MIT
#include "identitynumber.h"

namespace Gearbin {

namespace {

// The position of a letter here plus 9 is its two-digit value (A 10 … O 35).
const QString letterTable = QStringLiteral("ABCDEFGHJKLMNPQRSTUVXYWZIO");

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool IdentityNumber::check(const QString &number, QString &reason)
{
    const QString id = number.toUpper();
    if (id.size() != 10) {
        reason = QStringLiteral("國民身份證號碼必須是十碼。");
        return false;
    }
    if (id.at(0) < QLatin1Char('A') || id.at(0) > QLatin1Char('Z')) {
        reason = QStringLiteral("國民身份證號碼第一碼必須是英文字母。");
        return false;
    }
    if (id.at(1) != QLatin1Char('1') && id.at(1) != QLatin1Char('2')) {
        reason = QStringLiteral("第二碼只能是數字 1(男) 或 2(女)。");
        return false;
    }
    for (qsizetype i = 2; i < 10; ++i) {
        if (!isDecimalDigit(id.at(i))) {
            reason = QStringLiteral("第三碼至第十碼不是全部為數字。");
            return false;
        }
    }

    const int letterValue = int(letterTable.indexOf(id.at(0))) + 10;
    // d1 d2 are the letter's two digits, d3 … d11 the nine digits after it.
    int digits[11];
    digits[0] = letterValue / 10;
    digits[1] = letterValue % 10;
    for (int i = 1; i < 10; ++i)
        digits[i + 1] = id.at(i).unicode() - '0';
    int sum = digits[0] + digits[10];
    for (int i = 2; i <= 10; ++i)
        sum += digits[i - 1] * (11 - i);
    if (sum % 10 != 0) {
        reason = QStringLiteral("輸入錯誤，請再檢查。");
        return false;
    }
    reason = QStringLiteral("輸入正確");
    return true;
}

} // namespace Gearbin
