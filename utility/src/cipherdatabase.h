#pragma once

#include "hostresult.h"

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace Gearbin {

class CipherStatement;

// One connection to an SQLCipher database file. Encrypted with a key, a plain
// SQLite file without one. Every engine failure comes back as a failure result
// carrying the engine's own message.
class CipherDatabase
{
public:
    enum class OpenMode { ExistingFile, NewFile };

    CipherDatabase() = default;
    ~CipherDatabase();
    CipherDatabase(const CipherDatabase &) = delete;
    CipherDatabase &operator=(const CipherDatabase &) = delete;

    // Opens the file read-write (never creating it when it is an existing one),
    // applies the key and proves it by reading the schema, so a wrong key or a
    // file that is no database fails here and not half-way through a change.
    Platform::Result<void> open(const QString &path, const QByteArray &key, OpenMode mode);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // For statements built by us from fixed text and quoted identifiers only;
    // values always go through CipherStatement's bound parameters.
    Platform::Result<void> execute(const QString &sql);
    Platform::Result<CipherStatement> prepare(const QString &sql);

    qint64 lastInsertRowId() const;
    // The longest text or blob the engine stores in one value.
    qint64 maximumValueLength() const;

    // The engine's result code turned into the error a caller is handed.
    Platform::Failure failure(int code) const;

    // Identifiers are quoted, so any table or field name is only a name.
    static QString quoted(const QString &identifier);

private:
    sqlite3 *m_db = nullptr;
};

} // namespace Gearbin
