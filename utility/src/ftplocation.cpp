// SPDX-License-Identifier: MIT
#include "ftplocation.h"

#include <QStringList>
#include <QUrl>

namespace Gearbin {

namespace {

// Walks `path` from `current` and returns the absolute segments, without
// empty ones; "." stays, ".." steps back but never above the root.
QStringList walk(const QString &current, const QString &path)
{
    QStringList segments;
    // A relative path starts from the current directory's segments, so current "/a/b/" with "../c"
    // gives the segments a and c.
    if (!path.startsWith(u'/'))
        segments = current.split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            // A ".." on an empty list is dropped, which keeps "/.." at the root.
            if (!segments.isEmpty())
                segments.removeLast();
            continue;
        }
        segments.append(segment);
    }
    return segments;
}

bool isPort(QStringView text, quint16 *port)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (QChar c : text) {
        // Only a run of ASCII digits reaches toUInt, and at most five of them keep the value
        // within uint. 0 and anything above 65535 are refused, while leading zeros pass: "00021"
        // is 21.
        if (c < u'0' || c > u'9')
            return false;
    }
    const uint value = text.toUInt();
    if (value == 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

} // namespace

std::optional<FtpServerAddress> FtpLocation::parseServer(const QString &server)
{
    const QString text = server.trimmed();
    FtpServerAddress address;
    QString host;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        // Everything between the brackets is the host, and after "]" only nothing or ":port" may
        // follow. A bracketed host without a colon is refused, so brackets only ever enclose an
        // IPv6 address.
        host = text.mid(1, close - 1);
        const QStringView rest = QStringView(text).mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(u':') && isPort(rest.mid(1), &address.port)))
            return std::nullopt;
        if (!host.contains(u':'))
            return std::nullopt;
    } else {
        const qsizetype colon = text.indexOf(u':');
        // Without brackets the first colon ends the host, so "host:21:22" fails on its port, and a
        // bare IPv6 address cannot be given this way.
        host = colon < 0 ? text : text.left(colon);
        if (colon >= 0 && !isPort(QStringView(text).mid(colon + 1), &address.port))
            return std::nullopt;
    }
    if (host.isEmpty())
        return std::nullopt;
    // Only a host may come through: QUrl's strict host rules refuse "/", "@",
    // "?", "#", spaces and the like, and give international names in ASCII.
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    address.host = url.host(QUrl::FullyEncoded);
    return address;
}

bool FtpLocation::isSafeName(const QString &name)
{
    for (QChar c : name) {
        // Only C0 controls and DEL are refused here; every other character passes, C1 controls
        // included.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString FtpLocation::resolveDirectory(const QString &current, const QString &path)
{
    if (path.isEmpty() || !isSafeName(path))
        return {};
    const QStringList segments = walk(current, path);
    // From current "/docs/", "sub" gives "/docs/sub/" and ".." gives "/".
    return segments.isEmpty() ? QStringLiteral("/") : u'/' + segments.join(u'/') + u'/';
}

QString FtpLocation::resolveFile(const QString &current, const QString &path)
{
    if (path.isEmpty() || path.endsWith(u'/') || !isSafeName(path))
        return {};
    // The last segment is checked as written, before walking, so "a/." and "/.." name no file even
    // though each of them walks to a directory.
    const QString last = path.section(u'/', -1);
    if (last == QLatin1String(".") || last == QLatin1String(".."))
        return {};
    const QStringList segments = walk(current, path);
    // A path that walks to the root leaves no segment to serve as the file name.
    if (segments.isEmpty())
        return {};
    return u'/' + segments.join(u'/');
}

QString FtpLocation::directoryOf(const QString &absoluteFile)
{
    const qsizetype slash = absoluteFile.lastIndexOf(u'/');
    // A name without any slash yields "/", and "/a.txt" yields "/" as well.
    return slash < 0 ? QStringLiteral("/") : absoluteFile.left(slash + 1);
}

QByteArray FtpLocation::origin(const FtpServerAddress &server)
{
    const QByteArray host = server.host.toUtf8();
    return "ftp://" + (host.contains(':') ? '[' + host + ']' : host) + ':' + QByteArray::number(server.port);
}

QByteArray FtpLocation::url(const FtpServerAddress &server, const QString &absolutePath)
{
    QByteArray url = origin(server) + '/';
    // "%2F" is the root itself, so the path is absolute whatever directory
    // the server logged us into; the root directory needs its own slash.
    url += "%2F";
    if (absolutePath == QLatin1String("/"))
        return url + '/';
    // Each segment is percent-encoded on its own, with the slashes put back between segments:
    // "/docs/my file.txt" ends in "%2Fdocs/my%20file.txt". A directory's trailing "/" leaves an
    // empty last segment, so "/docs/" ends in "docs/".
    const QStringList segments = absolutePath.mid(1).split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            url += '/';
        url += QUrl::toPercentEncoding(segments[i]);
    }
    return url;
}

QString FtpLocation::joinLocal(const QString &directory, const QString &fileName)
{
    QString dir = directory;
    // Only one trailing separator is removed, and "/" always joins the two parts: "C:\dir\" with
    // "a.txt" gives "C:\dir/a.txt", and an empty directory gives "/a.txt".
    if (dir.endsWith(u'\\') || dir.endsWith(u'/'))
        dir.chop(1);
    return dir + u'/' + fileName;
}

} // namespace Gearbin
