#include "frmpreview.h"

#include "applicationservice.h"
#include "componentregistry.h"
#include "dispatch.h"
#include "formbuilder.h"
#include "frmsoftware.h"
#include "labelcontrol.h"
#include "messageservice.h"
#include "modglob.h"
#include "wizardcomponents.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Platform::Dispatch;
using Platform::MessageIcon;
using Platform::MessageService;

namespace {

const QString tooltipClassId = u"gearbin.VellTooltip"_s;

// Values of the tooltip class's enumerations that the window uses.
constexpr int TTIconInfo = 1;
constexpr int TTBalloon = 1;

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

} // namespace

FrmPreview::FrmPreview(QWidget *parent) : QDialog(parent)
{
    const QList<Platform::FormControls::Need> needs =
        QList<Platform::FormControls::Need>{{u"labPreview"_s, -1, &Platform::LabelControl::staticMetaObject}}
        + Platform::FormControls::array(u"cmdFunction"_s, FunctionCount);
    if (!WizardComponents::buildWindow(this, u":/forms/frmPreview.json"_s, m_controls, needs))
        return;
    setModal(true);
    WizardComponents::closeWithCloseBoxOnly(this);

    auto *page = m_controls.get<Platform::LabelControl>(u"labPreview"_s);
    // The text can be selected with the mouse and copied. Not by keyboard:
    // that would put the page in the tab order ahead of the buttons.
    page->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QList<QObject *> buttons = m_controls.array(u"cmdFunction"_s);
    for (int i = 0; i < buttons.size(); ++i) {
        const auto connected = Dispatch::connectEvent(buttons.at(i), u"Click"_s, this,
                                                      [this, i](QVariantList &) { functionClicked(i); });
        if (!connected) {
            MessageService::show(buttons.at(i)->objectName() + u".Click: "_s + connected.message(), MessageIcon::Error);
            return;
        }
    }
    m_ready = true;
    attachTips();
}

FrmPreview::~FrmPreview()
{
    // The tips go first, while the buttons they are attached to still exist.
    for (auto &tip : m_functionTips)
        delete tip.data();
}

void FrmPreview::attachTips()
{
    const QList<QObject *> buttons = m_controls.array(u"cmdFunction"_s);
    for (int i = 0; i < FunctionCount && i < buttons.size(); ++i) {
        if (!m_functionTips[std::size_t(i)]) {
            auto created = Platform::ComponentRegistry::create(tooltipClassId);
            if (!created) {
                MessageService::show(tooltipClassId + u": "_s + created.message(), MessageIcon::Error);
                return;
            }
            created.value()->setParent(this);
            m_functionTips[std::size_t(i)] = created.value();
        }
        QObject *tip = m_functionTips[std::size_t(i)];
        QStringList failures;
        const auto check = [&failures](const QString &member, const auto &result) {
            if (!result)
                failures << member + u": "_s + result.message();
        };
        const auto hwnd = Dispatch::get(buttons.at(i), u"hwnd"_s);
        check(buttons.at(i)->objectName() + u".hwnd"_s, hwnd);
        // The tip's look is settled before Create attaches it to the
        // button's window; what Create returns is of no use here.
        check(u"Title"_s, Dispatch::set(tip, u"Title"_s, MessageService::applicationTitle()));
        check(u"Icon"_s, Dispatch::set(tip, u"Icon"_s, TTIconInfo));
        check(u"Style"_s, Dispatch::set(tip, u"Style"_s, TTBalloon));
        check(u"SetWidth"_s, Dispatch::call(tip, u"SetWidth"_s, {QVariant::fromValue(qint16(320))}));
        check(u"DelayTime"_s, Dispatch::set(tip, u"DelayTime"_s, 30));
        check(u"VisibleTime"_s, Dispatch::set(tip, u"VisibleTime"_s, 10000));
        check(u"TipText"_s, Dispatch::set(tip, u"TipText"_s, tipText(i)));
        if (hwnd)
            check(u"Create"_s, Dispatch::call(tip, u"Create"_s, {hwnd.value()}));
        if (!failures.isEmpty()) {
            MessageService::show(tooltipClassId + u": "_s + failures.join(u"; "_s), MessageIcon::Error);
            return;
        }
    }
}

QObject *FrmPreview::FunctionTips(int index) const
{
    return index >= 0 && index < FunctionCount ? m_functionTips[std::size_t(index)].data() : nullptr;
}

QString FrmPreview::text() const
{
    return m_controls.get<Platform::LabelControl>(u"labPreview"_s)->caption();
}

void FrmPreview::setText(const QString &text)
{
    m_controls.get<Platform::LabelControl>(u"labPreview"_s)->setCaption(text);
}

QString FrmPreview::savePath()
{
    return QDir::home().filePath(u"MyAuto.txt"_s);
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
    // Nothing here is reported: the print tip tells the user that without a
    // printer nothing happens. The buttons always come back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);

    const QList<QObject *> buttons = m_controls.array(u"cmdFunction"_s);
    for (QObject *button : buttons) {
        if (auto *widget = qobject_cast<QWidget *>(button))
            widget->hide();
    }

    if (!QPrinterInfo::defaultPrinter().isNull() && printer.isValid()) {
        // Printed as the page reads, without a selection the user may have made.
        auto *page = m_controls.get<Platform::LabelControl>(u"labPreview"_s);
        const Qt::TextInteractionFlags selectable = page->textInteractionFlags();
        page->setTextInteractionFlags(Qt::NoTextInteraction);
        const QPixmap image = grab();
        page->setTextInteractionFlags(selectable);
        QPainter painter;
        if (painter.begin(&printer)) {
            // The window at its size on screen, made smaller only when the
            // page is narrower than the window.
            // Sizes in the window's own pixels, whatever the screen's density.
            const QRect page = painter.viewport();
            const QSizeF size = image.deviceIndependentSize();
            const double scale = std::min({double(printer.resolution()) / logicalDpiX(),
                                           page.width() / size.width(), page.height() / size.height()});
            painter.drawPixmap(QRectF(0, 0, size.width() * scale, size.height() * scale), image,
                               QRectF(image.rect()));
            painter.end();
        }
    }

    for (QObject *button : buttons) {
        if (auto *widget = qobject_cast<QWidget *>(button))
            widget->show();
    }
}

void FrmPreview::save()
{
    const QString path = savePath();
    const QString shown = QDir::toNativeSeparators(path);
    // Written beside the old file and put in its place only when complete,
    // so a failed save leaves any earlier file as it was. Unbuffered, so that
    // a short write (a full disk) shows in the count written: a buffered
    // write that fails later, while flushing, can still be committed.
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (saved) {
        const QByteArray data = (text() + QString::fromUtf16(modGlob::CrLf)).toUtf8();
        saved = file.write(data) == data.size() && file.commit();
    }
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
    if (answer == Platform::MessageAnswer::Yes)
        modGlob::OpenDocument(forumAddress().toString());
}

void FrmPreview::showcase()
{
    FrmSoftware window(this);
    if (window.isReady())
        window.exec();
}
