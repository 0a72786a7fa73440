// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <functional>

namespace Platform {

// Reaching a component's members by name through Qt's meta-object system:
// the program never links against its components, so a member's name is the
// whole contract between them. Names match without regard to case. Members with arguments (indexed properties such as
// POINTSetup(k) = rate) are invokable methods: "Name"(indexes...) reads,
// "setName"(indexes..., value) writes. Arguments are passed by reference: an
// invokable that takes a non-const reference writes back into the caller's list.
// A method may return HostError to report a failure to its caller, or Outcome
// when it also has a value to give.
// Only the component's own members resolve, plus the short list the host
// provides to every control (hostMemberNames()); Qt's members of the widget
// and object underneath never do, so neither a caller nor form data can
// delete, close or restyle a control by name.
class PLATFORM_EXPORT Dispatch
{
public:
    static Result<QVariant> get(QObject *object, const QString &name, QVariantList indexes = {});
    static Result<void> set(QObject *object, const QString &name, const QVariant &value,
                            QVariantList indexes = {});
    static Result<QVariant> call(QObject *object, const QString &name, QVariantList &arguments);
    static Result<QVariant> call(QObject *object, const QString &name, const QVariantList &arguments = {});

    // An event handler gets the event's arguments; what it writes into the list
    // reaches the raiser for every parameter the signal passes by reference.
    using EventHandler = std::function<void(QVariantList &arguments)>;
    static Result<QMetaObject::Connection> connectEvent(QObject *source, const QString &event,
                                                        QObject *context, EventHandler handler);

    // The members of the component's own classes (those below the first one
    // of Qt or of the host layer) as its interface lists them: the class info
    // "MemberOrder" (names separated by commas) where properties and methods
    // interleave, otherwise properties then methods in declared order; the
    // events (signals) last, in declared order. An invokable "setX" is the
    // property X: listed as X when X is write-only, not at all otherwise.
    static QStringList memberNames(const QObject *object);
    // The few members the host layer adds to every control it places
    // (HostedControl's property block). These and memberNames() are all a
    // caller can reach; anything else is MemberNotFound.
    static QStringList hostMemberNames();
};

} // namespace Platform
