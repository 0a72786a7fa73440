// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace Gearbin {

// One entry of a remote directory as the server lists it.
struct FtpEntry
{
    QString name;
    bool directory = false;
};

// Reads a directory listing as it arrives (the lines of a LIST answer, in the
// Unix "ls -l" or the DOS form), within caps on its entries and bytes: a
// server decides how long a listing is, the client how much it keeps. A line
// that is no entry, or names one no command could reach again (a CR, LF or
// NUL in the name), is skipped and counted rather than failing the rest; so
// is the line before one that continues it, the start of a name cut by a
// line break.
class FtpListing
{
public:
    FtpListing(qint64 maxEntries, qint64 maxBytes);

    // False once a cap is passed; error() then says which.
    bool feed(QByteArrayView data);
    // Reads a last line without its line end.
    bool finish();

    const QList<FtpEntry> &entries() const { return m_entries; }
    int skipped() const { return m_skipped; }
    QString error() const { return m_error; }

    enum class Line { Entry, Ignored, Bad };
    // What one line (without its line end) holds.
    static Line parse(QByteArrayView line, FtpEntry *entry);

private:
    bool take(QByteArrayView line);

    qint64 m_maxEntries;
    qint64 m_maxBytes;
    qint64 m_bytes = 0;
    QByteArray m_partial;
    QList<FtpEntry> m_entries;
    int m_skipped = 0;
    Line m_previous = Line::Ignored;
    QString m_error;
};

} // namespace Gearbin
