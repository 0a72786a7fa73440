// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QString>

struct sqlite3_blob;

namespace Gearbin {

class CipherDatabase;

// Incremental access to one stored value, so a value of any size moves
// through a small buffer instead of being held whole in memory.
class CipherBlob
{
public:
    CipherBlob() = default;
    ~CipherBlob();
    CipherBlob(const CipherBlob &) = delete;
    CipherBlob &operator=(const CipherBlob &) = delete;

    Platform::Result<void> open(const CipherDatabase &database, const QString &table, const QString &column,
                                qint64 rowId, bool writable);
    Platform::Result<void> close();

    qint64 size() const;
    Platform::Result<void> read(char *data, int length, qint64 offset);
    Platform::Result<void> write(const char *data, int length, qint64 offset);

private:
    const CipherDatabase *m_database = nullptr;
    sqlite3_blob *m_blob = nullptr;
};

} // namespace Gearbin
