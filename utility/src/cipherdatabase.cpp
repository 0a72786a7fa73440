#include "cipherdatabase.h"

#include "cipherstatement.h"

#include <sqlcipher/sqlite3.h>

namespace Gearbin {

using Platform::Failure;
using Platform::HostError;
using Platform::Result;

namespace {

// A writer in another process holds the lock only for the length of one
// transaction; waiting a little is kinder than failing at once.
constexpr int BusyTimeoutMs = 5000;

// Room for the engine's pages in memory, in KiB. Bounded, so a stored value
// of any size goes through the file and not through memory.
constexpr int CacheKiB = 8192;

} // namespace

CipherDatabase::~CipherDatabase()
{
    close();
}

Result<void> CipherDatabase::open(const QString &path, const QByteArray &key, OpenMode mode)
{
    close();
    // An existing file is never created behind the caller's back: it vanished
    // since it was looked for, and that is an error, not an empty database.
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::NewFile ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const Failure f = failure(rc);
        close();
        return f;
    }
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    if (!key.isEmpty()) {
        const int keyed = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (keyed != SQLITE_OK) {
            const Failure f = failure(keyed);
            close();
            return f;
        }
    }
    // A new plain file takes larger pages (fewer, so faster for big values);
    // an encrypted file keeps the engine's page size, which is the one any
    // reader of the file assumes.
    if (mode == OpenMode::NewFile && key.isEmpty()) {
        if (auto r = execute(QStringLiteral("PRAGMA page_size = 65536")); !r) {
            close();
            return r.failure();
        }
    }
    if (auto r = execute(QStringLiteral("PRAGMA cache_size = -%1").arg(CacheKiB)); !r) {
        close();
        return r.failure();
    }
    if (auto r = execute(QStringLiteral("SELECT count(*) FROM sqlite_master")); !r) {
        close();
        return r.failure();
    }
    return {};
}

void CipherDatabase::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

Result<void> CipherDatabase::execute(const QString &sql)
{
    auto statement = prepare(sql);
    if (!statement)
        return statement.failure();
    for (;;) {
        auto row = statement.value().step();
        if (!row)
            return row.failure();
        if (!row.value())
            return {};
    }
}

Result<CipherStatement> CipherDatabase::prepare(const QString &sql)
{
    if (!m_db)
        return Result<CipherStatement>(HostError::DatabaseError, QStringLiteral("the database is not open"));
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return failure(rc);
    }
    return CipherStatement(this, statement);
}

qint64 CipherDatabase::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

qint64 CipherDatabase::maximumValueLength() const
{
    return m_db ? sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, -1) : 0;
}

Failure CipherDatabase::failure(int code) const
{
    const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {HostError::DatabaseUnrecognised, message};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {HostError::DatabaseLocked, message};
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return {HostError::DatabaseIOError, message};
    default:
        return {HostError::DatabaseError, message};
    }
}

QString CipherDatabase::quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

} // namespace Gearbin
