// SPDX-License-Identifier: MIT
#include "formcontrols.h"

#include "hostedcontrol.h"

namespace Platform {

// Lower-cased so lookups ignore case: "Text1" gives "text1", and with index 2 "text1(2)".
QString FormControls::key(const QString &name, int index)
{
    return index < 0 ? name.toLower() : QStringLiteral("%1(%2)").arg(name.toLower()).arg(index);
}

// Returns nullptr both for an unknown key and for a control that has been destroyed, as the
// QPointer is then null.
QObject *FormControls::object(const QString &name, int index) const
{
    return m_objects.value(key(name, index)).data();
}

// The QMap keeps members in index order; destroyed members appear as nullptr and an unknown name
// gives an empty list.
QList<QObject *> FormControls::array(const QString &name) const
{
    QList<QObject *> result;
    const auto members = m_arrays.value(name.toLower());
    for (const auto &o : members)
        result.append(o.data());
    return result;
}

QList<FormControls::Need> FormControls::array(const QString &name, int count, const QMetaObject *type)
{
    QList<Need> needs;
    for (int i = 0; i < count; ++i)
        needs.append(Need{name, i, type});
    return needs;
}

// Stops at the first need that fails; the class check goes through the meta-object, so a subclass
// is accepted. Messages use the name as written in the need.
Result<void> FormControls::require(const QList<Need> &needs) const
{
    for (const Need &need : needs) {
        const QString shown = need.index < 0 ? need.name : QStringLiteral("%1(%2)").arg(need.name).arg(need.index);
        const QObject *found = object(need.name, need.index);
        if (!found)
            return Result<void>(HostError::ObjectRequired, shown + QLatin1String(" is missing from the design"));
        if (need.type && !need.type->cast(const_cast<QObject *>(found)))
            return Result<void>(HostError::TypeMismatch,
                                QStringLiteral("%1 is a %2, not a %3")
                                    .arg(shown, QLatin1String(found->metaObject()->className()),
                                         QLatin1String(need.type->className())));
    }
    return {};
}

// A default PropertyStore when no store was attached under that key.
PropertyStore FormControls::store(const QString &name, int index) const
{
    return m_stores->value(key(name, index));
}

// A second add under the same key replaces the first; indexed controls are also kept in their
// array.
void FormControls::add(const QString &name, int index, QObject *object)
{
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
    // The weak pointer lets the hash go away with the last copy of this FormControls, after which
    // changes are no longer recorded; the control as context ends the connection when it is
    // destroyed.
    QObject::connect(control, &HostedControl::propertyChanged, control, [stores, k, control](const QString &) {
        if (auto s = stores.lock()) {
            PropertyStore updated;
            control->save(updated);
            s->insert(k, updated);
        }
    });
}

} // namespace Platform
