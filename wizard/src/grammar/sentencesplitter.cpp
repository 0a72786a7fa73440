// SPDX-License-Identifier: MIT
#include "sentencesplitter.h"

#include <QStringList>

namespace SentenceSplitter {

namespace {

bool isLineBreak(QChar c)
{
    // Unicode's line and paragraph separators also count as breaks.
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isSentenceMark(QChar c)
{
    // Besides the three ASCII marks, three non-ASCII marks also end a sentence.
    return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x3002) || c == QChar(0xFF01) || c == QChar(0xFF1F);
}

bool isClosing(QChar c)
{
    return c == u'"' || c == u'\'' || c == u')' || c == QChar(0x201D) || c == QChar(0x2019);
}

bool isOpening(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'(' || c == QChar(0x201C) || c == QChar(0x2018);
}

// Titles that a point follows without ending the sentence.
bool endsWithTitle(const QString &text, qsizetype markAt)
{
    // Matching is case-sensitive; "Mr" must sit directly before the point.
    static const QStringList titles{QStringLiteral("Mr"), QStringLiteral("Mrs"), QStringLiteral("Ms"),
                                    QStringLiteral("Dr"), QStringLiteral("Prof"), QStringLiteral("St")};
    for (const QString &title : titles) {
        const qsizetype start = markAt - title.size();
        if (start < 0 || QStringView(text).mid(start, title.size()) != title)
            continue;
        // The title must begin a word: "Mr. Lin" keeps going, but the point in "DMr." can end a
        // sentence.
        if (start == 0 || !text.at(start - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

void appendTrimmed(QList<TextSpan> &spans, const QString &text, qsizetype start, qsizetype end)
{
    // Spaces are trimmed from both ends, and a span that becomes empty is dropped.
    while (start < end && text.at(start).isSpace())
        ++start;
    while (end > start && text.at(end - 1).isSpace())
        --end;
    if (end > start)
        spans.append({start, end - start});
}

} // namespace

QList<TextSpan> split(const QString &text)
{
    QList<TextSpan> spans;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // A line break always ends a sentence, with or without a mark.
        if (isLineBreak(c)) {
            appendTrimmed(spans, text, start, i);
            start = i + 1;
            continue;
        }
        if (!isSentenceMark(c) || (c == u'.' && endsWithTitle(text, i)))
            continue;
        qsizetype end = i + 1;
        // Closing quotes and further marks stay with the sentence: in `"Stop!" he said` the end
        // falls after the quote.
        while (end < size && (isClosing(text.at(end)) || isSentenceMark(text.at(end))))
            ++end;
        qsizetype next = end;
        while (next < size && text.at(next).isSpace() && !isLineBreak(text.at(next)))
            ++next;
        if (next == size || isLineBreak(text.at(next))) {
            appendTrimmed(spans, text, start, end);
            start = end;
            // The loop resumes at end, because the loop's ++i follows.
            i = end - 1;
            continue;
        }
        // With no space after the mark, as in "3.5" or "VB.NET", there is no break.
        if (next == end)
            continue; // no space: a point inside a word or a number
        const QChar first = text.at(next);
        if (first.isUpper() || first.isDigit() || isOpening(first) || first.script() == QChar::Script_Han) {
            appendTrimmed(spans, text, start, end);
            start = end;
            i = end - 1;
        }
    }
    // Text after the last break becomes the final sentence, even without a closing mark.
    appendTrimmed(spans, text, start, size);
    return spans;
}

QStringList sentences(const QString &text)
{
    QStringList list;
    for (const TextSpan &span : split(text))
        list.append(text.mid(span.start, span.length));
    return list;
}

} // namespace SentenceSplitter
