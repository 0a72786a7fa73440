// SPDX-License-Identifier: MIT
#include "pagereadings.h"

#include <QRegularExpression>

namespace PageReadings {

namespace {

// The first composed sentence from `first` on that stands whole at `at`
// of the line; -1 for none.
qsizetype sentenceAt(const QString &line, qsizetype at, const QList<ComposedSentence> &composed, qsizetype first)
{
    for (qsizetype i = first; i < composed.size(); ++i) {
        const QString &english = composed.at(i).english;
        const qsizetype end = at + english.size();
        if (QStringView(line).mid(at).startsWith(english) && (end == line.size() || line.at(end) == u' '))
            return i;
    }
    return -1;
}

qsizetype skipSpaces(const QString &line, qsizetype at)
{
    while (at < line.size() && line.at(at) == u' ')
        ++at;
    return at;
}

} // namespace

QList<PageSentence> align(const QString &pageText, const QList<ComposedSentence> &composed)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QList<PageSentence> result;
    qsizetype next = 0; // the first composed sentence not yet found
    for (const QString &line : pageText.split(lineEnd)) {
        if (line.trimmed().isEmpty()) {
            // One empty line parts two paragraphs however many the page has.
            if (!result.isEmpty() && !result.constLast().english.isEmpty())
                result.append({QString(), QString(), false, true});
            continue;
        }
        bool lineStart = true;
        qsizetype at = skipSpaces(line, 0);
        while (at < line.size()) {
            const qsizetype found = sentenceAt(line, at, composed, next);
            if (found >= 0) {
                const ComposedSentence &sentence = composed.at(found);
                result.append({sentence.english, sentence.gloss, false, lineStart});
                at = skipSpaces(line, at + sentence.english.size());
                next = found + 1;
            } else {
                // Changed text runs to the next word where a composed sentence starts.
                qsizetype end = line.indexOf(u' ', at);
                while (end >= 0 && sentenceAt(line, skipSpaces(line, end), composed, next) < 0)
                    end = line.indexOf(u' ', skipSpaces(line, end));
                if (end < 0)
                    end = line.size();
                result.append({line.mid(at, end - at).trimmed(), QString(), true, lineStart});
                at = skipSpaces(line, end);
            }
            lineStart = false;
        }
    }
    if (!result.isEmpty() && result.constLast().english.isEmpty())
        result.removeLast();
    return result;
}

bool anyChanged(const QList<PageSentence> &sentences)
{
    for (const PageSentence &sentence : sentences) {
        if (sentence.changed)
            return true;
    }
    return false;
}

} // namespace PageReadings
