#pragma once

#include "platform_export.h"
#include "propertystore.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

namespace Platform {

class HostedControl;

// The controls of one built window, by name and by index within a control
// array, with the property store of each hosted component.
class PLATFORM_EXPORT FormControls
{
public:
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
