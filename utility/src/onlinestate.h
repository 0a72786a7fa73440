// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

namespace Gearbin {

// Whether this computer has a live network connection: what Qt's network
// information backend reports where one is loaded and can tell, else whether
// an interface that is up, and not the loopback, carries a default route.
class OnlineState
{
public:
    static bool isOnline();

    // The route-table test on its own, over the text of /proc/net/route and
    // /proc/net/ipv6_route and the names of the interfaces that are up.
    static bool hasDefaultRoute(const QByteArray &ipv4Routes, const QByteArray &ipv6Routes,
                                const QStringList &upInterfaces);
    // Interfaces that are up and running, other than loopbacks.
    static QStringList upInterfaces();
};

} // namespace Gearbin
