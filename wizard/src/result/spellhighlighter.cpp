// SPDX-License-Identifier: MIT
#include "spellhighlighter.h"

#include "spellchecker.h"

SpellHighlighter::SpellHighlighter(QTextDocument *document, const SpellChecker *checker)
    : QSyntaxHighlighter(document), m_checker(checker), m_format(misspeltFormat())
{
}

QTextCharFormat SpellHighlighter::misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    for (const WordSpan &span : m_checker->misspelt(text))
        setFormat(int(span.start), int(span.length), m_format);
}
