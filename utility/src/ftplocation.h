// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Gearbin {

// Where an FTP server listens.
struct FtpServerAddress
{
    QString host; // a name or address; an IPv6 address without brackets
    quint16 port = 21;

    friend bool operator==(const FtpServerAddress &, const FtpServerAddress &) = default;
};

// The plain rules of naming things on an FTP server and on the local disk.
// Remote directories are absolute and end in "/" ("/" for the root); remote
// files are absolute. Nothing a caller passes can reach the protocol other
// than as a name: every URL part is percent-encoded here, and names that
// would carry a second command are refused.
class FtpLocation
{
public:
    // "host", "host:port", "[v6]" or "[v6]:port"; port 21 when none is given.
    // nullopt for anything that is not a plain server name.
    static std::optional<FtpServerAddress> parseServer(const QString &server);

    // The absolute directory `path` names, seen from the directory `current`:
    // a leading "/" starts at the root, "." and ".." work as on the server,
    // and ".." at the root stays at the root. Empty when `path` is empty or
    // holds characters no FTP name may hold.
    static QString resolveDirectory(const QString &current, const QString &path);
    // The absolute file `path` names, seen from `current`; empty when it names
    // no file (empty, ending in "/", or a bad character).
    static QString resolveFile(const QString &current, const QString &path);
    // The directory part of an absolute file ("/docs/a.txt" -> "/docs/").
    static QString directoryOf(const QString &absoluteFile);

    // "ftp://host:port", the server without a path.
    static QByteArray origin(const FtpServerAddress &server);
    // The URL that reaches an absolute remote directory or file, in a form
    // that makes the client change into the directory with one command
    // ("ftp://host:21/%2Fdocs/a.txt": "CWD /docs", then the file by name).
    static QByteArray url(const FtpServerAddress &server, const QString &absolutePath);

    // A local directory and a file name in it. The directory may end in "\"
    // or "/" or in neither.
    static QString joinLocal(const QString &directory, const QString &fileName);

    // False for names holding a control character (CR and LF would end the
    // command and start another).
    static bool isSafeName(const QString &name);
};

} // namespace Gearbin
