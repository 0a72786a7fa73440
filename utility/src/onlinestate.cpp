// SPDX-License-Identifier: MIT
#include "onlinestate.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInformation>
#include <QNetworkInterface>

namespace Gearbin {

namespace {

// Bits of the hexadecimal flags column in both route files: a route counts only with the first set
// and the second clear.
constexpr uint RouteUp = 0x0001;
constexpr uint RouteReject = 0x0200;

// A file that cannot be opened gives empty text, and an empty table holds no default route, so the
// test then answers false.
QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// All three must hold, so a route on an interface missing from the up list never counts.
bool usable(const QByteArray &interface, uint flags, const QStringList &upInterfaces)
{
    return (flags & RouteUp) && !(flags & RouteReject)
        && upInterfaces.contains(QString::fromLatin1(interface));
}

} // namespace

bool OnlineState::hasDefaultRoute(const QByteArray &ipv4Routes, const QByteArray &ipv6Routes,
                                  const QStringList &upInterfaces)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; flags in hex.
    const QList<QByteArray> v4 = ipv4Routes.split('\n');
    // Row 0 of /proc/net/route is the column header, so the scan starts at 1.
    for (qsizetype i = 1; i < v4.size(); ++i) {
        const QList<QByteArray> f = v4[i].simplified().split(' ');
        // A default route has destination and mask both all zeros; short rows, such as the empty
        // one after the last newline, are skipped.
        if (f.size() < 8 || f[1] != "00000000" || f[7] != "00000000")
            continue;
        bool ok = false;
        // A flags field that does not parse as hex skips the row rather than failing the test.
        const uint flags = f[3].toUInt(&ok, 16);
        if (ok && usable(f[0], flags, upInterfaces))
            return true;
    }
    // Destination, prefix length, source, source prefix, next hop, metric,
    // reference count, use count, flags, interface; no header line.
    for (const QByteArray &line : ipv6Routes.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // An IPv6 default route has a destination of 32 zero hex digits and prefix length 00; its
        // flags sit in column 8 and its interface in column 9.
        if (f.size() < 10 || f[0] != QByteArray(32, '0') || f[1] != "00")
            continue;
        bool ok = false;
        const uint flags = f[8].toUInt(&ok, 16);
        if (ok && usable(f[9], flags, upInterfaces))
            return true;
    }
    return false;
}

QStringList OnlineState::upInterfaces()
{
    QStringList names;
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        // Both IsUp and IsRunning must be set; a loopback is left out even when it is up.
        if ((i.flags() & wanted) == wanted && !(i.flags() & QNetworkInterface::IsLoopBack))
            names.append(i.name());
    }
    return names;
}

bool OnlineState::isOnline()
{
    // The backends need an application object; loading is tried once.
    if (QCoreApplication::instance()) {
        // The static local is set on the first call that has an application object; later calls
        // reuse it, even when loading failed.
        static const bool loaded =
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        if (loaded && QNetworkInformation::instance()) {
            switch (QNetworkInformation::instance()->reachability()) {
            case QNetworkInformation::Reachability::Online:
            case QNetworkInformation::Reachability::Site:
                return true;
            case QNetworkInformation::Reachability::Local:
            case QNetworkInformation::Reachability::Disconnected:
                return false;
            // Unknown, like a missing backend or application object, falls through to the
            // route-table test.
            case QNetworkInformation::Reachability::Unknown:
                break;
            }
        }
    }
    return hasDefaultRoute(readProcFile("/proc/net/route"), readProcFile("/proc/net/ipv6_route"),
                           upInterfaces());
}

} // namespace Gearbin
