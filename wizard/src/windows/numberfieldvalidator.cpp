// SPDX-License-Identifier: MIT
#include "numberfieldvalidator.h"

#include "digitforms.h"

// With no filter given, only the narrowing from DigitForms applies, because kept() tests m_keep
// for null before calling it.
NumberFieldValidator::NumberFieldValidator(QObject *parent, Filter keep)
    : QValidator(parent), m_keep(keep)
{
}

QString NumberFieldValidator::digits(const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            kept += c;
    }
    return kept;
}

QString NumberFieldValidator::digitsAndPoint(const QString &text)
{
    QString kept;
    bool point = false;
    for (QChar c : text) {
        if ((c >= u'0' && c <= u'9') || (c == u'.' && !point))
            kept += c;
        // The flag is set after the test, so the first point passes and every later one is
        // dropped: "1.2.3" keeps as "1.23".
        point = point || c == u'.';
    }
    return kept;
}

void NumberFieldValidator::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

QString NumberFieldValidator::kept(const QString &text) const
{
    const QString narrow = DigitForms::narrowed(text);
    return m_keep ? m_keep(narrow) : narrow;
}

QValidator::State NumberFieldValidator::validate(QString &input, int &pos) const
{
    const QString result = kept(input);
    if (result != input) {
        // The cursor's new place is the length of what the filter keeps from the text before it:
        // "1a2b" with pos 3 keeps the prefix "12", so the cursor lands at 2.
        pos = int(kept(input.left(pos)).size());
        input = result;
    }
    // A blank field is acceptable whatever the range, so leaving it empty never blocks a
    // confirmation.
    if (input.isEmpty())
        return Acceptable;
    bool isNumber = false;
    const double value = input.toDouble(&isNumber);
    return isNumber && value >= m_minimum && value <= m_maximum ? Acceptable : Intermediate;
}
