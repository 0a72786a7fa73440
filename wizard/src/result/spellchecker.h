// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class Hunspell;

// Where a word stands in a text, in UTF-16 units.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan &) const = default;
};

// Checks English words against a hunspell dictionary, plus the words this
// user never wants flagged: names the program knows, words ignored for the
// checker's life, and a personal dictionary kept between runs. Without a
// dictionary every word passes and nothing is suggested.
//
// Answers are remembered per word, so checking a text again after a change
// only asks the dictionary about words it has not seen.
class SpellChecker
{
public:
    // The directories searched for "<language>.aff" and "<language>.dic", in
    // order. Tests point them elsewhere; an empty list restores the places a
    // Debian system installs dictionaries to.
    static QStringList dictionaryPaths();
    static void setDictionaryPaths(const QStringList &paths);
    // One word a line, UTF-8, in the user's application data folder.
    static QString personalDictionaryPath();
    // The most words of the personal dictionary a checker reads, the newest
    // ones, so that a dictionary grown huge never delays the window.
    static constexpr int PersonalWordLimit = 10000;

    explicit SpellChecker(const QString &language = QStringLiteral("en_US"));
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    bool hasDictionary() const { return m_dictionary != nullptr; }

    bool isCorrect(QStringView word) const;
    // At most max replacements, the dictionary's best first.
    QStringList suggestions(const QString &word, int max = 5) const;

    // Every word of each phrase passes from now on ("Amy Lin", "VB.NET").
    void addKnown(const QStringList &phrases);
    // The word passes until the checker is gone.
    void ignore(const QString &word);
    // The word passes now and in later runs. Fails when the personal
    // dictionary cannot be written; the word passes for this run all the same.
    Platform::Result<void> addToPersonal(const QString &word);

    // The words of a text worth checking: runs of Latin letters with
    // apostrophes inside ("don't", "parents'" without its last apostrophe).
    // Runs touching a digit or joined by an underscore ("Win10", "3ds",
    // "snake_case") are codes, not words; single letters are left alone.
    static QList<WordSpan> words(QStringView text);
    // Whether a character may belong to a word or a code; any other one ends
    // both, so the words on either side of it are found apart.
    static bool isWordPart(QChar c);
    // The words of the text that are not correct.
    QList<WordSpan> misspelt(QStringView text) const;

private:
    static QStringList personalWords();
    std::string encode(QStringView word) const;
    QString decode(const std::string &word) const;
    void accept(const QString &word);

    std::unique_ptr<Hunspell> m_dictionary;
    bool m_utf8 = true;
    // Words that pass whatever the dictionary says, case-folded: a name is
    // fine in capitals too.
    QSet<QString> m_accepted;
    mutable QHash<QString, bool> m_answers;
};
