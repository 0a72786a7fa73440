// SPDX-License-Identifier: MIT
#include "spellchecker.h"
#include "spellhighlighter.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Collects the wave-underlined ranges the highlighter left in the block's layout as (start,
// length) spans. Ranges with any other underline style are skipped. Sorting by start keeps the
// comparison independent of the order the layout stores them in. A QCOMPARE against misspelt()
// therefore passes only when that list is ordered by start too and each wrong word has one range
// of its own.
QList<WordSpan> underlined(const QTextBlock &block)
{
    QList<WordSpan> spans;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            spans.append({range.start, range.length});
    }
    std::sort(spans.begin(), spans.end(), [](const WordSpan &a, const WordSpan &b) { return a.start < b.start; });
    return spans;
}

} // namespace

// The underlines of a paragraph after an edit are those of checking it
// whole, while only the words the edit touched are looked at again.
class TestSpellHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // HOME and test mode are set before the SpellChecker is made, so any per-user place it
        // resolves while being built lands under the temporary folder and not in the real profile.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        m_checker = std::make_unique<SpellChecker>();
        // The suite stops here when hasDictionary() is false, before any data-driven case runs.
        QVERIFY2(m_checker->hasDictionary(), "hunspell-en-us is not installed");
    }

    void editMatchesWholeCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        const QString text = u"I am a carefull person who allways finishes the job. 我是 Amy。"_s;
        QTest::newRow("a letter makes a word wrong") << text << 22 << 0 << u"x"_s;
        QTest::newRow("a letter puts a word right") << text << 14 << 1 << QString();
        QTest::newRow("a space splits a wrong word") << text << 31 << 0 << u" "_s;
        QTest::newRow("a removed space joins two words") << text << 4 << 1 << QString();
        QTest::newRow("a digit turns a word into a code") << text << 34 << 0 << u"7"_s;
        QTest::newRow("pasted words in the middle") << text << 7 << 0 << u"realy goood and fine "_s;
        QTest::newRow("a span across words removed") << text << 5 << 20 << QString();
        QTest::newRow("a Chinese character between words") << text << 6 << 1 << u"是"_s;
        QTest::newRow("the whole text replaced") << text << 0 << int(text.size()) << u"Speling eror"_s;
        QTest::newRow("typing at the end") << text << int(text.size()) << 0 << u" Thnks"_s;
        QTest::newRow("an apostrophe inside a word") << u"I dont know"_s << 5 << 0 << u"'"_s;
    }

    // Each row starts from a fully checked paragraph and applies one edit, replacing removed
    // characters at position by inserted. The underlines must equal a fresh whole-paragraph check
    // both after the edit and after undoing it, since the undo is itself an edit the highlighter
    // has to follow.
    void editMatchesWholeCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QTextDocument document;
        document.documentLayout(); // laid out, as a page's document is
        SpellHighlighter highlighter(&document, m_checker.get());
        QCoreApplication::processEvents(); // the highlighter's first pass is queued
        document.setPlainText(text);
        QCOMPARE(underlined(document.firstBlock()), m_checker->misspelt(document.firstBlock().text()));
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        // With the anchor left at position, the cursor selects the removed span and insertText
        // replaces it. A removed of 0 is therefore a pure insertion, and an empty inserted a pure
        // deletion.
        cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
        const QTextBlock block = document.firstBlock();
        QCOMPARE(underlined(block), m_checker->misspelt(block.text()));
        document.undo();
        QCOMPARE(underlined(document.firstBlock()), m_checker->misspelt(text));
    }

    // A key press in a paragraph of 60,000 characters looks at the word it
    // changed, not at the paragraph.
    void keyPressChecksItsWordOnly()
    {
        QString paragraph;
        // Every seventh piece (i = 0, 7, …, 5999), 858 of the 6000, carries the two wrong words,
        // so underlines are spread over the whole paragraph.
        for (int i = 0; i < 6000; ++i)
            paragraph += i % 7 == 0 ? u"wrongg sentnce "_s : u"good words "_s;
        QTextDocument document;
        document.documentLayout(); // laid out, as a page's document is
        SpellHighlighter highlighter(&document, m_checker.get());
        QCoreApplication::processEvents();
        document.setPlainText(paragraph);
        // setPlainText puts the whole paragraph through the checker, so the tally taken here is at
        // least its length.
        QVERIFY(highlighter.takeCheckedCharacters() >= paragraph.size());
        QTextCursor cursor(&document);
        cursor.setPosition(int(paragraph.size() / 2));
        cursor.insertText(u"q"_s);
        // 40 is more than one of these words plus the typed q ("sentnce", the longest, has 7
        // letters) yet far below the paragraph. Any check that spread well past the touched word
        // fails here.
        QVERIFY2(highlighter.takeCheckedCharacters() < 40, "more than the changed word was checked");
        // Removing the q restores the original paragraph, so the underlines must again equal a
        // check of that text.
        cursor.deletePreviousChar();
        QVERIFY(highlighter.takeCheckedCharacters() < 40);
        QCOMPARE(underlined(document.firstBlock()), m_checker->misspelt(paragraph));
        // Words learnt since are checked again everywhere.
        m_checker->ignore(u"sentnce"_s);
        // ignore() changes no text, so no edit would reach the 858 "sentnce" underlines; only a
        // pass over the whole paragraph can drop them.
        highlighter.recheckAll();
        QVERIFY(highlighter.takeCheckedCharacters() >= paragraph.size());
        QCOMPARE(underlined(document.firstBlock()), m_checker->misspelt(paragraph));
    }

private:
    // Lives as long as the test object, so the HOME set in initTestCase points at an existing
    // folder through every case.
    QTemporaryDir m_home;
    // One checker serves every case, so a word ignored in one test stays ignored for any test that
    // runs after it.
    std::unique_ptr<SpellChecker> m_checker;
};

QTEST_MAIN(TestSpellHighlighter)
#include "tst_spellhighlighter.moc"
