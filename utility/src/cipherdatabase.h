// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace Gearbin {

class CipherStatement;

// One connection to a database file: encrypted in the SQLCipher 4 format with
// a key, a plain SQLite file without one. Every engine failure comes back as a
// failure result carrying the engine's own message.
//
// From beginWriting on, a connection keeps the file in write-ahead-log mode,
// so readers in other processes are served while it works, and puts it back
// in rollback-journal mode when it closes: between operations the file needs no
// -shm beside it and opens on read-only media. A second writer waits for as
// long as the one before it makes progress, and is told the database is busy
// once that one has stood still for stallLimitMs.
//
// A database may come from anyone, so the connection runs none of its schema
// code: no trigger, no view, no function the schema names unless it is
// harmless, no write to the schema tables, and a value no longer than
// setValueLengthLimit allows (1 MiB unless raised for one statement).
class CipherDatabase
{
public:
    // ReadOnly opens an existing file without writing to it or creating any
    // file beside it.
    enum class OpenMode { ExistingFile, NewFile, ReadOnly };
    // The longest value a statement may build unless a caller raises it.
    static constexpr qint64 DefaultValueLengthLimit = 1 << 20;

    // How an encrypted file is made, every value pinned so that no default of
    // the engine decides whether a file stays readable.
    struct CipherSettings
    {
        int pageSize = 4096;
        int kdfIterations = 256000;
        int fastKdfIterations = 2;
        bool hmac = true;
        int hmacPageNumber = 1; // little-endian
        int hmacSaltMask = 0x3a;
        int kdfAlgorithm = 2; // PBKDF2-HMAC-SHA512
        int hmacAlgorithm = 2; // HMAC-SHA512
        int plaintextHeaderSize = 0;
    };
    static const CipherSettings &pinnedSettings();
    // How long a second writer waits while the first one makes no progress:
    // ten seconds unless set otherwise for the whole process.
    static int stallLimitMs();
    static void setStallLimitMs(int ms);

    CipherDatabase() = default;
    ~CipherDatabase();
    CipherDatabase(const CipherDatabase &) = delete;
    CipherDatabase &operator=(const CipherDatabase &) = delete;

    // Opens the file read-write (never creating it when it is an existing one),
    // applies the key and proves it by reading the schema, so a wrong key or a
    // file that is no database fails here and not half-way through a change.
    Platform::Result<void> open(const QString &path, const QByteArray &key, OpenMode mode);
    // The same with other cipher settings: only for proving that a file opens
    // with the pinned ones alone.
    Platform::Result<void> open(const QString &path, const QByteArray &key, OpenMode mode,
                                const CipherSettings &settings);
    // Puts the file in write-ahead-log mode for the changes that follow, until
    // the connection closes. Opening writes nothing, so a refused operation
    // leaves the file as it was.
    Platform::Result<void> beginWriting();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // For statements built by us from fixed text and quoted identifiers only;
    // values always go through CipherStatement's bound parameters.
    Platform::Result<void> execute(const QString &sql);
    Platform::Result<CipherStatement> prepare(const QString &sql);

    qint64 lastInsertRowId() const;
    // The longest text or blob the engine can store in one value.
    qint64 maximumValueLength() const;
    // The longest value the next statements may build, at most
    // maximumValueLength(); set only as high as an operation needs.
    void setValueLengthLimit(qint64 length);
    // The database's size: no value in it can be longer.
    Platform::Result<qint64> databaseSize();

    // The engine's result code turned into the error a caller is handed.
    Platform::Failure failure(int code) const;

    // Identifiers are quoted, so any table or field name is only a name.
    static QString quoted(const QString &identifier);

private:
    static int onBusy(void *context, int attempt);

    sqlite3 *m_db = nullptr;
    QByteArray m_path;
    bool m_writable = false;
    bool m_writing = false;
    qint64 m_maximumValueLength = 0;
    // What the writer before us had done when last looked at, and since when.
    QByteArray m_seenProgress;
    qint64 m_stalledSinceMs = 0;
};

} // namespace Gearbin
