// SPDX-License-Identifier: MIT
#include "spellhighlighter.h"

#include "spellchecker.h"

#include <QTextObject>

#include <algorithm>

namespace {

// What a paragraph held when it was last checked, and its misspelt words.
class CheckedParagraph : public QTextBlockUserData
{
public:
    // Compared with the block's new text on the next call to find where the edit lies.
    QString text;
    // Positions within text, in UTF-16 units.
    QList<WordSpan> misspelt;
};

} // namespace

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

void SpellHighlighter::recheckAll()
{
    // rehighlight() runs highlightBlock for every block before it returns, so the flag is lowered
    // right after.
    m_recheckAll = true;
    rehighlight();
    m_recheckAll = false;
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    // Only CheckedParagraph is stored as block user data here, which makes the cast hold; a block
    // never seen has none.
    auto *checked = static_cast<CheckedParagraph *>(currentBlockUserData());
    QList<WordSpan> misspelt;
    if (!checked || m_recheckAll) {
        misspelt = m_checker->misspelt(text);
        m_checkedCharacters += text.size();
    } else {
        // The edit lies between what the old and the new text share at
        // either end, widened to the separators around it: no word outside
        // changed, and each keeps its answer, moved by the edit's length.
        const QString &old = checked->text;
        const qsizetype shorter = std::min(old.size(), text.size());
        qsizetype prefix = 0;
        while (prefix < shorter && old[prefix] == text[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The suffix stops at shorter - prefix, so prefix and suffix never overlap; "helo world"
        // becoming "hello world" gives prefix 4 and suffix 6.
        while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
            ++suffix;
        qsizetype start = prefix;
        while (start > 0 && SpellChecker::isWordPart(text[start - 1]))
            --start;
        // In the example start widens from 4 back to 0 and end stays at 5 before the space, so
        // only "hello" is checked again.
        qsizetype end = text.size() - suffix;
        while (end < text.size() && SpellChecker::isWordPart(text[end]))
            ++end;
        const qsizetype moved = text.size() - old.size();
        // oldEnd is 4 in the example, and moved is 1, so the old "world" at 5 is kept and moved to
        // 6.
        const qsizetype oldEnd = end - moved;
        for (const WordSpan &span : std::as_const(checked->misspelt)) {
            // Spans that end before the edit's window keep their place.
            if (span.start + span.length <= start)
                misspelt.append(span);
        }
        // The window's ends fall on separators or text ends, so words() finds the same words in it
        // as in the whole text.
        for (const WordSpan &span : m_checker->misspelt(QStringView(text).mid(start, end - start)))
            misspelt.append({span.start + start, span.length});
        for (const WordSpan &span : std::as_const(checked->misspelt)) {
            if (span.start >= oldEnd)
                misspelt.append({span.start + moved, span.length});
        }
        // Only the window counts as checked, which is what the edit cost.
        m_checkedCharacters += end - start;
    }
    for (const WordSpan &span : std::as_const(misspelt))
        setFormat(int(span.start), int(span.length), m_format);
    if (!checked) {
        // The block owns its user data, so it is not deleted here.
        checked = new CheckedParagraph;
        setCurrentBlockUserData(checked);
    }
    // Stored after each call, so the next edit is compared with this text.
    checked->text = text;
    checked->misspelt = misspelt;
}
