// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one rule for what users type, applied before any sentence is built.
// People type with an input method that gives full-width spaces and
// punctuation, paste text with non-breaking spaces, end a name with a point
// out of habit and write lists the way Chinese writes them; none of that may
// reach the English. Every composer reads typed values through these
// functions and nothing else.
namespace AnswerNormaliser {

// Without spaces of any kind at either end (U+0020, U+3000, no-break
// spaces, tabs, line breaks), every run of them within reduced to one plain
// space, and full-width Latin letters, digits and ASCII signs in their
// half-width form. A value of spaces only is empty.
QString clean(const QString &typed);

// clean(), then without the closing punctuation a typed value must never
// bring into a sentence: any final . 。 , ， ; ； : ：, however many, with the
// spaces between them. For names, scores, certificates, languages and
// software.
QString value(const QString &typed);

// A typed list (software, other languages) as its items: split on , ， 、
// ; ； / and the word "and" (any case), each item a value(), empty items
// left out, and an item equal (ignoring case) to one before it or to one of
// `exclude` (languages the user already rated) left out too, as is an item
// that means "none" (isNoMinor: 無, N/A, none, -). The order is the order
// typed.
QStringList list(const QString &typed, const QStringList &exclude = {});

// Whether a typed minor means "no minor": none, no, nil, n/a, na, 無, 没有,
// 沒有, - or — (any case, any width), alone or on either side of the comma
// of a "中文,English" entry.
bool isNoMinor(const QString &typed);

// Whether the text holds a Han character (CJK ideographs and their
// extensions) or Bopomofo: Chinese a user typed.
bool hasChinese(const QString &text);
// Whether the text holds a letter of the Latin script.
bool hasLatin(const QString &text);

// A school or department entry split into its Chinese and English names.
// List entries and many typed ones are "中文,English"; the comma parts them
// only when what stands before it holds Chinese, so that "University of
// California, Berkeley" stays one English name. Each part is a value().
struct NamedEntry
{
    QString chinese;
    QString english;
};
NamedEntry namedEntry(const QString &typed);

// How capitals are given to a value typed all in lower case.
enum class Capitals {
    Name,  // every word: "chen yi-ling" -> "Chen Yi-Ling"
    Title, // every word but the small ones inside ("of", "and", "the", …)
};
// Words written all in lower case get a capital first letter (also after a
// hyphen); a word with capitals of its own ("McDonald", "JLPT", "iPhone")
// stays as typed, and so does any word not in the Latin script.
QString capitalised(const QString &text, Capitals capitals = Capitals::Name);

// Whether a value() can stand as a person's name in the English: it holds a
// Latin letter, and nothing but letters of any script, combining marks,
// spaces, "-", "'", "’" and ".". Digits, emoji and symbols are refused:
// the PDF's fonts have no glyph for many of them.
bool isEnglishName(const QString &name);

// A typed score as a number from lo to hi: value() first, so "850." is 850;
// full-width digits count. Empty for anything else (no number, several
// numbers, out of range).
std::optional<double> score(const QString &typed, double lo, double hi);

// A score as the sentence writes it: a whole number without a point, a
// fraction with the digits it needs ("7.5").
QString scoreText(double score);

} // namespace AnswerNormaliser
