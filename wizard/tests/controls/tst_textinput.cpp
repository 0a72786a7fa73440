// SPDX-License-Identifier: MIT
#include "singlelinevalidator.h"
#include "textinput.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Controls::TextInput;

// How the text reaches the field.
enum class Arrival { Paste, InputMethod, TextProperty };
// Registering Arrival as a metatype lets QTest::addColumn<Arrival> and QFETCH carry it as a data
// column.
Q_DECLARE_METATYPE(Arrival)

class TestTextInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBreaksAndTabsBecomeSpaces_data();
    void lineBreaksAndTabsBecomeSpaces();
};

// Each row gives the field's starting text and cursor, the route the text takes, what is entered,
// and the text and cursor expected afterwards. A run of breaks and tabs becomes a single space, so
// the blank-line row ends as 7 characters. Spaces typed beside a break stay, so the row with a
// space on each side of a break keeps both and gains a third for the break, 9 characters in all.
void TestTextInput::lineBreaksAndTabsBecomeSpaces_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    const auto paste = Arrival::Paste;
    QTest::newRow("name over two lines") << QString() << 0 << paste << u"Amy\nLin"_s << u"Amy Lin"_s << 7;
    QTest::newRow("CR LF is one break") << QString() << 0 << paste << u"Amy\r\nLin"_s << u"Amy Lin"_s << 7;
    QTest::newRow("lone CR") << QString() << 0 << paste << u"Amy\rLin"_s << u"Amy Lin"_s << 7;
    QTest::newRow("tab") << QString() << 0 << paste << u"Amy\tLin"_s << u"Amy Lin"_s << 7;
    QTest::newRow("blank line between, one space")
        << QString() << 0 << paste << u"Amy\r\n\r\n\tLin"_s << u"Amy Lin"_s << 7;
    QTest::newRow("three lines") << QString() << 0 << paste << u"Amy\nLin\nChen"_s << u"Amy Lin Chen"_s << 12;
    // A trailing line end turns into a trailing space rather than being dropped, so the cursor
    // lands at 8.
    QTest::newRow("line end copied with the line")
        << QString() << 0 << paste << u"Amy Lin\r\n"_s << u"Amy Lin "_s << 8;
    QTest::newRow("spaces beside a break are the user's")
        << QString() << 0 << paste << u"Amy \n Lin"_s << u"Amy   Lin"_s << 9;
    QTest::newRow("vertical tab, form feed, next line")
        << QString() << 0 << paste << u"A\vB\fC\u0085D"_s << u"A B C D"_s << 7;
    QTest::newRow("line and paragraph separators")
        << QString() << 0 << paste << u"A\u2028B\u2029C"_s << u"A B C"_s << 5;
    QTest::newRow("Chinese over two lines") << QString() << 0 << paste << u"林美\n玲"_s << u"林美 玲"_s << 4;
    // Inserting mid-text: the cursor starts at 3, and the five entered characters become a space,
    // three letters and a space, so it ends at 3 + 5 = 8.
    QTest::newRow("into the middle, cursor after it")
        << u"AmyChen"_s << 3 << paste << u"\nLin\n"_s << u"Amy Lin Chen"_s << 8;
    QTest::newRow("one line stays as it is")
        << u"Photo"_s << 5 << paste << u"Shop,  Premiere "_s << u"PhotoShop,  Premiere "_s << 21;
    QTest::newRow("input method commit")
        << u"Amy"_s << 3 << Arrival::InputMethod << u"\n林"_s << u"Amy 林"_s << 5;
    QTest::newRow("Text property") << QString() << 0 << Arrival::TextProperty << u"Amy\r\nLin\tChen"_s
                                   << u"Amy Lin Chen"_s << 12;
}

void TestTextInput::lineBreaksAndTabsBecomeSpaces()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(Arrival, arrival);
    QFETCH(QString, entered);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    // The field is shown in an active window and focused before any text arrives, so the paste
    // shortcut and the input-method commit are handled as for a focused field; the cursor is
    // placed after focusing.
    QWidget window;
    TextInput field(&window);
    field.setText(before);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field.setFocus();
    field.setCursorPosition(cursor);

    switch (arrival) {
    case Arrival::Paste:
        QGuiApplication::clipboard()->setText(entered);
        QTest::keySequence(&field, QKeySequence(QKeySequence::Paste));
        break;
    case Arrival::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(entered);
        QApplication::sendEvent(&field, &commit);
        break;
    }
    case Arrival::TextProperty:
        // QObject::setProperty returns true only for a declared property that accepts the value,
        // so this also checks that Text is a real Q_PROPERTY and not a dynamic one.
        QVERIFY(field.setProperty("Text", entered));
        break;
    }

    QCOMPARE(field.text(), after);
    // The Text property must read back the same normalised string as text().
    QCOMPARE(field.property("Text").toString(), after);
    QCOMPARE(field.cursorPosition(), cursorAfter);
}

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
