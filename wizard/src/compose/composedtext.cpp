// SPDX-License-Identifier: MIT
#include "composedtext.h"

#include "typesetting.h"

using namespace Qt::StringLiterals;

void ComposedText::add(const QString &english, const QString &gloss)
{
    m_pieces.append({english, gloss});
}

void ComposedText::add(const QList<ComposedSentence> &sentences)
{
    m_pieces.append(sentences);
}

// With no pieces yet this starts the first sentence; otherwise both the English and the gloss are
// appended to the last sentence, so a gloss given here joins the existing one.
void ComposedText::extend(const QString &english, const QString &gloss)
{
    if (m_pieces.isEmpty()) {
        add(english, gloss);
        return;
    }
    m_pieces.last().english += english;
    m_pieces.last().gloss += gloss;
}

void ComposedText::addLineBreak()
{
    add(QString::fromUtf16(Typesetting::CrLf), {});
}

// The checks use the typeset text, so another text whose pieces typeset to nothing adds none of
// its pieces. The two breaks go in only when this text already has typeset text.
void ComposedText::appendParagraph(const ComposedText &other)
{
    if (other.text().isEmpty())
        return;
    if (!text().isEmpty()) {
        addLineBreak();
        addLineBreak();
    }
    m_pieces.append(other.m_pieces);
}

// The count runs over the raw English, across piece boundaries, and stops quietly once every piece
// is gone.
void ComposedText::removeLeading(qsizetype count)
{
    while (count > 0 && !m_pieces.isEmpty()) {
        QString &english = m_pieces.first().english;
        const qsizetype taken = std::min(count, english.size());
        english.remove(0, taken);
        count -= taken;
        // A piece whose words are all gone goes with its gloss; one that
        // only lost leading spaces keeps it.
        if (english.isEmpty())
            m_pieces.removeFirst();
    }
}

QString ComposedText::rawEnglish() const
{
    QString joined;
    for (const ComposedSentence &piece : m_pieces)
        joined += piece.english;
    return joined;
}

QString ComposedText::text() const
{
    return Typesetting::text(rawEnglish());
}

QList<ComposedSentence> ComposedText::sentences() const
{
    QList<ComposedSentence> result;
    for (const ComposedSentence &piece : m_pieces) {
        QString english = piece.english;
        // CR and LF become spaces before each piece is typeset on its own, and pieces that come
        // out empty are dropped along with their gloss.
        english.replace(u'\r', u' ').replace(u'\n', u' ');
        english = Typesetting::line(english);
        if (!english.isEmpty())
            result.append({english, piece.gloss});
    }
    return result;
}

namespace {

bool isLatin(QChar c)
{
    // Only ASCII letters and digits count, so accented Latin letters are never set apart from
    // Chinese.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

bool isChinese(QChar c)
{
    return c.script() == QChar::Script_Han;
}

bool setApart(QChar before, QChar after)
{
    return (isChinese(before) && isLatin(after)) || (isLatin(before) && isChinese(after));
}

} // namespace

// A space goes in only where pattern text meets a word: "用%1編排文件" with {"Word"} gives "用 Word
// 編排文件". A missing word is empty and adds nothing; "%0" or a lone "%" stays literal.
QString ComposedText::reading(const QString &pattern, const QStringList &words)
{
    QString result;
    bool atWord = false; // the last character came from one side, the next from the other
    const auto append = [&result, &atWord](const QString &piece, bool word) {
        if (piece.isEmpty())
            return;
        if ((atWord != word) && !result.isEmpty() && setApart(result.back(), piece.front()))
            result += u' ';
        result += piece;
        atWord = word;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' && pattern.at(i + 1) <= u'9') {
            append(words.value(pattern.at(i + 1).unicode() - u'1'), true);
            ++i;
            continue;
        }
        append(QString(c), false);
    }
    return result;
}

QString ComposedText::readingList(const QStringList &items)
{
    // An empty list gives an empty string. {"Word","Excel"} gives "Word 和 Excel".
    if (items.size() <= 1)
        return items.value(0);
    return reading(u"%1和%2"_s, {items.mid(0, items.size() - 1).join(u"、"_s), items.last()});
}
