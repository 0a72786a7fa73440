// SPDX-License-Identifier: MIT
#pragma once

#include "ftplimits.h"
#include "ftplisting_p.h"
#include "ftplocation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <curl/curl.h>

namespace Gearbin {

// How a listing went: the entries, the lines skipped, or why it failed.
struct FtpListingResult
{
    bool ok = false;
    QList<FtpEntry> entries;
    int skipped = 0;
    QString error;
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

    void setLimits(const FtpLimits &limits);

    // The entries of a directory, without "." and "..", read from the
    // server's LIST answer on a handle of its own.
    FtpListingResult list(const QString &absoluteDirectory);
    // Into a temporary file beside `localFile`, which replaces it only once
    // the whole file has arrived; in binary mode, a file whose size differs
    // from what the server announced is no whole file.
    bool download(const QString &remoteFile, const QString &localFile, bool text);
    bool upload(const QString &localFile, const QString &remoteFile);
    bool remove(const QString &remoteFile);

private:
    // Sets what each kind of request changes back to a plain directory request.
    void resetRequest(const QByteArray &url);
    bool perform();

    FtpServerAddress m_server;
    FtpLimits m_limits;
    CURL *m_curl = nullptr;
    QString m_current = QStringLiteral("/");
};

} // namespace Gearbin
