// SPDX-License-Identifier: MIT
#include "glossview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The readings stand in from the English by about two Chinese characters.
constexpr qreal readingIndentEms = 2.0;

// Both the English lines and the readings get their font and colour from here, so a block's
// character format and its text always agree.
QTextCharFormat textFormat(const QFont &font, const QColor &colour)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

} // namespace

GlossView::GlossView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Read with the keyboard too: the arrows and page keys scroll it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Nothing here is typed into: no blinking caret.
    setCursorWidth(0);
    // With no document margin the text starts at the view's own left edge, where the page it
    // replaces starts its lines.
    document()->setDocumentMargin(0);
    // The viewport paints no background, so whatever lies behind the view shows through its text.
    viewport()->setAutoFillBackground(false);

    // Above the text, outside what it scrolls: the view is only read.
    m_note = new QLabel(readingOnlyNote(), this);
    m_note->setObjectName(u"labReadingOnly"_s);
    m_note->setWordWrap(true);
    QPalette grey = m_note->palette();
    grey.setColor(QPalette::WindowText, readingColour());
    m_note->setPalette(grey);
    // placeNote also reserves the top viewport margin, so the note never covers the first line.
    placeNote();
}

void GlossView::setReadingFont(const QFont &font)
{
    m_readingFont = font;
    m_note->setFont(font);
    // A new font changes how tall the wrapped note is, so the note is placed again.
    placeNote();
}

QString GlossView::readingOnlyNote()
{
    return u"中文對照只供閱讀，不能在這裡修改。要修改英文自傳，請取消勾選「中文對照」。"_s;
}

void GlossView::resizeEvent(QResizeEvent *event)
{
    // The note's wrapped height depends on the width, so the note and the top margin follow every
    // resize.
    placeNote();
    QTextEdit::resizeEvent(event);
}

void GlossView::placeNote()
{
    const int height = m_note->heightForWidth(width());
    m_note->setGeometry(0, 0, width(), height);
    // The text starts half a line below the note: with a note 40 pixels high and a 16-pixel line,
    // the top margin is 40 + 8 = 48.
    setViewportMargins(0, height + m_note->fontMetrics().height() / 2, 0, 0);
}

void GlossView::keyPressEvent(QKeyEvent *event)
{
    // A key that would type says where typing goes.
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing) {
        // The caret is drawn with no width, but cursorRect still gives its place, so the tip
        // appears where the text would have gone.
        QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), readingOnlyNote(), this);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QString GlossView::changedNote()
{
    return u"已修改的句子不顯示對照"_s;
}

QColor GlossView::readingColour()
{
    return QColor(0x66, 0x66, 0x66);
}

qreal GlossView::readingPointSize(qreal englishPointSize)
{
    // A 12-point English font gives readings of 10.2 points.
    return englishPointSize * 0.85;
}

void GlossView::showSentences(const QList<PageSentence> &sentences)
{
    fill(document(), sentences, font(), m_readingFont);
    // From the top: a cursor left at the end would scroll there once shown.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void GlossView::fill(QTextDocument *document, const QList<PageSentence> &sentences, const QFont &english,
                     const QFont &reading)
{
    // Each call rebuilds the whole document, so showing the readings again never adds to what is
    // already there.
    document->clear();
    QFont readingFace = reading;
    readingFace.setBold(false);
    readingFace.setPointSizeF(readingPointSize(english.pointSizeF()));
    const QColor ink = Qt::black;
    const QTextCharFormat englishFormat = textFormat(english, ink);
    const QTextCharFormat readingFormat = textFormat(readingFace, readingColour());
    // The indent is two widths of a Chinese character in the reading face.
    const qreal indent = QFontMetricsF(readingFace).horizontalAdvance(u'中') * readingIndentEms;
    // A paragraph break adds twice this gap, about one English line, and each reading ends with
    // 0.6 of it.
    const qreal gap = QFontMetricsF(english).height() * 0.5;

    QTextCursor cursor(document);
    bool first = true;
    const auto block = [&](const QTextBlockFormat &format, const QTextCharFormat &chars, const QString &text) {
        // A cleared document still holds one empty block; the first text reuses it, so the view
        // does not open with a blank line.
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.setBlockCharFormat(chars);
        cursor.insertText(text, chars);
        first = false;
    };

    // When any sentence has been changed, the view opens with a note saying those sentences show
    // no reading.
    if (PageReadings::anyChanged(sentences)) {
        QTextBlockFormat note;
        note.setBottomMargin(gap);
        block(note, readingFormat, changedNote());
    }
    bool paragraphGap = false;
    for (const PageSentence &sentence : sentences) {
        // An empty sentence marks a paragraph break; several in a row give a single gap, placed
        // above the next English line.
        if (sentence.english.isEmpty()) {
            paragraphGap = true;
            continue;
        }
        QTextBlockFormat line;
        if (paragraphGap)
            line.setTopMargin(gap * 2);
        paragraphGap = false;
        block(line, englishFormat, sentence.english);
        // A changed sentence, or one without a reading, shows its English line alone.
        if (sentence.changed || sentence.gloss.isEmpty())
            continue;
        QTextBlockFormat under;
        under.setLeftMargin(indent);
        under.setBottomMargin(gap * 0.6);
        block(under, readingFormat, sentence.gloss);
    }
}
