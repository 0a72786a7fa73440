// SPDX-License-Identifier: MIT
#include "messagerecorder.h"
#include "resultpage.h"

#include <QApplication>
#include <QClipboard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The result page refuses a paste far longer than an autobiography, and
// says why, instead of freezing on it.
class TestResultPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Points HOME at a temporary directory and turns on test mode, so any path the page
        // resolves lands in throwaway locations.
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

    void pasteLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("a page") << 3000 << true;
        // The limit itself is still accepted; one character more is refused.
        QTest::newRow("the most a paste may bring") << int(ResultPage::MaxInsertLength) << true;
        QTest::newRow("one character more") << int(ResultPage::MaxInsertLength) + 1 << false;
    }

    void pasteLength()
    {
        QFETCH(int, length);
        QFETCH(bool, pasted);
        QString text;
        // Repeats a 14-character line until the text is long enough, then truncates it to the
        // exact length, so each row tests the limit to the character.
        while (text.size() < length)
            text += u"Line of text.\n"_s;
        text.truncate(length);
        MessageRecorder messages;
        ResultPage page;
        page.setText(u"Before."_s);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The paste goes after "Before.", so an accepted paste makes the text 7 plus length
        // characters long.
        page.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(text);
        page.paste();
        if (pasted) {
            QCOMPARE(page.toPlainText().size(), 7 + length);
            QCOMPARE(messages.count(), 0);
        } else {
            // A refused paste leaves the text and the undo history untouched and shows one warning
            // that must quote 100,000 and 100,001.
            QCOMPARE(page.toPlainText(), u"Before."_s);
            QCOMPARE(messages.count(), 1);
            QVERIFY2(messages.last().text.contains(u"100,000"_s), qPrintable(messages.last().text));
            QVERIFY2(messages.last().text.contains(u"100,001"_s), qPrintable(messages.last().text));
            QCOMPARE(messages.last().icon, Platform::MessageIcon::Warning);
            QVERIFY(!page.document()->isUndoAvailable());
        }
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestResultPage)
#include "tst_resultpage.moc"
