// SPDX-License-Identifier: MIT
#include "vellfilepacker.h"

#include "cipherblob.h"
#include "cipherdatabase.h"
#include "cipherstatement.h"
#include "filedescriptor.h"
#include "filepieces.h"
#include "randomnumber.h"
#include "wholefilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Gearbin {

using Platform::Failure;
using Platform::HostError;
using Platform::Outcome;
using Platform::Result;

namespace {

const QString IdField = QStringLiteral("ID");
const QString LocaleTable = QStringLiteral("DatabaseLocale");

// How often a generated key is drawn again when it is already in use.
constexpr int KeyAttempts = 1000;

// Room for the header of a record (its length and the two value types) and
// what a generated key may still change in length.
constexpr qint64 RecordHeaderReserve = 64;

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Ten digits: 1000-9999, then 100-999 twice, each from the draw given.
template<typename Draw>
QString keyFrom(Draw draw)
{
    QString key = QString::number(qint64(draw(1000, 9999)));
    key += QString::number(qint64(draw(100, 999)));
    key += QString::number(qint64(draw(100, 999)));
    return key;
}

// The table whose name is exactly that one, case included; the engine itself
// would also accept the name in another case.
Result<bool> hasTable(CipherDatabase &db, const QString &name)
{
    QUILLORA_TRY_ASSIGN(CipherStatement tables,
                        db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
    for (;;) {
        QUILLORA_TRY_ASSIGN(const bool row, tables.step());
        if (!row)
            return false;
        if (tables.text(0) == name)
            return true;
    }
}

// The same file as the database (under any name or link), or the name of
// the engine's journal files beside it.
bool isDatabaseOrItsOwn(const QString &target, const QString &database)
{
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(target).constData(), &a) == 0
        && ::stat(QFile::encodeName(database).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return true;
    const QString own = QFileInfo(database).absoluteFilePath();
    const QString path = QFileInfo(target).absoluteFilePath();
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (path == own + QLatin1String(suffix))
            return true;
    return false;
}

// Refuses a table the packer did not make the way it makes its own: two
// columns, the key and the field, stored as they are given, with no trigger
// and no index over an expression. Anything else would run code of the
// file's maker on every record.
Result<void> checkTableShape(CipherDatabase &db, const QString &table, const QString &field)
{
    const auto refused = [&](const QString &why) {
        return Failure{HostError::DatabaseError,
                       QStringLiteral("the table %1 is not a plain table of a key and a file: %2").arg(table, why)};
    };
    QUILLORA_TRY_ASSIGN(CipherStatement columns,
                        db.prepare(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?1)")));
    QUILLORA_TRY(columns.bind(1, table));
    QStringList names;
    for (;;) {
        QUILLORA_TRY_ASSIGN(const bool row, columns.step());
        if (!row)
            break;
        if (columns.integer(1) != 0)
            return refused(QStringLiteral("the column %1 is computed").arg(columns.text(0)));
        names << columns.text(0);
    }
    const bool plain = names.size() == 2 && names.contains(IdField, Qt::CaseInsensitive)
        && names.contains(field, Qt::CaseInsensitive) && IdField.compare(field, Qt::CaseInsensitive) != 0;
    if (!plain)
        return refused(QStringLiteral("its columns are %1, not %2 and %3")
                           .arg(names.join(QLatin1String(", ")), IdField, field));
    QUILLORA_TRY_ASSIGN(CipherStatement code,
                        db.prepare(QStringLiteral("SELECT type, name FROM sqlite_master WHERE tbl_name = ?1 COLLATE NOCASE "
                                                  "AND (type IN ('trigger', 'view') OR (type = 'index' AND sql IS NOT NULL))")));
    QUILLORA_TRY(code.bind(1, table));
    for (;;) {
        QUILLORA_TRY_ASSIGN(const bool row, code.step());
        if (!row)
            break;
        if (code.text(0) != u"index")
            return refused(QStringLiteral("it has the %1 %2").arg(code.text(0), code.text(1)));
        // An index over plain columns runs nothing; one over an expression
        // or with a condition does.
        QUILLORA_TRY_ASSIGN(CipherStatement parts,
                            db.prepare(QStringLiteral("SELECT count(*) FROM pragma_index_xinfo(?1) WHERE key AND cid < -1")));
        QUILLORA_TRY(parts.bind(1, code.text(1)));
        QUILLORA_TRY(parts.step());
        QUILLORA_TRY_ASSIGN(CipherStatement partial,
                            db.prepare(QStringLiteral("SELECT partial FROM pragma_index_list(?1) WHERE name = ?2")));
        QUILLORA_TRY(partial.bind(1, table));
        QUILLORA_TRY(partial.bind(2, code.text(1)));
        QUILLORA_TRY_ASSIGN(const bool listed, partial.step());
        if (parts.integer(0) > 0 || (listed && partial.integer(0) != 0))
            return refused(QStringLiteral("its index %1 is computed").arg(code.text(1)));
    }
    return {};
}

// Opens an existing database; false when it holds no such table.
Result<bool> openWithTable(CipherDatabase &db, const QString &path, const QByteArray &key, const QString &table,
                           const QString &field, CipherDatabase::OpenMode mode)
{
    QUILLORA_TRY(db.open(path, key, mode));
    QUILLORA_TRY_ASSIGN(const bool found, hasTable(db, table));
    if (found)
        QUILLORA_TRY(checkTableShape(db, table, field));
    return found;
}

// The row of the first record stored under the key, if there is one.
Result<std::optional<qint64>> firstRecord(CipherDatabase &db, const QString &table, const QString &key)
{
    // Column names go with their table: the engine reads a quoted name that
    // is no column as text, so a table without the column would match
    // whatever row the key happens to spell.
    QUILLORA_TRY_ASSIGN(CipherStatement query,
                        db.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %1.%2 = ?1 LIMIT 1")
                                       .arg(CipherDatabase::quoted(table), CipherDatabase::quoted(IdField))));
    QUILLORA_TRY(query.bind(1, key));
    QUILLORA_TRY_ASSIGN(const bool row, query.step());
    if (!row)
        return std::optional<qint64>();
    return std::optional<qint64>(query.integer(0));
}

// A transaction that is rolled back unless it was committed.
class Transaction
{
public:
    explicit Transaction(CipherDatabase &db) : m_db(db) {}
    ~Transaction()
    {
        if (m_open)
            (void)m_db.execute(QStringLiteral("ROLLBACK"));
    }
    Result<void> begin(const char *kind)
    {
        auto r = m_db.execute(QStringLiteral("BEGIN %1").arg(QLatin1String(kind)));
        m_open = r.ok();
        return r;
    }
    Result<void> commit()
    {
        auto r = m_db.execute(QStringLiteral("COMMIT"));
        m_open = !r.ok();
        return r;
    }

private:
    CipherDatabase &m_db;
    bool m_open = false;
};

} // namespace

QString VellFilePacker::defaultField()
{
    return QStringLiteral("OLEObject");
}

QString VellFilePacker::localeText()
{
    return QStringLiteral(";LANGID=0x0404;CP=950;COUNTRY=0");
}

QString VellFilePacker::passwordPrefix()
{
    return QStringLiteral(";pwd=");
}

VellFilePacker::VellFilePacker(QObject *parent) : QObject(parent) {}

VellFilePacker::~VellFilePacker() = default;

void VellFilePacker::prepareDatabaseUse()
{
    if (m_linkedField.isEmpty())
        m_linkedField = defaultField();
    if (!m_databasePassword.isEmpty() && !m_databasePassword.startsWith(passwordPrefix()))
        m_databasePassword = passwordPrefix() + m_databasePassword;
}

QByteArray VellFilePacker::key() const
{
    return m_databasePassword.mid(passwordPrefix().size()).toUtf8();
}

Outcome VellFilePacker::CreateDatabaseAndTable()
{
    if (m_linkedDatabase.isEmpty() || m_linkedTable.isEmpty() || QFileInfo::exists(m_linkedDatabase))
        return QVariant(false);
    prepareDatabaseUse();

    // Claimed with an exclusive create, so a file that appeared meanwhile is
    // left alone just like one that was there before.
    const QByteArray path = QFile::encodeName(m_linkedDatabase);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return QVariant(false);
        return FileDescriptor::failure(errno, m_linkedDatabase);
    }
    ::close(fd);

    auto created = [&]() -> Result<void> {
        CipherDatabase db;
        QUILLORA_TRY(db.open(m_linkedDatabase, key(), CipherDatabase::OpenMode::NewFile));
        QUILLORA_TRY(db.beginWriting());
        Transaction transaction(db);
        QUILLORA_TRY(transaction.begin("IMMEDIATE"));
        const QString table = QStringLiteral("CREATE TABLE %1 (%2 TEXT, %3 BLOB)")
                                  .arg(CipherDatabase::quoted(m_linkedTable), CipherDatabase::quoted(IdField),
                                       CipherDatabase::quoted(m_linkedField));
        QUILLORA_TRY(db.execute(table));
        // The file says which language its texts are in.
        QUILLORA_TRY(
            db.execute(QStringLiteral("CREATE TABLE %1 (\"Locale\" TEXT)").arg(CipherDatabase::quoted(LocaleTable))));
        QUILLORA_TRY_ASSIGN(CipherStatement insert,
                            db.prepare(QStringLiteral("INSERT INTO %1 (\"Locale\") VALUES (?1)")
                                           .arg(CipherDatabase::quoted(LocaleTable))));
        QUILLORA_TRY(insert.bind(1, localeText()));
        QUILLORA_TRY(insert.run());
        return transaction.commit();
    }();
    if (!created) {
        // Half a database is worse than none: the next call may try again.
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            ::unlink((path + suffix).constData());
        return created.failure();
    }
    return QVariant(true);
}

Outcome VellFilePacker::PackFile()
{
    if (!isFile(m_fileToBeStored) || !isFile(m_linkedDatabase))
        return QVariant(false);
    const bool generatedKey = m_storedId.isEmpty();
    if (generatedKey)
        m_storedId = keyFrom(RandomNumber::between);
    prepareDatabaseUse();
    Q_EMIT Packing();

    QUILLORA_TRY_ASSIGN(FileDescriptor source, FileDescriptor::openForReading(m_fileToBeStored));
    QUILLORA_TRY_ASSIGN(const qint64 length, source.size(m_fileToBeStored));

    CipherDatabase db;
    QUILLORA_TRY_ASSIGN(const bool found, openWithTable(db, m_linkedDatabase, key(), m_linkedTable, m_linkedField,
                                                        CipherDatabase::OpenMode::ExistingFile));
    if (!found)
        return QVariant(false);
    // Refused before anything is written. The record holds the key and a
    // small header beside the file's bytes, within the engine's limit.
    const qint64 largest = db.maximumValueLength() - m_storedId.toUtf8().size() - RecordHeaderReserve;
    if (length > largest)
        return Failure{HostError::DatabaseError,
                       QStringLiteral("%1 is too large: %2 bytes, the database holds at most %3 bytes per file")
                           .arg(m_fileToBeStored)
                           .arg(length)
                           .arg(largest)};

    // One transaction: a failure or a killed process leaves the earlier
    // record as it was.
    QUILLORA_TRY(db.beginWriting());
    Transaction transaction(db);
    QUILLORA_TRY(transaction.begin("IMMEDIATE"));
    auto record = firstRecord(db, m_linkedTable, m_storedId);
    if (!record)
        return record.failure();
    if (generatedKey && record.value()) {
        // Keys are drawn, so one can come up again in a full table; replacing
        // the file stored under it would lose that file, so draw a free one.
        for (int attempt = 0; attempt < KeyAttempts && record.value(); ++attempt) {
            m_storedId = keyFrom(RandomNumber::between);
            record = firstRecord(db, m_linkedTable, m_storedId);
            if (!record)
                return record.failure();
        }
        if (record.value())
            return Failure{HostError::DatabaseError, QStringLiteral("no free key left to generate")};
    }

    const QString table = CipherDatabase::quoted(m_linkedTable);
    const QString field = CipherDatabase::quoted(m_linkedField);
    // Only the record of this file may grow that long, and only now.
    db.setValueLengthLimit(length + m_storedId.toUtf8().size() + RecordHeaderReserve);
    qint64 rowId = 0;
    if (record.value()) {
        rowId = *record.value();
        QUILLORA_TRY_ASSIGN(CipherStatement update,
                            db.prepare(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2").arg(table, field)));
        QUILLORA_TRY(update.bindZeroBlob(1, length));
        QUILLORA_TRY(update.bind(2, rowId));
        QUILLORA_TRY(update.run());
    } else {
        QUILLORA_TRY_ASSIGN(CipherStatement insert,
                            db.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?1, ?2)")
                                           .arg(table, CipherDatabase::quoted(IdField), field)));
        QUILLORA_TRY(insert.bind(1, m_storedId));
        QUILLORA_TRY(insert.bindZeroBlob(2, length));
        QUILLORA_TRY(insert.run());
        rowId = db.lastInsertRowId();
    }
    db.setValueLengthLimit(CipherDatabase::DefaultValueLengthLimit);

    if (length > 0) {
        CipherBlob blob;
        QUILLORA_TRY(blob.open(db, m_linkedTable, m_linkedField, rowId, true));
        const auto buffer = std::make_unique<char[]>(size_t(StreamBufferSize));
        qint64 offset = 0;
        while (offset < length) {
            const qint64 want = std::min(StreamBufferSize, length - offset);
            const ssize_t n = ::pread(source.get(), buffer.get(), size_t(want), offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) // a read error, or the file shrank while it was read
                return FileDescriptor::failure(n < 0 ? errno : ENODATA, m_fileToBeStored);
            QUILLORA_TRY(blob.write(buffer.get(), int(n), offset));
            offset += n;
        }
        QUILLORA_TRY(blob.close());
    }
    QUILLORA_TRY(transaction.commit());
    return QVariant(true);
}

Outcome VellFilePacker::ReleaseFile(bool OverWrite)
{
    if (m_fileToBeReleased.isEmpty() || !isFile(m_linkedDatabase) || m_storedId.isEmpty())
        return QVariant(false);
    prepareDatabaseUse();
    Q_EMIT ReleasingFile();

    // Read-only: releasing writes nothing to the database, so it works on a
    // file the user may only read, and an empty file stays empty.
    CipherDatabase db;
    QUILLORA_TRY_ASSIGN(const bool found, openWithTable(db, m_linkedDatabase, key(), m_linkedTable, m_linkedField,
                                                        CipherDatabase::OpenMode::ReadOnly));
    if (!found)
        return QVariant(false);

    // One snapshot from finding the record to its last byte, even with a
    // writer in another process.
    Transaction transaction(db);
    QUILLORA_TRY(transaction.begin("DEFERRED"));
    const auto record = firstRecord(db, m_linkedTable, m_storedId);
    if (!record)
        return record.failure();
    if (!record.value())
        return QVariant(false);

    {
        // typeof() looks at the record header only; reading the value itself
        // here would pull the whole file into memory.
        QUILLORA_TRY_ASSIGN(CipherStatement value,
                            db.prepare(QStringLiteral("SELECT typeof(%2.%1) FROM %2 WHERE rowid = ?1")
                                           .arg(CipherDatabase::quoted(m_linkedField),
                                                CipherDatabase::quoted(m_linkedTable))));
        QUILLORA_TRY(value.bind(1, *record.value()));
        QUILLORA_TRY(value.step());
        if (value.text(0) == u"null")
            return Failure{HostError::DatabaseError, QStringLiteral("no file is stored under this key")};
    }

    if (!OverWrite && QFileInfo::exists(m_fileToBeReleased))
        return QVariant(false);
    // Replacing the database, or a file of its own beside it, with one of the
    // files it holds would lose every other file in it.
    if (isDatabaseOrItsOwn(m_fileToBeReleased, m_linkedDatabase))
        return FileDescriptor::failure(EBUSY, m_fileToBeReleased);

    // The bytes go to a file beside the target that replaces it only when
    // complete: a failure leaves the earlier file, never half of a new one.
    WholeFileWriter writer(m_fileToBeReleased);
    QUILLORA_TRY(writer.open());
    CipherBlob blob;
    QUILLORA_TRY(blob.open(db, m_linkedTable, m_linkedField, *record.value(), false));
    const qint64 length = blob.size();
    // A record may claim any length, and a damaged chain of pages may lead
    // back to itself: no value is longer than the database holding it.
    QUILLORA_TRY_ASSIGN(const qint64 databaseSize, db.databaseSize());
    if (length > databaseSize)
        return Failure{HostError::DatabaseUnrecognised,
                       QStringLiteral("the database is damaged: a value of %1 bytes in a database of %2 bytes")
                           .arg(length)
                           .arg(databaseSize)};
    const auto buffer = std::make_unique<char[]>(size_t(StreamBufferSize));
    for (qint64 offset = 0; offset < length;) {
        const int n = int(std::min(StreamBufferSize, length - offset));
        QUILLORA_TRY(blob.read(buffer.get(), n, offset));
        QUILLORA_TRY(writer.write(buffer.get(), n));
        offset += n;
    }
    (void)blob.close();
    const auto placed = writer.commit(OverWrite ? WholeFileWriter::Existing::Replace : WholeFileWriter::Existing::Keep);
    if (!placed)
        return placed.failure();
    return QVariant(placed.value());
}

void VellFilePacker::PrintExample(const QString &OutputDir)
{
    WholeFileWriter writer(exampleDirectory(OutputDir) + QLatin1String("/Example.txt"));
    const QByteArray text = exampleText();
    if (writer.open() && writer.write(text.constData(), text.size()))
        (void)writer.commit(WholeFileWriter::Existing::Replace);
}

Outcome VellFilePacker::MergeFile(const QString &FilePath, const QString &Filename001, const QString &Filename002,
                                  const QString &OutputPath, const QString &OutputFilename)
{
    const QString directory = normalisedDirectory(FilePath);
    const QString first = directory + Filename001;
    const QString second = directory + Filename002;
    if (!isFile(first) || !isFile(second))
        return {};
    Q_EMIT MergingFiles();

    const QString output = (OutputPath.isEmpty() ? directory : normalisedDirectory(OutputPath)) + OutputFilename;
    QUILLORA_TRY_ASSIGN(FileDescriptor a, FileDescriptor::openForReading(first));
    QUILLORA_TRY_ASSIGN(FileDescriptor b, FileDescriptor::openForReading(second));
    QUILLORA_TRY_ASSIGN(const qint64 lengthA, a.size(first));
    QUILLORA_TRY_ASSIGN(const qint64 lengthB, b.size(second));

    // Both pieces are read in full before the output takes its name, so the
    // output may even be one of the pieces.
    WholeFileWriter writer(output);
    QUILLORA_TRY(writer.open());
    QUILLORA_TRY(copyRange(a.get(), first, 0, lengthA, writer));
    QUILLORA_TRY(copyRange(b.get(), second, 0, lengthB, writer));
    QUILLORA_TRY(writer.commit(WholeFileWriter::Existing::Replace));
    return {};
}

Outcome VellFilePacker::SplitFile(const QString &FilePath, const QString &Filename, const QString &OutputPath)
{
    const QString directory = normalisedDirectory(FilePath);
    const QString input = directory + Filename;
    if (!isFile(input))
        return {};
    Q_EMIT SplitingFiles();

    const QString outputDirectory = OutputPath.isEmpty() ? directory : normalisedDirectory(OutputPath);
    QUILLORA_TRY_ASSIGN(FileDescriptor source, FileDescriptor::openForReading(input));
    QUILLORA_TRY_ASSIGN(const qint64 length, source.size(input));
    const qint64 firstLength = firstPieceLength(length);

    WholeFileWriter first(outputDirectory + Filename + QLatin1String(".001"));
    WholeFileWriter second(outputDirectory + Filename + QLatin1String(".002"));
    QUILLORA_TRY(first.open());
    QUILLORA_TRY(second.open());
    QUILLORA_TRY(copyRange(source.get(), input, 0, firstLength, first));
    QUILLORA_TRY(copyRange(source.get(), input, firstLength, length - firstLength, second));
    // Both pieces or neither: a piece beside the other half of an older split
    // would join into a file that never was.
    QUILLORA_TRY(WholeFileWriter::commitBoth(first, second));
    return {};
}

} // namespace Gearbin
