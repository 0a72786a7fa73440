// SPDX-License-Identifier: MIT
#include "cipherdatabase.h"
#include "cipherstatement.h"
#include "componentregistry.h"
#include "dispatch.h"
#include "packertestfiles.h"
#include "vellfilepacker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Gearbin;
using namespace PackerTestFiles;
using Platform::HostError;

// The file packer, on real database files in a scratch directory.
class TestVellFilePacker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // init runs before each test function, so every test gets a new scratch directory and sees no
    // other test's files.
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void createdDatabaseLayout_data();
    void createdDatabaseLayout();
    void createRefusesExistingOrMissing();
    void missingInputsGiveFalseBeforeAnyEvent_data();
    void missingInputsGiveFalseBeforeAnyEvent();
    void samekeyReplaces();
    void releaseOntoExistingFile();
    void replacedFileKeepsModeAndOwner_data();
    void replacedFileKeepsModeAndOwner();
    void longestFileNames();
    void releaseNeverReplacesTheDatabase_data();
    void releaseNeverReplacesTheDatabase();
    void tableWithoutKeyColumnIsLeftAlone();
    void lookupsThatFindNothing_data();
    void lookupsThatFindNothing();
    void unreadableDatabases_data();
    void unreadableDatabases();
    void tooLargeForOneValue();
    void cipherSettings_data();
    void cipherSettings();
    void recordWithoutValue();
    void hostileNames_data();
    void hostileNames();
    void generatedKeyAndPasswordPrefix();
    void generatedKeyNeverReplacesAnotherFile();
    void killedWhilePacking();
    void killedWhileWriting_data();
    void killedWhileWriting();
    void readersServedAndWriterWaitsDuringPack();
    void secondWriterIsToldBusy();
    void splitAndMerge_data();
    void splitAndMerge();
    void splitMergeDirectoriesAndRefusals();
    void splitPublishesBothOrNeither_data();
    void splitPublishesBothOrNeither();
    void printExample();
    void byName();

private:
    // Every file name in these tests is joined to the scratch directory through this.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A packer on db.sqlite with table "Files", the database already made.
    std::unique_ptr<VellFilePacker> madePacker(const QString &password = {}, const QString &table = QStringLiteral("Files"),
                                               const QString &field = {});
    // The same with one file packed from in.bin under the key given.
    std::unique_ptr<VellFilePacker> packerHolding(const QByteArray &contents, const QString &key,
                                                  const QString &password = {});

    // Everything in the scratch directory, hidden files too.
    QStringList entries(const QString &subdirectory = {}) const
    {
        // Hidden and system entries are listed too, so leftover temporary, journal or log files
        // show up when two listings are compared.
        return QDir(m_dir->filePath(subdirectory))
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    // A helper program next to the test binary, run as a separate process for the kill and lock
    // tests; its first argument picks what it does. The tests expect pack, release and split to
    // end in a crash exit, pack-whole to exit with code 3, and hold to print a line and then wait
    // for one.
    static QString child() { return QCoreApplication::applicationDirPath() + QLatin1String("/packer_child"); }

    // Owned by the test object, replaced by init and freed by cleanup for every test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVellFilePacker::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVellFilePacker::cleanup()
{
    // Destroying the QTemporaryDir removes the directory and everything the test left in it,
    // including database and log files.
    m_dir.reset();
}

// Failures are only logged here. QVERIFY and QCOMPARE return from the function they are in, which
// a function returning a packer cannot do, so the caller's own checks catch a database that was
// not made.
std::unique_ptr<VellFilePacker> TestVellFilePacker::madePacker(const QString &password, const QString &table,
                                                               const QString &field)
{
    auto packer = std::make_unique<VellFilePacker>();
    packer->setLinkedDatabase(path(QStringLiteral("db.sqlite")));
    packer->setLinkedTable(table);
    packer->setLinkedField(field);
    // The password is set before CreateDatabaseAndTable, so the new database is made encrypted
    // with it. An empty password gives a plain file.
    packer->setDatabasePassword(password);
    const auto made = packer->CreateDatabaseAndTable();
    // A call can fail in two ways: an error result, or an ok result that holds false.
    if (!made.ok() || !made.value.toBool())
        qWarning() << "CreateDatabaseAndTable failed:" << made.failure.detail;
    return packer;
}

// Built on madePacker, so the database and table exist first. in.bin keeps the packed contents
// afterwards, and tests use it again as the file to store.
std::unique_ptr<VellFilePacker> TestVellFilePacker::packerHolding(const QByteArray &contents, const QString &key,
                                                                  const QString &password)
{
    auto packer = madePacker(password);
    if (!writeFile(path(QStringLiteral("in.bin")), contents))
        qWarning() << "in.bin could not be written";
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setStoredId(key);
    const auto packed = packer->PackFile();
    if (!packed.ok() || !packed.value.toBool())
        qWarning() << "PackFile failed:" << packed.failure.detail;
    return packer;
}

// Every size runs twice, once plain and once encrypted with the password 586. 3 << 20 is 3145728
// bytes.
void TestVellFilePacker::roundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("password");
    for (const QString &password : {QString(), QStringLiteral("586")}) {
        const char *kind = password.isEmpty() ? "plain" : "encrypted";
        QTest::addRow("%s empty file", kind) << 0 << password;
        QTest::addRow("%s 1 byte", kind) << 1 << password;
        QTest::addRow("%s 5 bytes", kind) << 5 << password;
        QTest::addRow("%s 7 bytes", kind) << 7 << password;
        QTest::addRow("%s 3 MiB", kind) << (3 << 20) << password;
    }
}

void TestVellFilePacker::roundTrip()
{
    QFETCH(int, length);
    QFETCH(QString, password);
    auto packer = madePacker(password);
    const QByteArray bytes = randomBytes(length, 7);
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), bytes));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    packer->setStoredId(QStringLiteral("1211121112"));

    // The spies count events: one pack and one release must raise exactly one Packing and exactly
    // one ReleasingFile.
    QSignalSpy packing(packer.get(), &VellFilePacker::Packing);
    QSignalSpy releasing(packer.get(), &VellFilePacker::ReleasingFile);
    const auto packed = packer->PackFile();
    QVERIFY2(packed.ok(), qPrintable(packed.failure.detail));
    QCOMPARE(packed.value, QVariant(true));
    const auto released = packer->ReleaseFile();
    QVERIFY2(released.ok(), qPrintable(released.failure.detail));
    QCOMPARE(released.value, QVariant(true));
    QCOMPARE(packing.count(), 1);
    QCOMPARE(releasing.count(), 1);
    // The released bytes must match the written ones exactly, for every size including 0.
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), bytes);
    // Nothing but the database and the two files: no leftovers of the streams.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("db.sqlite"), QStringLiteral("in.bin"), QStringLiteral("out.bin")}));
}

// An empty field name takes the default OLEObject; a named field is used as given.
void TestVellFilePacker::createdDatabaseLayout_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expectedField");
    QTest::newRow("plain, default field") << QString() << QString() << "OLEObject";
    QTest::newRow("encrypted, named field") << "secret" << "Payload" << "Payload";
}

void TestVellFilePacker::createdDatabaseLayout()
{
    QFETCH(QString, password);
    QFETCH(QString, field);
    QFETCH(QString, expectedField);
    auto packer = madePacker(password, QStringLiteral("Files"), field);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("db.sqlite"))));
    // Creation fills in linkedField with the name it used, whether default or given.
    QCOMPARE(packer->linkedField(), expectedField);

    // Encrypted means not even the engine's file header is readable.
    const bool plainHeader = readFile(path(QStringLiteral("db.sqlite"))).startsWith("SQLite format 3");
    // The header is readable exactly when there is no password.
    QCOMPARE(plainHeader, password.isEmpty());

    CipherDatabase db;
    // Opened with the same password as bytes and only as an existing file, so a missing database
    // fails here rather than being made.
    QVERIFY(db.open(path(QStringLiteral("db.sqlite")), password.toUtf8(), CipherDatabase::OpenMode::ExistingFile));
    // SQLite's table_info gives one row per column: the name in column 1, the type in 2 and the
    // primary-key position in 5. ID TEXT 0 is therefore a text column that is not a primary key.
    auto columns = db.prepare(QStringLiteral("PRAGMA table_info(\"Files\")"));
    QVERIFY(columns);
    QStringList layout;
    // valueOr(false) ends the loop both on the last row and on an error.
    while (columns.value().step().valueOr(false))
        layout << columns.value().text(1) + u' ' + columns.value().text(2) + u' ' + columns.value().text(5);
    QCOMPARE(layout, (QStringList{QStringLiteral("ID TEXT 0"), expectedField + QLatin1String(" BLOB 0")}));
    // The schema holds no index at all, not even one made for a unique key.
    auto indexes = db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"));
    QVERIFY(indexes && indexes.value().step().valueOr(false));
    QCOMPARE(indexes.value().integer(0), 0);
    // Creation also writes a DatabaseLocale table with one row, whose text must match exactly.
    auto locale = db.prepare(QStringLiteral("SELECT \"Locale\" FROM \"DatabaseLocale\""));
    QVERIFY(locale && locale.value().step().valueOr(false));
    QCOMPARE(locale.value().text(0), QStringLiteral(";LANGID=0x0404;CP=950;COUNTRY=0"));
}

void TestVellFilePacker::createRefusesExistingOrMissing()
{
    const QByteArray before = randomBytes(100, 1);
    QVERIFY(writeFile(path(QStringLiteral("db.sqlite")), before));
    VellFilePacker packer;
    // A packer with nothing set answers false, which is an ok result and not an error.
    QCOMPARE(packer.CreateDatabaseAndTable().value, QVariant(false)); // nothing set
    packer.setLinkedDatabase(path(QStringLiteral("db.sqlite")));
    packer.setLinkedTable(QStringLiteral("Files"));
    QCOMPARE(packer.CreateDatabaseAndTable().value, QVariant(false)); // exists
    // The refused existing file is left byte for byte as it was.
    QCOMPARE(readFile(path(QStringLiteral("db.sqlite"))), before);
    packer.setLinkedDatabase(path(QStringLiteral("new.sqlite")));
    packer.setLinkedTable(QString());
    QCOMPARE(packer.CreateDatabaseAndTable().value, QVariant(false)); // no table name
    // The call refused for the missing table name makes no file.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("new.sqlite"))));
    QCOMPARE(packer.linkedField(), QString()); // refused before anything was filled in

    // A database that cannot be made is an error, and no file is left behind.
    packer.setLinkedDatabase(path(QStringLiteral("missing/new.sqlite")));
    packer.setLinkedTable(QStringLiteral("Files"));
    // The parent directory does not exist, so the result is an error carrying FileNotFound, not
    // false.
    QCOMPARE(packer.CreateDatabaseAndTable().failure.code, HostError::FileNotFound);
    packer.setLinkedDatabase(path(QStringLiteral("clash.sqlite")));
    // SQLite compares table names without regard to case, so databaselocale clashes with the
    // DatabaseLocale table that creation makes. That is a DatabaseError, and the half-made file is
    // removed.
    packer.setLinkedTable(QStringLiteral("databaselocale"));
    QCOMPARE(packer.CreateDatabaseAndTable().failure.code, HostError::DatabaseError);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("clash.sqlite"))));
}

void TestVellFilePacker::missingInputsGiveFalseBeforeAnyEvent_data()
{
    // These are the names the meta-object knows, with StoredID spelt as it stands.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("missing");
    QTest::newRow("pack: no file to store") << "PackFile" << "FileToBeStored";
    QTest::newRow("pack: no database") << "PackFile" << "LinkedDatabase";
    QTest::newRow("release: no target") << "ReleaseFile" << "FileToBeReleased";
    QTest::newRow("release: no database") << "ReleaseFile" << "LinkedDatabase";
    QTest::newRow("release: no key") << "ReleaseFile" << "StoredID";
}

void TestVellFilePacker::missingInputsGiveFalseBeforeAnyEvent()
{
    QFETCH(QString, method);
    QFETCH(QString, missing);
    auto packer = madePacker(QStringLiteral("pw"));
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "abc"));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    packer->setStoredId(QStringLiteral("k"));
    // The field is cleared so the test can show below that no default was filled in.
    packer->setLinkedField(QString());
    // After creation the packer holds the password with a ;pwd= prefix, so it is set plain again.
    // The refused call must then leave it without the prefix.
    packer->setDatabasePassword(QStringLiteral("pw"));
    // Paths that must name an existing file name a missing one; the others are empty.
    const bool mustExist = missing == u"FileToBeStored" || missing == u"LinkedDatabase";
    // setProperty returns true only for a declared property. A misspelt name in the data fails
    // here instead of quietly adding a dynamic property and testing nothing.
    QVERIFY(packer->setProperty(missing.toLatin1().constData(), mustExist ? path(QStringLiteral("nothing")) : QString()));

    QSignalSpy packing(packer.get(), &VellFilePacker::Packing);
    QSignalSpy releasing(packer.get(), &VellFilePacker::ReleasingFile);
    // The refusal is an ok result holding false. It comes before either event is raised.
    const auto result = method == u"PackFile" ? packer->PackFile() : packer->ReleaseFile();
    QVERIFY(result.ok());
    QCOMPARE(result.value, QVariant(false));
    QCOMPARE(packing.count() + releasing.count(), 0);
    QCOMPARE(packer->databasePassword(), QStringLiteral("pw")); // untouched
    QCOMPARE(packer->linkedField(), QString());
    // A refused release writes nothing.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
}

// Two packs under one key: the second replaces the first record. The release gives the second
// contents, and the table holds one row.
void TestVellFilePacker::samekeyReplaces()
{
    auto packer = madePacker();
    packer->setStoredId(QStringLiteral("same"));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), randomBytes(5000, 1)));
    QCOMPARE(packer->PackFile().value, QVariant(true));
    const QByteArray second = randomBytes(3000, 2);
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), second));
    QCOMPARE(packer->PackFile().value, QVariant(true));
    QCOMPARE(packer->ReleaseFile().value, QVariant(true));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), second);

    CipherDatabase db;
    // The plain database opens with an empty key.
    QVERIFY(db.open(path(QStringLiteral("db.sqlite")), {}, CipherDatabase::OpenMode::ExistingFile));
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM \"Files\""));
    QVERIFY(count && count.value().step().valueOr(false));
    QCOMPARE(count.value().integer(0), 1);
}

void TestVellFilePacker::releaseOntoExistingFile()
{
    auto packer = madePacker(QStringLiteral("pw"));
    const QByteArray stored = randomBytes(4096, 3);
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), stored));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setStoredId(QStringLiteral("k"));
    QCOMPARE(packer->PackFile().value, QVariant(true));

    const QString target = path(QStringLiteral("existing.bin"));
    QVERIFY(writeFile(target, "keep me"));
    packer->setFileToBeReleased(target);
    // Without overwrite, a release onto an existing file answers false and leaves the file as it
    // was.
    QCOMPARE(packer->ReleaseFile(false).value, QVariant(false));
    QCOMPARE(readFile(target), QByteArray("keep me"));

    // Owner and group may only read the target, and nobody may write it.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
    // With overwrite, the read-only target is still replaced, and afterwards its owner may write
    // it again.
    QCOMPARE(packer->ReleaseFile(true).value, QVariant(true));
    QCOMPARE(readFile(target), stored);
    QVERIFY(QFileInfo(target).permissions() & QFile::WriteOwner); // a normal file again
}

void TestVellFilePacker::releaseNeverReplacesTheDatabase_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the database itself") << "db.sqlite";
    // link.sqlite is made by the test function as a symbolic link to the database.
    QTest::newRow("a link to it") << "link.sqlite";
    // These are the names SQLite gives the rollback journal and the write-ahead log of db.sqlite.
    QTest::newRow("its journal's name") << "db.sqlite-journal";
    QTest::newRow("its log's name") << "db.sqlite-wal";
}

// Released onto the database or a file of its own, a stored file would
// replace every other: refused, and the database still gives its files.
void TestVellFilePacker::releaseNeverReplacesTheDatabase()
{
    QFETCH(QString, target);
    auto packer = madePacker();
    const QByteArray stored = randomBytes(4096, 5);
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), stored));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setStoredId(QStringLiteral("k"));
    QCOMPARE(packer->PackFile().value, QVariant(true));
    QVERIFY(QFile::link(path(QStringLiteral("db.sqlite")), path(QStringLiteral("link.sqlite"))));

    packer->setFileToBeReleased(path(target));
    // Every such target gives an error result, not false.
    QVERIFY(!packer->ReleaseFile(true).ok());
    // The refused release leaves no journal of the database behind.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("db.sqlite-journal"))));

    // A plain target afterwards still gets the stored bytes, so the refusal changed nothing in the
    // database.
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    QCOMPARE(packer->ReleaseFile(true).value, QVariant(true));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), stored);
}

// A table of another program that has the file column but no key column:
// the key "ID" must not be read as the text 'ID' and match its first row.
void TestVellFilePacker::tableWithoutKeyColumnIsLeftAlone()
{
    auto packer = madePacker();
    {
        CipherDatabase db;
        QVERIFY(db.open(path(QStringLiteral("db.sqlite")), {}, CipherDatabase::OpenMode::ExistingFile));
        // The table has the file column StoredFile but no ID column.
        QVERIFY(db.execute(QStringLiteral("CREATE TABLE Other (Name TEXT, StoredFile BLOB)")));
        QVERIFY(db.execute(QStringLiteral("INSERT INTO Other VALUES ('theirs', x'0102')")));
    }
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "mine"));
    packer->setLinkedTable(QStringLiteral("Other"));
    packer->setLinkedField(QStringLiteral("StoredFile"));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setStoredId(QStringLiteral("ID"));
    // Packing under the key ID must fail with an error rather than write into the existing row.
    QVERIFY(!packer->PackFile().ok());

    CipherDatabase db;
    QVERIFY(db.open(path(QStringLiteral("db.sqlite")), {}, CipherDatabase::OpenMode::ExistingFile));
    // hex() shows that the row's blob is unchanged: still the two bytes 01 02.
    auto row = db.prepare(QStringLiteral("SELECT hex(StoredFile) FROM Other"));
    QVERIFY(row);
    QVERIFY(row.value().step().value());
    QCOMPARE(row.value().text(0), QStringLiteral("0102"));
}

void TestVellFilePacker::lookupsThatFindNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::newRow("missing table") << "Elsewhere" << "k";
    // SQLite itself ignores case in table names, yet a table named files must find nothing here.
    QTest::newRow("table name differs in case") << "files" << "k";
    QTest::newRow("missing key") << "Files" << "other";
}

void TestVellFilePacker::lookupsThatFindNothing()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    auto packer = madePacker();
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "abc"));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setStoredId(QStringLiteral("k"));
    QCOMPARE(packer->PackFile().value, QVariant(true));

    packer->setLinkedTable(table);
    packer->setStoredId(key);
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    QSignalSpy releasing(packer.get(), &VellFilePacker::ReleasingFile);
    const auto released = packer->ReleaseFile();
    // Finding nothing is an ok result holding false, not an error.
    QVERIFY(released.ok());
    QCOMPARE(released.value, QVariant(false));
    QCOMPARE(releasing.count(), 1); // the inputs were all there
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
    // When the table does not exist, packing into it also answers false.
    if (table != u"Files")
        QCOMPARE(packer->PackFile().value, QVariant(false));
}

void TestVellFilePacker::unreadableDatabases_data()
{
    QTest::addColumn<QString>("madeWith");
    QTest::addColumn<QString>("usedWith");
    QTest::addColumn<bool>("randomFile");
    QTest::newRow("wrong password") << "right" << "wrong" << false;
    QTest::newRow("no password for an encrypted file") << "right" << "" << false;
    // The database is replaced by 8192 random bytes, with and without a password given.
    QTest::newRow("file of random bytes") << "" << "" << true;
    QTest::newRow("file of random bytes, with a password") << "" << "pw" << true;
}

void TestVellFilePacker::unreadableDatabases()
{
    QFETCH(QString, madeWith);
    QFETCH(QString, usedWith);
    QFETCH(bool, randomFile);
    const QString database = path(QStringLiteral("db.sqlite"));
    if (randomFile) {
        QVERIFY(writeFile(database, randomBytes(8192, 5)));
    } else {
        auto maker = madePacker(madeWith);
        QVERIFY(writeFile(path(QStringLiteral("in.bin")), "stored before"));
        maker->setFileToBeStored(path(QStringLiteral("in.bin")));
        maker->setStoredId(QStringLiteral("k"));
        QCOMPARE(maker->PackFile().value, QVariant(true));
    }
    // A snapshot of the whole file, to show that neither failed call changed a byte.
    const QByteArray before = readFile(database);

    VellFilePacker packer;
    packer.setLinkedDatabase(database);
    packer.setLinkedTable(QStringLiteral("Files"));
    packer.setDatabasePassword(usedWith);
    packer.setStoredId(QStringLiteral("k"));
    QVERIFY(writeFile(path(QStringLiteral("new.bin")), "new contents"));
    packer.setFileToBeStored(path(QStringLiteral("new.bin")));
    packer.setFileToBeReleased(path(QStringLiteral("out.bin")));
    // Both calls fail with DatabaseUnrecognised, whether the password is wrong or the file is not
    // a database.
    QCOMPARE(packer.PackFile().failure.code, HostError::DatabaseUnrecognised);
    QCOMPARE(packer.ReleaseFile().failure.code, HostError::DatabaseUnrecognised);
    QCOMPARE(readFile(database), before);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
    // The failed open must not leave a -wal file behind either.
    QVERIFY(!QFileInfo::exists(database + QLatin1String("-wal")));
}

// A file up to the engine's limit packs; one beyond it is refused with both
// sizes before anything is written.
void TestVellFilePacker::tooLargeForOneValue()
{
    auto packer = madePacker();
    {
        CipherDatabase db;
        QVERIFY(db.open(packer->linkedDatabase(), {}, CipherDatabase::OpenMode::ExistingFile));
        // The engine's limit on one value here is 2147483647 bytes, the largest int.
        QCOMPARE(db.maximumValueLength(), qint64(2147483647));
    }
    QFile sparse(path(QStringLiteral("huge.bin")));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    QVERIFY(sparse.resize(2147483648LL)); // holes only: no disk space taken
    sparse.close();
    packer->setFileToBeStored(sparse.fileName());
    packer->setStoredId(QStringLiteral("k"));
    const QByteArray before = readFile(packer->linkedDatabase());
    // The file is 2147483648 bytes, one byte over the engine's limit.
    const auto refused = packer->PackFile();
    QCOMPARE(refused.failure.code, HostError::DatabaseError);
    QVERIFY2(refused.failure.detail.contains(QLatin1String("too large")), qPrintable(refused.failure.detail));
    QVERIFY2(refused.failure.detail.contains(QLatin1String("2147483648 bytes")), qPrintable(refused.failure.detail));
    // The limit reported to the user lies somewhere from 2147483500 to 2147483599, below the
    // engine's own 2147483647. The test pins only that range.
    QVERIFY2(QRegularExpression(QStringLiteral("at most 21474835\\d\\d bytes")).match(refused.failure.detail).hasMatch(),
             qPrintable(refused.failure.detail));
    // The database is unchanged byte for byte.
    QCOMPARE(readFile(packer->linkedDatabase()), before);
    // Only the database and the sparse file remain: no temporary or log file was left.
    QCOMPARE(entries(), (QStringList{QStringLiteral("db.sqlite"), QStringLiteral("huge.bin")}));
}

void TestVellFilePacker::recordWithoutValue()
{
    auto packer = madePacker();
    {
        CipherDatabase db;
        QVERIFY(db.open(packer->linkedDatabase(), {}, CipherDatabase::OpenMode::ExistingFile));
        // A record under k whose file column is NULL.
        QVERIFY(db.execute(QStringLiteral("INSERT INTO \"Files\" VALUES ('k', NULL)")));
    }
    packer->setStoredId(QStringLiteral("k"));
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    // Releasing it is an error, not false, and no output file is made.
    QCOMPARE(packer->ReleaseFile().failure.code, HostError::DatabaseError);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
}

void TestVellFilePacker::hostileNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::newRow("apostrophe") << "O'Brien's" << "it's" << "it's";
    QTest::newRow("closing bracket") << "Files]" << "[Data]" << "a]b";
    // The names hold quotes, brackets, semicolons and comment marks that would break a statement
    // if pasted into its text.
    QTest::newRow("statement injection") << "x'; DROP TABLE x; --" << "f\"; --" << "'; DROP TABLE x; --";
    QTest::newRow("double quotes") << "\"Files\"" << "\"" << "\"\"";
    QTest::newRow("Chinese") << "檔案" << "內容" << "自傳第一版";
    // Long names, and a key of 1000 characters that take three bytes each in UTF-8.
    QTest::newRow("1000 characters") << QString(1000, u'表') << QString(1000, u'f') << QString(1000, u'鍵');
}

void TestVellFilePacker::hostileNames()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, key);
    // The password holds the same kinds of characters.
    auto packer = madePacker(QStringLiteral("p'w]\";--"), table, field);
    const QByteArray bytes = randomBytes(2000, 9);
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), bytes));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    // A first record under a plain key, so the test can show that the hostile key neither replaced
    // it nor read it.
    packer->setStoredId(QStringLiteral("plain key"));
    QCOMPARE(packer->PackFile().value, QVariant(true));
    packer->setStoredId(key);
    // The second record holds only the first 1000 bytes, so the two records can be told apart.
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), bytes.left(1000)));
    const auto packed = packer->PackFile();
    QVERIFY2(packed.ok(), qPrintable(packed.failure.detail));
    QCOMPARE(packed.value, QVariant(true));
    QCOMPARE(packer->ReleaseFile().value, QVariant(true));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), bytes.left(1000));
    packer->setStoredId(QStringLiteral("plain key"));
    QCOMPARE(packer->ReleaseFile().value, QVariant(true));
    // The plain key still gives back the whole first file.
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), bytes);
}

void TestVellFilePacker::generatedKeyAndPasswordPrefix()
{
    auto packer = madePacker(QStringLiteral("secret"));
    // After creation the password is held with the ;pwd= prefix.
    QCOMPARE(packer->databasePassword(), QStringLiteral(";pwd=secret"));
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "abc"));
    packer->setFileToBeStored(path(QStringLiteral("in.bin")));
    // No StoredID was set, so PackFile makes one.
    QCOMPARE(packer->PackFile().value, QVariant(true));
    QCOMPARE(packer->databasePassword(), QStringLiteral(";pwd=secret")); // not prefixed twice

    const QString key = packer->storedId();
    // Ten digits in groups of 4, 3 and 3. The bounds checked below mean no group starts with a
    // zero, so 1000100100 is the smallest key allowed.
    const auto match = QRegularExpression(QStringLiteral("^(\\d{4})(\\d{3})(\\d{3})$")).match(key);
    QVERIFY2(match.hasMatch(), qPrintable(key));
    QVERIFY(match.captured(1).toInt() >= 1000);
    QVERIFY(match.captured(2).toInt() >= 100 && match.captured(3).toInt() >= 100);

    // The key read back finds the file; the password may be given with or without its prefix.
    VellFilePacker reader;
    reader.setLinkedDatabase(packer->linkedDatabase());
    reader.setLinkedTable(QStringLiteral("Files"));
    // Given with its prefix, the password is kept as it is, not prefixed a second time.
    reader.setDatabasePassword(QStringLiteral(";pwd=secret"));
    reader.setStoredId(key);
    reader.setFileToBeReleased(path(QStringLiteral("out.bin")));
    QCOMPARE(reader.ReleaseFile().value, QVariant(true));
    QCOMPARE(reader.databasePassword(), QStringLiteral(";pwd=secret"));
    // The default field, OLEObject, is filled in on release too when none was set.
    QCOMPARE(reader.linkedField(), QStringLiteral("OLEObject"));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), QByteArray("abc"));
}

void TestVellFilePacker::generatedKeyNeverReplacesAnotherFile()
{
    // Files packed one after another under generated keys each keep their own record.
    auto packer = madePacker();
    QStringList keys;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writeFile(path(QStringLiteral("in.bin")), QByteArray::number(i)));
        packer->setFileToBeStored(path(QStringLiteral("in.bin")));
        // Clearing the key before each pack makes PackFile generate a new one.
        packer->setStoredId(QString());
        QCOMPARE(packer->PackFile().value, QVariant(true));
        // Each generated key differs from those before it, and each release below gets back its
        // own contents.
        QVERIFY(!keys.contains(packer->storedId()));
        keys << packer->storedId();
    }
    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    for (int i = 0; i < 3; ++i) {
        packer->setStoredId(keys.at(i));
        QCOMPARE(packer->ReleaseFile().value, QVariant(true));
        QCOMPARE(readFile(path(QStringLiteral("out.bin"))), QByteArray::number(i));
    }
}

void TestVellFilePacker::killedWhilePacking()
{
    auto packer = madePacker(QStringLiteral("pw"));
    // 1 << 20 bytes, 1 MiB, packed under both keys before the child runs.
    const QByteArray earlier = randomBytes(1 << 20, 11);
    QVERIFY(writeFile(path(QStringLiteral("earlier.bin")), earlier));
    packer->setFileToBeStored(path(QStringLiteral("earlier.bin")));
    for (const QString &key : {QStringLiteral("kept"), QStringLiteral("replaced")}) {
        packer->setStoredId(key);
        QCOMPARE(packer->PackFile().value, QVariant(true));
    }
    // 48 << 20 bytes, 48 MiB, for the child to pack under replaced.
    QVERIFY(writeFile(path(QStringLiteral("large.bin")), randomBytes(48 << 20, 12)));

    QProcess process;
    // The child packs large.bin under replaced with password pw in its own process. The test
    // expects it to end in a crash exit rather than finish.
    process.start(child(), {QStringLiteral("pack"), packer->linkedDatabase(), QStringLiteral("Files"), QStringLiteral("replaced"),
                 path(QStringLiteral("large.bin")), QStringLiteral("pw")});
    QVERIFY(process.waitForStarted());
    // Waits up to 60 s for the child to end, processing events while it polls.
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 60000);
    QCOMPARE(process.exitStatus(), QProcess::CrashExit); // killed, not finished
    // The killed writer leaves the database's -wal log behind.
    QVERIFY(QFileInfo::exists(packer->linkedDatabase() + QLatin1String("-wal")));

    CipherDatabase db;
    QVERIFY(db.open(packer->linkedDatabase(), "pw", CipherDatabase::OpenMode::ExistingFile));
    // SQLite's integrity_check gives one row reading ok when the file is sound.
    auto check = db.prepare(QStringLiteral("PRAGMA integrity_check"));
    QVERIFY(check && check.value().step().valueOr(false));
    QCOMPARE(check.value().text(0), QStringLiteral("ok"));
    // Closed before the packer opens the database itself below.
    db.close();

    // Both records still hold the earlier 1 MiB contents: the half-done replacement of replaced
    // never took effect.
    for (const QString &key : {QStringLiteral("kept"), QStringLiteral("replaced")}) {
        packer->setStoredId(key);
        packer->setFileToBeReleased(path(key));
        QCOMPARE(packer->ReleaseFile().value, QVariant(true));
        QVERIFY2(readFile(path(key)) == earlier, qPrintable(key));
    }
}

void TestVellFilePacker::splitAndMerge_data()
{
    QTest::addColumn<int>("length");
    // first is the expected length of piece .001; piece .002 holds the rest.
    QTest::addColumn<int>("first");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("1 byte") << 1 << 0;
    QTest::newRow("5 bytes") << 5 << 2;
    QTest::newRow("7 bytes") << 7 << 4;
    // (24 << 20) + 1 is 25165825 bytes, and the first piece is 12 << 20, 12582912 bytes.
    QTest::newRow("24 MiB plus 1") << (24 << 20) + 1 << (12 << 20);
}

void TestVellFilePacker::splitAndMerge()
{
    QFETCH(int, length);
    QFETCH(int, first);
    const QByteArray bytes = randomBytes(length, 13);
    QVERIFY(writeFile(path(QStringLiteral("whole.bin")), bytes));
    VellFilePacker packer;
    QSignalSpy splitting(&packer, &VellFilePacker::SplitingFiles);
    QSignalSpy merging(&packer, &VellFilePacker::MergingFiles);

    // With no output directory, the pieces go next to the file, named with .001 and .002 added.
    QVERIFY(packer.SplitFile(m_dir->path(), QStringLiteral("whole.bin")).ok());
    QCOMPARE(readFile(path(QStringLiteral("whole.bin.001"))), bytes.left(first));
    QCOMPARE(readFile(path(QStringLiteral("whole.bin.002"))), bytes.mid(first));
    // An empty output directory writes joined.bin into the pieces' directory.
    QVERIFY(packer.MergeFile(m_dir->path(), QStringLiteral("whole.bin.001"), QStringLiteral("whole.bin.002"),
                             QString(), QStringLiteral("joined.bin"))
                .ok());
    QCOMPARE(readFile(path(QStringLiteral("joined.bin"))), bytes);
    // Each call raises its event exactly once.
    QCOMPARE(splitting.count(), 1);
    QCOMPARE(merging.count(), 1);
}

void TestVellFilePacker::splitMergeDirectoriesAndRefusals()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
    QVERIFY(writeFile(path(QStringLiteral("whole.bin")), "0123456"));
    VellFilePacker packer;
    QSignalSpy splitting(&packer, &VellFilePacker::SplitingFiles);
    QSignalSpy merging(&packer, &VellFilePacker::MergingFiles);

    // Directories end with "\", "/" or nothing alike; old pieces are replaced.
    QVERIFY(writeFile(path(QStringLiteral("out/whole.bin.001")), "old piece, longer than the new"));
    // The output directory is given separately from the input one.
    QVERIFY(packer.SplitFile(m_dir->path() + u'\\', QStringLiteral("whole.bin"), path(QStringLiteral("out"))).ok());
    // The old piece was longer, so reading back only 0123 shows it was replaced as a whole.
    QCOMPARE(readFile(path(QStringLiteral("out/whole.bin.001"))), QByteArray("0123"));
    QCOMPARE(readFile(path(QStringLiteral("out/whole.bin.002"))), QByteArray("456"));
    // Here the input directory ends in a slash and the output one in a backslash.
    QVERIFY(packer.MergeFile(path(QStringLiteral("out/")), QStringLiteral("whole.bin.001"), QStringLiteral("whole.bin.002"),
                             m_dir->path() + u'\\', QStringLiteral("joined.bin"))
                .ok());
    QCOMPARE(readFile(path(QStringLiteral("joined.bin"))), QByteArray("0123456"));
    QCOMPARE(splitting.count(), 1);
    QCOMPARE(merging.count(), 1);

    // Missing inputs: nothing happens, no event.
    QVERIFY(packer.SplitFile(m_dir->path(), QStringLiteral("absent.bin")).ok());
    QVERIFY(packer.SplitFile(m_dir->path(), QStringLiteral("out")).ok()); // a directory is no file
    // The first piece exists but the second does not, so nothing is merged.
    QVERIFY(packer.MergeFile(path(QStringLiteral("out")), QStringLiteral("whole.bin.001"), QStringLiteral("absent"),
                             QString(), QStringLiteral("x"))
                .ok());
    QCOMPARE(splitting.count(), 1);
    QCOMPARE(merging.count(), 1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("absent.bin.001"))));

    // No output name: the output would be the directory itself.
    const QStringList before = QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    // The call is an error, PathFileAccessError, yet the merge event is still raised, so the count
    // reaches 2.
    const auto unnamed = packer.MergeFile(path(QStringLiteral("out")), QStringLiteral("whole.bin.001"),
                                          QStringLiteral("whole.bin.002"));
    QCOMPARE(unnamed.failure.code, HostError::PathFileAccessError);
    QCOMPARE(merging.count(), 2);
    // The pieces' directory is left exactly as it was.
    QCOMPARE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden), before);

    // An output directory that does not exist is a file error too.
    QCOMPARE(packer.SplitFile(m_dir->path(), QStringLiteral("whole.bin"), path(QStringLiteral("nowhere"))).failure.code,
             HostError::FileNotFound);
}

void TestVellFilePacker::printExample()
{
    // The exact text, with CRLF line ends, that PrintExample writes.
    const QByteArray expected =
        "Private Sub Form_Load()\r\nDim fp As Packer\r\nSet fp = New Packer\r\n"
        "fp.LinkedDatabase = C:\\temp\\db.mdb\r\nfp.DatabasePassWord =  586 \r\nfp.LinkedTable = \r\n"
        "fp.LinkedField = \r\nIf fp.CreateDatabaseAndTable = True Then\r\n"
        "fp.FileToBeStored = C:\\temp\\cramschool.ico\r\nfp.StoredID = 1211121112\r\nC = fp.PackFile\r\n"
        "fp.FileToBeReleased = C:\\temp\\cs.ico\r\nMsgBox fp.ReleaseFile\r\nEnd If\r\nEnd Sub\r\n";
    VellFilePacker packer;
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("explicit")));
    // Given a directory, it writes Example.txt there.
    packer.PrintExample(path(QStringLiteral("explicit")));
    QCOMPARE(readFile(path(QStringLiteral("explicit/Example.txt"))), expected);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // With no argument it writes into the current directory, so the test moves there first.
    packer.PrintExample();
    // Restored before the compare, because a failing QCOMPARE returns at once and would leave the
    // current directory changed.
    QDir::setCurrent(previous);
    QCOMPARE(readFile(path(QStringLiteral("Example.txt"))), expected);

    packer.PrintExample(path(QStringLiteral("missing"))); // errors are ignored
    // The missing directory is not created.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
}

void TestVellFilePacker::byName()
{
    // Made by its registered name, the way a by-name caller gets it.
    auto created = Platform::ComponentRegistry::create(QStringLiteral("gearbin.VellFilePacker"));
    QVERIFY2(created, qPrintable(created.message()));
    std::unique_ptr<QObject> packer(created.value());
    // Every member a by-name caller can reach, in this order: properties, then methods, then
    // events. Names such as StoredID and SplitingFiles appear as they stand.
    QCOMPARE(Platform::Dispatch::memberNames(packer.get()),
             (QStringList{"StoredID", "LinkedTable", "LinkedField", "FileToBeStored", "FileToBeReleased",
                          "LinkedDatabase", "DatabasePassWord", "CreateDatabaseAndTable", "PackFile", "ReleaseFile",
                          "PrintExample", "MergeFile", "SplitFile", "Packing", "MergingFiles", "SplitingFiles",
                          "ReleasingFile"}));

    using Platform::Dispatch;
    QStringList events;
    // Each handler captures its own event name, so the list records which events fired and in what
    // order.
    for (const QString &event : {QStringLiteral("Packing"), QStringLiteral("ReleasingFile")})
        QVERIFY(Dispatch::connectEvent(packer.get(), event, nullptr, [&, event](QVariantList &) { events << event; }));
    // linkeddatabase in lower case still sets LinkedDatabase, because names are matched without
    // regard to case.
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("linkeddatabase"), path(QStringLiteral("db.sqlite"))));
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("LinkedTable"), QStringLiteral("T")));
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("DatabasePassWord"), QStringLiteral("pw")));
    QCOMPARE(Dispatch::call(packer.get(), QStringLiteral("CreateDatabaseAndTable")).valueOr({}), QVariant(true));
    // Read back by name, the password carries its ;pwd= prefix.
    QCOMPARE(Dispatch::get(packer.get(), QStringLiteral("DatabasePassWord")).valueOr({}), QVariant(";pwd=pw"));

    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "by name"));
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("FileToBeStored"), path(QStringLiteral("in.bin"))));
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("FileToBeReleased"), path(QStringLiteral("out.bin"))));
    QCOMPARE(Dispatch::call(packer.get(), QStringLiteral("PackFile")).valueOr({}), QVariant(true));
    QCOMPARE(Dispatch::call(packer.get(), QStringLiteral("ReleaseFile")).valueOr({}), QVariant(true));
    // out.bin already exists and overwrite is false, so the answer is false. ReleasingFile is
    // still raised, as the third event.
    QCOMPARE(Dispatch::call(packer.get(), QStringLiteral("ReleaseFile"), {false}).valueOr({}), QVariant(false));
    QCOMPARE(events, (QStringList{"Packing", "ReleasingFile", "ReleasingFile"}));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), QByteArray("by name"));

    // An engine error reaches the by-name caller as an error result.
    QVERIFY(Dispatch::set(packer.get(), QStringLiteral("DatabasePassWord"), QStringLiteral("wrong")));
    const auto refused = Dispatch::call(packer.get(), QStringLiteral("PackFile"));
    // The wrong password reaches the by-name caller as the DatabaseUnrecognised error.
    QCOMPARE(refused.error(), HostError::DatabaseUnrecognised);
    const auto unnamed = Dispatch::call(packer.get(), QStringLiteral("MergeFile"),
                                        {m_dir->path(), QStringLiteral("in.bin"), QStringLiteral("out.bin")});
    // With only three arguments there is no output name, so the result is PathFileAccessError.
    QCOMPARE(unnamed.error(), HostError::PathFileAccessError);
    QVERIFY(Dispatch::call(packer.get(), QStringLiteral("SplitFile"), {m_dir->path(), QStringLiteral("in.bin")}));
    // "by name" is 7 bytes: the first piece takes 4, and .002 holds the last 3, "ame".
    QCOMPARE(readFile(path(QStringLiteral("in.bin.002"))), QByteArray("ame"));
}

void TestVellFilePacker::cipherSettings_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("opens");
    // The empty change opens with every setting at its default.
    QTest::newRow("the pinned SQLCipher 4 settings") << "" << true;
    QTest::newRow("64,000 iterations") << "kdfIterations" << false;
    QTest::newRow("PBKDF2-HMAC-SHA1") << "kdfAlgorithm" << false;
    QTest::newRow("HMAC-SHA1") << "hmacAlgorithm" << false;
    QTest::newRow("1024-byte pages") << "pageSize" << false;
    QTest::newRow("no HMAC") << "hmac" << false;
    QTest::newRow("another HMAC salt mask") << "hmacSaltMask" << false;
    QTest::newRow("32 bytes of plain header") << "plaintextHeaderSize" << false;
}

// The file is in the SQLCipher 4 format and opens with those settings only;
// every one of them matters, so none may be left to a default.
void TestVellFilePacker::cipherSettings()
{
    QFETCH(QString, change);
    QFETCH(bool, opens);
    // An encrypted database holding one record, "kept safe", under k.
    auto packer = packerHolding("kept safe", QStringLiteral("k"), QStringLiteral("secret"));
    const QByteArray file = readFile(packer->linkedDatabase());
    QVERIFY(!file.startsWith("SQLite format 3"));
    // The encrypted file is made of whole 4096-byte pages.
    QCOMPARE(file.size() % 4096, 0);

    CipherDatabase::CipherSettings settings; // 4096-byte pages, PBKDF2-HMAC-SHA512 256,000 times, HMAC-SHA512
    QCOMPARE(settings.pageSize, 4096);
    QCOMPARE(settings.kdfIterations, 256000);
    // Each row changes exactly one setting; the empty change leaves all of them at their defaults.
    if (change == u"kdfIterations")
        settings.kdfIterations = 64000;
    else if (change == u"kdfAlgorithm")
        settings.kdfAlgorithm = 0;
    else if (change == u"hmacAlgorithm")
        settings.hmacAlgorithm = 0;
    else if (change == u"pageSize")
        settings.pageSize = 1024;
    else if (change == u"hmac")
        settings.hmac = false;
    else if (change == u"hmacSaltMask")
        settings.hmacSaltMask = 0x5c;
    else if (change == u"plaintextHeaderSize")
        settings.plaintextHeaderSize = 32;

    CipherDatabase db;
    // Opened with the row's settings. One changed setting must give DatabaseUnrecognised rather
    // than a file that opens.
    const auto opened = db.open(packer->linkedDatabase(), "secret", CipherDatabase::OpenMode::ExistingFile, settings);
    QCOMPARE(opened.ok(), opens);
    if (!opens) {
        QCOMPARE(opened.failure().code, HostError::DatabaseUnrecognised);
        return;
    }
    // With the right settings, the record's key reads back as k.
    auto row = db.prepare(QStringLiteral("SELECT \"ID\" FROM \"Files\""));
    QVERIFY(row && row.value().step().valueOr(false));
    QCOMPARE(row.value().text(0), QStringLiteral("k"));
}

void TestVellFilePacker::replacedFileKeepsModeAndOwner_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("private") << 0600 << 0600;
    QTest::newRow("group may read") << 0640 << 0640;
    QTest::newRow("everyone may read") << 0644 << 0644;
    // Read-only 0400 gains the owner's write right and becomes 0600.
    QTest::newRow("read-only becomes writable for its owner") << 0400 << 0600;
    // 04755 loses its set-user-ID bit, 04000, and keeps 0755.
    QTest::newRow("set-user right is not carried over") << 04755 << 0755;
}

// A release over an existing file keeps who may read it; while it is being
// written, nobody but its owner can read the bytes.
void TestVellFilePacker::replacedFileKeepsModeAndOwner()
{
    QFETCH(int, before);
    QFETCH(int, after);
    auto packer = packerHolding("secret contents", QStringLiteral("k"), QStringLiteral("pw"));

    const QString target = path(QStringLiteral("target.bin"));
    QVERIFY(writeFile(target, "old"));
    const QByteArray name = QFile::encodeName(target);
    // Gives the target the row's mode before the release.
    QCOMPARE(::chmod(name.constData(), mode_t(before)), 0);
    // Only a privileged process can show that the owner is kept.
    const bool privileged = ::geteuid() == 0;
    // As root, the target is handed to another user and group, so the checks below can show that
    // the release keeps them.
    if (privileged)
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    packer->setFileToBeReleased(target);
    QCOMPARE(packer->ReleaseFile(true).value, QVariant(true));
    QCOMPARE(readFile(target), QByteArray("secret contents"));
    struct stat st {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    // 07777 keeps the permission and special bits and drops the file type.
    QCOMPARE(int(st.st_mode & 07777), after);
    if (privileged) {
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
    }
}

// Targets may have names of the longest length the file system allows.
void TestVellFilePacker::longestFileNames()
{
    // 255 single-byte characters make a name of 255 bytes.
    const QString longest(255, u'n');
    const QByteArray bytes = randomBytes(70001, 21);
    auto packer = packerHolding(bytes, QStringLiteral("k"));
    packer->setFileToBeReleased(path(longest));
    // Released with overwrite allowed.
    const auto released = packer->ReleaseFile(true);
    QVERIFY2(released.ok(), qPrintable(released.failure.detail));
    QCOMPARE(readFile(path(longest)), bytes);

    // 251 bytes and ".001": 255 bytes once more.
    const QString base(251, u'p');
    QVERIFY(writeFile(path(base), bytes));
    const auto split = packer->SplitFile(m_dir->path(), base);
    QVERIFY2(split.ok(), qPrintable(split.failure.detail));
    QCOMPARE(readFile(path(base + QLatin1String(".001"))) + readFile(path(base + QLatin1String(".002"))), bytes);
    // Removed so the merge writes the longest name afresh.
    QFile::remove(path(longest));
    const auto merged = packer->MergeFile(m_dir->path(), base + QLatin1String(".001"), base + QLatin1String(".002"),
                                          QString(), longest);
    QVERIFY2(merged.ok(), qPrintable(merged.failure.detail));
    QCOMPARE(readFile(path(longest)), bytes);
}

void TestVellFilePacker::killedWhileWriting_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("mib");
    // 16 << 20 bytes are packed under k and then released by the child.
    QTest::newRow("releasing a decrypted file") << "release" << 16;
    QTest::newRow("splitting a file") << "split" << 48;
}

// Killed half-way, a write leaves nothing: no half file, no hidden file and
// no decrypted bytes.
void TestVellFilePacker::killedWhileWriting()
{
    QFETCH(QString, operation);
    QFETCH(int, mib);
    const QByteArray bytes = randomBytes(mib << 20, 23);
    QVERIFY(writeFile(path(QStringLiteral("large.bin")), bytes));
    QStringList arguments;
    if (operation == u"release") {
        auto packer = madePacker(QStringLiteral("pw"));
        packer->setFileToBeStored(path(QStringLiteral("large.bin")));
        packer->setStoredId(QStringLiteral("k"));
        QCOMPARE(packer->PackFile().value, QVariant(true));
        // large.bin is removed after packing, so no file with the stored bytes is in the listing
        // before the child runs.
        QVERIFY(QFile::remove(path(QStringLiteral("large.bin"))));
        arguments = QStringList{operation, packer->linkedDatabase(), QStringLiteral("Files"), QStringLiteral("k"),
                                path(QStringLiteral("out.bin")), QStringLiteral("pw")};
    } else {
        // The split runs on large.bin in the scratch directory.
        arguments = QStringList{operation, m_dir->path(), QStringLiteral("large.bin")};
    }
    // Listing taken before the child runs. After it ends, the same names must be there and no
    // more.
    const QStringList before = entries();

    QProcess process;
    process.start(child(), arguments);
    QVERIFY(process.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 60000);
    // The test expects the child to end in a crash exit.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit); // killed, not finished
    // The database may keep the files of a reader that was stopped.
    QStringList after = entries();
    after.removeIf([](const QString &name) { return name.endsWith(u"-wal") || name.endsWith(u"-shm"); });
    QCOMPARE(after, before);
}

// While one process packs a large file, another one still reads from the
// database, and its own pack waits for the first instead of failing.
void TestVellFilePacker::readersServedAndWriterWaitsDuringPack()
{
    // A small record under earlier exists before the child starts.
    auto packer = packerHolding("small", QStringLiteral("earlier"));
    const QByteArray large = randomBytes(64 << 20, 25);
    QVERIFY(writeFile(path(QStringLiteral("large.bin")), large));

    QProcess process;
    // pack-whole packs 64 MiB under large, with no password.
    process.start(child(), {QStringLiteral("pack-whole"), packer->linkedDatabase(), QStringLiteral("Files"),
                            QStringLiteral("large"), path(QStringLiteral("large.bin"))});
    QVERIFY(process.waitForStarted());
    // Waits until the log has grown past 1 MiB, which shows the child is writing, or until the
    // child has ended.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(packer->linkedDatabase() + QLatin1String("-wal")).size() > (1 << 20)
                                 || process.state() == QProcess::NotRunning,
                             60000);

    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    // A read during the child's pack is served.
    QCOMPARE(packer->ReleaseFile().value, QVariant(true));
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), QByteArray("small"));
    packer->setStoredId(QStringLiteral("later"));
    // A second pack waits for the child and then succeeds, instead of failing as busy.
    const auto packed = packer->PackFile();
    QVERIFY2(packed.ok(), qPrintable(packed.failure.detail));
    QCOMPARE(packed.value, QVariant(true));

    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 60000);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The test expects exit code 3 from pack-whole.
    QCOMPARE(process.exitCode(), 3);
    // Both records are whole: large from the child, and later with the "small" contents still in
    // in.bin.
    for (const QString &key : {QStringLiteral("large"), QStringLiteral("later")}) {
        packer->setStoredId(key);
        QCOMPARE(packer->ReleaseFile().value, QVariant(true));
        QVERIFY2(readFile(path(QStringLiteral("out.bin"))) == (key == u"large" ? large : QByteArray("small")),
                 qPrintable(key));
    }
}

// A writer that holds the database and does nothing: a reader is still
// served, and a second writer is told the database is busy.
void TestVellFilePacker::secondWriterIsToldBusy()
{
    auto packer = packerHolding("small", QStringLiteral("earlier"));

    QProcess process;
    // hold prints a line once it holds the database, then waits for a line on its input.
    process.start(child(), {QStringLiteral("hold"), packer->linkedDatabase()});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine() || process.state() == QProcess::NotRunning, 30000);
    // The child holds the database from here on.
    QCOMPARE(process.readLine(), QByteArray("holding\n"));

    packer->setFileToBeReleased(path(QStringLiteral("out.bin")));
    // A read is still served while the child holds the database.
    QCOMPARE(packer->ReleaseFile().value, QVariant(true));
    const int previousLimit = CipherDatabase::stallLimitMs();
    // 300 ms keeps the refused pack short. The limit is restored before the compare, so a failure
    // cannot leave it changed for later tests.
    CipherDatabase::setStallLimitMs(300);
    packer->setStoredId(QStringLiteral("later"));
    const auto refused = packer->PackFile();
    CipherDatabase::setStallLimitMs(previousLimit);
    // The pack fails with DatabaseLocked and a message saying busy.
    QCOMPARE(refused.failure.code, HostError::DatabaseLocked);
    QVERIFY2(refused.failure.detail.contains(QLatin1String("busy")), qPrintable(refused.failure.detail));

    // A line on its input makes the child let go; it then exits with code 0.
    process.write("\n");
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 30000);
    QCOMPARE(process.exitCode(), 0);
    // With the holder gone, the same pack succeeds.
    QCOMPARE(packer->PackFile().value, QVariant(true));
}

void TestVellFilePacker::splitPublishesBothOrNeither_data()
{
    QTest::addColumn<bool>("firstExisted");
    QTest::newRow("over an earlier first piece") << true;
    QTest::newRow("with no first piece before") << false;
}

// The second piece cannot take its name (a directory has it): the first
// piece is then not replaced either.
void TestVellFilePacker::splitPublishesBothOrNeither()
{
    QFETCH(bool, firstExisted);
    // 100000 random bytes to split.
    QVERIFY(writeFile(path(QStringLiteral("whole.bin")), randomBytes(100000, 27)));
    if (firstExisted)
        QVERIFY(writeFile(path(QStringLiteral("whole.bin.001")), "earlier piece"));
    // whole.bin.002 is a directory with a subdirectory inside, so no file can take its name.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("whole.bin.002/inside")));
    const QStringList before = entries();

    VellFilePacker packer;
    const auto split = packer.SplitFile(m_dir->path(), QStringLiteral("whole.bin"));
    // The split fails, and the listing, the earlier first piece included, is exactly as before.
    QVERIFY(!split.ok());
    QCOMPARE(entries(), before);
    if (firstExisted)
        QCOMPARE(readFile(path(QStringLiteral("whole.bin.001"))), QByteArray("earlier piece"));
}

QTEST_GUILESS_MAIN(TestVellFilePacker)
#include "tst_vellfilepacker.moc"
