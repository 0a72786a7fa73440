// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QString>

struct sqlite3_stmt;

namespace Gearbin {

class CipherDatabase;

// A prepared statement of a CipherDatabase, finalised when it goes away.
// Parameters are numbered from 1, columns from 0.
class CipherStatement
{
public:
    CipherStatement(const CipherDatabase *database, sqlite3_stmt *statement);
    ~CipherStatement();
    CipherStatement(CipherStatement &&other) noexcept;
    CipherStatement &operator=(CipherStatement &&other) noexcept;
    CipherStatement(const CipherStatement &) = delete;
    CipherStatement &operator=(const CipherStatement &) = delete;

    Platform::Result<void> bind(int index, const QString &text);
    Platform::Result<void> bind(int index, qint64 number);
    // A blob of that many zero bytes, to be filled in place afterwards.
    Platform::Result<void> bindZeroBlob(int index, qint64 length);

    // True while a row is there to read, false once the statement is done.
    Platform::Result<bool> step();
    // Runs a statement that returns no rows.
    Platform::Result<void> run();
    // Ready to run again with new parameters.
    void reset();

    qint64 integer(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;

private:
    const CipherDatabase *m_database = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace Gearbin
