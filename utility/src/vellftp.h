// SPDX-License-Identifier: MIT
#pragma once

#include "ftplimits.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Gearbin {

class FtpFileCollection;
class FtpSession;

// Simple FTP access for client programs: connect with a user name and
// password, move between remote directories, list the current one into
// FTPFile, download, upload and delete files, and ask whether the computer is
// online. Calls block the caller; network work is bracketed by
// StillConnecting(True) and StillConnecting(False) so a client can show it is
// busy. A connection handle stands for one logged-in session; connecting
// again closes the earlier session, and the last one goes with this object.
class VellFTP : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *FTPFile READ ftpFileObject WRITE setFtpFileObject)

public:
    // The pauses after the network work of each kind of call, in milliseconds.
    static constexpr unsigned long ConnectPauseMs = 300;
    static constexpr unsigned long DownloadPauseMs = 300;
    static constexpr unsigned long UploadPauseMs = 200;
    static constexpr unsigned long PathPauseMs = 100;

    explicit VellFTP(QObject *parent = nullptr);
    ~VellFTP() override;

    // Created empty on first use. Setting shares the given collection; setting
    // none makes the next use start a new empty one.
    FtpFileCollection *FTPFile();
    void setFTPFile(FtpFileCollection *collection);
    // The same by name: an object that is no such collection is refused and
    // the old collection kept.
    QObject *ftpFileObject();
    void setFtpFileObject(QObject *collection);

    Q_INVOKABLE bool IsConnectOnline();
    // "host" (port 21) or "host:port". The connection handle, or 0 when the
    // server cannot be reached or refuses the login.
    Q_INVOKABLE qint32 ConnectTo(const QString &FTPServer, const QString &FTPUser, QString &FTPPassword);
    Q_INVOKABLE bool DeleteFile(const QString &RemoteFile, qint32 &hcLONG);
    // Replaces LocalFile only once the whole file has arrived.
    Q_INVOKABLE bool DOWNLoadFile(const QString &RemoteFile, QString &LocalFile, qint32 &hcLONG, bool &IsTXT);
    // Sends LocalFilePath/LocalFileName, in binary, under LocalFileName into
    // the current remote directory.
    Q_INVOKABLE bool UPLoadFile(const QString &LocalFilePath, const QString &LocalFileName, qint32 &hConnectlLONG);
    // Changes the remote directory and returns the current one, ending in "/";
    // the previous one when the change failed, "" when the server cannot be asked.
    Q_INVOKABLE QString ChangePath(qint32 hConnect, const QString &ServerPath);
    Q_INVOKABLE void FTPFileEraseAll();
    // Appends the current remote directory's entries to FTPFile: ".." first
    // below the root, directories with a trailing "/". False, with nothing
    // appended and the reason in ListingError, when the listing failed.
    Q_INVOKABLE bool ListFTPPathDetail();

    // Settings of the C++ interface, beside the members client programs reach
    // by name. A transfer slower than lowSpeedLimit bytes a second for
    // lowSpeedTime seconds is given up: 1 KiB/s over 60 s unless set otherwise.
    qint32 lowSpeedLimit() const { return qint32(m_limits.lowSpeedBytesPerSecond); }
    void setLowSpeedLimit(qint32 bytesPerSecond);
    qint32 lowSpeedTime() const { return qint32(m_limits.lowSpeedSeconds); }
    void setLowSpeedTime(qint32 seconds);
    // The longest listing ListFTPPathDetail reads: 100,000 entries and
    // 32 MiB unless set otherwise.
    qint32 maxListingEntries() const { return qint32(m_limits.maxListingEntries); }
    void setMaxListingEntries(qint32 entries);
    qint32 maxListingBytes() const { return qint32(m_limits.maxListingBytes); }
    void setMaxListingBytes(qint32 bytes);
    // Why the last listing failed, empty when it did not.
    QString listingError() const { return m_listingError; }
    // The lines of the last listing that named no usable entry and were left out.
    qint32 skippedEntries() const { return m_skippedEntries; }

Q_SIGNALS:
    void StillConnecting(bool &IsConnect);

private:
    void raiseStillConnecting(bool busy);
    FtpSession *session(qint32 handle) const;
    QString currentPath(FtpSession *session);

    QPointer<FtpFileCollection> m_files;
    qint32 m_connection = 0;
    FtpLimits m_limits;
    QString m_listingError;
    qint32 m_skippedEntries = 0;
};

} // namespace Gearbin
