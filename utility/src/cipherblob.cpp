// SPDX-License-Identifier: MIT
#include "cipherblob.h"

#include "cipherdatabase.h"

#include <sqlite3.h>

#include <limits>

namespace Gearbin {

using Platform::HostError;
using Platform::Result;

CipherBlob::~CipherBlob()
{
    if (m_blob)
        sqlite3_blob_close(m_blob);
}

Result<void> CipherBlob::open(const CipherDatabase &database, const QString &table, const QString &column,
                              qint64 rowId, bool writable)
{
    // Reopening releases the earlier handle first, so one object never holds two.
    if (m_blob) {
        sqlite3_blob_close(m_blob);
        m_blob = nullptr;
    }
    // Kept before the open so that close, read and write can turn an engine code into a failure
    // carrying the connection's message.
    m_database = &database;
    // Names go to the engine as names, not as SQL text: no quoting is needed.
    const int rc = sqlite3_blob_open(database.handle(), "main", table.toUtf8().constData(),
                                     column.toUtf8().constData(), rowId, writable ? 1 : 0, &m_blob);
    if (rc != SQLITE_OK) {
        // The failure is built before the handle is closed, so its message is the one the failed
        // open left on the connection.
        const auto f = database.failure(rc);
        sqlite3_blob_close(m_blob);
        m_blob = nullptr;
        return f;
    }
    return {};
}

Result<void> CipherBlob::close()
{
    if (!m_blob)
        return {};
    const int rc = sqlite3_blob_close(m_blob);
    // Cleared whatever the result, so a failed close is reported once and a second close returns
    // success.
    m_blob = nullptr;
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

qint64 CipherBlob::size() const
{
    return m_blob ? sqlite3_blob_bytes(m_blob) : 0;
}

Result<void> CipherBlob::read(char *data, int length, qint64 offset)
{
    // The engine takes an int offset: 3 000 000 000 would wrap negative in the cast, so anything
    // above 2 147 483 647 fails here first.
    if (offset > std::numeric_limits<int>::max())
        return Result<void>(HostError::DatabaseError, QStringLiteral("offset beyond the value"));
    const int rc = sqlite3_blob_read(m_blob, data, length, int(offset));
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

Result<void> CipherBlob::write(const char *data, int length, qint64 offset)
{
    if (offset > std::numeric_limits<int>::max())
        return Result<void>(HostError::DatabaseError, QStringLiteral("offset beyond the value"));
    const int rc = sqlite3_blob_write(m_blob, data, length, int(offset));
    if (rc != SQLITE_OK)
        return m_database->failure(rc);
    return {};
}

} // namespace Gearbin
