// SPDX-License-Identifier: MIT
#include "cipherdatabase.h"

#include "cipherstatement.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Gearbin {

using Platform::Failure;
using Platform::HostError;
using Platform::Result;

namespace {

// Room for the engine's pages in memory, in KiB. Bounded, so a stored value
// of any size goes through the file and not through memory.
constexpr int CacheKiB = 8192;

// Bigger pages make fewer of them for a big value; an encrypted file keeps
// the page size its format prescribes.
constexpr int PlainPageSize = 65536;

std::atomic<int> stallLimit = 10000;

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Size and change time of a file, as bytes to compare; empty when missing.
QByteArray fileState(const QByteArray &path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {};
    const qint64 values[] = {qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char *>(values), sizeof values);
}

// Applies and reads back every setting: one the engine refused would
// otherwise leave a file made with its default.
bool pinCipher(sqlite3 *db, const CipherDatabase::CipherSettings &c)
{
    const int index = sqlite3mc_cipher_index("sqlcipher");
    if (index <= 0 || sqlite3mc_config(db, "cipher", index) != index)
        return false;
    // Every page is checked against its HMAC, and the log is encrypted the way
    // SQLCipher itself reads it.
    if (sqlite3mc_config(db, "hmac_check", 1) != 1 || sqlite3mc_config(db, "mc_legacy_wal", 0) != 0)
        return false;
    // The format version first: it resets the others to its defaults.
    if (sqlite3mc_config_cipher(db, "sqlcipher", "legacy", 4) != 4)
        return false;
    const std::pair<const char *, int> values[] = {
        {"legacy_page_size", c.pageSize},
        {"kdf_iter", c.kdfIterations},
        {"fast_kdf_iter", c.fastKdfIterations},
        {"hmac_use", c.hmac ? 1 : 0},
        {"hmac_pgno", c.hmacPageNumber},
        {"hmac_salt_mask", c.hmacSaltMask},
        {"kdf_algorithm", c.kdfAlgorithm},
        {"hmac_algorithm", c.hmacAlgorithm},
        {"plaintext_header_size", c.plaintextHeaderSize},
    };
    for (const auto &[name, value] : values) {
        if (sqlite3mc_config_cipher(db, "sqlcipher", name, value) != value)
            return false;
    }
    return true;
}

// The file's schema is data from whoever made the file: none of it runs.
bool harden(sqlite3 *db)
{
    const std::pair<int, int> settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
    };
    for (const auto &[option, value] : settings) {
        int now = -1;
        if (sqlite3_db_config(db, option, value, &now) != SQLITE_OK || now != value)
            return false;
    }
    return true;
}

} // namespace

int CipherDatabase::stallLimitMs()
{
    return stallLimit;
}

void CipherDatabase::setStallLimitMs(int ms)
{
    stallLimit = ms;
}

const CipherDatabase::CipherSettings &CipherDatabase::pinnedSettings()
{
    static const CipherSettings settings;
    return settings;
}

CipherDatabase::~CipherDatabase()
{
    close();
}

Result<void> CipherDatabase::open(const QString &path, const QByteArray &key, OpenMode mode)
{
    return open(path, key, mode, pinnedSettings());
}

Result<void> CipherDatabase::open(const QString &path, const QByteArray &key, OpenMode mode,
                                  const CipherSettings &settings)
{
    close();
    m_path = QFile::encodeName(path);
    // An existing file is never created behind the caller's back: it vanished
    // since it was looked for, and that is an error, not an empty database.
    m_writable = mode != OpenMode::ReadOnly;
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | (mode == OpenMode::NewFile ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(m_path.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const Failure f = failure(rc);
        close();
        return f;
    }
    sqlite3_extended_result_codes(m_db, 0);
    if (!harden(m_db)) {
        close();
        return Failure{HostError::DatabaseError, QStringLiteral("the database engine refused a safety setting")};
    }
    m_maximumValueLength = sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, -1);
    setValueLengthLimit(DefaultValueLengthLimit);
    sqlite3_busy_handler(m_db, &CipherDatabase::onBusy, this);
    const auto fail = [this](const Failure &f) -> Result<void> {
        close();
        return f;
    };
    if (!key.isEmpty()) {
        if (!pinCipher(m_db, settings))
            return fail({HostError::DatabaseError, QStringLiteral("the cipher settings were refused")});
        const int keyed = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (keyed != SQLITE_OK)
            return fail(failure(keyed));
    } else if (mode == OpenMode::NewFile) {
        if (auto r = execute(QStringLiteral("PRAGMA page_size = %1").arg(PlainPageSize)); !r)
            return fail(r.failure());
    }
    // Cells are checked against their page as they are read, so a damaged
    // page fails instead of pointing outside itself.
    for (const char *pragma : {"PRAGMA recursive_triggers = OFF", "PRAGMA cell_size_check = ON"}) {
        if (auto r = execute(QLatin1String(pragma)); !r)
            return fail(r.failure());
    }
    // Reading the schema proves the key, so a wrong key or a file that is no
    // database fails here and not half-way through a change.
    if (auto r = execute(QStringLiteral("SELECT count(*) FROM sqlite_master")); !r)
        return fail(r.failure());
    // Every commit is on the disk before it counts.
    if (m_writable) {
        if (auto r = execute(QStringLiteral("PRAGMA synchronous = FULL")); !r)
            return fail(r.failure());
    }
    if (auto r = execute(QStringLiteral("PRAGMA cache_size = -%1").arg(CacheKiB)); !r)
        return fail(r.failure());
    return {};
}

// Waits while the writer before us changes its log or the database; gives
// up once it has stood still for stallLimitMs(). A fixed limit would fail a
// reader or writer behind a long but healthy pack.
int CipherDatabase::onBusy(void *context, int attempt)
{
    auto *self = static_cast<CipherDatabase *>(context);
    const QByteArray progress = fileState(self->m_path + "-wal") + fileState(self->m_path);
    const qint64 now = nowMs();
    if (attempt == 0 || progress != self->m_seenProgress) {
        self->m_seenProgress = progress;
        self->m_stalledSinceMs = now;
    } else if (now - self->m_stalledSinceMs >= stallLimit) {
        return 0;
    }
    ::usleep(attempt < 10 ? 1000 : 10000);
    return 1;
}

Result<void> CipherDatabase::beginWriting()
{
    if (!m_writable)
        return Result<void>(HostError::DatabaseError, QStringLiteral("the database is open for reading only"));
    QUILLORA_TRY(execute(QStringLiteral("PRAGMA journal_mode = WAL")));
    m_writing = true;
    return {};
}

void CipherDatabase::close()
{
    if (m_db) {
        // Back to a rollback journal, so the file opens where no -shm can be
        // made. Another connection still in the file keeps it in WAL mode
        // until the last one leaves; that refusal is no error.
        if (m_writing && sqlite3_get_autocommit(m_db)) {
            sqlite3_busy_handler(m_db, nullptr, nullptr);
            sqlite3_exec(m_db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_writing = false;
    }
}

Result<void> CipherDatabase::execute(const QString &sql)
{
    QUILLORA_TRY_ASSIGN(CipherStatement statement, prepare(sql));
    for (;;) {
        QUILLORA_TRY_ASSIGN(const bool row, statement.step());
        if (!row)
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
    return m_db ? m_maximumValueLength : 0;
}

void CipherDatabase::setValueLengthLimit(qint64 length)
{
    if (m_db)
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, int(std::clamp<qint64>(length, 1, m_maximumValueLength)));
}

Result<qint64> CipherDatabase::databaseSize()
{
    qint64 values[2] = {0, 0};
    const char *pragmas[] = {"PRAGMA page_count", "PRAGMA page_size"};
    for (int i = 0; i < 2; ++i) {
        QUILLORA_TRY_ASSIGN(CipherStatement statement, prepare(QLatin1String(pragmas[i])));
        QUILLORA_TRY_ASSIGN(const bool row, statement.step());
        if (!row)
            return Failure{HostError::DatabaseUnrecognised, QStringLiteral("the database is damaged")};
        values[i] = statement.integer(0);
    }
    return values[0] * values[1];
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
        return {HostError::DatabaseLocked,
                QStringLiteral("the database is busy: another program is writing to it (%1)").arg(message)};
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
