// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

class QAction;
class QMenu;
class SpellChecker;
class SpellHighlighter;

namespace Platform {
class LabelControl;
}

// The result window's page: the autobiography, editable in place, with undo
// and redo and the usual keys, misspelt words underlined and put right from
// the context menu. Until the user types it looks exactly like the form's
// label whose place it takes.
class ResultPage : public QTextEdit
{
    Q_OBJECT

public:
    // The longest text one paste or drop may bring. An autobiography is one
    // page; a text far longer would only make every key press slow.
    static constexpr qsizetype MaxInsertLength = 100000;

    explicit ResultPage(QWidget *parent = nullptr);
    ~ResultPage() override;

    // Takes the label's place, font, colour and wrapping.
    void takeDesignOf(const Platform::LabelControl *label);
    // Where the scroll bar goes when the text is longer than the page, in the
    // parent's coordinates: beside the text, so the lines wrap as they would
    // without it.
    void setScrollBarGeometry(const QRect &rect);
    QScrollBar *pageScrollBar() const { return m_scrollBar; }

    // Line breaks are CR LF pairs both ways.
    QString text() const;
    // Starts afresh: nothing to undo.
    void setText(const QString &text);

    // Checks the words as they change; null turns the check off. The checker
    // must outlive the page or be replaced first.
    void setSpellChecker(SpellChecker *checker);
    // Checks the whole text again, after the checker learnt new words.
    void recheck();

    // Shown at the end of the context menu (save, print).
    void setWindowActions(const QList<QAction *> &actions) { m_windowActions = actions; }

    // The misspelt word under a point of the viewport, selected; a null
    // cursor when the point is not on one.
    QTextCursor misspeltWordAt(const QPoint &position) const;
    // The menu for a right click at a point of the viewport; the caller owns it.
    QMenu *createContextMenu(const QPoint &position);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void addSpellingActions(QMenu *menu, const QTextCursor &word);
    void addEditActions(QMenu *menu);
    void addToPersonal(const QString &word);

    SpellChecker *m_checker = nullptr;
    std::unique_ptr<SpellHighlighter> m_highlighter;
    QPointer<QScrollBar> m_scrollBar;
    QList<QAction *> m_windowActions;
};
