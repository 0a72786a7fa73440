// SPDX-License-Identifier: MIT
#include "ftpfilecollection.h"

namespace Gearbin {

FtpFileCollection::FtpFileCollection(QObject *parent) : QObject(parent) {}

qint32 FtpFileCollection::count() const
{
    return qint32(m_items.size());
}

void FtpFileCollection::Add(const QString &Item)
{
    m_items.append(Item);
}

QString FtpFileCollection::Item(qint32 Index) const
{
    // Positions run from 1 to Count, so 0, any negative index and Count+1 all give an empty
    // string.
    if (Index < 1 || Index > m_items.size())
        return {};
    return m_items.at(Index - 1);
}

Platform::HostError FtpFileCollection::Remove(qint32 Index)
{
    // This is the same range as Item; an index outside it leaves the list unchanged.
    if (Index < 1 || Index > m_items.size())
        return Platform::HostError::SubscriptOutOfRange;
    m_items.removeAt(Index - 1);
    return Platform::HostError::None;
}

} // namespace Gearbin
