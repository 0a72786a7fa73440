// SPDX-License-Identifier: MIT
#include "sentencelint.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace SentenceLint {

namespace {

using Kind = LintFinding::Kind;

// Each rule pairs a kind with a pattern, and every match becomes one finding.
struct Rule
{
    Kind kind;
    QRegularExpression pattern;
    // The capture group that marks the slip; 0 for the whole match.
    int group = 0;
};

QRegularExpression pattern(const QString &source, bool ignoreCase = false)
{
    // With Unicode properties, \s and \b also cover characters outside ASCII; case is ignored only
    // for rules that name words.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(source, options);
}

// A word as lists of names write it: letters and digits with "+", "#", "'"
// and "-" inside, and points between parts ("VB.NET", "3ds", "C++").
const QString word = uR"([\p{L}\p{N}][\p{L}\p{N}+#'\-]*(?:\.[\p{L}\p{N}][\p{L}\p{N}+#'\-]*)*)"_s;

const QList<Rule> &rules()
{
    // Built once on first use. Findings are appended in rule order, and the stable sort later
    // keeps that order among findings at the same start. For RepeatedItem, group 1 holds an item
    // of up to four words, and \1 requires the same item again after a comma or "and".
    static const QList<Rule> list{
        {Kind::DoubleStop, pattern(uR"(\.{2,})"_s)},
        {Kind::StackedMarks, pattern(uR"([,;:][.,;:!?]|[.!?][,;:])"_s)},
        // A point before a letter or digit begins a name or a number (".NET", ".5").
        {Kind::SpaceBeforeMark, pattern(uR"(\s+(?:[,;:!?]|\.(?![\p{L}\p{N}])))"_s)},
        {Kind::StopInsideSentence, pattern(uR"((?<![.\p{Lu}])\.(?=\s+\p{Ll}))"_s)},
        {Kind::ExtraSpace, pattern(uR"( {2,}|[\t\x{A0}\x{2000}-\x{200B}\x{202F}\x{205F}\x{3000}\x{FEFF}])"_s)},
        {Kind::FullWidthPunctuation, pattern(uR"([\x{3001}-\x{303F}\x{FF01}-\x{FF60}\x{FFE0}-\x{FFEE}])"_s)},
        {Kind::RepeatedItem,
         pattern(uR"((?<![\p{L}\p{N}])()"_s + word + uR"((?:\s+)"_s + word
                     + uR"(){0,3})(?:\s*,\s*|\s+and\s+)\1(?![\p{L}\p{N}+#]))"_s,
                 true)},
        {Kind::ZeroMeasure,
         pattern(uR"((?<![\p{N}.,])0(?:\.0+)?\s+(?:pounds?|inch(?:es)?|feet|foot|kilograms?|kg|centimet(?:er|re)s?|cm)\b)"_s, true)},
        {Kind::EmptyMinor,
         pattern(uR"(\bminor\b.*\bis\s*(?:(?:none|n\s*/\s*a|n\.a\.?|na|nil|null|nothing|無|沒有|[\-\x{2013}\x{2014}\x{2015}\x{FF0D}]+)\s*)?[.。]?\s*$)"_s,
                 true)},
    };
    return list;
}

// "more and more", "again and again": a word said twice on purpose.
bool isIdiom(const QString &repeated)
{
    // A multi-word item contains a space and can never match an entry here, so only single-word
    // repeats are excused.
    static const QSet<QString> idioms{u"more"_s, u"again"_s, u"over"_s, u"on"_s, u"through"_s, u"by"_s,
                                      u"round"_s, u"up"_s, u"less"_s, u"better"_s, u"worse"_s, u"bigger"_s,
                                      u"faster"_s, u"stronger"_s, u"harder"_s, u"closer"_s, u"further"_s,
                                      u"longer"_s, u"out"_s, u"back"_s, u"forth"_s};
    return idioms.contains(repeated.toLower());
}

} // namespace

QList<LintFinding> check(const QString &sentence)
{
    QList<LintFinding> findings;
    for (const Rule &rule : rules()) {
        auto matches = rule.pattern.globalMatch(sentence);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // "more and more" has captured(1) = "more" and is skipped.
            if (rule.kind == Kind::RepeatedItem && isIdiom(match.captured(1)))
                continue;
            // Each finding's span comes from the rule's chosen group.
            findings.append({rule.kind, {match.capturedStart(rule.group), match.capturedLength(rule.group)}});
        }
    }

    // Leading quotes, brackets, digits and marks are skipped: "(hello" flags the "h" at index 1.
    qsizetype first = 0;
    while (first < sentence.size() && !sentence.at(first).isLetter())
        ++first;
    if (first < sentence.size() && sentence.at(first).isLower())
        findings.append({Kind::SmallFirstLetter, {first, 1}});

    qsizetype last = sentence.size();
    // Trailing spaces, quotes and closing brackets are skipped: for `He said "yes"` the scan stops
    // on "s", which is then flagged.
    while (last > 0 && (sentence.at(last - 1).isSpace() || sentence.at(last - 1) == u'"' || sentence.at(last - 1) == u'\''
                        || sentence.at(last - 1) == u')' || sentence.at(last - 1) == QChar(0x201D)
                        || sentence.at(last - 1) == QChar(0x2019)))
        --last;
    // Text made only of such characters leaves last at 0 and produces no finding.
    if (last > 0 && sentence.at(last - 1) != u'.' && sentence.at(last - 1) != u'!' && sentence.at(last - 1) != u'?')
        findings.append({Kind::NoClosingMark, {last - 1, 1}});

    // Sorted by start only, so findings of several kinds at one place keep the order in which they
    // were found.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const LintFinding &a, const LintFinding &b) { return a.span.start < b.span.start; });
    return findings;
}

QString describe(LintFinding::Kind kind)
{
    switch (kind) {
    case Kind::DoubleStop:
        return u"two full stops"_s;
    case Kind::StackedMarks:
        return u"two punctuation marks in a row"_s;
    case Kind::SpaceBeforeMark:
        return u"space before a punctuation mark"_s;
    case Kind::StopInsideSentence:
        return u"full stop inside a sentence"_s;
    case Kind::ExtraSpace:
        return u"double or unusual space"_s;
    case Kind::FullWidthPunctuation:
        return u"full-width punctuation in English"_s;
    case Kind::RepeatedItem:
        return u"the same item twice"_s;
    case Kind::ZeroMeasure:
        return u"a measure of 0"_s;
    case Kind::EmptyMinor:
        return u"a minor that names nothing"_s;
    case Kind::SmallFirstLetter:
        return u"sentence starts with a small letter"_s;
    case Kind::NoClosingMark:
        return u"sentence without a closing mark"_s;
    }
    // Reached only by a value outside the enum; it gives an empty name.
    return {};
}

} // namespace SentenceLint
