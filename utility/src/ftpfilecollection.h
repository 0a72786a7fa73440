// SPDX-License-Identifier: MIT
#pragma once

#include <hostresult.h>

#include <QObject>
#include <QStringList>

namespace Gearbin {

// The collection of names a listing fills (VellFTP.FTPFile): strings in the
// order they were added, reached by 1-based position.
class FtpFileCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Count READ count)

public:
    explicit FtpFileCollection(QObject *parent = nullptr);

    qint32 count() const;
    Q_INVOKABLE void Add(const QString &Item);
    // The item at Index (1 to Count); an empty string for any other index.
    Q_INVOKABLE QString Item(qint32 Index) const;
    Q_INVOKABLE Platform::HostError Remove(qint32 Index);

    const QStringList &items() const { return m_items; }

private:
    QStringList m_items;
};

} // namespace Gearbin
