// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

namespace Controls {

// Keeps a one-line field on one line: each run of line breaks and tabs that
// arrives (a paste, a drop, an input method's commit, a text set by code)
// becomes a single space, and the cursor stays after what was entered.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    // The text with every run of line breaks (LF, CR, CR LF, vertical tab,
    // form feed, next line, line and paragraph separators) and tabs turned
    // into one space; everything else, spaces included, stays as it is.
    static QString flattened(const QString &text);
};

} // namespace Controls
