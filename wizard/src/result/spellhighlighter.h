// SPDX-License-Identifier: MIT
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <utility>

class SpellChecker;

// Underlines the misspelt words of a document with a red wave. The document
// tells it which paragraph changed; of that paragraph only the words the edit
// touched are checked again, the others keep the answer they had, so a key
// press in a long paragraph costs what the edit changed.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The checker must outlive the highlighter.
    SpellHighlighter(QTextDocument *document, const SpellChecker *checker);

    static QTextCharFormat misspeltFormat();

    // Checks every word again, after the checker learnt new words.
    void recheckAll();
    // How many characters the checks since the last call looked at.
    qsizetype takeCheckedCharacters() { return std::exchange(m_checkedCharacters, 0); }

protected:
    void highlightBlock(const QString &text) override;

private:
    const SpellChecker *m_checker;
    QTextCharFormat m_format;
    bool m_recheckAll = false;
    qsizetype m_checkedCharacters = 0;
};
