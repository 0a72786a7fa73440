// SPDX-License-Identifier: MIT
#include "singlelinevalidator.h"

namespace Controls {

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString SingleLineValidator::flattened(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Tells whether the last character appended stood in for a break. This way "a\r\n\tb" becomes
    // "a b" with one space, not three.
    bool inRun = false;
    for (QChar c : text) {
        if (breaksTheLine(c)) {
            if (!inRun)
                result.append(u' ');
            inRun = true;
        } else {
            result.append(c);
            inRun = false;
        }
    }
    return result;
}

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    const QString result = flattened(input);
    if (result != input) {
        // The cursor is mapped by flattening only the text before it. Example: "ab\r\ncd" with pos
        // 4 gives "ab ", so pos becomes 3.
        pos = int(flattened(input.left(pos)).size());
        input = result;
    }
    // Every input is acceptable, since it has just been rewritten to one line.
    return Acceptable;
}

} // namespace Controls
