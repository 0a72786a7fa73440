// SPDX-License-Identifier: MIT
#include "probecontrol.h"

// Passes the parent through to HostedControl, which owns the hosting machinery; the members start
// at their declared defaults.
ProbeControl::ProbeControl(QWidget *parent) : HostedControl(parent) {}

void ProbeControl::setCaption(const QString &caption)
{
    m_caption = caption;
    // Reports the change by the property's name: the hosting test expects exactly one
    // propertyChanged, carrying "Caption", after a set through Dispatch.
    markPropertyChanged(QStringLiteral("Caption"));
}

Platform::HostError ProbeControl::setValueAt(qint16 &Index, float &value)
{
    // m_values holds three entries, so only indexes 0 to 2 are written; any other index is refused
    // before the store, leaving every value as it was.
    if (Index < 0 || Index > 2)
        return Platform::HostError::SubscriptOutOfRange;
    m_values[Index] = value;
    return Platform::HostError::None;
}

float ProbeControl::ValueAt(qint16 &Index) const
{
    // An index out of range reads as 0 rather than as an error, unlike the setter.
    return (Index >= 0 && Index <= 2) ? m_values[Index] : 0.0f;
}

qint16 ProbeControl::RaiseKey(qint16 code)
{
    // KeyPress takes its argument by reference, so a connected handler may rewrite code; what is
    // returned is whatever the handlers left in it.
    Q_EMIT KeyPress(code);
    return code;
}

void ProbeControl::initProperties()
{
    // A new control takes its caption from the host's ambient display name.
    m_caption = ambient().displayName;
}

Platform::Result<void> ProbeControl::readProperties(const Platform::PropertyStore &store)
{
    // Each read returns its failure at once; Caption is already assigned when a failing Level read
    // stops the load.
    const auto caption = store.readString(QStringLiteral("Caption"), QStringLiteral("Probe"));
    if (!caption)
        return caption.failure();
    m_caption = caption.value();
    const auto level = store.readInteger(QStringLiteral("Level"), 0);
    if (!level)
        return level.failure();
    m_level = level.value();
    return {};
}

void ProbeControl::writeProperties(Platform::PropertyStore &store) const
{
    // Each value is written together with the same default that readProperties falls back to.
    store.writeString(QStringLiteral("Caption"), m_caption, QStringLiteral("Probe"));
    store.writeInteger(QStringLiteral("Level"), m_level, 0);
}
