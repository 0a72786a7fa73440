// SPDX-License-Identifier: MIT
#include "cipherdatabase.h"
#include "cipherstatement.h"
#include "packertestfiles.h"
#include "vellfilepacker.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Gearbin;
using namespace PackerTestFiles;
using Platform::HostError;

namespace {

// A database made straight with the engine, outside the packer's own
// safeguards, as anyone may make one.
bool makeDatabase(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    char *error = nullptr;
    const bool made = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!made)
        qWarning() << "making the database failed:" << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return made;
}

QByteArray varint(quint64 value)
{
    QByteArray groups;
    do {
        groups.prepend(char(value & 0x7f));
        value >>= 7;
    } while (value);
    for (qsizetype i = 0; i + 1 < groups.size(); ++i)
        groups[i] = char(groups[i] | 0x80);
    return groups;
}

QByteArray bigEndian32(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

} // namespace

// The packer on database files it did not make: damaged ones, ones carrying
// code of their maker, and files it may only read.
class TestPackerHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void valueLongerThanItsDatabase();
    void schemaCodeIsRefused_data();
    void schemaCodeIsRefused();
    void valueLengthLimitPerStatement();
    void releaseWritesNothing();
    void replacedLinkGivesNoMode();
    void directoryResolvedOnce_data();
    void directoryResolvedOnce();
    void abandonedHiddenFilesAreRemoved();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    void setUp(VellFilePacker &packer, const QString &password = {})
    {
        packer.setLinkedDatabase(path(QStringLiteral("db.sqlite")));
        packer.setLinkedTable(QStringLiteral("Files"));
        packer.setDatabasePassword(password);
        packer.setStoredId(QStringLiteral("k"));
        packer.setFileToBeStored(path(QStringLiteral("in.bin")));
        packer.setFileToBeReleased(path(QStringLiteral("out.bin")));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPackerHostileFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFile(path(QStringLiteral("in.bin")), "new contents"));
}

void TestPackerHostileFiles::cleanup()
{
    m_dir.reset();
}

// The record claims 20 MB and its chain of overflow pages leads back to its
// first page, in a file of three 4096-byte pages: read on trust, the release
// writes the same page over and over.
void TestPackerHostileFiles::valueLongerThanItsDatabase()
{
    const QString database = path(QStringLiteral("db.sqlite"));
    QVERIFY(makeDatabase(database, "PRAGMA page_size = 4096; CREATE TABLE Files (ID TEXT, OLEObject BLOB);"
                                   "INSERT INTO Files VALUES ('k', zeroblob(6000));"));
    QByteArray bytes = readFile(database);
    QCOMPARE(bytes.size(), 3 * 4096);

    constexpr quint64 Claimed = 20'000'000;
    const QByteArray types = QByteArray(1, char(13 + 2)) + varint(2 * Claimed + 12); // 'k', then the blob
    const QByteArray header = varint(quint64(1 + types.size())) + types;
    const quint64 payload = quint64(header.size()) + 1 + Claimed;
    // How much of a payload stays on a table leaf page of 4096 usable bytes.
    const quint64 minLocal = (4096 - 12) * 32 / 255 - 23;
    const quint64 spread = minLocal + (payload - minLocal) % (4096 - 4);
    const quint64 local = spread <= 4096 - 35 ? spread : minLocal;
    QByteArray record = header + 'k';
    record += QByteArray(qsizetype(local) - record.size(), '\0');
    const QByteArray cell = varint(payload) + varint(1) + record + bigEndian32(3);

    QByteArray leaf(4096, '\0');
    const int cellStart = 4096 - int(cell.size());
    leaf[0] = 0x0d;
    leaf[4] = 1;
    leaf[5] = char(cellStart >> 8);
    leaf[6] = char(cellStart & 0xff);
    leaf[8] = char(cellStart >> 8);
    leaf[9] = char(cellStart & 0xff);
    leaf.replace(cellStart, cell.size(), cell);
    bytes.replace(4096, 4096, leaf);
    bytes.replace(2 * 4096, 4, bigEndian32(3)); // the overflow page continues on itself
    QVERIFY(writeFile(database, bytes));

    VellFilePacker packer;
    setUp(packer);
    const auto released = packer.ReleaseFile();
    QCOMPARE(released.failure.code, HostError::DatabaseUnrecognised);
    QVERIFY2(released.failure.detail.contains(QLatin1String("the database is damaged")),
             qPrintable(released.failure.detail));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
    QCOMPARE(entries(), (QStringList{QStringLiteral("db.sqlite"), QStringLiteral("in.bin")}));
    QCOMPARE(readFile(database), bytes);
}

void TestPackerHostileFiles::schemaCodeIsRefused_data()
{
    QTest::addColumn<QByteArray>("schema");
    const QByteArray log = "CREATE TABLE Log (n);";
    QTest::newRow("trigger on the table")
        << log + "CREATE TABLE Files (ID TEXT, OLEObject BLOB);"
                 "CREATE TRIGGER t AFTER INSERT ON Files BEGIN INSERT INTO Log VALUES (1); END;";
    QTest::newRow("trigger before an update")
        << log + "CREATE TABLE Files (ID TEXT, OLEObject BLOB);"
                 "CREATE TRIGGER t BEFORE UPDATE ON Files BEGIN INSERT INTO Log VALUES (2); END;";
    QTest::newRow("generated key")
        << log + "CREATE TABLE Files (Seed TEXT, ID TEXT AS (printf('%.*c', 10000000, 'x')), OLEObject BLOB);";
    QTest::newRow("stored generated file")
        << log + "CREATE TABLE Files (ID TEXT, Raw BLOB, OLEObject BLOB AS (zeroblob(10000000)) STORED);";
    QTest::newRow("index over an expression")
        << log + "CREATE TABLE Files (ID TEXT, OLEObject BLOB); CREATE INDEX i ON Files (length(hex(OLEObject)));";
    QTest::newRow("partial index")
        << log + "CREATE TABLE Files (ID TEXT, OLEObject BLOB); CREATE INDEX i ON Files (ID) WHERE hex(OLEObject) > '';";
    QTest::newRow("a third column")
        << log + "CREATE TABLE Files (ID TEXT, OLEObject BLOB, Note TEXT DEFAULT (hex(zeroblob(1000))));";
}

// A table must be the plain two columns the packer makes: code of the file's
// maker (triggers, computed columns and indexes) never runs, and the caller
// is told why the table is refused.
void TestPackerHostileFiles::schemaCodeIsRefused()
{
    QFETCH(QByteArray, schema);
    const QString database = path(QStringLiteral("db.sqlite"));
    const QByteArray row = schema.contains("Seed") ? "INSERT INTO Files (Seed, OLEObject) VALUES ('k', x'01');"
        : schema.contains("Raw")                   ? "INSERT INTO Files (ID, Raw) VALUES ('k', x'01');"
                                                   : "INSERT INTO Files (ID, OLEObject) VALUES ('k', x'01');";
    QVERIFY(makeDatabase(database, schema + row + "DELETE FROM Log;"));
    // The pages; the header counts the changes of journal mode.
    const QByteArray before = readFile(database).mid(100);

    VellFilePacker packer;
    setUp(packer);
    const auto packed = packer.PackFile();
    QCOMPARE(packed.failure.code, HostError::DatabaseError);
    QVERIFY2(packed.failure.detail.contains(QLatin1String("not a plain table")), qPrintable(packed.failure.detail));
    const auto released = packer.ReleaseFile();
    QCOMPARE(released.failure.code, HostError::DatabaseError);
    QVERIFY2(released.failure.detail.contains(QLatin1String("not a plain table")),
             qPrintable(released.failure.detail));
    QCOMPARE(readFile(database).mid(100), before);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
}

// A statement may build a value only as long as the operation needs: an
// expression of the file or of a caller cannot make a value of gigabytes.
void TestPackerHostileFiles::valueLengthLimitPerStatement()
{
    const QString database = path(QStringLiteral("db.sqlite"));
    QVERIFY(makeDatabase(database, "CREATE TABLE Log (n); CREATE TABLE Files (ID TEXT, OLEObject BLOB);"
                                   "CREATE TRIGGER t AFTER INSERT ON Files BEGIN INSERT INTO Log VALUES (1); END;"));
    CipherDatabase db;
    QVERIFY(db.open(database, {}, CipherDatabase::OpenMode::ExistingFile));
    QCOMPARE(db.maximumValueLength(), qint64(2147483647));
    QVERIFY(!db.execute(QStringLiteral("SELECT length(zeroblob(2000000))")));
    db.setValueLengthLimit(3000000);
    QVERIFY(db.execute(QStringLiteral("SELECT length(zeroblob(2000000))")));
    db.setValueLengthLimit(CipherDatabase::DefaultValueLengthLimit);
    QVERIFY(!db.execute(QStringLiteral("SELECT length(zeroblob(2000000))")));

    // No trigger of the file fires, and the schema cannot be written around
    // the engine's own checks.
    QVERIFY(db.execute(QStringLiteral("INSERT INTO Files VALUES ('k', x'01')")));
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM Log"));
    QVERIFY(count);
    QVERIFY(count.value().step().value());
    QCOMPARE(count.value().integer(0), qint64(0));
    QVERIFY(db.execute(QStringLiteral("PRAGMA writable_schema = ON")));
    QVERIFY(!db.execute(QStringLiteral("UPDATE sqlite_master SET sql = ''")));
}

// Releasing opens the database read-only and creates nothing beside it;
// packing leaves the file in rollback-journal mode, so it is readable where
// no -shm can be made.
void TestPackerHostileFiles::releaseWritesNothing()
{
    VellFilePacker packer;
    setUp(packer);
    QCOMPARE(packer.CreateDatabaseAndTable().value, QVariant(true));
    QCOMPARE(packer.PackFile().value, QVariant(true));
    const QString database = path(QStringLiteral("db.sqlite"));
    const QByteArray stored = readFile(database);
    // Bytes 18 and 19 of the header: 1 for a rollback journal, 2 for WAL.
    QCOMPARE(int(stored.at(18)), 1);
    QCOMPARE(int(stored.at(19)), 1);
    QCOMPARE(entries(), (QStringList{QStringLiteral("db.sqlite"), QStringLiteral("in.bin")}));

    // The file released into a directory of its own, so that the database's
    // directory may be one no one can write to.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("sub")));
    packer.setFileToBeReleased(path(QStringLiteral("sub/out.bin")));
    QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555) == 0);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(database).constData(), &st) == 0);
    const auto changed = st.st_mtim;
    const auto released = packer.ReleaseFile();
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0700) == 0);
    QVERIFY2(released.ok(), qPrintable(released.failure.detail));
    QCOMPARE(released.value, QVariant(true));
    QCOMPARE(readFile(packer.fileToBeReleased()), QByteArray("new contents"));
    QCOMPARE(readFile(database), stored);
    QVERIFY(::stat(QFile::encodeName(database).constData(), &st) == 0);
    QCOMPARE(st.st_mtim.tv_nsec, changed.tv_nsec);
    QVERIFY(!QFileInfo::exists(database + QLatin1String("-wal")));
    QVERIFY(!QFileInfo::exists(database + QLatin1String("-shm")));
    QVERIFY(!QFileInfo::exists(database + QLatin1String("-journal")));
    QCOMPARE(entries(), (QStringList{QStringLiteral("db.sqlite"), QStringLiteral("in.bin"), QStringLiteral("sub")}));

    // An empty file is no database, and with a password it stays one too.
    const QString empty = path(QStringLiteral("empty.sqlite"));
    QVERIFY(writeFile(empty, {}));
    VellFilePacker other;
    setUp(other, QStringLiteral("pw"));
    other.setLinkedDatabase(empty);
    other.setFileToBeReleased(path(QStringLiteral("out.bin")));
    QCOMPARE(other.ReleaseFile().value, QVariant(false));
    QCOMPARE(QFileInfo(empty).size(), qint64(0));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.bin"))));
    QVERIFY(!QFileInfo::exists(empty + QLatin1String("-wal")));
}

// Releasing onto a symbolic link replaces the link; the file it pointed to
// keeps its contents, and its mode and owner pass to nothing.
void TestPackerHostileFiles::replacedLinkGivesNoMode()
{
    VellFilePacker packer;
    setUp(packer);
    QCOMPARE(packer.CreateDatabaseAndTable().value, QVariant(true));
    QCOMPARE(packer.PackFile().value, QVariant(true));
    const QString victim = path(QStringLiteral("victim.bin"));
    QVERIFY(writeFile(victim, "someone else's"));
    QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0606) == 0);
    QVERIFY(QFile::link(victim, path(QStringLiteral("out.bin"))));
    const auto released = packer.ReleaseFile();
    QVERIFY2(released.ok(), qPrintable(released.failure.detail));

    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(path(QStringLiteral("out.bin"))).constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 07777, 0666 & ~mask);
    QCOMPARE(readFile(path(QStringLiteral("out.bin"))), QByteArray("new contents"));
    QVERIFY(::stat(QFile::encodeName(victim).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0606));
    QCOMPARE(readFile(victim), QByteArray("someone else's"));
}

void TestPackerHostileFiles::directoryResolvedOnce_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("unnamed temporary file") << false;
    QTest::newRow("hidden temporary file") << true;
}

// A directory renamed while a file is written, another put in its place:
// the file lands in the directory it was begun in.
void TestPackerHostileFiles::directoryResolvedOnce()
{
    QFETCH(bool, named);
    QDir dir(m_dir->path());
    QVERIFY(dir.mkpath(QStringLiteral("chosen")));
    WholeFileWriter writer(path(QStringLiteral("chosen/out.bin")));
    QVERIFY(writer.open(named ? WholeFileWriter::Temporary::Named : WholeFileWriter::Temporary::Unnamed));
    QVERIFY(writer.write("contents", 8));
    QVERIFY(dir.rename(QStringLiteral("chosen"), QStringLiteral("moved")));
    QVERIFY(dir.mkpath(QStringLiteral("chosen")));
    const auto committed = writer.commit(WholeFileWriter::Existing::Replace);
    QVERIFY2(committed.ok(), qPrintable(committed.failure().detail));
    QCOMPARE(readFile(path(QStringLiteral("moved/out.bin"))), QByteArray("contents"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("chosen/out.bin"))));
    QCOMPARE(QDir(path(QStringLiteral("chosen"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(path(QStringLiteral("moved"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("out.bin")});
}

// A hidden file left by a killed writer goes with the next writer in that
// directory; one a live writer holds stays.
void TestPackerHostileFiles::abandonedHiddenFilesAreRemoved()
{
    QVERIFY(writeFile(path(QStringLiteral(".gearbin-abandoned01")), "decrypted leftovers"));
    QVERIFY(writeFile(path(QStringLiteral(".gearbin-held000001")), "in use"));
    QVERIFY(writeFile(path(QStringLiteral(".gearbin")), "not ours"));
    const int held = ::open(QFile::encodeName(path(QStringLiteral(".gearbin-held000001"))).constData(), O_RDONLY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);

    WholeFileWriter named(path(QStringLiteral("first.bin")));
    QVERIFY(named.open(WholeFileWriter::Temporary::Named));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral(".gearbin-abandoned01"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral(".gearbin-held000001"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral(".gearbin"))));
    QVERIFY(named.write("first", 5));
    const QStringList during = entries();

    // A second writer meanwhile leaves the first one's hidden file alone.
    WholeFileWriter second(path(QStringLiteral("second.bin")));
    QVERIFY(second.open(WholeFileWriter::Temporary::Named));
    QVERIFY(second.write("second", 6));
    for (const QString &name : during)
        QVERIFY2(QFileInfo::exists(path(name)), qPrintable(name));
    QVERIFY(named.commit(WholeFileWriter::Existing::Replace));
    QVERIFY(second.commit(WholeFileWriter::Existing::Replace));
    QCOMPARE(readFile(path(QStringLiteral("first.bin"))), QByteArray("first"));
    QCOMPARE(readFile(path(QStringLiteral("second.bin"))), QByteArray("second"));

    ::close(held);
    WholeFileWriter third(path(QStringLiteral("third.bin")));
    QVERIFY(third.open());
    QCOMPARE(entries(), (QStringList{QStringLiteral(".gearbin"), QStringLiteral("first.bin"), QStringLiteral("in.bin"),
                                     QStringLiteral("second.bin")}));
}

QTEST_GUILESS_MAIN(TestPackerHostileFiles)
#include "tst_packerhostilefiles.moc"
