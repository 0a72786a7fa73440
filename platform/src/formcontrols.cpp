/*
 * Indexes a built window's controls under a lower-case key of name plus optional index, and keeps
 * each hosted component's saved settings current. Objects are held by QPointer, so a deleted
 * control looks up as null. The store hash sits behind a shared_ptr, so copies of a FormControls
 * share one set of stores.
 */
#include "formcontrols.h"

#include "hostedcontrol.h"

namespace Platform {

QString FormControls::key(const QString &name, int index)
{
    // ("Label1", 2) gives "label1(2)"; an index below zero gives just "label1".
    return index < 0 ? name.toLower() : QStringLiteral("%1(%2)").arg(name.toLower()).arg(index);
}

QObject *FormControls::object(const QString &name, int index) const
{
    return m_objects.value(key(name, index)).data();
}

QList<QObject *> FormControls::array(const QString &name) const
{
    QList<QObject *> result;
    const auto members = m_arrays.value(name.toLower());
    for (const auto &o : members)
        result.append(o.data());
    return result;
}

PropertyStore FormControls::store(const QString &name, int index) const
{
    // An unknown name gives a default-constructed store.
    return m_stores->value(key(name, index));
}

void FormControls::add(const QString &name, int index, QObject *object)
{
    // Adding the same name and index again replaces the earlier object.
    m_objects.insert(key(name, index), object);
    if (index >= 0)
        m_arrays[name.toLower()].insert(index, object);
}

void FormControls::attachStore(const QString &name, int index, HostedControl *control, const PropertyStore &store)
{
    const QString k = key(name, index);
    m_stores->insert(k, store);
    // The host rewrites a component's saved settings whenever it reports a change.
    std::weak_ptr<QHash<QString, PropertyStore>> stores = m_stores;
    // The connection's context is the control, so it ends when the control is destroyed. The weak
    // pointer lets the update do nothing once every FormControls sharing the stores is gone.
    QObject::connect(control, &HostedControl::propertyChanged, control, [stores, k, control](const QString &) {
        if (auto s = stores.lock()) {
            PropertyStore updated;
            control->save(updated);
            s->insert(k, updated);
        }
    });
}

} // namespace Platform
