// SPDX-License-Identifier: MIT
#include "messageservice.h"

#include "fontobject.h"
#include "messageboxstyle.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace Platform {

namespace {

// One handler, made on first use and shared by every call; while it is set, no real box is shown.
MessageService::Handler &handler()
{
    static MessageService::Handler h;
    return h;
}

MessageAnswer showRealBox(const MessageRequest &request)
{
    // Declared first: the box uses the style until it is gone.
    MessageBoxStyle style;
    // The parent is the active window; with none, the parent is null and the box opens as a
    // top-level window.
    QMessageBox box(QApplication::activeWindow());
    box.setStyle(&style);
    box.setStyleSheet(MessageBoxStyle::styleSheet());
    // The font takes the first family of chineseFontFamilies() as its family and the whole list as
    // fallbacks, at 9 points.
    QFont font(chineseFontFamilies().constFirst());
    font.setFamilies(chineseFontFamilies());
    font.setPointSizeF(9);
    box.setFont(font);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    if (request.selectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    switch (request.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // Yes/No makes Yes the default button and gives both buttons captions with Y and N mnemonics.
    // Any close other than Yes counts as No.
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Any other button choice shows a single OK button, and the answer is Ok however the box is
    // closed.
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("確定"));
    box.exec();
    return MessageAnswer::Ok;
}

MessageAnswer deliver(const MessageRequest &request)
{
    // A set handler gets the whole request, and its answer is returned unchanged.
    if (handler())
        return handler()(request);
    return showRealBox(request);
}

} // namespace

MessageAnswer MessageService::show(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    return showTitled(applicationTitle(), text, icon, buttons);
}

MessageAnswer MessageService::showTitled(const QString &title, const QString &text,
                                         MessageIcon icon, MessageButtons buttons)
{
    return deliver(MessageRequest{title, text, icon, buttons});
}

MessageAnswer MessageService::showSelectable(const QString &text, MessageIcon icon)
{
    // A selectable box always carries OK alone, whatever icon is given.
    MessageRequest request{applicationTitle(), text, icon, MessageButtons::Ok};
    request.selectable = true;
    return deliver(request);
}

void MessageService::setHandler(Handler h)
{
    handler() = std::move(h);
}

QString MessageService::applicationTitle()
{
    return QStringLiteral("Quillora");
}

} // namespace Platform
