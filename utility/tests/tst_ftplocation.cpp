// SPDX-License-Identifier: MIT
#include "ftplisting_p.h"
#include "ftplistingname.h"
#include "ftplocation.h"

#include <QTest>

using Gearbin::FtpListingName;
using Gearbin::FtpLocation;
using Gearbin::FtpServerAddress;

// Registers the address type with Qt's metatype system, so it can serve as a QTest data column and
// be read back by QFETCH.
Q_DECLARE_METATYPE(FtpServerAddress)

// The naming rules: which server names are accepted, how remote paths
// resolve, and that nothing a caller passes can leave its place in the URL.
class TestFtpLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseServer_data();
    void parseServer();
    void resolveDirectory_data();
    void resolveDirectory();
    void resolveFile_data();
    void resolveFile();
    void url_data();
    void url();
    void joinLocal_data();
    void joinLocal();
    void listedNames_data();
    void listedNames();
    void listingLines_data();
    void listingLines();
};

void TestFtpLocation::parseServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<FtpServerAddress>("expected");

    // A missing port means 21, and a bracketed address loses its brackets in host. Surrounding
    // spaces are trimmed, while a space inside refuses the whole name.
    QTest::newRow("plain name takes port 21") << "ftp.example.org" << true << FtpServerAddress{"ftp.example.org", 21};
    QTest::newRow("name with port") << "ftp.example.org:2121" << true << FtpServerAddress{"ftp.example.org", 2121};
    QTest::newRow("IPv4 with port") << "127.0.0.1:40000" << true << FtpServerAddress{"127.0.0.1", 40000};
    QTest::newRow("IPv6 in brackets") << "[::1]" << true << FtpServerAddress{"::1", 21};
    QTest::newRow("IPv6 with port") << "[::1]:2121" << true << FtpServerAddress{"::1", 2121};
    QTest::newRow("surrounding spaces") << "  host  " << true << FtpServerAddress{"host", 21};
    // A non-ASCII name is accepted and turned into its ASCII-compatible form, and host is compared
    // against that form.
    QTest::newRow("international name in ASCII") << "例子.測試" << true
                                                 << FtpServerAddress{"xn--fsqu00a.xn--g6w251d", 21};
    QTest::newRow("empty") << "" << false << FtpServerAddress{};
    QTest::newRow("port only") << ":21" << false << FtpServerAddress{};
    // A port must be plain digits in 1 to 65535, so 0, 65536 and a leading plus sign are all
    // refused.
    QTest::newRow("port zero") << "host:0" << false << FtpServerAddress{};
    QTest::newRow("port too large") << "host:65536" << false << FtpServerAddress{};
    QTest::newRow("port not a number") << "host:ftp" << false << FtpServerAddress{};
    QTest::newRow("signed port") << "host:+21" << false << FtpServerAddress{};
    // Text that would make the server more than a host and port in a URL is refused rather than
    // stripped: a path, a user part, a scheme or a query.
    QTest::newRow("a path") << "host/etc" << false << FtpServerAddress{};
    QTest::newRow("user information") << "evil@host" << false << FtpServerAddress{};
    QTest::newRow("a scheme") << "ftp://host" << false << FtpServerAddress{};
    QTest::newRow("a query") << "host?x" << false << FtpServerAddress{};
    QTest::newRow("a space inside") << "ho st" << false << FtpServerAddress{};
    // A line break here would carry a second command into the control connection, so the name is
    // refused.
    QTest::newRow("a line break") << "host\r\nPASS x" << false << FtpServerAddress{};
    QTest::newRow("unclosed bracket") << "[::1" << false << FtpServerAddress{};
    // Brackets are only for IPv6 literals, so a name inside them, or text after the closing one,
    // is refused.
    QTest::newRow("brackets round a name") << "[host]" << false << FtpServerAddress{};
    QTest::newRow("text after brackets") << "[::1]x" << false << FtpServerAddress{};
}

void TestFtpLocation::parseServer()
{
    QFETCH(QString, server);
    QFETCH(bool, valid);
    QFETCH(FtpServerAddress, expected);
    const auto parsed = FtpLocation::parseServer(server);
    QCOMPARE(parsed.has_value(), valid);
    // Host and port are compared only when parsing succeeded, because invalid rows carry a default
    // address.
    if (valid) {
        QCOMPARE(parsed->host, expected.host);
        QCOMPARE(parsed->port, expected.port);
    }
}

void TestFtpLocation::resolveDirectory_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // Directory results are absolute and always end in a slash, whether or not the input did.
    QTest::newRow("relative from the root") << "/" << "docs" << "/docs/";
    QTest::newRow("relative with trailing slash") << "/" << "docs/" << "/docs/";
    QTest::newRow("relative from a subdirectory") << "/docs/" << "old" << "/docs/old/";
    QTest::newRow("absolute") << "/docs/" << "/pub/x" << "/pub/x/";
    QTest::newRow("the root") << "/docs/" << "/" << "/";
    QTest::newRow("up") << "/docs/old/" << ".." << "/docs/";
    // Each .. above the root is dropped, so three steps up from /docs/ still end at /.
    QTest::newRow("up above the root stays there") << "/docs/" << "../../.." << "/";
    QTest::newRow("dot and doubled slashes") << "/" << "./docs//old/." << "/docs/old/";
    QTest::newRow("spaces and Chinese") << "/" << "名稱 含空格" << "/名稱 含空格/";
    // An empty result means no usable directory, both for an empty input and for one carrying a
    // line break.
    QTest::newRow("empty is no path") << "/docs/" << "" << "";
    QTest::newRow("line break refused") << "/" << "docs\r\nDELE a.txt" << "";
}

void TestFtpLocation::resolveDirectory()
{
    QFETCH(QString, current);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FtpLocation::resolveDirectory(current, path), expected);
}

void TestFtpLocation::resolveFile_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // File results carry no trailing slash. An input ending in a slash, or naming .., is a
    // directory and yields an empty result.
    QTest::newRow("at the root") << "/" << "a.txt" << "/a.txt";
    QTest::newRow("in the current directory") << "/docs/" << "a.txt" << "/docs/a.txt";
    QTest::newRow("absolute") << "/docs/" << "/a.txt" << "/a.txt";
    QTest::newRow("through a parent") << "/docs/" << "../b/a.txt" << "/b/a.txt";
    QTest::newRow("a directory is no file") << "/" << "docs/" << "";
    QTest::newRow("dot dot is no file") << "/docs/" << ".." << "";
    QTest::newRow("empty") << "/" << "" << "";
    QTest::newRow("a second command refused") << "/" << "a.txt\nDELE b" << "";
    // A NUL is refused like a line break. The string is built with QChar(0) because a string
    // literal would end at the NUL.
    QTest::newRow("NUL refused") << "/" << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "";
}

void TestFtpLocation::resolveFile()
{
    QFETCH(QString, current);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FtpLocation::resolveFile(current, path), expected);
}

void TestFtpLocation::url_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");

    // Every URL carries an explicit port, even 21. The path begins with %2F so it counts from the
    // server's root rather than the login directory, and the root itself gives %2F/.
    QTest::newRow("root directory") << "h:2121" << "/" << QByteArray("ftp://h:2121/%2F/");
    QTest::newRow("subdirectory") << "h" << "/docs/" << QByteArray("ftp://h:21/%2Fdocs/");
    QTest::newRow("file at the root") << "h" << "/a.txt" << QByteArray("ftp://h:21/%2Fa.txt");
    QTest::newRow("file deeper") << "h" << "/d/e/a.txt" << QByteArray("ftp://h:21/%2Fd/e/a.txt");
    // Each character a URL would read as structure is percent-encoded. A %2F already in a name
    // becomes %252F, so it stays three literal characters rather than becoming a slash.
    QTest::newRow("reserved characters stay names")
        << "h" << "/a b/%2F?#;@.txt" << QByteArray("ftp://h:21/%2Fa%20b/%252F%3F%23%3B%40.txt");
    // Non-ASCII names appear as their UTF-8 bytes, each one percent-escaped.
    QTest::newRow("Chinese in UTF-8") << "h" << "/名" << QByteArray("ftp://h:21/%2F%E5%90%8D");
    // An IPv6 host gets its brackets back in the URL, followed by the port.
    QTest::newRow("IPv6 host") << "[::1]:2121" << "/" << QByteArray("ftp://[::1]:2121/%2F/");
}

void TestFtpLocation::url()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    const auto address = FtpLocation::parseServer(server);
    QVERIFY(address);
    QCOMPARE(FtpLocation::url(*address, path), expected);
}

void TestFtpLocation::joinLocal_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Joining leaves exactly one forward slash between directory and name, whichever separator, if
    // any, ended the directory.
    QTest::newRow("without separator") << "/tmp/x" << "a.txt" << "/tmp/x/a.txt";
    QTest::newRow("with slash") << "/tmp/x/" << "a.txt" << "/tmp/x/a.txt";
    QTest::newRow("with backslash") << "/tmp/x\\" << "a.txt" << "/tmp/x/a.txt";
    QTest::newRow("the root") << "/" << "a.txt" << "/a.txt";
}

void TestFtpLocation::joinLocal()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(FtpLocation::joinLocal(directory, name), expected);
}

void TestFtpLocation::listedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("downloadable");
    QTest::newRow("plain") << "report.txt" << "report.txt" << true;
    QTest::newRow("Chinese") << "自傳.txt" << "自傳.txt" << true;
    QTest::newRow("two dots inside a name") << "v1..2.txt" << "v1..2.txt" << true;
    // Control characters are printed as backslash-x with two upper-case hex digits, so escape
    // sequences are shown as text instead of reaching a terminal. Such names are also refused for
    // download.
    QTest::newRow("terminal escape") << "\x1b]0;owned\x07\x1b[2J.txt" << "\\x1B]0;owned\\x07\\x1B[2J.txt" << false;
    QTest::newRow("line break and carriage return") << "a\r\nb" << "a\\x0D\\x0Ab" << false;
    QTest::newRow("DEL and a C1 control") << QStringLiteral("a\u007f\u009bb") << "a\\x7F\\x9Bb" << false;
    QTest::newRow("C1 control alone") << QStringLiteral("a\u0085b.txt") << "a\\x85b.txt" << false;
    // Bidirectional embeddings, overrides and isolates are printed as backslash-u with four hex
    // digits, because they can reorder how the rest of the name reads.
    QTest::newRow("right-to-left override") << QStringLiteral("bidi-\u202Etxt.exe") << "bidi-\\u202Etxt.exe" << false;
    QTest::newRow("left-to-right embedding") << QStringLiteral("a\u202Ab") << "a\\u202Ab" << false;
    QTest::newRow("first strong isolate") << QStringLiteral("a\u2068b\u2069") << "a\\u2068b\\u2069" << false;
    // A right-to-left mark is left in place and the name stays downloadable; only the embedding,
    // override and isolate characters in the rows above are escaped.
    QTest::newRow("right-to-left mark is no formatting") << QStringLiteral("a\u200Fb") << QStringLiteral("a\u200Fb") << true;
    // A literal backslash is doubled when printed, so these four plain characters cannot be
    // mistaken for an escaped control. The backslash still refuses the name for download.
    QTest::newRow("a backslash is doubled") << "a\\x1B" << "a\\\\x1B" << false;
    // The names . and .., an empty name, and any name holding a slash or backslash are never
    // downloadable. Two dots inside a longer name are fine.
    QTest::newRow("parent directory") << ".." << ".." << false;
    QTest::newRow("this directory") << "." << "." << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("climbs out by slash") << "../../.bashrc" << "../../.bashrc" << false;
    QTest::newRow("absolute") << "/etc/passwd" << "/etc/passwd" << false;
    QTest::newRow("backslash path") << "..\\evil" << "..\\\\evil" << false;
}

// Names from a server are kept as they are, shown without their controls,
// and refused as local file names when they would leave the directory.
void TestFtpLocation::listedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, printed);
    QFETCH(bool, downloadable);
    QCOMPARE(FtpListingName::printable(name), printed);
    QCOMPARE(FtpListingName::isSafeDownloadName(name), downloadable);
}

void TestFtpLocation::listingLines_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("skipped");
    // One valid Unix listing line with CR LF, reused by several rows as the entry that must
    // survive.
    const QByteArray good = "-rw-r--r--   1 owner    group          12 Dec 14 02:55 good.txt\r\n";
    // The total line and the . entry produce no entry and are not counted as skipped. A link keeps
    // only the part before the arrow, and a name with spaces is kept whole.
    QTest::newRow("Unix form") << QByteArray("total 8\r\n") + good
            + "drwxr-xr-x   2 owner    group        4096 Jan  1  2024 a dir\r\n"
              "lrwxrwxrwx   1 owner    group           4 Dec 14 02:55 link -> good.txt\r\n"
              "drwxr-xr-x   2 owner group 4096 Dec 14 02:55 .\r\n"
                               << QStringList{"good.txt", "a dir/", "link"} << 0;
    // Lines may lack the group column and may end in LF alone.
    QTest::newRow("without a group, line ends LF") << QByteArray("-rw-r--r-- 1 owner 12 Dec 14 02:55 報告.txt\n")
                                                   << QStringList{"報告.txt"} << 0;
    // In DOS form a <DIR> column marks a directory, and the time carries AM or PM.
    QTest::newRow("DOS form") << QByteArray("12-14-26  02:55AM       <DIR>          docs\r\n"
                                            "12-14-26  02:55PM                  12 read me.txt\r\n")
                              << QStringList{"docs/", "read me.txt"} << 0;
    // A line that fits neither form is dropped and counted in skipped, and reading goes on with
    // the next line.
    QTest::newRow("a line that is no entry") << good + "garbage\r\n" + good << QStringList{"good.txt"} << 1;
    // Neither part of a name cut by a bare LF is listed, and one line is counted as skipped.
    QTest::newRow("a name cut by a line break")
        << QByteArray("-rw-r--r--   1 owner    group          12 Dec 14 02:55 bad\nname.txt\r\n") + good
        << QStringList{"good.txt"} << 1;
    // A CR that does not end the line makes that line a skip rather than part of a name.
    QTest::newRow("a CR inside the name") << QByteArray("-rw-r--r--   1 o g 12 Dec 14 02:55 bad\rname\r\n") + good
                                          << QStringList{"good.txt"} << 1;
    // Here the last line lacks its CR LF, yet its entry is still expected.
    QTest::newRow("last line without its end") << good.chopped(2) << QStringList{"good.txt"} << 0;
}

// Each line read alone, fed to the reader in pieces of three bytes.
void TestFtpLocation::listingLines()
{
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, entries);
    QFETCH(int, skipped);
    Gearbin::FtpListing reader(100, 1 << 20);
    // Three-byte slices split CR LF pairs and multi-byte UTF-8 characters across feed calls. The
    // last slice may be shorter, so a 10-byte listing is fed as 3, 3, 3 and 1 bytes.
    for (qsizetype i = 0; i < listing.size(); i += 3)
        QVERIFY(reader.feed(QByteArrayView(listing).sliced(i, std::min<qsizetype>(3, listing.size() - i))));
    // Called after the last feed, so a final line without its end is still read before the entries
    // are taken.
    QVERIFY(reader.finish());
    QStringList names;
    for (const Gearbin::FtpEntry &entry : reader.entries())
        names << (entry.directory ? entry.name + u'/' : entry.name);
    QCOMPARE(names, entries);
    QCOMPARE(reader.skipped(), skipped);
}

// No application object is created, since only string and byte functions are exercised.
QTEST_APPLESS_MAIN(TestFtpLocation)
#include "tst_ftplocation.moc"
