// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

#include <limits>

// For fields that take numbers: the full-width digits and point of a Chinese
// input method become the ASCII ones as they arrive, and the filter then
// keeps only the characters the field may hold. Whatever way the text comes
// (a key, a paste, an input method's commit), the cursor stays after what
// was typed.
//
// The field's text is acceptable when it is empty or reads as a number
// within the field's range; anything else stays editable but counts as
// intermediate, so that a dialog refuses it on confirmation
// (QLineEdit::hasAcceptableInput).
class NumberFieldValidator : public QValidator
{
public:
    using Filter = QString (*)(const QString &);

    explicit NumberFieldValidator(QObject *parent, Filter keep = &digitsAndPoint);

    // The filters: digits only, or digits and the first decimal point.
    static QString digits(const QString &text);
    static QString digitsAndPoint(const QString &text);

    // Any number is in range until a range is set.
    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    State validate(QString &input, int &pos) const override;

private:
    QString kept(const QString &text) const;

    Filter m_keep;
    double m_minimum = -std::numeric_limits<double>::infinity();
    double m_maximum = std::numeric_limits<double>::infinity();
};
