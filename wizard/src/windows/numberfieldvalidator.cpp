#include "numberfieldvalidator.h"

#include "digitforms.h"

NumberFieldValidator::NumberFieldValidator(QObject *parent, Filter keep)
    : QValidator(parent), m_keep(keep)
{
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
        pos = int(kept(input.left(pos)).size());
        input = result;
    }
    return Acceptable;
}
