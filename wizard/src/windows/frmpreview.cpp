// SPDX-License-Identifier: MIT
#include "frmpreview.h"

#include "applicationservice.h"
#include "checkbox.h"
#include "componentregistry.h"
#include "dispatch.h"
#include "formbuilder.h"
#include "frmsoftware.h"
#include "gearbininterface.h"
#include "glossview.h"
#include "handletable.h"
#include "knownwords.h"
#include "labelcontrol.h"
#include "messageservice.h"
#include "pagereadings.h"
#include "presselinterface.h"
#include "printerservice.h"
#include "resultpage.h"
#include "resulttypesetter.h"
#include "shellservice.h"
#include "spellchecker.h"
#include "typesetting.h"
#include "wizardcomponents.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Platform::Dispatch;
using Platform::MessageIcon;
using Platform::MessageService;
namespace Tooltip = Gearbin::Interface;
namespace Button = Tactora::Interface;

namespace {

QStringList functionTipTexts()
{
    return {
        u"將左列英文自傳輸出至預設印表機（如果沒有正確連線到印表機則不會有任何反應）"_s,
        u"將左列英文自傳儲存成文字檔"_s,
        u"拜訪 { Lumora } [ 英文履歷自傳免費修改 ] 討論區，讓專業教師群替您免費修改"_s,
        u"本程式由 { Fennick } [ Tallow ] 設計，歡迎各界洽詢各類軟體量身訂做"_s,
        u"關閉本程式"_s,
    };
}

// One tip and one action for each function button of the form.
static_assert(std::tuple_size_v<decltype(Ui::FrmPreview::cmdFunction)> == FrmPreview::FunctionCount);

} // namespace

FrmPreview::FrmPreview(QWidget *parent) : QDialog(parent)
{
    if (!WizardComponents::buildWindow(this, ui, m_controls))
        return;
    setModal(true);
    WizardComponents::closeWithCloseBoxOnly(this);
    buildPage();
    addShortcuts();

    for (int i = 0; i < FunctionCount; ++i) {
        QObject *button = ui.cmdFunction[std::size_t(i)];
        const auto connected = Dispatch::connectEvent(button, Button::Click, this,
                                                      [this, i](QVariantList &) { functionClicked(i); });
        if (!connected) {
            MessageService::show(button->objectName() + u'.' + Button::Click + u": "_s + connected.message(),
                                 MessageIcon::Error);
            return;
        }
    }
    connect(ui.chkGloss, &QCheckBox::toggled, this, &FrmPreview::showReadings);
    m_ready = true;
    attachTips();
}

FrmPreview::~FrmPreview()
{
    // The page is a child and outlives the members: it lets go of the checker first.
    if (m_page)
        m_page->setSpellChecker(nullptr);
    // The tips go first, while the buttons they are attached to still exist.
    for (auto &tip : m_tips)
        delete tip.data();
}

void FrmPreview::buildPage()
{
    // The page takes the place of the design's text label. Created after the
    // buttons, it comes after them in the tab order, and the first button
    // keeps the focus when the window opens: no cursor shows until the user
    // clicks into the text.
    auto *label = ui.labPreview;
    m_page = new ResultPage(this);
    m_page->setObjectName(u"txtPreview"_s);
    m_page->takeDesignOf(label);
    label->hide();

    // The scroll bar stands in the sheet's right margin, beside the text.
    const QRect text = label->geometry();
    const QRect sheet = ui.label3->geometry();
    const int margin = sheet.right() - 1 - text.right(); // inside the sheet's border
    const int width = std::min(margin, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_page));
    m_page->setScrollBarGeometry(QRect(text.right() + 1 + (margin - width) / 2, text.top(), width, text.height()));

    // The readings take the page's place, the scroll bar's column included,
    // so that the English lines break about where the page's do.
    m_glossView = new GlossView(this);
    m_glossView->setObjectName(u"txtGloss"_s);
    m_glossView->setGeometry(text.left(), text.top(), m_page->pageScrollBar()->geometry().right() + 1 - text.left(),
                             text.height());
    m_glossView->setFont(m_page->font());
    m_glossView->setPalette(m_page->palette());
    m_glossView->setReadingFont(font());
    m_glossView->hide();

    m_checker = std::make_unique<SpellChecker>();
    m_checker->addKnown(KnownWords::fromSteps());
    m_page->setSpellChecker(m_checker.get());
}

void FrmPreview::addShortcuts()
{
    auto *saveAction = new QAction(u"儲存成文字檔 MyAuto.txt"_s, this);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &FrmPreview::save);
    auto *saveAsAction = new QAction(u"另存成 PDF 或文字檔…"_s, this);
    saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAsAction, &QAction::triggered, this, [this] { saveAs(SaveFormat::Pdf); });
    auto *printAction = new QAction(u"列印…"_s, this);
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printAction, &QAction::triggered, this, &FrmPreview::print);
    const QList<QAction *> actions{saveAction, saveAsAction, printAction};
    addActions(actions);
    m_page->setWindowActions(actions);
}

void FrmPreview::attachTips()
{
    // The function buttons, then the 中文對照 box.
    QList<QObject *> targets(ui.cmdFunction.begin(), ui.cmdFunction.end());
    QObject *glossBox = ui.chkGloss;
    targets.append(glossBox);
    for (int i = 0; i < int(m_tips.size()) && i < targets.size(); ++i) {
        if (!m_tips[std::size_t(i)]) {
            auto created = Platform::ComponentRegistry::create(Tooltip::VellTooltipClassId);
            if (!created) {
                MessageService::show(Tooltip::VellTooltipClassId + u": "_s + created.message(), MessageIcon::Error);
                return;
            }
            created.value()->setParent(this);
            m_tips[std::size_t(i)] = created.value();
        }
        QObject *tip = m_tips[std::size_t(i)];
        QStringList failures;
        const auto check = [&failures](const QString &member, const auto &result) {
            if (!result)
                failures << member + u": "_s + result.message();
        };
        // The box is one of our own controls: its window handle comes
        // straight from the handle table.
        const auto hwnd = targets.at(i) == glossBox
            ? Platform::Result<QVariant>(QVariant::fromValue(
                  Platform::HandleTable::handleOf(glossBox, Platform::HandleTable::Kind::Window)))
            : Dispatch::get(targets.at(i), Button::hwnd);
        check(targets.at(i)->objectName() + u'.' + Button::hwnd, hwnd);
        // The tip's look is settled before Create attaches it to the
        // button's window; what Create returns is of no use here.
        check(Tooltip::Title, Dispatch::set(tip, Tooltip::Title, MessageService::applicationTitle()));
        check(Tooltip::Icon, Dispatch::set(tip, Tooltip::Icon, Tooltip::IconInfo.value));
        check(Tooltip::Style, Dispatch::set(tip, Tooltip::Style, Tooltip::StyleBalloon.value));
        check(Tooltip::SetWidth, Dispatch::call(tip, Tooltip::SetWidth, {QVariant::fromValue(qint16(320))}));
        check(Tooltip::DelayTime, Dispatch::set(tip, Tooltip::DelayTime, 30));
        check(Tooltip::VisibleTime, Dispatch::set(tip, Tooltip::VisibleTime, 10000));
        check(Tooltip::TipText, Dispatch::set(tip, Tooltip::TipText, i < FunctionCount ? tipText(i) : glossTipText()));
        if (hwnd)
            check(Tooltip::Create, Dispatch::call(tip, Tooltip::Create, {hwnd.value()}));
        if (!failures.isEmpty()) {
            MessageService::show(Tooltip::VellTooltipClassId + u": "_s + failures.join(u"; "_s), MessageIcon::Error);
            return;
        }
    }
}

QObject *FrmPreview::FunctionTips(int index) const
{
    return index >= 0 && index < FunctionCount ? m_tips[std::size_t(index)].data() : nullptr;
}

QString FrmPreview::text() const
{
    return m_page->text();
}

void FrmPreview::setText(const QString &text)
{
    m_page->setText(text);
    m_givenText = m_page->text();
}

bool FrmPreview::isEdited() const
{
    return m_page->text() != m_givenText;
}

void FrmPreview::addKnownWords(const QStringList &phrases)
{
    m_checker->addKnown(phrases);
    m_page->recheck();
}

void FrmPreview::setReadings(const QList<ComposedSentence> &sentences)
{
    m_readings = sentences;
    if (m_glossView->isVisible())
        showReadings(true);
}

QString FrmPreview::glossTipText()
{
    return u"在每一句英文下方顯示中文意思，讓您確認英文寫了什麼（只供對照，不會儲存或列印）"_s;
}

void FrmPreview::showReadings(bool on)
{
    // Read from the page as it is now, edits included; the page itself,
    // and with it what is saved and printed, stays as it is.
    if (on)
        m_glossView->showSentences(PageReadings::align(m_page->text(), m_readings));
    // The bar beside the page shows while the page's own range is open;
    // its own range may never have been set.
    const QScrollBar *own = m_page->verticalScrollBar();
    m_glossView->setVisible(on);
    m_page->setVisible(!on);
    m_page->pageScrollBar()->setVisible(!on && own->maximum() > own->minimum());
}

QString FrmPreview::savePath()
{
    return QDir::home().filePath(u"MyAuto.txt"_s);
}

QString FrmPreview::pdfPath()
{
    return QDir::home().filePath(u"MyAuto.pdf"_s);
}

QUrl FrmPreview::forumAddress()
{
    QUrl url(u"http://forum.lumora.tw/forum/forumdisplay.php"_s);
    QUrlQuery query;
    query.addQueryItem(u"fid"_s, u"2"_s);
    query.addQueryItem(u"sid"_s, u"qX7r2m"_s);
    url.setQuery(query);
    return url;
}

QString FrmPreview::tipText(int index)
{
    return functionTipTexts().value(index);
}

void FrmPreview::functionClicked(int index)
{
    switch (index) {
    case Print: print(); break;
    case Save: save(); break;
    case Forum: forum(); break;
    case Showcase: showcase(); break;
    case End: Platform::ApplicationService::end(); break;
    default: break;
    }
}

void FrmPreview::print()
{
    if (!Platform::PrinterService::available()) {
        const auto answer = MessageService::show(
            u"找不到可以使用的印表機，所以無法列印。要改將英文自傳儲存成 PDF 檔嗎？"_s, MessageIcon::Question,
            Platform::MessageButtons::YesNo);
        if (answer == Platform::MessageAnswer::Yes)
            saveAs(SaveFormat::Pdf);
        return;
    }
    // Typeset at the printer's own resolution, a page at a time, on the
    // paper the user picks in the preview (A4 to begin with).
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ResultTypesetter::pageLayout());
    printer.setDocName(QFileInfo(savePath()).completeBaseName());
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(u"dlgPrintPreview"_s);
    preview.setWindowTitle(u"預覽列印 -- Quillora"_s);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        const auto printed = ResultTypesetter::print(text(), m_page->font(), target);
        if (!printed)
            MessageService::show(u"無法列印："_s + printed.message(), MessageIcon::Error);
    });
    preview.exec();
}

void FrmPreview::save()
{
    writeFile(savePath(), textFileData());
}

void FrmPreview::saveAs(SaveFormat preferred)
{
    const QString pdfFilter = u"PDF 文件 (*.pdf)"_s;
    const QString textFilter = u"文字檔 (*.txt)"_s;
    const auto suffixOf = [&](const QString &filter) { return filter == textFilter ? u"txt"_s : u"pdf"_s; };
    QFileDialog chooser(this, u"另存英文自傳"_s);
    chooser.setObjectName(u"dlgSaveAs"_s);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilters({pdfFilter, textFilter});
    const QString filter = preferred == SaveFormat::Pdf ? pdfFilter : textFilter;
    chooser.selectNameFilter(filter);
    chooser.setDefaultSuffix(suffixOf(filter));
    connect(&chooser, &QFileDialog::filterSelected, &chooser,
            [&](const QString &chosen) { chooser.setDefaultSuffix(suffixOf(chosen)); });
    chooser.selectFile(preferred == SaveFormat::Pdf ? pdfPath() : savePath());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();
    // The name decides; a name without either ending takes the chosen type.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool asText = suffix == u"txt"_s || (suffix != u"pdf"_s && chooser.selectedNameFilter() == textFilter);
    writeFile(path, asText ? textFileData() : pdfData());
}

QByteArray FrmPreview::textFileData() const
{
    return (text() + QString::fromUtf16(Typesetting::CrLf)).toUtf8();
}

QByteArray FrmPreview::pdfData() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(ResultTypesetter::pageLayout());
    writer.setCreator(MessageService::applicationTitle());
    writer.setTitle(u"英文自傳"_s);
    if (!ResultTypesetter::print(text(), m_page->font(), &writer))
        return {};
    return buffer.data();
}

void FrmPreview::writeFile(const QString &path, const QByteArray &bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Written beside the old file and put in its place only when complete,
    // so a failed save leaves any earlier file as it was. Unbuffered, so that
    // a short write (a full disk) shows in the count written: a buffered
    // write that fails later, while flushing, can still be committed.
    QSaveFile file(path);
    bool saved = !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (saved)
        saved = file.write(bytes) == bytes.size() && file.commit();
    if (!saved) {
        MessageService::show(u"無法儲存成檔案："_s + shown, MessageIcon::Error);
        return;
    }
    MessageService::show(u"已經儲存成檔案："_s + shown, MessageIcon::Information);
}

void FrmPreview::forum()
{
    const auto answer = MessageService::show(
        u"下一個動作會開啟預設瀏覽器並拜訪 [ 英文履歷自傳免費修改討論區 ]，必須有網路連線存在。您現在要連線嗎？"_s,
        MessageIcon::Question, Platform::MessageButtons::YesNo);
    if (answer != Platform::MessageAnswer::Yes)
        return;
    // Through the shell itself rather than OpenDocument, which keeps quiet
    // about a failure: a user without a browser gets the address to copy.
    const QString address = forumAddress().toString();
    if (!Platform::ShellService::open(address))
        MessageService::showSelectable(u"無法開啟瀏覽器。請將下列網址複製到瀏覽器的網址列：\n"_s + address,
                                       MessageIcon::Warning);
}

void FrmPreview::showcase()
{
    FrmSoftware window(this);
    if (window.isReady())
        window.exec();
}
