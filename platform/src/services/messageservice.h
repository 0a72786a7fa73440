// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QString>

#include <functional>

namespace Platform {

// The four icons a box of this system can carry: warning for a refused step,
// error for missing input, information for a confirmation, question before
// leaving for the browser.
enum class MessageIcon { None, Error, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The text can be selected and copied (an address to type elsewhere).
    bool selectable = false;
};

// Every message box goes through here, so that tests can answer them without
// a modal loop ever blocking.
class PLATFORM_EXPORT MessageService
{
public:
    using Handler = std::function<MessageAnswer(const MessageRequest &)>;

    // Shown with the application's title.
    static MessageAnswer show(const QString &text, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok);
    // Shown with another title: a component library's own boxes carry its name.
    static MessageAnswer showTitled(const QString &title, const QString &text, MessageIcon icon,
                                    MessageButtons buttons = MessageButtons::Ok);

    // Shown with the application's title and an OK button; the user can
    // select and copy the text.
    static MessageAnswer showSelectable(const QString &text, MessageIcon icon);

    // Replaces the real boxes; an empty handler brings them back.
    static void setHandler(Handler handler);

    static QString applicationTitle();
};

} // namespace Platform
