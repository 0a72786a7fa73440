// SPDX-License-Identifier: MIT
#include "typesetting.h"


using namespace Qt::StringLiterals;

namespace Typesetting {

namespace {

bool isClosingMark(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
        return true;
    default:
        return false;
    }
}

// Splits at CR LF, and at a lone CR or LF, which only reach a composer from
// text pasted or typed elsewhere.
QStringList lines(const QString &text)
{
    // Each line's characters are gathered in current and pushed at each break, so N breaks always
    // give N + 1 lines.
    QStringList result;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            result.append(current);
            current.clear();
            // A CR directly followed by LF counts as one break, so "a\r\nb" gives two lines, not
            // three with an empty one between.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    // The last line is appended even when empty, so text ending in a break yields a trailing empty
    // entry, which text() then drops.
    result.append(current);
    return result;
}

} // namespace

QString line(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (text.at(i) != u' ') {
            result += text.at(i++);
            continue;
        }
        // A run of spaces is consumed whole and at most one space is written back, and only once
        // the next character is known: none at the start, none at the end, none before a closing
        // mark.
        while (i < size && text.at(i) == u' ')
            ++i;
        if (result.isEmpty() || i == size)
            continue;
        // E.g. "use .NET" keeps its space because the point is followed by N, while "end ."
        // becomes "end.".
        const bool pointOfWord = text.at(i) == u'.' && i + 1 < size && text.at(i + 1).isLetterOrNumber();
        if (isClosingMark(text.at(i)) && !pointOfWord)
            continue;
        result += u' ';
    }
    return result;
}

QString text(const QString &text)
{
    QStringList kept;
    bool gap = false;
    for (const QString &raw : lines(text)) {
        const QString typeset = line(raw);
        if (typeset.isEmpty()) {
            // An empty line marks a gap only after some kept line, so leading empty lines vanish;
            // trailing ones set gap but nothing follows to emit it.
            gap = !kept.isEmpty();
            continue;
        }
        // Several empty lines in a row still add a single empty entry, which the join turns into
        // one blank line.
        if (gap)
            kept.append(QString());
        gap = false;
        kept.append(typeset);
    }
    return kept.join(QString::fromUtf16(CrLf));
}

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString list(const QStringList &items)
{
    QStringList kept;
    for (const QString &each : items) {
        const QString item = trimmed(each);
        if (!item.isEmpty())
            kept.append(item);
    }
    // value(0) gives an empty string when nothing is kept and the lone item otherwise.
    if (kept.size() <= 1)
        return kept.value(0);
    const QString last = kept.takeLast();
    // For A, B and C: last is C, the join gives "A, B" and the result is "A, B and C", with no
    // comma before and.
    return kept.join(u", "_s) + u" and "_s + last;
}

} // namespace Typesetting
