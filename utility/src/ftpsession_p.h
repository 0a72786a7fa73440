// SPDX-License-Identifier: MIT
#pragma once

#include "ftplocation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <curl/curl.h>

namespace Gearbin {

// One entry of a remote directory as the server lists it.
struct FtpEntry
{
    QString name;
    bool directory = false;
};

// One logged-in FTP session: a single libcurl easy handle, so every command
// after the login travels on the same control connection (libcurl logs in
// again by itself should the server have closed it), in passive mode. The
// session keeps the remote current directory; every request names its
// directory absolutely, so what the server's own current directory happens to
// be never matters. The session is the object behind a connection handle.
class FtpSession : public QObject
{
    Q_OBJECT

public:
    FtpSession(const FtpServerAddress &server, QObject *parent);
    ~FtpSession() override;

    // False when libcurl could not give a handle.
    bool isValid() const { return m_curl != nullptr; }

    // Logs in and learns the directory the server puts us in. The password
    // goes to libcurl, which keeps it for this session only; `password` is
    // wiped here.
    bool logIn(const QByteArray &user, QByteArray &password);

    QString currentDirectory() const { return m_current; }
    // Asks the server whether the directory exists; on success it becomes the
    // current one.
    bool changeDirectory(const QString &absoluteDirectory);
    // Whether the server can still be reached at the current directory.
    bool checkCurrentDirectory();

    // The entries of a directory, without "." and "..", or false.
    bool list(const QString &absoluteDirectory, QList<FtpEntry> *entries);
    // Into a temporary file beside `localFile`, which replaces it only once
    // the whole file has arrived.
    bool download(const QString &remoteFile, const QString &localFile, bool text);
    bool upload(const QString &localFile, const QString &remoteFile);
    bool remove(const QString &remoteFile);

private:
    // Sets what each kind of request changes back to a plain directory request.
    void resetRequest(const QByteArray &url);
    bool perform();

    FtpServerAddress m_server;
    CURL *m_curl = nullptr;
    QString m_current = QStringLiteral("/");
};

} // namespace Gearbin
