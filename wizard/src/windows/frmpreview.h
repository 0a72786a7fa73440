// SPDX-License-Identifier: MIT
#pragma once

#include "composedtext.h"
#include "formcontrols.h"
#include "frmpreview_ui.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <array>
#include <memory>

class QAction;
class QFileDialog;
class GlossView;
class ResultPage;
class SpellChecker;

// The result window: the assembled autobiography on a page, and five picture
// buttons down the right side to print it, save it, visit the forum, see the
// maker's other programs and end the program, each explained by a balloon tip.
// The page can be edited and is spell-checked; save, print and PDF take the
// text as edited. Ctrl+S saves, Ctrl+Shift+S saves as PDF or text in a file
// chooser, Ctrl+P prints; the page's context menu offers the same. The
// 中文對照 box shows the page read with the Chinese reading under each
// sentence instead; what is saved and printed stays the English page.
class FrmPreview : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FunctionCount = 5;
    enum Function { Print = 0, Save = 1, Forum = 2, Showcase = 3, End = 4 };

    explicit FrmPreview(QWidget *parent = nullptr);
    ~FrmPreview() override;

    // False when the window could not be built; the user has been told, and
    // the window must not be shown. Tips that cannot be attached are reported
    // but keep nobody from the text.
    bool isReady() const { return m_ready; }
    const Platform::FormControls &controls() const { return m_controls; }

    // The autobiography as the page holds it, lines ending in CR LF.
    QString text() const;
    // Shows the text exactly as given (ampersands included), with nothing
    // to undo.
    void setText(const QString &text);
    // True once the page differs from what setText gave it.
    bool isEdited() const;
    ResultPage *page() const { return m_page; }

    // The composed sentences with their readings, for 中文對照: a sentence of
    // the page shows its reading while it is still one of these.
    void setReadings(const QList<ComposedSentence> &sentences);
    GlossView *glossView() const { return m_glossView; }
    QObject *glossTip() const { return m_tips[FunctionCount].data(); }
    static QString glossTipText();

    // Names the spell-check must never flag (the user's own name, school).
    void addKnownWords(const QStringList &phrases);

    // The tooltip object of each function button, owned by the window.
    QObject *FunctionTips(int index) const;

    // MyAuto.txt in the user's home directory.
    static QString savePath();
    // MyAuto.pdf beside it: what the file chooser offers first.
    static QString pdfPath();
    static QUrl forumAddress();
    static QString tipText(int index);

private:
    enum class SaveFormat { Pdf, Text };

    void buildPage();
    void showReadings(bool on);
    void addShortcuts();
    void attachTips();
    void functionClicked(int index);
    void print();
    void save();
    void saveAs(SaveFormat preferred);
    // Writes the file whole or not at all, and tells the user which.
    void writeFile(const QString &path, const QByteArray &bytes);
    // Lets the columns of Qt's own chooser show whole.
    static void fitColumns(QFileDialog &chooser);
    QByteArray textFileData() const;
    QByteArray pdfData() const;
    void forum();
    void showcase();

    Platform::FormControls m_controls;
    Ui::FrmPreview ui;
    // One per function button, then the tip of the 中文對照 box.
    std::array<QPointer<QObject>, FunctionCount + 1> m_tips;
    bool m_ready = false;
    ResultPage *m_page = nullptr;
    GlossView *m_glossView = nullptr;
    QList<ComposedSentence> m_readings;
    std::unique_ptr<SpellChecker> m_checker;
    QString m_givenText;
};
