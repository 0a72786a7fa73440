// SPDX-License-Identifier: MIT
#pragma once

#include "textspan.h"

#include <QList>
#include <QString>

#include <memory>

class GrammarCheckerPrivate;

// What the parser made of one sentence.
struct GrammarCheck
{
    enum class Verdict {
        Linked,       // a complete linkage: every word joins the sentence
        Unlinked,     // even the best linkage leaves unlinkedWords out
        TimedOut,     // the parser ran out of time (or memory) before it could decide
        NotChecked,   // no dictionary: nothing can be said about the sentence
    };

    Verdict verdict = Verdict::NotChecked;
    // For Unlinked: the words of the best linkage that allows unlinked words,
    // in the order of the sentence, as spans of the text that was checked.
    // Empty for any other verdict.
    QList<TextSpan> unlinkedWords;

    bool isLinked() const { return verdict == Verdict::Linked; }
};

// Checks English sentences with the Link Grammar parser: a sentence is sound
// when the parser finds a linkage that joins every word; otherwise it tells
// which words the best partial linkage leaves out, which is where a reader
// should look.
//
// Threads: construct a checker on one thread (loading reads the disk for a
// few hundred milliseconds). Once constructed, check() may run on any number
// of threads at once, the result window's worker included: each call parses
// with options of its own, and the dictionary is only read. english() may be
// called from any thread; the first call loads the dictionary.
//
// The library never prints: its messages are taken in on the thread that
// caused them and kept in loadError() when the dictionary cannot be loaded.
class GrammarChecker
{
public:
    // Loads the Link Grammar dictionary of a language ("en"). Without one the
    // checker exists all the same: hasDictionary() is false and every check
    // is NotChecked.
    explicit GrammarChecker(const QString &language = QStringLiteral("en"));
    ~GrammarChecker();
    GrammarChecker(const GrammarChecker &) = delete;
    GrammarChecker &operator=(const GrammarChecker &) = delete;

    // The one English checker of the process, loaded at its first use and
    // kept until the program ends.
    static const GrammarChecker &english();

    bool hasDictionary() const;
    // Why there is no dictionary, as the parser said it; empty when there is one.
    QString loadError() const;

    // How long one check may take before it gives up with TimedOut. A few
    // seconds by default: long enough for any sentence a person writes, short
    // enough that a pasted wall of text cannot hold a worker for long. Set it
    // before checks run on other threads.
    int timeLimitSeconds() const;
    void setTimeLimitSeconds(int seconds);

    // Checks one sentence (its own closing mark included). Text of nothing
    // but spaces is Linked: there is nothing to join.
    GrammarCheck check(const QString &sentence) const;

private:
    std::unique_ptr<GrammarCheckerPrivate> d;
};
