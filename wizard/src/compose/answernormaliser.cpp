// SPDX-License-Identifier: MIT
#include "answernormaliser.h"

#include <QRegularExpression>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace AnswerNormaliser {

namespace {

bool isClosingPunctuation(char32_t c)
{
    switch (c) {
    case U'.':
    case U'。':
    case U',':
    case U'，':
    case U';':
    case U'；':
    case U':':
    case U'：':
    case U'、':
        return true;
    default:
        return false;
    }
}

// Zero-width characters a paste brings along; they are invisible on screen
// and in the PDF, but would keep two words apart in a comparison.
bool isInvisible(char16_t c)
{
    return c == u'\u200B' || c == u'\u200C' || c == u'\u200D' || c == u'\u2060' || c == u'\uFEFF';
}

template <typename Test>
bool anyCodePoint(const QString &text, Test test)
{
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        if (test(char32_t(c)))
            return true;
    }
    return false;
}

bool isChineseCodePoint(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Bopomofo;
}

bool isLatinLetter(char32_t c)
{
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

bool hasUpper(QStringView word)
{
    for (const QChar c : word) {
        if (c.isUpper() || c.isTitleCase())
            return true;
    }
    return false;
}

// First letter, and the first after each hyphen, in capitals.
QString capitalisedWord(const QString &word)
{
    QString result = word;
    bool atStart = true;
    for (QChar &c : result) {
        if (c == u'-') {
            atStart = true;
            continue;
        }
        if (atStart && c.isLetter()) {
            c = c.toUpper();
            atStart = false;
        } else if (!c.isLetter()) {
            // An apostrophe or a point inside a word does not start a new one.
            continue;
        } else {
            atStart = false;
        }
    }
    return result;
}

bool isSmallTitleWord(const QString &word)
{
    static const QStringList small{u"a"_s,   u"an"_s, u"and"_s, u"as"_s, u"at"_s,   u"by"_s,
                                   u"for"_s, u"in"_s, u"of"_s,  u"on"_s, u"or"_s,   u"the"_s,
                                   u"to"_s,  u"with"_s, u"de"_s, u"du"_s, u"des"_s, u"la"_s};
    return small.contains(word);
}

} // namespace

QString clean(const QString &typed)
{
    QString halfWidth;
    halfWidth.reserve(typed.size());
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            halfWidth += QChar(char16_t(u - 0xFEE0));
        else if (!isInvisible(u))
            halfWidth += c;
    }
    // simplified() knows every space of Unicode (U+3000 and U+00A0 among
    // them) as well as tabs and line breaks.
    return halfWidth.simplified();
}

QString value(const QString &typed)
{
    QString result = clean(typed);
    while (!result.isEmpty()) {
        const QChar last = result.back();
        if (last == u' ' || isClosingPunctuation(last.unicode()))
            result.chop(1);
        else
            break;
    }
    return result;
}

QStringList list(const QString &typed, const QStringList &exclude)
{
    static const QRegularExpression separators(u"\\s*(?:[,，、;；]|\\band\\b)\\s*"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList result;
    QStringList seen;
    for (const QString &excluded : exclude)
        seen.append(value(excluded).toCaseFolded());
    const QStringList parts = clean(typed).split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString item = value(part);
        // "無" or "N/A" typed into a list's box means the list is empty.
        if (item.isEmpty() || isNoMinor(item))
            continue;
        const QString key = item.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.append(key);
        result.append(item);
    }
    return result;
}

bool isNoMinor(const QString &typed)
{
    static const QStringList noneWords{u"none"_s, u"no"_s, u"nil"_s, u"n/a"_s, u"na"_s, u"n.a"_s,
                                       u"無"_s,  u"没有"_s, u"沒有"_s, u"-"_s,  u"--"_s, u"—"_s,
                                       u"–"_s,   u"―"_s,   u"no minor"_s, u"無輔系"_s};
    const auto isNone = [](const QString &part) {
        const QString word = value(part).toCaseFolded();
        return word.isEmpty() || noneWords.contains(word);
    };
    const QString cleaned = clean(typed);
    if (isNone(cleaned))
        return true;
    const qsizetype comma = cleaned.indexOf(u',');
    if (comma < 0)
        return false;
    return isNone(cleaned.left(comma)) || isNone(cleaned.mid(comma + 1));
}

bool hasChinese(const QString &text)
{
    return anyCodePoint(text, isChineseCodePoint);
}

bool hasLatin(const QString &text)
{
    return anyCodePoint(text, isLatinLetter);
}

NamedEntry namedEntry(const QString &typed)
{
    const QString cleaned = clean(typed);
    const qsizetype comma = cleaned.indexOf(u',');
    if (comma >= 0 && hasChinese(cleaned.left(comma)))
        return {value(cleaned.left(comma)), value(cleaned.mid(comma + 1))};
    if (!hasChinese(cleaned))
        return {QString(), value(cleaned)};
    // Chinese typed first and the English after it without a comma
    // ("國立臺灣大學 National Taiwan University"): part them where the Latin
    // letters begin, provided no Chinese follows.
    qsizetype latinAt = -1;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        if (isLatinLetter(cleaned.at(i).unicode())) {
            latinAt = i;
            break;
        }
    }
    if (latinAt > 0 && hasChinese(cleaned.left(latinAt)) && !hasChinese(cleaned.mid(latinAt)))
        return {value(cleaned.left(latinAt)), value(cleaned.mid(latinAt))};
    if (latinAt < 0)
        return {value(cleaned), QString()};
    // Chinese and Latin mixed throughout: nothing to part; the English must
    // hold it as typed, and the reading will note the Chinese in it.
    return {QString(), value(cleaned)};
}

QString capitalised(const QString &text, Capitals capitals)
{
    QStringList words = text.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString &word = words[i];
        if (word.isEmpty() || hasUpper(word) || !hasLatin(word))
            continue;
        if (capitals == Capitals::Title && i > 0 && isSmallTitleWord(word))
            continue;
        word = capitalisedWord(word);
    }
    return words.join(u' ');
}

bool isEnglishName(const QString &name)
{
    if (!hasLatin(name))
        return false;
    const QList<uint> codePoints = name.toUcs4();
    for (const uint c : codePoints) {
        const bool allowed = QChar::isLetter(c) || QChar::isMark(c) || c == U' ' || c == U'-' || c == U'\''
                             || c == U'’' || c == U'.';
        if (!allowed)
            return false;
    }
    return true;
}

std::optional<double> score(const QString &typed, double lo, double hi)
{
    static const QRegularExpression number(u"^\\d{1,6}(?:\\.\\d{1,3})?$"_s);
    const QString text = value(typed);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double result = text.toDouble(&ok);
    if (!ok || result < lo || result > hi)
        return std::nullopt;
    return result;
}

QString scoreText(double score)
{
    return QString::number(score, 'g', 8);
}

} // namespace AnswerNormaliser
