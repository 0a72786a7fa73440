// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"
#include "propertystore.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <array>

namespace Platform {

class HostedControl;

// The controls of one built window, by name and by index within a control
// array, with the property store of each hosted component.
class PLATFORM_EXPORT FormControls
{
public:
    // A control a window's behaviour relies on: its name, its index in a
    // control array (-1 for none), and the class it must be (nullptr: any).
    struct Need
    {
        QString name;
        int index = -1;
        const QMetaObject *type = nullptr;
    };
    // Indexes 0 to count - 1 of a control array.
    static QList<Need> array(const QString &name, int count, const QMetaObject *type = nullptr);
    // Each needed control is there and of its class; otherwise the first that
    // is not, so a faulty design is refused when the window is built instead
    // of surfacing later as a missing control.
    Result<void> require(const QList<Need> &needs) const;

    // Points control at the named control when it is there and a T; the
    // failure names what is missing or of another class. A window's
    // generated control access is filled this way.
    template<typename T>
    Result<void> find(T *&control, const QString &name, int index = -1) const
    {
        Result<void> found = require({Need{name, index, &T::staticMetaObject}});
        control = found ? qobject_cast<T *>(object(name, index)) : nullptr;
        return found;
    }
    // Every member of a control array, indexes 0 to N - 1.
    template<typename T, std::size_t N>
    Result<void> find(std::array<T *, N> &members, const QString &name) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (Result<void> found = find(members[i], name, int(i)); !found)
                return found;
        }
        return {};
    }

    QObject *object(const QString &name, int index = -1) const;
    template<typename T>
    T *get(const QString &name, int index = -1) const { return qobject_cast<T *>(object(name, index)); }
    // The members of a control array, in index order.
    QList<QObject *> array(const QString &name) const;
    template<typename T>
    QList<T *> arrayOf(const QString &name) const
    {
        QList<T *> result;
        for (QObject *o : array(name))
            result.append(qobject_cast<T *>(o));
        return result;
    }

    // The saved settings of a hosted component, kept current as it reports changes.
    PropertyStore store(const QString &name, int index = -1) const;

    void add(const QString &name, int index, QObject *object);
    void attachStore(const QString &name, int index, HostedControl *control, const PropertyStore &store);

private:
    static QString key(const QString &name, int index);
    QHash<QString, QPointer<QObject>> m_objects;
    QHash<QString, QMap<int, QPointer<QObject>>> m_arrays;
    std::shared_ptr<QHash<QString, PropertyStore>> m_stores = std::make_shared<QHash<QString, PropertyStore>>();
};

} // namespace Platform
