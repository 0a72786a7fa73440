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
// Files are kept in write-ahead-log mode, so readers in other processes are
// served while a writer works. A second writer waits for as long as the one
// before it makes progress, and is told the database is busy once that one
// has stood still for stallLimitMs.
class CipherDatabase
{
public:
    enum class OpenMode { ExistingFile, NewFile };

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
    static int onBusy(void *context, int attempt);

    sqlite3 *m_db = nullptr;
    QByteArray m_path;
    // What the writer before us had done when last looked at, and since when.
    QByteArray m_seenProgress;
    qint64 m_stalledSinceMs = 0;
};

} // namespace Gearbin
