// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

// Digits typed through a Chinese input method arrive in their full-width
// forms (０ to ９ and the full-width point ．). The number fields take them as
// the ASCII digits and point they stand for and keep the ASCII form.
namespace DigitForms {

// U+FF10..U+FF19 become '0'..'9' and U+FF0E becomes '.'; every other
// character is returned as it is.
QChar narrowed(QChar character);
QString narrowed(const QString &text);

} // namespace DigitForms
