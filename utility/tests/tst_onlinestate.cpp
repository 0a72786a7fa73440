// SPDX-License-Identifier: MIT
#include "onlinestate.h"

#include <QTest>

using Gearbin::OnlineState;

// The route-table test the online check falls back on where no network
// information backend can tell.
class TestOnlineState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultRoute_data();
    void defaultRoute();
};

namespace {

// Every IPv4 table in the rows starts with this column header line; only the unreadable-tables row
// leaves it out.
const QByteArray v4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one tab-separated IPv4 route line in which only the interface, destination, flags and
// mask vary; the gateway, counters, metric and the rest are fixed.
QByteArray v4(const char *iface, const char *destination, const char *flags, const char *mask)
{
    return QByteArray(iface) + '\t' + destination + "\t010200C0\t" + flags + "\t0\t0\t0\t" + mask + "\t0\t0\t0\n";
}

// Builds one space-separated IPv6 route line with the destination and prefix length first and the
// flags and interface last; the columns in between are fixed.
QByteArray v6(const char *destination, const char *prefix, const char *flags, const char *iface)
{
    return QByteArray(destination) + ' ' + prefix + " 00000000000000000000000000000000 00 "
         + "fd000000000000000000000000000001 00000400 00000002 00000000 " + flags + "     " + iface + '\n';
}

// With prefix 00, this destination forms the IPv6 default route in the rows.
const char *const zeros = "00000000000000000000000000000000";

} // namespace

void TestOnlineState::defaultRoute_data()
{
    QTest::addColumn<QByteArray>("ipv4");
    QTest::addColumn<QByteArray>("ipv6");
    QTest::addColumn<QStringList>("up");
    QTest::addColumn<bool>("online");

    const QStringList eth0{QStringLiteral("eth0")};
    // Online needs a route with a zero destination and zero mask, flagged up, on an interface in
    // the up list; each later IPv4 row breaks exactly one of these.
    QTest::newRow("IPv4 default route on an up interface")
        << v4Header + v4("eth0", "000200C0", "0001", "00FFFFFF") + v4("eth0", "00000000", "0003", "00000000")
        << QByteArray() << eth0 << true;
    QTest::newRow("only a local network route")
        << v4Header + v4("eth0", "000200C0", "0001", "00FFFFFF") << QByteArray() << eth0 << false;
    QTest::newRow("default route on an interface that is down")
        << v4Header + v4("wlan0", "00000000", "0003", "00000000") << QByteArray() << eth0 << false;
    QTest::newRow("default route not up")
        << v4Header + v4("eth0", "00000000", "0002", "00000000") << QByteArray() << eth0 << false;
    QTest::newRow("default destination with a narrower mask")
        << v4Header + v4("eth0", "00000000", "0003", "000000FF") << QByteArray() << eth0 << false;
    // The IPv4 table is only a header, so the IPv6 default route alone must give true.
    QTest::newRow("IPv6 default route only")
        << v4Header << v6(zeros, "00", "00000003", "eth0") << eth0 << true;
    // A default destination is not enough: these flags mark the route unreachable or rejected.
    QTest::newRow("IPv6 unreachable default on the loopback")
        << v4Header << v6(zeros, "00", "00200200", "lo") << eth0 << false;
    QTest::newRow("IPv6 rejected default route")
        << v4Header << v6(zeros, "00", "00000201", "eth0") << eth0 << false;
    QTest::newRow("IPv6 network route only")
        << v4Header << v6("fd000000000000000000000000000000", "40", "00000001", "eth0") << eth0 << false;
    QTest::newRow("no interfaces up")
        << v4Header + v4("eth0", "00000000", "0003", "00000000") << QByteArray() << QStringList() << false;
    // Empty text for both tables gives false rather than an error.
    QTest::newRow("unreadable tables") << QByteArray() << QByteArray() << eth0 << false;
}

// hasDefaultRoute works only on the given texts and interface names, so the test needs no network
// and no application object.
void TestOnlineState::defaultRoute()
{
    QFETCH(QByteArray, ipv4);
    QFETCH(QByteArray, ipv6);
    QFETCH(QStringList, up);
    QFETCH(bool, online);
    QCOMPARE(OnlineState::hasDefaultRoute(ipv4, ipv6, up), online);
}

QTEST_APPLESS_MAIN(TestOnlineState)
#include "tst_onlinestate.moc"
