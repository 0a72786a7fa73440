// SPDX-License-Identifier: MIT
#include "resultpage.h"

#include "labelcontrol.h"
#include "messageservice.h"
#include "spellchecker.h"
#include "spellhighlighter.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMimeData>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

ResultPage::ResultPage(QWidget *parent) : QTextEdit(parent)
{
    // Pasted or dropped formatting is dropped, so the page only ever holds what text() can give
    // back.
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // A tab in the page would end up in the saved text; Tab moves on instead.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own bar would take its width from the text; the bar beside
    // it (setScrollBarGeometry) follows this one instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no margin and no background fill, the text starts where the label's did and the
    // parent's backdrop shows through, together with the transparent Base set in takeDesignOf.
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
}

ResultPage::~ResultPage()
{
    // The highlighter goes before the document it works on.
    m_highlighter.reset();
    // The bar is a child of the parent, not of the page, so the page deletes it itself; if the
    // parent went first, the QPointer is null and the delete does nothing.
    delete m_scrollBar.data();
}

void ResultPage::takeDesignOf(const Platform::LabelControl *label)
{
    setGeometry(label->geometry());
    setFont(label->font());
    QPalette colours = palette();
    // All three colour groups get the label's colours, so the page looks the same whether its
    // window is active, inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, label->palette().color(group, QPalette::WindowText));
        colours.setColor(group, QPalette::Base, Qt::transparent);
    }
    setPalette(colours);
    setWordWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
}

void ResultPage::setScrollBarGeometry(const QRect &rect)
{
    // The bar is made on the first call only; later calls just move it.
    if (!m_scrollBar) {
        // Parented to the page's parent so that it can sit outside the page's own rectangle, in
        // the parent's coordinates.
        m_scrollBar = new QScrollBar(Qt::Vertical, parentWidget());
        m_scrollBar->setObjectName(objectName() + u"ScrollBar"_s);
        // It stays hidden until the page's own bar reports a range with something to scroll.
        m_scrollBar->hide();
        QScrollBar *own = verticalScrollBar();
        // The page's own bar is never shown but still follows the text, so its range and steps are
        // copied across each time they change.
        connect(own, &QScrollBar::rangeChanged, m_scrollBar, [this, own](int min, int max) {
            m_scrollBar->setRange(min, max);
            m_scrollBar->setPageStep(own->pageStep());
            m_scrollBar->setSingleStep(own->singleStep());
            m_scrollBar->setVisible(max > min);
        });
        // The two bars keep each other's value; setValue emits valueChanged only when the value
        // differs, so the pair settles after one round.
        connect(own, &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
        connect(m_scrollBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    }
    m_scrollBar->setGeometry(rect);
}

QString ResultPage::text() const
{
    // "a\nb" comes back as "a\r\nb".
    return toPlainText().replace(u'\n', u"\r\n"_s);
}

void ResultPage::setText(const QString &text)
{
    setPlainText(text);
}

void ResultPage::setSpellChecker(SpellChecker *checker)
{
    // The old highlighter goes first, so the document never has two. The checker is kept even
    // without a dictionary, so misspeltWordAt still asks it, but nothing is underlined then.
    m_highlighter.reset();
    m_checker = checker;
    if (m_checker && m_checker->hasDictionary())
        m_highlighter = std::make_unique<SpellHighlighter>(document(), m_checker);
}

void ResultPage::recheck()
{
    if (m_highlighter)
        m_highlighter->recheckAll();
}

void ResultPage::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText()) {
        // The length is counted in UTF-16 units of the text; exactly MaxInsertLength still goes
        // in, one more is refused.
        const qsizetype length = source->text().size();
        if (length > MaxInsertLength) {
            // The Taiwan locale writes the numbers with digit grouping in the warning, for example
            // 100,000.
            const QLocale taiwan(QLocale::Chinese, QLocale::Taiwan);
            Platform::MessageService::show(u"這段文字有 %1 個字元，沒有貼上：自傳只有一頁，一次最多貼上 %2 個字元。"_s.arg(
                                               taiwan.toString(length), taiwan.toString(MaxInsertLength)),
                                           Platform::MessageIcon::Warning);
            return;
        }
    }
    // Everything else, non-text data and a missing source included, goes to QTextEdit as usual.
    QTextEdit::insertFromMimeData(source);
}

QTextCursor ResultPage::misspeltWordAt(const QPoint &position) const
{
    // Without a checker no word counts as misspelt.
    if (!m_checker)
        return {};
    const QTextCursor at = cursorForPosition(position);
    const QTextBlock block = at.block();
    const qsizetype offset = at.positionInBlock();
    for (const WordSpan &span : m_checker->misspelt(block.text())) {
        // The end is inclusive, so a click just after a word's last letter still finds it: a span
        // starting at 4 with length 3 covers offsets 4 to 7.
        if (offset >= span.start && offset <= span.start + span.length) {
            QTextCursor word(document());
            // Span offsets are within the block's text; the block's position turns them into
            // document positions.
            word.setPosition(block.position() + int(span.start));
            word.setPosition(block.position() + int(span.start + span.length), QTextCursor::KeepAnchor);
            return word;
        }
    }
    return {};
}

QMenu *ResultPage::createContextMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"mnuPage"_s);
    const QTextCursor word = misspeltWordAt(position);
    // Spelling actions come first, and only over a misspelt word.
    if (!word.isNull())
        addSpellingActions(menu, word);
    addEditActions(menu);
    if (!m_windowActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_windowActions);
    }
    return menu;
}

void ResultPage::contextMenuEvent(QContextMenuEvent *event)
{
    // Delivered through the viewport: the position is the viewport's.
    QMenu *menu = createContextMenu(event->pos());
    // popup() returns at once, so the menu deletes itself when it closes rather than being deleted
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ResultPage::addSpellingActions(QMenu *menu, const QTextCursor &word)
{
    const QString misspelt = word.selectedText();
    // At most five suggestions are asked for.
    const QStringList suggestions = m_checker->suggestions(misspelt, 5);
    for (const QString &suggestion : suggestions) {
        // The lambda holds its own copy of the word's cursor; inserting through it replaces the
        // selected word, and the page's cursor then sits after the replacement.
        QAction *replace = menu->addAction(suggestion, this, [this, word, suggestion] {
            QTextCursor cursor = word;
            cursor.insertText(suggestion);
            setTextCursor(cursor);
        });
        // Suggestions are bold, which sets them apart from the commands below.
        QFont bold = replace->font();
        bold.setBold(true);
        replace->setFont(bold);
    }
    if (suggestions.isEmpty())
        menu->addAction(u"（沒有建議的拼字）"_s)->setEnabled(false);
    menu->addSeparator();
    menu->addAction(u"忽略"_s, this, [this, misspelt] {
        m_checker->ignore(misspelt);
        // The recheck takes the underline off every occurrence of the word, not only the one
        // clicked.
        recheck();
    });
    menu->addAction(u"加入我的字典"_s, this, [this, misspelt] { addToPersonal(misspelt); });
    menu->addSeparator();
}

void ResultPage::addToPersonal(const QString &word)
{
    const auto added = m_checker->addToPersonal(word);
    // The text is rechecked even when the dictionary could not be written; the failure's detail is
    // then shown as an error.
    recheck();
    if (!added)
        Platform::MessageService::show(u"無法寫入個人字典："_s + added.failure().detail, Platform::MessageIcon::Error);
}

void ResultPage::addEditActions(QMenu *menu)
{
    const bool selected = textCursor().hasSelection();
    // Each action shows its standard shortcut and is enabled only when its command can act right
    // now.
    const auto add = [this, menu](const QString &text, QKeySequence::StandardKey key, auto slot, bool enabled) {
        QAction *action = menu->addAction(text, QKeySequence(key), this, slot);
        action->setEnabled(enabled);
    };
    add(u"復原"_s, QKeySequence::Undo, &QTextEdit::undo, document()->isUndoAvailable());
    add(u"重做"_s, QKeySequence::Redo, &QTextEdit::redo, document()->isRedoAvailable());
    menu->addSeparator();
    add(u"剪下"_s, QKeySequence::Cut, &QTextEdit::cut, selected);
    add(u"複製"_s, QKeySequence::Copy, &QTextEdit::copy, selected);
    add(u"貼上"_s, QKeySequence::Paste, &QTextEdit::paste, canPaste());
    menu->addSeparator();
    // Select all is disabled on an empty document.
    add(u"全選"_s, QKeySequence::SelectAll, &QTextEdit::selectAll, !document()->isEmpty());
}
