// SPDX-License-Identifier: MIT
#include "applicationservice.h"
#include "basiccomposer.h"
#include "checkbox.h"
#include "closingcomposer.h"
#include "controlgeometry.h"
#include "dictionarypaths.h"
#include "dispatch.h"
#include "frmpreview.h"
#include "frmsoftware.h"
#include "glossview.h"
#include "hobbycomposer.h"
#include "knownwords.h"
#include "languagecomposer.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "modaldriver.h"
#include "pictureboxcontrol.h"
#include "printerservice.h"
#include "resultpage.h"
#include "resulttypesetter.h"
#include "sentencebanks.h"
#include "shellrecorder.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using Platform::ControlGeometry;
using Platform::Dispatch;
using Platform::LabelControl;
using Platform::MessageIcon;

namespace {

// Qt Test cases for FrmPreview, the result window, and FrmSoftware, the showcase it opens. They
// check the designed controls in twips, editing on the ResultPage, the gloss view, saving to text
// or PDF, printing, the forum link, the spell-check menu and how the windows close. The helpers in
// the anonymous namespace redirect HOME, cap file sizes, fake printer availability and read the
// page's underline formats and the gloss view's lines. initTestCase points HOME at a temporary
// directory for the whole run, and init empties it before each case, so saved files and the
// personal dictionary never carry over between cases.
QVariant member(QObject *object, const QString &name)
{
    // A member Dispatch cannot reach gives an invalid QVariant, so the comparison that uses it
    // fails instead of crashing.
    const auto got = Dispatch::get(object, name);
    return got ? got.value() : QVariant();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which never equals the expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the home directory somewhere else while alive.
class HomeOverride
{
public:
    // The old value is kept so the destructor can put it back when the scope ends.
    explicit HomeOverride(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// Lets files of this process grow to a few bytes only, as a full disk would,
// while alive.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of killing
    // the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the
        // soft limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler comes back, so the signal stays ignored for
        // as long as the limit is low.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// CR LF breaks, a double space, an ampersand and CJK text together exercise line ending
// conversion, literal ampersands and mixed scripts.
const QString sample = u"I am Amy Lin,  born in 1985.\r\n\r\nTom & Jerry taught me English; 你好.\r\n\r\nThanks."_s;

// Says whether the system has a printer while alive.
class PrinterOverride
{
public:
    // Each override makes every availability query answer the fixed value; the destructor puts
    // back an empty handler.
    explicit PrinterOverride(bool available) { Platform::PrinterService::setHandler([available] { return available; }); }
    ~PrinterOverride() { Platform::PrinterService::setHandler({}); }
};

// The words of the page that carry the spell-check's wavy underline.
QStringList underlinedWords(const ResultPage *page)
{
    QStringList words;
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        // The layout's extra formats are where the spell-check marks sit; their start is relative
        // to the block, so it is used with the block's own text.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words << block.text().mid(range.start, range.length);
        }
    }
    return words;
}

QStringList wordsOf(const QString &text)
{
    // Compiled once; empty parts are skipped, so word lists compare equal whatever the spacing or
    // line breaks, as in text taken back out of a PDF.
    static const QRegularExpression space(u"\\s+"_s);
    return text.split(space, Qt::SkipEmptyParts);
}

// The text of a PDF as pdftotext reads it.
QString pdfText(const QString &path)
{
    QProcess process;
    // The "-" argument sends the text to standard output; on a timeout or non-zero exit the marker
    // string returned never equals an expected word list.
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"(pdftotext failed)"_s;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A point of the page's viewport on the first occurrence of a word.
QPoint pointOn(const ResultPage *page, const QString &word)
{
    QTextCursor cursor(page->document());
    // One past the start puts the cursor inside the word, not on the boundary before it; a word
    // not found gives position 0.
    cursor.setPosition(int(page->toPlainText().indexOf(word)) + 1);
    return page->cursorRect(cursor).center();
}

// Right-clicks the page at a point and gives the menu that opens.
QMenu *openMenu(ResultPage *page, const QPoint &point)
{
    // Sent synchronously to the viewport with both local and global positions; the menu that opens
    // is then the active popup, and null comes back if none opened.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, page->viewport()->mapToGlobal(point));
    QApplication::sendEvent(page->viewport(), &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

QAction *actionNamed(const QMenu *menu, const QString &text)
{
    // Gives the first action with that text, or nullptr when none matches.
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A whole autobiography as the hub hands it over: the text and its sentences
// with their readings.
struct Composed
{
    QString text;
    QList<ComposedSentence> sentences;
};

Composed composedAutobiography()
{
    // The composers fill one run in turn: basic answers, then three hobbies, then languages, then
    // the closing picked from the run's own picker.
    WizardRun run;
    BasicAnswers basic;
    basic.name = u"Amy Lin"_s;
    basic.birthday = QDate(2007, 2, 27);
    basic.sex = u"女"_s;
    basic.height = u"160"_s;
    basic.weight = u"60"_s;
    basic.school = u"國立中央大學,National Central University"_s;
    basic.major = u"外文系,Department of Foreign Languages"_s;
    basic.personality = true;
    BasicComposer::confirm(run, basic);
    const QStringList titles = HobbyComposer::hobbyTitlesFor(JobCategory::ForeignTrade);
    // The first three hobby titles offered for foreign trade, all ticked.
    HobbyComposer::confirm(run, {titles.at(0), titles.at(1), titles.at(2)}, {true, true, true});
    LanguageAnswers language;
    language.english = {LanguageComposer::Average, LanguageComposer::Average, LanguageComposer::Average,
                        LanguageComposer::Average};
    language.certificates[LanguageComposer::Toeic] = true;
    language.toeicScore = u"850"_s;
    // An other language with no level leads to the note that glossSwitch looks for.
    language.otherLanguage = u"Thai"_s; // typed without a level to choose
    LanguageComposer::confirm(run, language);
    run.closing = ClosingComposer::closing(run.picker);
    const ComposedText autobiography = run.autobiography();
    return {autobiography.text(), autobiography.sentences()};
}

// Shows the window with the composed text and its readings, as the hub does.
bool showComposed(FrmPreview &window, const Composed &composed)
{
    // The text goes in before its readings, and the result says whether the window became active,
    // so callers can QVERIFY it.
    window.setText(composed.text);
    window.setReadings(composed.sentences);
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// The view's lines: each block's text with the face it is set in.
struct ViewLine
{
    QString text;
    QTextCharFormat format;
    // Taken from the block's left margin: 0 for an English sentence, positive for a reading.
    qreal indent = 0;
};

QList<ViewLine> viewLines(const GlossView *view)
{
    QList<ViewLine> lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        // The first fragment's format stands for the face of the whole line.
        lines.append({block.text(), block.begin().fragment().charFormat(), block.blockFormat().leftMargin()});
    }
    return lines;
}

} // namespace

class TestFrmPreview : public QObject
{
    Q_OBJECT

private:
    static QWidget *function(const FrmPreview &window, int index)
    {
        // The cmdFunction control array member at index, or null if the array has no such member.
        return qobject_cast<QWidget *>(window.controls().object(u"cmdFunction"_s, index));
    }
    static void click(const FrmPreview &window, int index)
    {
        QWidget *button = function(window, index);
        // A failing QVERIFY here ends only this helper; the calling case goes on and fails on its
        // next check.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Platform::Units::overrideDpi(96);
        // The temporary home has to exist before HOME can point at it.
        QVERIFY(m_home.isValid());
        // The personal dictionary goes to the test's own home.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        // Standard paths then resolve to Qt's test locations, away from the user's real data.
        QStandardPaths::setTestModeEnabled(true);
    }

    void cleanupTestCase() { qputenv("HOME", m_oldHome); }

    void init()
    {
        QDir home(m_home.path());
        // Emptied before each case so checks that home holds only MyAuto.txt, or nothing, start
        // from an empty folder.
        for (const QString &name : home.entryList(QDir::Files))
            home.remove(name);
        // A word added to the personal dictionary in one data row would otherwise count as known
        // in the next.
        QFile::remove(SpellChecker::personalDictionaryPath());
    }

    // The page with its shadow, the text in bold Times, the emblem and the
    // five picture buttons down the right side.
    void window()
    {
        MessageRecorder messages;
        FrmPreview window;
        // The last recorded message is shown if the window did not become ready, and no message at
        // all is expected.
        QVERIFY2(window.isReady(), qPrintable(messages.last().text));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(window.objectName(), u"frmPreview"_s);
        QCOMPARE(window.windowTitle(), u"預覽 -- Quillora"_s);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // 13260 / 15 = 884 and 10155 / 15 = 677 at the fixed 96 DPI.
        QCOMPARE(window.size(), QSize(884, 677)); // 13260 x 10155 twips

        const auto *shadow = window.controls().get<LabelControl>(u"Label1"_s);
        const auto *page = window.controls().get<LabelControl>(u"label3"_s);
        const auto *text = window.controls().get<LabelControl>(u"labPreview"_s);
        QVERIFY(shadow && page && text);
        // The shadow sits 120 twips right of and below the page (300 against 180), so it shows as
        // a dark edge along two sides.
        QCOMPARE(ControlGeometry::twips(shadow), QRectF(300, 300, 10665, 9765));
        QCOMPARE(ControlGeometry::twips(page), QRectF(180, 180, 10665, 9795));
        QCOMPARE(ControlGeometry::twips(text), QRectF(600, 660, 9885, 9105));
        QCOMPARE(shadow->backColor(), 0x00000000u);
        QCOMPARE(page->backColor(), 0x00FFFFFFu);
        QVERIFY(shadow->hasBorder() && page->hasBorder());
        QVERIFY(text->isTransparent());
        QVERIFY(text->wordWrap());
        QCOMPARE(text->font().pointSizeF(), 11.25);
        QVERIFY(text->font().bold());
        // Resolved families are compared, so the check holds whichever installed face the system
        // substitutes for the name.
        QCOMPARE(QFontInfo(text->font()).family(), QFontInfo(QFont(u"Liberation Serif"_s)).family());
        // Back to front: the shadow, the page, the text.
        const QObjectList order = window.children();
        // Children are kept in creation order, and later siblings are painted over earlier ones.
        QVERIFY(order.indexOf(shadow) < order.indexOf(page));
        QVERIFY(order.indexOf(page) < order.indexOf(text));

        const auto *emblem = window.controls().get<Platform::PictureBoxControl>(u"Image1"_s, 0);
        QVERIFY(emblem);
        QCOMPARE(ControlGeometry::twips(emblem), QRectF(11040, 180, 2085, 1635));
        QVERIFY(emblem->stretch());
        QVERIFY(!emblem->picture().isNull());

        for (int i = 0; i < FrmPreview::FunctionCount; ++i) {
            QWidget *button = function(window, i);
            QVERIFY(button);
            // The five buttons stand 900 twips apart: the last, i = 4, starts at 5700 + 3600 =
            // 9300 and ends at 10035, inside the 10155 twip window.
            QCOMPARE(ControlGeometry::twips(button), QRectF(11130, 5700 + 900 * i, 1995, 735));
            const Platform::PropertyStore store = window.controls().store(u"cmdFunction"_s, i);
            // Each read is given a default the check would reject (true, 0 or "x"), so a missing
            // property fails rather than passing by default.
            QCOMPARE(store.readBoolean(u"SwitchShowCaption"_s, true).value(), false);
            QCOMPARE(store.readLong(u"ButtonColorSet"_s, 0).value(), 1);
            QCOMPARE(store.readString(u"ButtonSound_Over"_s, u"x"_s).value(), QString());
            QCOMPARE(store.readString(u"ButtonSound_Click"_s, u"x"_s).value(), QString());
            QCOMPARE(store.readColor(u"PictureAreaBackColor"_s, 0).value(), 0x00FFFFFFu);
            QCOMPARE(store.readLong(u"PictureFrame_Width"_s, 0).value(), 134);
            QCOMPARE(store.readLong(u"PictureFrame_Height"_s, 0).value(), 49);
            const auto picture = store.readPicture(u"ButtonPicture_Normal"_s);
            QVERIFY(picture && !picture.value().isNull());
            // The picture has exactly the frame size read above, 134 by 49 pixels.
            QCOMPARE(picture.value().sizePixels(), QSize(134, 49));
        }
    }

    // A focused picture button lifts its picture over a grey box of the same
    // size; the picture is opaque, so only the box's offset edge shows.
    void focusedButtonShowsItsPictureRaised()
    {
        FrmPreview window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *button = function(window, 1);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        const QImage face = button->grab().toImage();
        // The blank right of the label, well inside the lifted picture.
        QVERIFY2(face.pixelColor(110, 8).lightness() > 230, qPrintable(face.pixelColor(110, 8).name()));
        QVERIFY2(face.pixelColor(60, 44).lightness() > 230, qPrintable(face.pixelColor(60, 44).name()));
    }

    // The text as given, ampersands included, on a page that takes the
    // design label's place, font, colour and wrapping, comes after the
    // buttons in the tab order, and starts with nothing to undo.
    void showsTheTextAsGiven()
    {
        FrmPreview window;
        window.setText(sample);
        QCOMPARE(window.text(), sample);
        QVERIFY(!window.isEdited());
        ResultPage *page = window.page();
        QVERIFY(page);
        QCOMPARE(page->objectName(), u"txtPreview"_s);
        // The document holds paragraphs split by \n, while text() gives back the CR LF form
        // exactly as set.
        QCOMPARE(page->toPlainText(), QString(sample).replace(u"\r\n"_s, u"\n"_s));
        const auto *label = window.controls().get<LabelControl>(u"labPreview"_s);
        QCOMPARE(page->geometry(), label->geometry());
        QCOMPARE(page->font(), label->font());
        QCOMPARE(page->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(page->wordWrapMode(), QTextOption::WordWrap);
        // Loading text is not an edit: nothing to undo, and isEdited stays false.
        QVERIFY(!page->document()->isUndoAvailable());
        QVERIFY(page->tabChangesFocus());
    }

    // Until the user types, the page looks exactly as the design's label
    // showed the same text: same face, size, colour, wrapping and place.
    void pageLooksLikeTheLabel()
    {
        const QString text = SentenceBanks::closingOpening() + u"\r\n\r\n"_s
            + SentenceBanks::personality(0).entries().first().text + u" Tom & Jerry; 你好."_s;
        FrmPreview window;
        window.setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ResultPage *page = window.page();
        auto *label = window.controls().get<LabelControl>(u"labPreview"_s);
        // Waits until the spell check has run and marked nothing, so no underline spoils the pixel
        // comparison.
        QTRY_COMPARE(underlinedWords(page), QStringList());
        const QImage edited = window.grab(page->geometry()).toImage();

        page->hide();
        // The label is shown alone in the page's place with the same text, and the two grabs must
        // match pixel for pixel.
        label->setCaption(text);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->show();
        const QImage before = window.grab(label->geometry()).toImage();
        QCOMPARE(edited.size(), before.size());
        QVERIFY(edited == before);
    }

    void scrollsWhenTheTextIsLonger()
    {
        FrmPreview window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ResultPage *page = window.page();
        // The page's own bar is separate from pageScrollBar, which is placed beside the text; the
        // two are kept in step, as the checks below show.
        QScrollBar *bar = page->pageScrollBar();
        QVERIFY(bar);
        window.setText(sample);
        // One copy of the sample fits, so the bar stays hidden.
        QTRY_VERIFY(!bar->isVisible());

        const QRect before = page->geometry();
        // Sixty copies overflow the page and bring the bar up.
        window.setText(QStringList(60, sample).join(u"\r\n"_s));
        QTRY_VERIFY(bar->isVisible());
        // Beside the text, inside the sheet: the lines keep their width.
        QCOMPARE(page->geometry(), before);
        QVERIFY(bar->geometry().left() > page->geometry().right());
        QVERIFY(window.controls().get<LabelControl>(u"label3"_s)->geometry().contains(bar->geometry()));
        bar->setValue(bar->maximum());
        QCOMPARE(page->verticalScrollBar()->value(), bar->maximum());
        // Typing at the end brings the end into view.
        page->verticalScrollBar()->setValue(0);
        page->setFocus();
        page->moveCursor(QTextCursor::End);
        QTest::keyClick(page, Qt::Key_X);
        // The bar follows the page to its bottom when typing at the end.
        QCOMPARE(bar->value(), bar->maximum());
    }

    // The usual keys: typing, undo, redo, select all and copy.
    void editsWithTheUsualKeys()
    {
        FrmPreview window;
        window.setText(sample);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ResultPage *page = window.page();
        // Clicking on the text gives the page focus the way a user would.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, pointOn(page, u"Thanks"_s));
        QTRY_VERIFY(page->hasFocus());
        page->moveCursor(QTextCursor::End);
        QTest::keyClicks(page, u" Bye"_s);
        QCOMPARE(window.text(), sample + u" Bye"_s);
        QVERIFY(window.isEdited());

        // The whole typed " Bye" is undone in one step, and isEdited follows the undo stack back
        // to false.
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.text(), sample);
        QVERIFY(!window.isEdited());
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.text(), sample + u" Bye"_s);

        QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        // The clipboard gets the document's \n breaks, not the CR LF that text() returns.
        QCOMPARE(QApplication::clipboard()->text(), QString(sample + u" Bye"_s).replace(u"\r\n"_s, u"\n"_s));
        // A tab moves on instead of going into the text.
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(window.text(), sample + u" Bye"_s);
    }

    // One tip per button, configured as the window needs it.
    void tooltips()
    {
        FrmPreview window;
        for (int i = 0; i < FrmPreview::FunctionCount; ++i) {
            QObject *tip = window.FunctionTips(i);
            QVERIFY(tip);
            QCOMPARE(member(tip, u"Title"_s).toString(), u"Quillora"_s);
            QCOMPARE(member(tip, u"Icon"_s).toInt(), 1);
            QCOMPARE(member(tip, u"Style"_s).toInt(), 1);
            QCOMPARE(member(tip, u"DelayTime"_s).toInt(), 30);
            QCOMPARE(member(tip, u"VisibleTime"_s).toInt(), 10000);
            QCOMPARE(member(tip, u"TipText"_s).toString(), FrmPreview::tipText(i));
            // Each tip is checked against every earlier one, so no two buttons share a tip object.
            for (int j = 0; j < i; ++j)
                QVERIFY(window.FunctionTips(j) != tip);
        }
        QCOMPARE(FrmPreview::tipText(0), u"將左列英文自傳輸出至預設印表機（如果沒有正確連線到印表機則不會有任何反應）"_s);
        QCOMPARE(FrmPreview::tipText(4), u"關閉本程式"_s);
    }

    // 中文對照 is reached with the keyboard like the buttons and explained by
    // a tip of its own. On, every sentence shows with its reading under it,
    // smaller, grey and indented; off, the page is back as it was.
    void glossSwitch()
    {
        const Composed composed = composedAutobiography();
        FrmPreview window;
        QVERIFY(showComposed(window, composed));
        auto *box = window.controls().get<Controls::CheckBox>(u"chkGloss"_s);
        QCOMPARE(box->text(), u"中文對照"_s);
        QVERIFY(!box->isChecked());
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        QCOMPARE(member(window.glossTip(), u"TipText"_s).toString(), FrmPreview::glossTipText());
        QVERIFY(!window.glossView()->isVisible());

        box->setFocus();
        // Toggled with Space to show the box works from the keyboard, not only by mouse.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QVERIFY(window.glossView()->isVisible());
        QVERIFY(!window.page()->isVisible());

        const QList<ViewLine> lines = viewLines(window.glossView());
        // Two lines per sentence: the English, then its reading.
        QCOMPARE(lines.size(), 2 * composed.sentences.size());
        const QFont english = window.page()->font();
        for (qsizetype i = 0; i < composed.sentences.size(); ++i) {
            const ViewLine &sentence = lines.at(2 * i);
            const ViewLine &reading = lines.at(2 * i + 1);
            QCOMPARE(sentence.text, composed.sentences.at(i).english);
            QCOMPARE(reading.text, composed.sentences.at(i).gloss);
            QCOMPARE(sentence.indent, 0.0);
            QVERIFY(reading.indent > 0);
            QCOMPARE(reading.format.foreground().color(), GlossView::readingColour());
            QVERIFY(reading.format.font().pointSizeF() < english.pointSizeF());
            QCOMPARE(sentence.format.font().family(), english.family());
        }
        // The user's own words and the plain note on what the English
        // says beyond the answers.
        QVERIFY(lines.at(1).text.contains(u"Amy Lin"_s));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const ViewLine &line) {
            return line.text.contains(u"（您填的其他語言沒有程度可選，英文寫的是「會說一點」）"_s);
        }));

        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!window.glossView()->isVisible());
        QVERIFY(window.page()->isVisible());
        // Switching the view off leaves the text as it was and not marked as edited.
        QCOMPARE(window.text(), composed.text);
        QVERIFY(!window.isEdited());
    }

    // Off again, the page is as it was, its scroll bar shown only when the
    // text is longer than the page.
    void switchingOffRestoresThePage_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short text") << 1 << false;
        // Thirty copies are enough to overflow the page; one copy is not.
        QTest::newRow("long text") << 30 << true;
    }
    void switchingOffRestoresThePage()
    {
        QFETCH(int, copies);
        QFETCH(bool, scrolls);
        FrmPreview window;
        window.setText(QStringList(copies, sample).join(u"\r\n"_s));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QScrollBar *bar = window.page()->pageScrollBar();
        QTRY_COMPARE(bar->isVisible(), scrolls);
        auto *box = window.controls().get<Controls::CheckBox>(u"chkGloss"_s);
        box->click();
        // The bar belongs to the page, so it goes when the gloss view covers the page.
        QVERIFY(!bar->isVisible());
        box->click();
        QVERIFY(window.page()->isVisible());
        QCOMPARE(bar->isVisible(), scrolls);
    }

    // An edited sentence goes without its reading, and one small note says
    // why; the sentences around it keep theirs.
    void editedSentenceShowsNoReading()
    {
        const Composed composed = composedAutobiography();
        FrmPreview window;
        QVERIFY(showComposed(window, composed));
        ResultPage *page = window.page();
        page->setFocus();
        page->moveCursor(QTextCursor::Start);
        // From the start to the end of the first word, so " really" lands inside the first
        // sentence.
        page->moveCursor(QTextCursor::EndOfWord);
        QTest::keyClicks(page, u" really"_s); // "I really am" or "My really name"
        const QString first = composed.sentences.at(0).english;
        // Everything up to the first full stop is the first sentence as it now reads.
        const QString changed = window.text().left(window.text().indexOf(u'.') + 1);
        QVERIFY(changed != first);

        window.controls().get<Controls::CheckBox>(u"chkGloss"_s)->click();
        const QList<ViewLine> lines = viewLines(window.glossView());
        // The note comes first and takes the reading colour; the changed sentence follows with no
        // reading, and sentence two keeps its reading.
        QCOMPARE(lines.at(0).text, GlossView::changedNote());
        QCOMPARE(lines.at(0).format.foreground().color(), GlossView::readingColour());
        QCOMPARE(lines.at(1).text, changed);
        QCOMPARE(lines.at(2).text, composed.sentences.at(1).english);
        QCOMPARE(lines.at(3).text, composed.sentences.at(1).gloss);
        const auto notes = std::count_if(lines.cbegin(), lines.cend(),
                                         [](const ViewLine &line) { return line.text == GlossView::changedNote(); });
        QCOMPARE(notes, 1);
        // One note, the changed sentence, then two lines for each other sentence: with 10
        // sentences, 1 + 1 + 18 = 20 lines.
        QCOMPARE(lines.size(), 1 + 1 + 2 * (composed.sentences.size() - 1));
    }

    // The readings are only shown: the saved file, the PDF and the printed
    // pages are the English page, the same with 中文對照 on as off.
    void glossIsNeverSavedOrPrinted_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("Ctrl+S text file") << u"text"_s;
        QTest::newRow("PDF") << u"pdf"_s;
        QTest::newRow("print") << u"print"_s;
    }
    void glossIsNeverSavedOrPrinted()
    {
        QFETCH(QString, output);
        const Composed composed = composedAutobiography();
        PrinterOverride printers(true);
        MessageRecorder messages;
        FrmPreview window;
        QVERIFY(showComposed(window, composed));
        auto *box = window.controls().get<Controls::CheckBox>(u"chkGloss"_s);

        const auto produce = [&](const QString &name) {
            const QString path = QDir(m_home.path()).filePath(name);
            // Answers whichever dialog the shortcut opens: a file chooser gets the path and is
            // accepted, a print preview is sent to a PDF at that path.
            ModalDriver driver([&](QDialog *dialog) {
                if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
                    chooser->selectFile(path);
                    dialog->accept();
                } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog)) {
                    auto *widget = dialog->findChild<QPrintPreviewWidget *>();
                    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                    preview->printer()->setOutputFileName(path);
                    widget->print();
                }
            });
            if (output == u"text"_s) {
                QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
                // Moved aside so the second run's save writes a fresh MyAuto.txt, and each run
                // reads its own file.
                QFile::rename(FrmPreview::savePath(), path);
                return QString::fromUtf8(readAll(path));
            }
            // With the name ending in .pdf, Save As writes a PDF; with a printer available, Ctrl+P
            // opens the preview.
            if (output == u"pdf"_s)
                QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
            return pdfText(path);
        };
        const QString off = produce(u"off.pdf"_s);
        box->click();
        // A closed dialog hands the activation back in its own time.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.glossView()->isVisible());
        const QString on = produce(u"on.pdf"_s);
        // Both runs must give the same output, whether the readings were showing or not.
        QCOMPARE(on, off);
        if (output == u"text"_s)
            QCOMPARE(on, composed.text + u"\r\n"_s);
        else
            QCOMPARE(wordsOf(on), wordsOf(composed.text));
        // Neither of these two CJK characters may appear in any of the outputs.
        QVERIFY(!on.contains(u"中"_s) && !on.contains(u"我"_s));
    }

    // Saving writes the text and one CR LF in UTF-8 to MyAuto.txt in the
    // home directory, replacing what was there; the message names the file.
    void saveTwiceOverwrites()
    {
        MessageRecorder messages;
        HomeOverride home(m_home.path());
        const QString path = QDir(m_home.path()).filePath(u"MyAuto.txt"_s);
        // MyAuto.txt straight under the overridden home.
        QCOMPARE(FrmPreview::savePath(), path);

        FrmPreview window;
        window.show();
        window.setText(sample);
        click(window, FrmPreview::Save);
        // UTF-8 with exactly one CR LF appended to the text.
        QCOMPARE(readAll(path), (sample + u"\r\n"_s).toUtf8());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, u"已經儲存成檔案："_s + QDir::toNativeSeparators(path));
        QCOMPARE(messages.last().icon, MessageIcon::Information);

        window.setText(u"Short."_s);
        click(window, FrmPreview::Save);
        // Exactly the short text: the file is truncated, not overwritten in place with the longer
        // tail left behind.
        QCOMPARE(readAll(path), QByteArray("Short.\r\n"));
        QCOMPARE(messages.count(), 2);
        // Only the one file is left in home: no backup or temporary copy remains.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList{u"MyAuto.txt"_s});
    }

    void unwritableHomeShowsTheError()
    {
        MessageRecorder messages;
        // A home that is a file: nothing can be created under it, whoever runs the test.
        const QString notADirectory = QDir(m_home.path()).filePath(u"plain-file"_s);
        QFile file(notADirectory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        HomeOverride home(notADirectory);

        FrmPreview window;
        window.show();
        window.setText(sample);
        click(window, FrmPreview::Save);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        QCOMPARE(messages.last().text,
                 u"無法儲存成檔案："_s + QDir::toNativeSeparators(notADirectory + u"/MyAuto.txt"_s));
        QFile::remove(notADirectory);
    }

    // A save that fails half-way leaves the earlier file as it was.
    void failedSaveKeepsTheEarlierFile()
    {
        MessageRecorder messages;
        HomeOverride home(m_home.path());
        const QString path = FrmPreview::savePath();
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            // Written inside its own scope so the file is closed and complete before the window
            // saves.
            earlier.write("Earlier.\r\n");
        }

        FrmPreview window;
        window.show();
        // Smaller than a file's write buffer: the case where a full disk
        // would only show when the buffer is flushed.
        window.setText(sample.repeated(200));
        {
            // A 64 byte cap makes the save fail partway; the cap is lifted when the scope ends,
            // before the file is read back.
            FileSizeLimit full(64);
            click(window, FrmPreview::Save);
        }
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        // The earlier contents survive unchanged, and no temporary file is left beside them.
        QCOMPARE(readAll(path), QByteArray("Earlier.\r\n"));
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList{u"MyAuto.txt"_s});
    }

    void forum_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("browser");
        QTest::newRow("yes opens the forum") << true << true;
        QTest::newRow("no opens nothing") << false << true;
        // Without a browser the question is still asked, and the address is shown as well.
        QTest::newRow("yes without a browser shows the address") << true << false;
    }

    void forum()
    {
        QFETCH(bool, opens);
        QFETCH(bool, browser);

        MessageRecorder messages;
        // The queued answer is what the Yes/No question will return.
        messages.queueAnswer(opens ? Platform::MessageAnswer::Yes : Platform::MessageAnswer::No);
        ShellRecorder shell(browser ? ShellRecorder::Desktop::WithHandler : ShellRecorder::Desktop::WithoutHandler);
        FrmPreview window;
        window.show();
        click(window, FrmPreview::Forum);
        // One message, the question, when a browser exists; without one a second message gives the
        // address.
        QCOMPARE(messages.count(), browser ? 1 : 2);
        const Platform::MessageRequest question = messages.messages().first();
        QCOMPARE(question.text,
                 u"下一個動作會開啟預設瀏覽器並拜訪 [ 英文履歷自傳免費修改討論區 ]，必須有網路連線存在。您現在要連線嗎？"_s);
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, Platform::MessageButtons::YesNo);
        // An opening is recorded whenever the answer is yes, even with no browser to handle it.
        QCOMPARE(shell.opened().size(), opens ? 1 : 0);
        if (!browser) {
            // The address, to be selected and copied into a browser by hand.
            QVERIFY(messages.last().selectable);
            QCOMPARE(messages.last().icon, MessageIcon::Warning);
            QCOMPARE(messages.last().buttons, Platform::MessageButtons::Ok);
            QVERIFY(messages.last().text.endsWith(u"\n"_s + FrmPreview::forumAddress().toString()));
        }
        if (opens) {
            const QUrl url(shell.opened().first());
            QCOMPARE(url.scheme(), u"http"_s);
            QVERIFY(!url.host().isEmpty());
            QCOMPARE(url.path(), u"/forum/forumdisplay.php"_s);
            const QUrlQuery query(url);
            QCOMPARE(query.queryItemValue(u"fid"_s), u"2"_s);
            // sid is checked by length only, six characters.
            QCOMPARE(query.queryItemValue(u"sid"_s).size(), 6);
        }
    }

    // Ctrl+S saves the text as edited, the way the save button does.
    void editsReachTheSavedText()
    {
        MessageRecorder messages;
        FrmPreview window;
        window.setText(sample);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ResultPage *page = window.page();
        page->setFocus();
        page->moveCursor(QTextCursor::End);
        QTest::keyClicks(page, u" Bye"_s);
        // Return starts a new paragraph, which the save writes as CR LF before "PS." and then once
        // more at the end.
        QTest::keyClick(page, Qt::Key_Return);
        QTest::keyClicks(page, u"PS."_s);
        QTest::keyClick(page, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readAll(FrmPreview::savePath()), (sample + u" Bye\r\nPS.\r\n"_s).toUtf8());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Information);
    }

    // Ctrl+Shift+S offers MyAuto.pdf in the home folder; the name chosen
    // decides between a PDF of the typeset text and a text file.
    void saveAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::newRow("PDF under the offered name") << u"MyAuto.pdf"_s << u"PDF 文件 (*.pdf)"_s;
        QTest::newRow("text file") << u"Letter.txt"_s << u"文字檔 (*.txt)"_s;
        QTest::newRow("no ending takes the chosen type") << u"Letter"_s << u"文字檔 (*.txt)"_s;
        // An empty name stands for a cancelled dialog: the driver records what was offered and
        // accepts nothing.
        QTest::newRow("cancelled") << QString() << QString();
    }

    void saveAs()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        MessageRecorder messages;
        FrmPreview window;
        window.setText(sample);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ResultPage *page = window.page();
        page->setFocus();
        page->moveCursor(QTextCursor::End);
        QTest::keyClicks(page, u" Edited"_s);
        const QString edited = sample + u" Edited"_s;

        QString offered;
        const QString target = QDir(m_home.path()).filePath(name);
        ModalDriver driver([&](QDialog *dialog) {
            auto *chooser = qobject_cast<QFileDialog *>(dialog);
            if (!chooser)
                return;
            // The file the chooser offers before anything is chosen.
            offered = chooser->selectedFiles().value(0);
            if (name.isEmpty())
                return;
            chooser->selectNameFilter(filter);
            // Emitted by hand, so code connected to the user's choice of filter runs as it would
            // on a real choice.
            Q_EMIT chooser->filterSelected(filter);
            chooser->selectFile(name);
            dialog->accept(); // as the save button does
        });
        QTest::keyClick(page, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.opened(), u"dlgSaveAs"_s);
        QCOMPARE(offered, QDir(m_home.path()).filePath(u"MyAuto.pdf"_s));
        if (name.isEmpty()) {
            QCOMPARE(messages.count(), 0);
            QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList());
            return;
        }
        const bool pdf = filter.contains(u"pdf"_s);
        // A PDF, or a name that has an ending, is written as given; "Letter" with the text filter
        // becomes Letter.txt.
        const QString written = pdf || name.contains(u'.') ? target : target + u".txt"_s;
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Information);
        QCOMPARE(messages.last().text, u"已經儲存成檔案："_s + QDir::toNativeSeparators(written));
        if (pdf) {
            QVERIFY(readAll(written).startsWith("%PDF"));
            // The PDF carries the edited text, not the text first given to setText.
            QCOMPARE(wordsOf(pdfText(written)), wordsOf(edited));
        } else {
            QCOMPARE(readAll(written), (edited + u"\r\n"_s).toUtf8());
        }
    }

    // With no printer, print says so and offers the PDF; the buttons stay.
    void printWithoutPrinterOffersThePdf_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("accept");
        QTest::newRow("button, yes opens the chooser") << false << true;
        QTest::newRow("Ctrl+P, yes opens the chooser") << true << true;
        // There is no "Ctrl+P, no" row; the Yes/No question is the same whichever way print
        // starts.
        QTest::newRow("button, no does nothing more") << false << false;
    }

    void printWithoutPrinterOffersThePdf()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, accept);
        PrinterOverride printers(false);
        MessageRecorder messages;
        messages.queueAnswer(accept ? Platform::MessageAnswer::Yes : Platform::MessageAnswer::No);
        FrmPreview window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setText(sample);
        QString offered;
        ModalDriver driver([&offered](QDialog *dialog) {
            if (auto *chooser = qobject_cast<QFileDialog *>(dialog))
                offered = chooser->selectedFiles().value(0);
        });
        if (byKey)
            QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        else
            click(window, FrmPreview::Print);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, u"找不到可以使用的印表機，所以無法列印。要改將英文自傳儲存成 PDF 檔嗎？"_s);
        QCOMPARE(messages.last().icon, MessageIcon::Question);
        QCOMPARE(messages.last().buttons, Platform::MessageButtons::YesNo);
        // Yes opens the Save As chooser, offering pdfPath; no opens no dialog at all.
        QCOMPARE(driver.opened(), accept ? u"dlgSaveAs"_s : QString());
        QCOMPARE(offered, accept ? FrmPreview::pdfPath() : QString());
        // Every button is still visible after either answer, and the window stays open.
        for (int i = 0; i < FrmPreview::FunctionCount; ++i)
            QVERIFY(function(window, i)->isVisible());
        QVERIFY(window.isVisible());
    }

    // With a printer, print shows a preview of the text as edited, typeset
    // on A4 at the printer's resolution; what the preview prints is that text.
    void printPreviewsTheEditedText()
    {
        PrinterOverride printers(true);
        MessageRecorder messages;
        FrmPreview window;
        // Thirty copies run to more than one A4 page, so the page count below is meaningful.
        window.setText(QStringList(30, sample).join(u"\r\n"_s));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ResultPage *page = window.page();
        page->setFocus();
        page->moveCursor(QTextCursor::Start);
        QTest::keyClicks(page, u"Hello. "_s);
        const QString edited = window.text();
        QVERIFY(edited.startsWith(u"Hello. I am Amy Lin"_s));

        const QString path = QDir(m_home.path()).filePath(u"printed.pdf"_s);
        int pages = 0;
        QPageLayout layout;
        int resolution = 0;
        ModalDriver driver([&](QDialog *dialog) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
            auto *widget = dialog->findChild<QPrintPreviewWidget *>();
            if (!preview || !widget)
                return;
            // The preview is made to render before pageCount is read.
            widget->updatePreview();
            pages = widget->pageCount();
            QPrinter *printer = preview->printer();
            // Layout and resolution are read before the printer is turned into a PDF writer.
            layout = printer->pageLayout();
            resolution = printer->resolution();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            widget->print();
        });
        click(window, FrmPreview::Print);
        QCOMPARE(driver.opened(), u"dlgPrintPreview"_s);
        QCOMPARE(messages.count(), 0);
        // Paginated, and the printer gets the pages the preview shows.
        QVERIFY(pages > 1);
        QProcess info;
        info.start(u"pdfinfo"_s, {path});
        QVERIFY(info.waitForFinished(30000));
        // pdfinfo's "Pages:" line must give the same count the preview showed.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(u"Pages:\\s+%1\n"_s.arg(pages))));
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
        QCOMPARE(resolution, 1200);
        QCOMPARE(wordsOf(pdfText(path)), wordsOf(edited));
    }

    // A misspelt word gets the wavy underline; its menu offers up to five
    // suggestions, "ignore" and "add to my dictionary", then the editing
    // and the window's own actions.
    void misspeltWordMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("underlined");
        QTest::addColumn<bool>("inLaterWindows");
        QTest::newRow("a suggestion replaces the word")
            << u"person"_s << u"I am a careful person."_s << QStringList() << false;
        QTest::newRow("ignore keeps it for this window")
            << u"忽略"_s << u"I am a careful persn."_s << QStringList() << false;
        QTest::newRow("my dictionary keeps it for later")
            << u"加入我的字典"_s << u"I am a careful persn."_s << QStringList() << true;
    }

    void misspeltWordMenu()
    {
        QFETCH(QString, choice);
        QFETCH(QString, text);
        QFETCH(QStringList, underlined);
        QFETCH(bool, inLaterWindows);
        MessageRecorder messages;
        FrmPreview window;
        window.setText(u"I am a careful persn."_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ResultPage *page = window.page();
        // Waits for the spell check to mark exactly the one misspelt word.
        QTRY_COMPARE(underlinedWords(page), QStringList{u"persn"_s});

        QMenu *menu = openMenu(page, pointOn(page, u"persn"_s));
        QVERIFY(menu);
        const QStringList texts = actionTexts(menu);
        const qsizetype ignore = texts.indexOf(u"忽略"_s);
        // A separator has empty text, so one suggestion puts ignore at index 2 and five put it at
        // 6 (0 to 4, separator, ignore).
        QVERIFY2(ignore > 1 && ignore <= 6, qPrintable(texts.join(u" | "_s))); // suggestions, a separator
        QVERIFY(texts.mid(0, ignore).contains(u"person"_s));
        QCOMPARE(texts.value(ignore + 1), u"加入我的字典"_s);
        for (const QString &expected : {u"復原"_s, u"重做"_s, u"剪下"_s, u"複製"_s, u"貼上"_s, u"全選"_s,
                                        u"儲存成文字檔 MyAuto.txt"_s, u"另存成 PDF 或文字檔…"_s, u"列印…"_s})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        // The chosen action is assumed to be in the menu; a missing one gives nullptr here.
        actionNamed(menu, choice)->trigger();
        menu->close();

        QCOMPARE(window.text(), text);
        QTRY_COMPARE(underlinedWords(page), underlined);
        QCOMPARE(messages.count(), 0);
        if (choice == u"person"_s) {
            // Replaced as one step the user can undo.
            page->undo();
            QCOMPARE(window.text(), u"I am a careful persn."_s);
        }

        // Never shown, yet it is still spell-checked, so the underline can be waited for.
        FrmPreview later;
        later.setText(u"I am a careful persn."_s);
        QTRY_COMPARE(underlinedWords(later.page()), inLaterWindows ? QStringList() : QStringList{u"persn"_s});
    }

    // The user's own name and school, and the names the steps offer, are
    // never flagged; other unknown words are.
    void knownNamesAreNotFlagged()
    {
        BasicAnswers answers;
        answers.name = u"Hsiao-Wen Tseng"_s;
        answers.school = u"國立中央大學,National Central University"_s;
        const QString text = u"I am Hsiao-Wen Tseng from National Central University. I use PhotoShop, "
                             "SketchUp and MySQL, and I have a TOEIC certificate. Hsiao-Wen Chiou."_s;
        FrmPreview window;
        // Known words built from the answers: parts of the name and the English half of the
        // school.
        window.addKnownWords(KnownWords::fromAnswers(answers));
        window.setText(text);
        // Only Chiou is flagged; "Hsiao-Wen" is known even beside an unknown surname.
        QTRY_COMPARE(underlinedWords(window.page()), QStringList{u"Chiou"_s});
    }

    // Without a dictionary the window works as it did: no underline, no
    // spelling entries in the menu, no message.
    void withoutDictionaryNothingIsFlagged()
    {
        QTemporaryDir empty;
        // Dictionaries are looked up only in an empty folder, so none is found.
        DictionaryPaths paths({empty.path()});
        MessageRecorder messages;
        FrmPreview window;
        // The window is still ready without a dictionary.
        QVERIFY(window.isReady());
        window.setText(u"I am a careful persn."_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // One pass of the event loop; there is no spell check to wait for, so no QTRY is needed.
        QCoreApplication::processEvents();
        QCOMPARE(underlinedWords(window.page()), QStringList());
        QMenu *menu = openMenu(window.page(), pointOn(window.page(), u"persn"_s));
        QVERIFY(menu);
        // The menu opens straight on the editing entries, with no spelling section above them.
        QCOMPARE(actionTexts(menu).first(), u"復原"_s);
        QVERIFY(!actionTexts(menu).contains(u"忽略"_s));
        menu->close();
        QCOMPARE(messages.count(), 0);
    }

    // The showcase opens modally over the result window.
    void showcase()
    {
        FrmPreview window;
        window.show();
        QString opened;
        bool modal = false;
        // Runs from inside the dialog's own event loop once the click has opened it; it records
        // the dialog, checks its parent and closes it so the click returns.
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = dialog->objectName();
            modal = dialog->parentWidget() == &window;
            dialog->close();
        });
        click(window, FrmPreview::Showcase);
        QCOMPARE(opened, u"frmSoftware"_s);
        QVERIFY(modal);
        QVERIFY(window.isVisible());
    }

    void showcaseWindow()
    {
        FrmSoftware window;
        QVERIFY(window.isReady());
        QCOMPARE(window.windowTitle(), u"Fennick Tallow 軟體展示"_s);
        // 10215 / 15 = 681 and 9375 / 15 = 625.
        QCOMPARE(window.size(), QSize(681, 625)); // 10215 x 9375 twips
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        const QStringList names = {u"imgBanner"_s, u"imgMotto"_s};
        for (const QString &name : names)
            QVERIFY(!window.controls().get<Platform::PictureBoxControl>(name)->picture().isNull());
        QCOMPARE(ControlGeometry::twips(window.controls().get<QWidget>(u"imgBanner"_s)), QRectF(360, 90, 9555, 1770));
        QCOMPARE(ControlGeometry::twips(window.controls().get<QWidget>(u"imgMotto"_s)), QRectF(1080, 1980, 8280, 1125));
        QStringList captions;
        for (int i = 0; i < 6; ++i) {
            const auto *picture = window.controls().get<Platform::PictureBoxControl>(u"imgProduct"_s, i);
            const auto *caption = window.controls().get<LabelControl>(u"labProduct"_s, i);
            QVERIFY(picture && caption);
            QCOMPARE(ControlGeometry::twips(picture),
                     QRectF(QList<int>{180, 3510, 6840}.at(i % 3), i < 3 ? 3420 : 6480, 3225, 2445));
            QVERIFY(picture->hasBorder() && picture->stretch() && !picture->picture().isNull());
            // Each caption starts 2520 twips below its picture's top, 75 below the picture's 2445
            // twip height.
            QCOMPARE(ControlGeometry::twips(caption).top(), i < 3 ? 5940 : 9000);
            QVERIFY(caption->font().bold());
            QCOMPARE(caption->font().pointSizeF(), 11.25);
            QCOMPARE(caption->textAlignment(), 2);
            QVERIFY(!caption->caption().isEmpty());
            // The maker's other programs, not this one.
            QVERIFY(!caption->caption().contains(u"Quillora"_s));
            captions << caption->caption();
        }
        captions.removeDuplicates();
        // Six different captions: no product is shown twice.
        QCOMPARE(captions.size(), 6);
    }

    // Neither window has a cancel button: Escape, wherever the focus is,
    // leaves it open; the close box closes it.
    void onlyTheCloseBoxCloses_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("result window") << true;
        QTest::newRow("showcase") << false;
    }

    void onlyTheCloseBoxCloses()
    {
        QFETCH(bool, preview);
        // Both windows are QDialogs, whose Escape key would usually close them; both must stay
        // open here.
        std::unique_ptr<QDialog> window;
        if (preview)
            window = std::make_unique<FrmPreview>();
        else
            window = std::make_unique<FrmSoftware>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (preview) {
            // The first button has the focus, not the page of text.
            QTRY_COMPARE(window->focusWidget(), function(*static_cast<FrmPreview *>(window.get()), 0));
        }
        // Sent to the focused widget, or to the window itself if nothing has focus.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        window->close();
        QVERIFY(!window->isVisible());
    }

    void endQuitsAtOnce()
    {
        MessageRecorder messages;
        int ends = 0;
        // Each request to end the application is counted instead of carried out.
        Platform::ApplicationService::setHandler([&ends] { ++ends; });
        FrmPreview window;
        window.show();
        click(window, FrmPreview::End);
        // The handler is removed before the checks, since a failing check returns early and the
        // lambda refers to a local that is about to go.
        Platform::ApplicationService::setHandler({});
        QCOMPARE(ends, 1);
        // Exactly one end request and no confirming message.
        QCOMPARE(messages.count(), 0);
    }

private:
    // Serves as HOME for every case, and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_home;
    // The HOME in effect before initTestCase, put back in cleanupTestCase.
    QByteArray m_oldHome;
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot above as
// a test case.
QTEST_MAIN(TestFrmPreview)
#include "tst_frmpreview.moc"
