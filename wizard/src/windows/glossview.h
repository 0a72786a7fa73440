// SPDX-License-Identifier: MIT
#pragma once

#include "pagereadings.h"

#include <QColor>
#include <QFont>
#include <QTextEdit>

class QLabel;
class QTextDocument;

// The result page read with its meaning: each English sentence on a line of
// its own and, under it, its Chinese reading in a smaller grey face,
// indented. Shown in the page's place while 中文對照 is on; it only reads
// the page, so what is saved and printed stays the English alone.
class GlossView : public QTextEdit
{
    Q_OBJECT

public:
    explicit GlossView(QWidget *parent = nullptr);

    // The face of the readings; the English keeps the view's own font.
    void setReadingFont(const QFont &font);
    QFont readingFont() const { return m_readingFont; }

    // Shows the sentences; a note above them says that changed ones go
    // without a reading, when any did.
    void showSentences(const QList<PageSentence> &sentences);

    // "已修改的句子不顯示對照"
    static QString changedNote();
    // The note above the readings: nothing is typed here, and how to get
    // back to the page that is edited.
    static QString readingOnlyNote();
    static QColor readingColour();
    // Points of the readings for English of the given size.
    static qreal readingPointSize(qreal englishPointSize);

    // Fills a document: what showSentences shows, apart from any widget.
    static void fill(QTextDocument *document, const QList<PageSentence> &sentences, const QFont &english,
                     const QFont &reading);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeNote();

    QFont m_readingFont;
    QLabel *m_note = nullptr;
};
