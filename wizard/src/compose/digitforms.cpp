// SPDX-License-Identifier: MIT
#include "digitforms.h"

namespace DigitForms {

// Full-width digits keep ASCII order, so U+FF13 minus U+FF10 gives 3 and '0' plus 3 gives '3'.
QChar narrowed(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'\uFF10' && code <= u'\uFF19')
        return QChar(char16_t(u'0' + (code - u'\uFF10')));
    if (code == u'\uFF0E')
        return QChar(u'.');
    return character;
}

QString narrowed(const QString &text)
{
    // Works on a copy, so text keeps its length.
    QString result = text;
    for (QChar &character : result)
        character = narrowed(character);
    return result;
}

} // namespace DigitForms
