// SPDX-License-Identifier: MIT
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class SpellChecker;

// Underlines the misspelt words of a document with a red wave. The document
// tells it which paragraph changed, so a key press checks the words of that
// paragraph only, and the checker answers words it has seen from memory.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The checker must outlive the highlighter.
    SpellHighlighter(QTextDocument *document, const SpellChecker *checker);

    static QTextCharFormat misspeltFormat();

protected:
    void highlightBlock(const QString &text) override;

private:
    const SpellChecker *m_checker;
    QTextCharFormat m_format;
};
