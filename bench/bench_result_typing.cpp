// SPDX-License-Identifier: MIT
// Typing into the result page while it spell-checks a long text: the time of
// one key press, from the key to the repainted page, beside the time a check
// of the whole text would take on every key.
//
// Usage: bench_result_typing [WORDS] [KEYS]   (defaults 5000 words, 300 keys)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "knownwords.h"
#include "resultpage.h"
#include "sentencebanks.h"
#include "spellchecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A result of the given length from the wizard's own sentences, in
// paragraphs of about a hundred words, with a misspelt word in each.
QString longResult(int words)
{
    QStringList sentences{SentenceBanks::closingOpening(), SentenceBanks::pressureGroup().trimmed()};
    for (int trait = 0; trait < SentenceBanks::PersonalityTraitCount; ++trait) {
        for (const auto &entry : SentenceBanks::personality(trait).entries())
            sentences << entry.text;
    }
    static const QRegularExpression space(u"\\s+"_s);
    QStringList paragraphs;
    QString paragraph;
    int count = 0;
    int paragraphWords = 0;
    for (int i = 0; count < words; ++i) {
        const QString sentence = sentences.at(i % sentences.size());
        const int n = int(sentence.split(space, Qt::SkipEmptyParts).size());
        paragraph += (paragraph.isEmpty() ? QString() : u" "_s) + sentence;
        count += n;
        paragraphWords += n;
        if (paragraphWords >= 100) {
            paragraphs << paragraph + u" Recieved."_s;
            paragraph.clear();
            paragraphWords = 0;
        }
    }
    if (!paragraph.isEmpty())
        paragraphs << paragraph;
    return paragraphs.join(u"\r\n\r\n"_s);
}

struct Figures
{
    double median = 0;
    double p95 = 0;
    double worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int words = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    const int keys = argc > 2 ? std::max(10, atoi(argv[2])) : 300;

    SpellChecker checker;
    if (!checker.hasDictionary()) {
        std::fprintf(stderr, "no English dictionary (hunspell-en-us)\n");
        return 1;
    }
    checker.addKnown(KnownWords::fromSteps());

    QWidget window;
    window.resize(760, 680);
    ResultPage page(&window);
    page.setGeometry(40, 44, 659, 607);
    QFont font(u"Times New Roman"_s);
    font.setPointSizeF(11.25);
    font.setBold(true);
    page.setFont(font);
    page.setSpellChecker(&checker);
    page.setText(longResult(words));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    QCoreApplication::processEvents();

    // Typing in the middle of the text: a word, a space, a word...
    QTextCursor cursor(page.document());
    cursor.setPosition(page.document()->characterCount() / 2);
    page.setTextCursor(cursor);
    page.setFocus();
    const QString typed = u"wrongg speling and good words "_s;
    QElapsedTimer timer;
    const auto type = [&] {
        std::vector<double> perKey;
        perKey.reserve(std::size_t(keys));
        for (int i = 0; i < keys; ++i) {
            const QChar c = typed.at(i % typed.size());
            timer.start();
            QTest::keyClick(&page, c.toLatin1());
            page.viewport()->repaint();
            perKey.push_back(timer.nsecsElapsed() / 1e6);
        }
        return perKey;
    };
    const std::vector<double> perKey = type();
    // The same typing without the check: what the editor itself costs.
    page.setSpellChecker(nullptr);
    const std::vector<double> unchecked = type();
    page.setSpellChecker(&checker);

    // What a key would cost if every key checked the whole text again.
    std::vector<double> rechecks;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        page.recheck();
        rechecks.push_back(timer.nsecsElapsed() / 1e6);
    }

    const Figures key = figures(perKey);
    const Figures bare = figures(unchecked);
    const Figures all = figures(rechecks);
    QTextStream out(stdout);
    out << "text: " << words << " words in " << page.document()->blockCount() << " paragraphs; " << keys
        << " keys typed mid-text\n";
    out << qSetFieldWidth(34) << Qt::left << "" << qSetFieldWidth(12) << Qt::right << "median ms" << "p95 ms"
        << "worst ms" << qSetFieldWidth(0) << "\n";
    out << qSetFieldWidth(34) << Qt::left << "one key, checked as it changes" << qSetFieldWidth(12) << Qt::right
        << QString::number(key.median, 'f', 3) << QString::number(key.p95, 'f', 3)
        << QString::number(key.worst, 'f', 3) << qSetFieldWidth(0) << "\n";
    out << qSetFieldWidth(34) << Qt::left << "one key, no spell-check" << qSetFieldWidth(12) << Qt::right
        << QString::number(bare.median, 'f', 3) << QString::number(bare.p95, 'f', 3)
        << QString::number(bare.worst, 'f', 3) << qSetFieldWidth(0) << "\n";
    out << qSetFieldWidth(34) << Qt::left << "whole text checked again" << qSetFieldWidth(12) << Qt::right
        << QString::number(all.median, 'f', 3) << QString::number(all.p95, 'f', 3)
        << QString::number(all.worst, 'f', 3) << qSetFieldWidth(0) << "\n";
    out << "frame budget 16.7 ms: " << (key.p95 < 16.7 ? "met" : "missed") << "\n";
    return 0;
}
