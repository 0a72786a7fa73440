// SPDX-License-Identifier: MIT
#include "cipherstatement.h"

#include "cipherdatabase.h"

#include <sqlite3.h>

#include <utility>

namespace Gearbin {

using Platform::Result;

// Takes ownership of a prepared statement; the database only turns result codes into failures, so
// it must outlive the statement.
CipherStatement::CipherStatement(const CipherDatabase *database, sqlite3_stmt *statement)
    : m_database(database), m_statement(statement)
{
}

CipherStatement::~CipherStatement()
{
    sqlite3_finalize(m_statement);
}

// The source is left with no statement, so its destructor finalises nothing and each engine
// statement is finalised once.
CipherStatement::CipherStatement(CipherStatement &&other) noexcept
    : m_database(other.m_database), m_statement(std::exchange(other.m_statement, nullptr))
{
}

CipherStatement &CipherStatement::operator=(CipherStatement &&other) noexcept
{
    if (this != &other) {
        // The statement held so far is finalised before another is taken over.
        sqlite3_finalize(m_statement);
        m_database = other.m_database;
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

Result<void> CipherStatement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The length is in UTF-8 bytes, not characters, and SQLITE_TRANSIENT makes the engine copy the
    // text, since utf8 goes away on return.
    const int rc = sqlite3_bind_text64(m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

Result<void> CipherStatement::bind(int index, qint64 number)
{
    const int rc = sqlite3_bind_int64(m_statement, index, number);
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

Result<void> CipherStatement::bindZeroBlob(int index, qint64 length)
{
    const int rc = sqlite3_bind_zeroblob64(m_statement, index, sqlite3_uint64(length));
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

Result<bool> CipherStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return m_database->failure(rc);
}

Result<void> CipherStatement::run()
{
    // One step only: a statement that does return rows stops after its first one.
    QUILLORA_TRY(step());
    return {};
}

void CipherStatement::reset()
{
    sqlite3_reset(m_statement);
    // Bindings are cleared too, so a parameter not bound again runs as NULL instead of keeping its
    // old value.
    sqlite3_clear_bindings(m_statement);
}

qint64 CipherStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString CipherStatement::text(int column) const
{
    // Text is fetched before its byte count, as the engine needs for a correct UTF-8 length; a
    // NULL column gives an empty string, which isNull tells apart.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

bool CipherStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

} // namespace Gearbin
