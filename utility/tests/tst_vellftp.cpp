// SPDX-License-Identifier: MIT
#include "ftpfilecollection.h"
#include "ftpfixtureserver.h"
#include "gearbininterface.h"
#include "vellftp.h"

#include <componentregistry.h>
#include <dispatch.h>

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <memory>

using Gearbin::FtpFileCollection;
using Gearbin::VellFTP;
using Platform::Dispatch;

// The FTP client against a real server: the fixture's pyftpdlib on the
// loopback, one server for the whole suite. Most cases share one connection;
// the connection itself is tested with fresh objects.
class TestVellFTP : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void connectTo_data();
    void connectTo();
    void listingAtRootAndBelow();
    void listingAccumulates();
    void listingWithoutConnection();
    void changePath_data();
    void changePath();
    void changePathWithUnknownHandle();
    void upload_data();
    void upload();
    void uploadWithoutHandle();
    void downloadReplacesLocalFile();
    void asciiAndBinary();
    void brokenDownloadKeepsLocalFile_data();
    void brokenDownloadKeepsLocalFile();
    void deleteFile();
    void onlineStateIndependentOfConnection();
    void releasedObjectReleasesItsHandles();
    void collectionSharedAndReplaced();
    void byNameFromThePlugin();
    void exampleShowsHostileNamesEscaped();
    void listingSkipsLinesItCannotUse();
    void listingCaps_data();
    void listingCaps();
    void listingGivesBackItsMemory();
    void limitsDefaults();
    void slowTransferIsGivenUp();
    void sizeUnlikeAnnouncedFails();

private:
    // Opens the file read-only and returns all of it; a file that cannot be opened gives a marker
    // text instead, so it never compares equal to expected content, not even to an empty array.
    static QByteArray readFile(const QString &path);
    // Succeeds only when the file opens and every byte is written; Truncate makes a shorter
    // rewrite leave no tail of the earlier content.
    static bool writeFile(const QString &path, const QByteArray &data);
    QString serverPath(const QString &relative) const { return m_server.root() + u'/' + relative; }

    // One fixture server for the whole suite, started in initTestCase and stopped in
    // cleanupTestCase; its root directory is the tree the client sees as "/".
    FtpFixtureServer m_server;
    QTemporaryDir m_local;
    // The shared client; most cases use it and its one session, which init returns to "/" with an
    // empty collection.
    std::unique_ptr<VellFTP> m_ftp;
    qint32 m_handle = 0;
    // Each value that StillConnecting carries, in order; init clears it, so a case sees only the
    // events of its own calls.
    QList<bool> m_events;
    // One MiB of seeded random bytes, written to three server files and used as the expected
    // result of whole downloads.
    QByteArray m_binary;
};

QByteArray TestVellFTP::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool TestVellFTP::writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

void TestVellFTP::initTestCase()
{
    // Nothing else can run without the server, so its own error text is shown when it fails to
    // start.
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    QVERIFY(m_local.isValid());
    QDir root(m_server.root());
    QVERIFY(root.mkpath(QStringLiteral("docs")));
    // A directory name with non-ASCII characters and a space, to check that names travel through
    // commands and listings unchanged.
    QVERIFY(root.mkpath(QStringLiteral("名稱 含空格")));
    QVERIFY(writeFile(serverPath(QStringLiteral("a.txt")), "alpha\n"));
    QVERIFY(writeFile(serverPath(QStringLiteral("docs/readme.txt")), "read me\n"));
    QVERIFY(writeFile(serverPath(QStringLiteral("名稱 含空格/報告 一.txt")), "報告\n"));
    // CRLF line ends around bytes that are not valid UTF-8; asciiAndBinary compares the binary and
    // the text-mode download of this file.
    QVERIFY(writeFile(serverPath(QStringLiteral("mixed.txt")), "line one\r\n\xE5\xA0\xB1\xFF\x80 end\r\nlast\r\n"));
    // 1 << 20 = 1048576 bytes; fillRange writes size / 4 = 262144 quint32 values, so every byte of
    // the buffer is filled.
    m_binary.resize(1 << 20);
    // A fixed seed gives the same content on every run.
    QRandomGenerator generator(15);
    generator.fillRange(reinterpret_cast<quint32 *>(m_binary.data()), m_binary.size() / 4);
    // The data rows of brokenDownloadKeepsLocalFile name halfway.bin and dropped.bin as the
    // downloads that break half-way; docs/whole.bin is the copy that is expected to arrive whole.
    QVERIFY(writeFile(serverPath(QStringLiteral("halfway.bin")), m_binary));
    QVERIFY(writeFile(serverPath(QStringLiteral("dropped.bin")), m_binary));
    QVERIFY(writeFile(serverPath(QStringLiteral("docs/whole.bin")), m_binary));

    m_ftp = std::make_unique<VellFTP>();
    // Connected before ConnectTo, so the events of the suite's own connection are recorded too.
    connect(m_ftp.get(), &VellFTP::StillConnecting, this, [this](bool &busy) { m_events.append(busy); });
    // ConnectTo takes the password as a non-const lvalue; connectTo checks that the call leaves it
    // as it was.
    QString password = FtpFixtureServer::password();
    m_handle = m_ftp->ConnectTo(m_server.address(), FtpFixtureServer::user(), password);
    // A handle of 0 means the connection failed, here and in every later call.
    QVERIFY(m_handle != 0);
}

void TestVellFTP::cleanupTestCase()
{
    // The client goes first, while the server still runs to answer its sessions being closed.
    m_ftp.reset();
    m_server.stop();
}

void TestVellFTP::init()
{
    // m_ftp is still null when initTestCase stopped before creating it.
    if (m_ftp) {
        // Every case starts at the root; ChangePath returns the directory it ends up in, with a
        // trailing slash.
        QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("/")), QStringLiteral("/"));
        m_ftp->FTPFileEraseAll();
    }
    // Cleared after the reset calls above, whose own events would otherwise be seen by the case.
    m_events.clear();
}

void TestVellFTP::connectTo_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("connects");

    QTest::newRow("right password") << m_server.address() << FtpFixtureServer::user()
                                    << FtpFixtureServer::password() << true;
    QTest::newRow("wrong password") << m_server.address() << FtpFixtureServer::user() << "wrong" << false;
    QTest::newRow("unknown user") << m_server.address() << "nobody" << FtpFixtureServer::password() << false;
    // A port nobody listens on: refused at once, never a hang.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString deadPort = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    QTest::newRow("dead port") << deadPort << FtpFixtureServer::user() << FtpFixtureServer::password() << false;
    // The address with a path appended is not a host and port.
    QTest::newRow("not a server name") << m_server.address() + "/x" << FtpFixtureServer::user()
                                       << FtpFixtureServer::password() << false;
    // A line break would smuggle a second command into the login.
    QTest::newRow("command in the user") << m_server.address() << FtpFixtureServer::user() + "\r\nDELE readme.txt"
                                         << FtpFixtureServer::password() << false;
    QTest::newRow("command in the password") << m_server.address() << FtpFixtureServer::user()
                                             << FtpFixtureServer::password() + "\r\nDELE readme.txt" << false;
}

void TestVellFTP::connectTo()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, connects);

    // A fresh object per row, so failing attempts do not touch the shared session.
    VellFTP ftp;
    QList<bool> events;
    connect(&ftp, &VellFTP::StillConnecting, this, [&events](bool &busy) { events.append(busy); });
    // A copy to prove that ConnectTo leaves the by-reference password as it was.
    const QString given = password;
    const qint32 handle = ftp.ConnectTo(server, user, password);
    QCOMPARE(handle != 0, connects);
    // Exactly one true, false pair, whether the attempt succeeds or fails.
    QCOMPARE(events, (QList<bool>{true, false}));
    QCOMPARE(password, given);
    if (connects) {
        QCOMPARE(ftp.ChangePath(handle, QStringLiteral("docs")), QStringLiteral("/docs/"));
        // A new attempt closes the earlier connection, and one that fails
        // leaves none stored.
        QString wrong = QStringLiteral("wrong");
        // After the failed second attempt the earlier handle no longer works: the listing adds
        // nothing and ChangePath gives an empty string.
        QCOMPARE(ftp.ConnectTo(server, user, wrong), 0);
        ftp.ListFTPPathDetail();
        QCOMPARE(ftp.FTPFile()->count(), 0);
        QCOMPARE(ftp.ChangePath(handle, QStringLiteral("..")), QString());
    }
}

void TestVellFTP::listingAtRootAndBelow()
{
    m_ftp->ListFTPPathDetail();
    const QStringList root = m_ftp->FTPFile()->items();
    // Directories are listed with a trailing slash and the root has no ".."; a set is compared
    // because the order at the root is not asserted.
    QCOMPARE(QSet<QString>(root.begin(), root.end()),
             (QSet<QString>{"a.txt", "docs/", "名稱 含空格/", "mixed.txt", "halfway.bin", "dropped.bin"}));
    QCOMPARE(m_events, (QList<bool>{true, false}));

    m_ftp->FTPFileEraseAll();
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("名稱 含空格")), QStringLiteral("/名稱 含空格/"));
    m_ftp->ListFTPPathDetail();
    // Below the root ".." comes first; here the order is asserted.
    QCOMPARE(m_ftp->FTPFile()->items(), (QStringList{"..", "報告 一.txt"}));

    m_ftp->FTPFileEraseAll();
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("/docs")), QStringLiteral("/docs/"));
    m_ftp->ListFTPPathDetail();
    // Item is 1-based, so Item(1) is the first entry.
    QCOMPARE(m_ftp->FTPFile()->Item(1), QStringLiteral(".."));
    QVERIFY(m_ftp->FTPFile()->items().contains(QStringLiteral("readme.txt")));
}

void TestVellFTP::listingAccumulates()
{
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("empty")));
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("empty")), QStringLiteral("/empty/"));
    // An empty directory lists only "..".
    m_ftp->ListFTPPathDetail();
    QCOMPARE(m_ftp->FTPFile()->items(), QStringList{".."});
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("/docs/")), QStringLiteral("/docs/"));
    m_ftp->ListFTPPathDetail();
    m_ftp->ListFTPPathDetail();
    const QStringList items = m_ftp->FTPFile()->items();
    // Listing appends without clearing: 1 ".." from empty plus 2 from the two docs listings gives
    // 3, and readme.txt appears twice.
    QCOMPARE(items.count(QStringLiteral("..")), 3);
    QCOMPARE(items.count(QStringLiteral("readme.txt")), 2);
    m_ftp->FTPFileEraseAll();
    QCOMPARE(m_ftp->FTPFile()->count(), 0);
    // rmdir succeeds only on an empty directory, so nothing was left in it.
    QVERIFY(QDir(m_server.root()).rmdir(QStringLiteral("empty")));
}

// Not connected, there is no directory to report: nothing is listed, not
// even "..", and the listing is still bracketed by the events.
void TestVellFTP::listingWithoutConnection()
{
    VellFTP ftp;
    QList<bool> events;
    connect(&ftp, &VellFTP::StillConnecting, this, [&events](bool &busy) { events.append(busy); });
    ftp.ListFTPPathDetail();
    QCOMPARE(ftp.FTPFile()->count(), 0);
    QCOMPARE(events, (QList<bool>{true, false}));
}

void TestVellFTP::changePath_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // Rows whose change fails expect the previous directory back, not an empty string; an empty
    // string is given only for an unknown handle.
    QTest::newRow("into a subdirectory") << "/" << "docs" << "/docs/";
    QTest::newRow("absolute with slash") << "/docs/" << "/名稱 含空格/" << "/名稱 含空格/";
    QTest::newRow("up") << "/docs/" << ".." << "/";
    QTest::newRow("up at the root") << "/" << ".." << "/";
    QTest::newRow("missing directory keeps the previous") << "/docs/" << "nosuch" << "/docs/";
    QTest::newRow("a file keeps the previous") << "/" << "a.txt" << "/";
    QTest::newRow("empty keeps the previous") << "/docs/" << "" << "/docs/";
    // CRLF in the path; the check on docs below proves the second command never ran.
    QTest::newRow("a second command keeps the previous") << "/docs/" << "..\r\nRMD docs" << "/docs/";
}

void TestVellFTP::changePath()
{
    QFETCH(QString, from);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(m_ftp->ChangePath(m_handle, from), from);
    // Only the events of the change under test are compared.
    m_events.clear();
    QCOMPARE(m_ftp->ChangePath(m_handle, path), expected);
    QCOMPARE(m_events, (QList<bool>{true, false}));
    // Every row ends with docs still on the server.
    QVERIFY(QDir(serverPath(QStringLiteral("docs"))).exists());
}

void TestVellFTP::changePathWithUnknownHandle()
{
    QCOMPARE(m_ftp->ChangePath(0, QStringLiteral("docs")), QString());
    // An offset from the suite's handle, expected not to name any session.
    QCOMPARE(m_ftp->ChangePath(m_handle + 4, QStringLiteral("docs")), QString());
    // Each rejected call still raises its own pair: two calls, four events.
    QCOMPARE(m_events, (QList<bool>{true, false, true, false}));
}

void TestVellFTP::upload_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("remoteDirectory");

    // The separator is appended to the local directory path; all three forms name the same
    // directory.
    QTest::newRow("no separator") << "" << "/";
    QTest::newRow("trailing slash") << "/" << "/";
    QTest::newRow("trailing backslash") << "\\" << "/";
    QTest::newRow("into the current directory") << "/" << "/名稱 含空格/";
}

void TestVellFTP::upload()
{
    QFETCH(QString, separator);
    QFETCH(QString, remoteDirectory);

    // The data tag goes into the name and the content, so the rows do not write the same file.
    const QString name = QStringLiteral("上傳 %1.bin").arg(QTest::currentDataTag());
    const QByteArray data = m_binary.left(70000) + QTest::currentDataTag();
    QVERIFY(writeFile(m_local.filePath(name), data));
    QCOMPARE(m_ftp->ChangePath(m_handle, remoteDirectory), remoteDirectory);
    m_events.clear();
    // UPLoadFile takes the local directory and the file name apart; the file lands in the current
    // remote directory under the same name.
    QVERIFY(m_ftp->UPLoadFile(m_local.path() + separator, name, m_handle));
    QCOMPARE(m_events, (QList<bool>{true, false}));
    // remoteDirectory begins and ends with a slash, so it joins the root and the name directly.
    const QString onServer = m_server.root() + remoteDirectory + name;
    QCOMPARE(readFile(onServer), data);
    // Removed so later cases that list the root see the fixed set of names.
    QVERIFY(QFile::remove(onServer));

    // A local file that is not there sends nothing.
    QVERIFY(!m_ftp->UPLoadFile(m_local.path() + separator, QStringLiteral("absent.bin"), m_handle));
    QVERIFY(!QFile::exists(m_server.root() + remoteDirectory + QStringLiteral("absent.bin")));
}

void TestVellFTP::uploadWithoutHandle()
{
    QVERIFY(writeFile(m_local.filePath(QStringLiteral("x.txt")), "x"));
    // The handle is passed as an lvalue, because UPLoadFile takes it by reference.
    qint32 none = 0;
    QVERIFY(!m_ftp->UPLoadFile(m_local.path(), QStringLiteral("x.txt"), none));
    // With handle 0 the call raises a single false and no opening true.
    QCOMPARE(m_events, QList<bool>{false});
    qint32 unknown = m_handle + 4;
    QVERIFY(!m_ftp->UPLoadFile(m_local.path(), QStringLiteral("x.txt"), unknown));
    QVERIFY(!QFile::exists(serverPath(QStringLiteral("x.txt"))));
}

void TestVellFTP::downloadReplacesLocalFile()
{
    const QString target = m_local.filePath(QStringLiteral("下載 報告.txt"));
    // 5000 bytes, more than the download, so a leftover tail would show if the file were
    // overwritten in place.
    QVERIFY(writeFile(target, QByteArray(5000, 'o')));
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("名稱 含空格")), QStringLiteral("/名稱 含空格/"));
    QString local = target;
    // false is binary mode; asciiAndBinary shows what true does.
    bool text = false;
    m_events.clear();
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("報告 一.txt"), local, m_handle, text));
    QCOMPARE(m_events, (QList<bool>{true, false}));
    // The local path, passed by reference, is unchanged.
    QCOMPARE(local, target);
    QCOMPARE(readFile(target), QByteArray("報告\n"));

    // By absolute name from elsewhere, a larger file over the smaller one.
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("/docs/whole.bin"), local, m_handle, text));
    QCOMPARE(readFile(target), m_binary);

    m_events.clear();
    // A missing remote file fails, still inside one pair of events, and leaves the earlier local
    // content as it was.
    QVERIFY(!m_ftp->DOWNLoadFile(QStringLiteral("absent.txt"), local, m_handle, text));
    QCOMPARE(m_events, (QList<bool>{true, false}));
    QCOMPARE(readFile(target), m_binary);
    qint32 none = 0;
    QVERIFY(!m_ftp->DOWNLoadFile(QStringLiteral("報告 一.txt"), local, none, text));
}

void TestVellFTP::asciiAndBinary()
{
    QString local = m_local.filePath(QStringLiteral("mixed.txt"));
    bool binary = false;
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("mixed.txt"), local, m_handle, binary));
    // Binary mode gives the server's bytes unchanged.
    QCOMPARE(readFile(local), readFile(serverPath(QStringLiteral("mixed.txt"))));
    // Text mode gives this system's line ends and leaves every other byte.
    bool text = true;
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("mixed.txt"), local, m_handle, text));
    // Only the CRLF pairs change; the bytes between them are compared as they were sent.
    QCOMPARE(readFile(local), QByteArray("line one\n\xE5\xA0\xB1\xFF\x80 end\nlast\n"));
    // The mode flag, passed by reference, is not changed by the call.
    QCOMPARE(text, true);
}

void TestVellFTP::brokenDownloadKeepsLocalFile_data()
{
    QTest::addColumn<QString>("remote");
    QTest::newRow("data connection closed half-way") << "halfway.bin";
    QTest::newRow("server gone half-way") << "dropped.bin";
}

void TestVellFTP::brokenDownloadKeepsLocalFile()
{
    QFETCH(QString, remote);
    // A directory of its own, so any partial or temporary file left behind would show in the
    // listing below.
    QTemporaryDir directory;
    const QString target = directory.filePath(QStringLiteral("earlier.bin"));
    const QByteArray earlier = "the earlier file, byte for byte\r\n\x01\xFE";
    QVERIFY(writeFile(target, earlier));
    QString local = target;
    bool binary = false;
    QVERIFY(!m_ftp->DOWNLoadFile(remote, local, m_handle, binary));
    QCOMPARE(m_events, (QList<bool>{true, false}));
    QCOMPARE(readFile(target), earlier);
    // Hidden is included, so the only file left in the directory is the earlier one.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.bin"});
    // The session carries on, over a new control connection where needed.
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("/docs/whole.bin"), local, m_handle, binary));
    QCOMPARE(readFile(target), m_binary);
}

void TestVellFTP::deleteFile()
{
    QVERIFY(writeFile(serverPath(QStringLiteral("docs/gone soon.txt")), "x"));
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("docs")), QStringLiteral("/docs/"));
    m_events.clear();
    // The name is resolved against the current remote directory.
    QVERIFY(m_ftp->DeleteFile(QStringLiteral("gone soon.txt"), m_handle));
    QVERIFY(!QFile::exists(serverPath(QStringLiteral("docs/gone soon.txt"))));
    // Deleting the same file a second time fails.
    QVERIFY(!m_ftp->DeleteFile(QStringLiteral("gone soon.txt"), m_handle));
    // CRLF in the name; readme.txt and docs must both survive.
    QVERIFY(!m_ftp->DeleteFile(QStringLiteral("readme.txt\r\nRMD /docs"), m_handle));
    qint32 none = 0;
    QVERIFY(!m_ftp->DeleteFile(QStringLiteral("readme.txt"), none));
    QVERIFY(QFile::exists(serverPath(QStringLiteral("docs/readme.txt"))));
    // DeleteFile raises no StillConnecting events at all.
    QVERIFY(m_events.isEmpty());
}

void TestVellFTP::onlineStateIndependentOfConnection()
{
    VellFTP ftp;
    // The online state read before connecting is the same after a connection and on the shared
    // object.
    const bool before = ftp.IsConnectOnline();
    QString password = FtpFixtureServer::password();
    QVERIFY(ftp.ConnectTo(m_server.address(), FtpFixtureServer::user(), password) != 0);
    QCOMPARE(ftp.IsConnectOnline(), before);
    QCOMPARE(m_ftp->IsConnectOnline(), before);
}

void TestVellFTP::releasedObjectReleasesItsHandles()
{
    // A second object whose sessions must not outlive it.
    auto other = std::make_unique<VellFTP>();
    QString password = FtpFixtureServer::password();
    const qint32 first = other->ConnectTo(m_server.address(), FtpFixtureServer::user(), password);
    QVERIFY(first != 0);
    // Handles stand for sessions, not for the object that made them.
    QCOMPARE(m_ftp->ChangePath(first, QStringLiteral("docs")), QStringLiteral("/docs/"));
    // Connecting again closes the earlier session with its password: they
    // never pile up.
    const qint32 second = other->ConnectTo(m_server.address(), FtpFixtureServer::user(), password);
    QVERIFY(second != 0 && first != second);
    // The closed first handle now gives an empty string, even through the other object.
    QCOMPARE(m_ftp->ChangePath(first, QStringLiteral("/")), QString());
    QCOMPARE(m_ftp->ChangePath(second, QStringLiteral("docs")), QStringLiteral("/docs/"));
    // After two connections the object still has exactly one QObject child.
    QCOMPARE(other->findChildren<QObject *>().size(), 1);
    other.reset();
    // Destroying the object ends its remaining session.
    QCOMPARE(m_ftp->ChangePath(second, QStringLiteral("/")), QString());
}

void TestVellFTP::collectionSharedAndReplaced()
{
    // FTPFile returns the same collection on each call.
    FtpFileCollection *own = m_ftp->FTPFile();
    QCOMPARE(m_ftp->FTPFile(), own);
    // The collection lives on the stack; setFTPFile(nullptr) below detaches it before it goes out
    // of scope.
    FtpFileCollection shared;
    shared.Add(QStringLiteral("kept"));
    m_ftp->setFTPFile(&shared);
    m_ftp->ListFTPPathDetail();
    // The listing is added after the existing item.
    QCOMPARE(shared.Item(1), QStringLiteral("kept"));
    QVERIFY(shared.items().contains(QStringLiteral("docs/")));
    // Index 0 and count + 1 are outside the 1-based range and give an empty string.
    QCOMPARE(shared.Item(0), QString());
    QCOMPARE(shared.Item(shared.count() + 1), QString());
    QCOMPARE(shared.Remove(shared.count() + 1), Platform::HostError::SubscriptOutOfRange);
    // Given null, the object starts a new empty collection of its own.
    m_ftp->setFTPFile(nullptr);
    QCOMPARE(m_ftp->FTPFile()->count(), 0);
    QVERIFY(m_ftp->FTPFile() != &shared);
}

// The class as a client program reaches it: created by class identifier from
// the plugin, members and the event by name, arguments by reference.
void TestVellFTP::byNameFromThePlugin()
{
    // Created through the registry by class identifier, as a client program would.
    auto created = Platform::ComponentRegistry::create(Gearbin::Interface::VellFTPClassId);
    QVERIFY2(created.ok(), qPrintable(created.message()));
    std::unique_ptr<QObject> ftp(created.value());
    // The names and their order are part of what a client sees.
    QCOMPARE(Dispatch::memberNames(ftp.get()),
             (QStringList{"FTPFile", "IsConnectOnline", "ConnectTo", "DeleteFile", "DOWNLoadFile", "UPLoadFile",
                          "ChangePath", "FTPFileEraseAll", "ListFTPPathDetail", "StillConnecting"}));

    QList<bool> events;
    QVERIFY(Dispatch::connectEvent(ftp.get(), QStringLiteral("StillConnecting"), this,
                                   [&events](QVariantList &arguments) {
                                       events.append(arguments.value(0).toBool());
                                       // The handler may write to the by-reference argument; the
                                       // call's outcome does not depend on it.
                                       arguments[0] = false; // written back, and ignored
                                   }).ok());
    QVariantList connectArguments{m_server.address(), FtpFixtureServer::user(), FtpFixtureServer::password()};
    // The lower-case name still finds ConnectTo.
    const auto handle = Dispatch::call(ftp.get(), QStringLiteral("connectto"), connectArguments);
    QVERIFY(handle.ok());
    QVERIFY(handle.value().toInt() != 0);
    QCOMPARE(connectArguments.value(2).toString(), FtpFixtureServer::password());
    QCOMPARE(events, (QList<bool>{true, false}));

    QCOMPARE(Dispatch::call(ftp.get(), QStringLiteral("ChangePath"), {handle.value(), QStringLiteral("docs")}).value(),
             QVariant(QStringLiteral("/docs/")));
    QVERIFY(Dispatch::call(ftp.get(), QStringLiteral("ListFTPPathDetail")).ok());
    const auto files = Dispatch::get(ftp.get(), QStringLiteral("FTPFile"));
    QVERIFY(files.ok());
    QObject *collection = files.value().value<QObject *>();
    QVERIFY(collection);
    // By this point docs holds readme.txt and whole.bin, since earlier cases removed their own
    // files, so with ".." the count is 3.
    QCOMPARE(Dispatch::get(collection, QStringLiteral("Count")).value().toInt(), 3);
    QCOMPARE(Dispatch::call(collection, QStringLiteral("Item"), {1}).value().toString(), QStringLiteral(".."));
    // Remove(4) on a count of 3 is out of range.
    QCOMPARE(Dispatch::call(collection, QStringLiteral("Remove"), {4}).error(), Platform::HostError::SubscriptOutOfRange);

    // Set by reference: the object lists into the collection it is given,
    // here another object's; given none, it starts a new one.
    auto second = Platform::ComponentRegistry::create(Gearbin::Interface::VellFTPClassId);
    QVERIFY(second.ok());
    std::unique_ptr<QObject> other(second.value());
    const QVariant otherFiles = Dispatch::get(other.get(), QStringLiteral("FTPFile")).value();
    QVERIFY(Dispatch::set(ftp.get(), QStringLiteral("FTPFile"), otherFiles).ok());
    QVERIFY(Dispatch::call(ftp.get(), QStringLiteral("ListFTPPathDetail")).ok());
    // The other object's empty collection now holds the 3 entries of docs.
    QCOMPARE(Dispatch::get(otherFiles.value<QObject *>(), QStringLiteral("Count")).value().toInt(), 3);
    // Anything but such a collection is refused.
    QVERIFY(Dispatch::set(ftp.get(), QStringLiteral("FTPFile"), QVariant::fromValue<QObject *>(this)).ok());
    QCOMPARE(Dispatch::get(ftp.get(), QStringLiteral("FTPFile")).value(), otherFiles);
    QVERIFY(Dispatch::set(ftp.get(), QStringLiteral("FTPFile"), QVariant::fromValue<QObject *>(nullptr)).ok());
    // Setting null leaves a new collection with 0 entries.
    QCOMPARE(Dispatch::get(Dispatch::get(ftp.get(), QStringLiteral("FTPFile")).value().value<QObject *>(),
                           QStringLiteral("Count")).value().toInt(), 0);

    QVariantList download{QStringLiteral("readme.txt"), m_local.filePath(QStringLiteral("by name.txt")),
                          handle.value(), true};
    QCOMPARE(Dispatch::call(ftp.get(), QStringLiteral("DOWNLoadFile"), download).value(), QVariant(true));
    QCOMPARE(readFile(m_local.filePath(QStringLiteral("by name.txt"))), QByteArray("read me\n"));
    // The local path argument comes back unchanged.
    QCOMPARE(download.value(1).toString(), m_local.filePath(QStringLiteral("by name.txt")));
}

// A server may list names that would drive the terminal they are printed
// on: the example shows them escaped, still downloads the plain files, and
// the class keeps the names as they are.
void TestVellFTP::exampleShowsHostileNamesEscaped()
{
#ifndef GEARBIN_FTP_EXAMPLE_BUILT
    QSKIP("the example programs are not part of this build (QUILLORA_BUILD_EXAMPLES)");
#endif
    // A server of its own, so these names never appear in the shared root listing.
    FtpFixtureServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    // A name that carries control bytes, which the example must print escaped.
    const QByteArray hostile = "\x1b]0;owned\x07\x1b[2Jred.txt";
    QVERIFY(writeFile(server.root() + QLatin1String("/plain.txt"), "plain\n"));
    QVERIFY(writeFile(server.root() + u'/' + QString::fromUtf8(hostile), "hostile\n"));
    QTemporaryDir local;
    QVERIFY(local.isValid());
    QVERIFY(writeFile(local.filePath(QStringLiteral("up.txt")), "up\n"));
    QVERIFY(QDir(local.path()).mkdir(QStringLiteral("down")));

    VellFTP ftp;
    QString password = FtpFixtureServer::password();
    QVERIFY(ftp.ConnectTo(server.address(), FtpFixtureServer::user(), password) != 0);
    ftp.ListFTPPathDetail();
    // The class keeps the name byte for byte in its collection.
    QVERIFY(ftp.FTPFile()->items().contains(QString::fromUtf8(hostile)));

    QProcess example;
    // Address, user, file to upload and download directory; the password goes on standard input.
    example.start(QCoreApplication::applicationDirPath() + QLatin1String("/gearbin_ftp_example"),
                  {server.address(), FtpFixtureServer::user(), local.filePath(QStringLiteral("up.txt")),
                   local.filePath(QStringLiteral("down"))});
    QVERIFY(example.waitForStarted());
    example.write(FtpFixtureServer::password().toUtf8() + '\n');
    // Closing standard input lets the program see the end of its input after the password.
    example.closeWriteChannel();
    // Waits up to 60 seconds for the program to finish.
    QTRY_COMPARE_WITH_TIMEOUT(example.state(), QProcess::NotRunning, 60000);
    const QByteArray output = example.readAllStandardOutput();
    // Neither the escape byte nor the bell byte may reach the output; they appear as \x escapes
    // instead.
    QVERIFY2(!output.contains('\x1b') && !output.contains('\x07'), output.constData());
    QVERIFY2(output.contains("\\x1B]0;owned\\x07\\x1B[2Jred.txt"), output.constData());
    QVERIFY2(output.contains("download of plain.txt done"), output.constData());
    QCOMPARE(readFile(local.filePath(QStringLiteral("down/plain.txt"))), QByteArray("plain\n"));
    // The class refuses a control character in a remote name it is to send.
    QCOMPARE(example.exitCode(), 1);
    QVERIFY(!QFileInfo::exists(local.filePath(QStringLiteral("down/")) + QString::fromUtf8(hostile)));
}

// A name no command could reach again (one with a CR) is one bad line, left
// out and counted; the rest of the listing stands.
void TestVellFTP::listingSkipsLinesItCannotUse()
{
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("odd")));
    QVERIFY(writeFile(serverPath(QStringLiteral("odd/good.txt")), "good\n"));
    // A carriage return in a server file name.
    QVERIFY(writeFile(serverPath(QStringLiteral("odd/bad\rname.txt")), "bad\n"));
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("odd")), QStringLiteral("/odd/"));
    QVERIFY(m_ftp->ListFTPPathDetail());
    QCOMPARE(m_ftp->FTPFile()->items(), (QStringList{"..", "good.txt"}));
    // One line skipped and counted; the listing itself still succeeds, with no error text.
    QCOMPARE(m_ftp->skippedEntries(), 1);
    QCOMPARE(m_ftp->listingError(), QString());
    // Removing the directory while it is current makes the next listing fail.
    QVERIFY(QDir(serverPath(QStringLiteral("odd"))).removeRecursively());

    // A directory gone since it was entered is a failure, not an empty listing.
    m_ftp->FTPFileEraseAll();
    QVERIFY(!m_ftp->ListFTPPathDetail());
    QCOMPARE(m_ftp->FTPFile()->count(), 0);
    QVERIFY(!m_ftp->listingError().isEmpty());
}

void TestVellFTP::listingCaps_data()
{
    QTest::addColumn<bool>("entries");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QString>("error");
    // The capped directory lists ".." and five files, 6 entries, more than a cap of 3.
    QTest::newRow("entries") << true << 3 << "the listing has more than 3 entries";
    QTest::newRow("bytes") << false << 200 << "the listing is longer than 200 bytes";
}

// A listing past a cap fails with a reason and adds nothing.
void TestVellFTP::listingCaps()
{
    QFETCH(bool, entries);
    QFETCH(int, cap);
    QFETCH(QString, error);
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("capped")));
    for (int i = 0; i < 5; ++i)
        QVERIFY(writeFile(serverPath(QStringLiteral("capped/file%1.txt").arg(i)), "x"));
    // A fresh object, so the caps set below never reach the shared client.
    VellFTP ftp;
    QString password = FtpFixtureServer::password();
    const qint32 handle = ftp.ConnectTo(m_server.address(), FtpFixtureServer::user(), password);
    QVERIFY(handle != 0);
    QCOMPARE(ftp.ChangePath(handle, QStringLiteral("capped")), QStringLiteral("/capped/"));
    QVERIFY(ftp.ListFTPPathDetail());
    // 6 = ".." plus the five files, so the listing works before any cap.
    QCOMPARE(ftp.FTPFile()->count(), 6);
    // Emptied first, so a count of 0 afterwards shows the failed listing added nothing.
    ftp.FTPFileEraseAll();
    if (entries)
        ftp.setMaxListingEntries(cap);
    else
        ftp.setMaxListingBytes(cap);
    QVERIFY(!ftp.ListFTPPathDetail());
    QCOMPARE(ftp.listingError(), error);
    QCOMPARE(ftp.FTPFile()->count(), 0);
    QVERIFY(QDir(serverPath(QStringLiteral("capped"))).removeRecursively());
}

// Listing again and again keeps no memory of earlier listings.
void TestVellFTP::listingGivesBackItsMemory()
{
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("many")));
    for (int i = 0; i < 2000; ++i)
        QVERIFY(writeFile(serverPath(QStringLiteral("many/entry-%1.txt").arg(i, 4, 10, QLatin1Char('0'))), {}));
    QCOMPARE(m_ftp->ChangePath(m_handle, QStringLiteral("many")), QStringLiteral("/many/"));
    QVERIFY(m_ftp->ListFTPPathDetail());
    // 2001 = ".." plus 2000 files.
    QCOMPARE(m_ftp->FTPFile()->count(), 2001);
    m_ftp->FTPFileEraseAll();
    // One full listing already ran, so later listings reuse what it set up; uordblks is glibc's
    // count of bytes in use.
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(m_ftp->ListFTPPathDetail());
        m_ftp->FTPFileEraseAll();
    }
    const size_t after = mallinfo2().uordblks;
    // Allows up to one MiB of growth over the ten listings.
    QVERIFY2(after < before + 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes more in use after ten listings").arg(qint64(after) - qint64(before))));
    QVERIFY(QDir(serverPath(QStringLiteral("many"))).removeRecursively());
}

void TestVellFTP::limitsDefaults()
{
    VellFTP ftp;
    // The defaults: a speed floor of 1024, for 60 seconds, 100000 entries and 32 MiB of listing.
    QCOMPARE(ftp.lowSpeedLimit(), 1024);
    QCOMPARE(ftp.lowSpeedTime(), 60);
    QCOMPARE(ftp.maxListingEntries(), 100000);
    QCOMPARE(ftp.maxListingBytes(), 32 * 1024 * 1024);
}

// A server sending a few bytes a second is given up once the transfer stays
// below the floor for the time set, and the earlier file stays.
void TestVellFTP::slowTransferIsGivenUp()
{
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("hostile")));
    QVERIFY(writeFile(serverPath(QStringLiteral("hostile/trickle.bin")), m_binary));
    QTemporaryDir directory;
    const QString target = directory.filePath(QStringLiteral("earlier.bin"));
    QVERIFY(writeFile(target, "earlier"));
    // The download is given up after one second below the floor.
    m_ftp->setLowSpeedTime(1);
    QString local = target;
    bool binary = false;
    const bool done = m_ftp->DOWNLoadFile(QStringLiteral("/hostile/trickle.bin"), local, m_handle, binary);
    // Restored to the default before checking, so a failed check cannot leave the shared client at
    // 1 second.
    m_ftp->setLowSpeedTime(60);
    QVERIFY(!done);
    QCOMPARE(readFile(target), QByteArray("earlier"));
    // No partial or temporary file remains beside the earlier one.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.bin"});
    QVERIFY(QFile::remove(serverPath(QStringLiteral("hostile/trickle.bin"))));
}

// A server that announces 10 bytes and sends a megabyte has sent no whole
// file: the download fails and the earlier file stays.
void TestVellFTP::sizeUnlikeAnnouncedFails()
{
    QVERIFY(QDir(m_server.root()).mkpath(QStringLiteral("hostile")));
    QVERIFY(writeFile(serverPath(QStringLiteral("hostile/liar.bin")), m_binary));
    QTemporaryDir directory;
    const QString target = directory.filePath(QStringLiteral("earlier.bin"));
    QVERIFY(writeFile(target, "earlier"));
    QString local = target;
    bool binary = false;
    // The fixture announces a size for liar.bin other than the bytes it sends, so the download
    // fails.
    QVERIFY(!m_ftp->DOWNLoadFile(QStringLiteral("/hostile/liar.bin"), local, m_handle, binary));
    QCOMPARE(readFile(target), QByteArray("earlier"));
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.bin"});
    // The same file as announced arrives whole.
    QVERIFY(m_ftp->DOWNLoadFile(QStringLiteral("/docs/whole.bin"), local, m_handle, binary));
    QCOMPARE(readFile(target), m_binary);
    QVERIFY(QFile::remove(serverPath(QStringLiteral("hostile/liar.bin"))));
}

// A QCoreApplication main with no GUI, which the event-driven client and QProcess need.
QTEST_GUILESS_MAIN(TestVellFTP)
#include "tst_vellftp.moc"
