#pragma once

#include <QValidator>

// For fields that take numbers: the full-width digits and point of a Chinese
// input method become the ASCII ones as they arrive, and a filter, when one
// is given, then keeps only the characters the field may hold. Whatever way
// the text comes (a key, a paste, an input method's commit), the cursor
// stays after what was typed.
class NumberFieldValidator : public QValidator
{
public:
    using Filter = QString (*)(const QString &);

    explicit NumberFieldValidator(QObject *parent, Filter keep = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    QString kept(const QString &text) const;

    Filter m_keep;
};
