// SPDX-License-Identifier: MIT
#include "ftplisting_p.h"

#include <QRegularExpression>

#include <utility>

namespace Gearbin {

namespace {

// "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 name": the group may be
// missing, the time may be a year; one space separates the time and the name.
const QRegularExpression &unixLine()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([-dlbcpsD])\\S{9}\\S?\\s+\\d+\\s+\\S+(?:\\s+\\S+)?\\s+\\d+\\s+\\S{3}\\s+\\d{1,2}\\s+(?:\\d{1,2}:\\d{2}|\\d{4}) (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// "01-31-24  10:00AM  <DIR>  name" or with a size instead of <DIR>.
const QRegularExpression &dosLine()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{2}-\\d{2}-\\d{2,4}\\s+\\d{1,2}:\\d{2}\\s*(?:[AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

} // namespace

FtpListing::FtpListing(qint64 maxEntries, qint64 maxBytes) : m_maxEntries(maxEntries), m_maxBytes(maxBytes) {}

FtpListing::Line FtpListing::parse(QByteArrayView line, FtpEntry *entry)
{
    if (line.isEmpty() || line.startsWith("total "))
        return Line::Ignored;
    const QString text = QString::fromUtf8(line);
    QString name;
    bool directory = false;
    if (const auto ls = unixLine().match(text); ls.hasMatch()) {
        const QChar kind = ls.captured(1).at(0);
        directory = kind == u'd' || kind == u'D';
        name = ls.captured(2);
        if (kind == u'l') {
            const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow > 0)
                name.truncate(arrow);
        }
    } else if (const auto dos = dosLine().match(text); dos.hasMatch()) {
        directory = dos.captured(1) == u"<DIR>";
        name = dos.captured(2);
    } else {
        return Line::Bad;
    }
    if (name.isEmpty() || name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(0)))
        return Line::Bad;
    if (name == u"." || name == u"..")
        return Line::Ignored;
    *entry = FtpEntry{name, directory};
    return Line::Entry;
}

bool FtpListing::take(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    FtpEntry entry;
    const Line kind = parse(line, &entry);
    switch (kind) {
    case Line::Entry:
        if (m_entries.size() >= m_maxEntries) {
            m_error = QStringLiteral("the listing has more than %1 entries").arg(m_maxEntries);
            return false;
        }
        m_entries.append(entry);
        break;
    case Line::Bad:
        // A listing comes in ASCII mode, where a CR in a name arrives as a
        // line end: the line before holds the start of that name, which is
        // no entry either. The rest of the name is one bad entry, not more.
        if (m_previous == Line::Entry)
            m_entries.removeLast();
        if (m_previous != Line::Bad)
            ++m_skipped;
        break;
    case Line::Ignored:
        break;
    }
    m_previous = kind;
    return true;
}

bool FtpListing::feed(QByteArrayView data)
{
    if (!m_error.isEmpty())
        return false;
    m_bytes += data.size();
    if (m_bytes > m_maxBytes) {
        m_error = QStringLiteral("the listing is longer than %1 bytes").arg(m_maxBytes);
        return false;
    }
    for (;;) {
        const qsizetype end = data.indexOf('\n');
        if (end < 0)
            break;
        bool kept = true;
        if (m_partial.isEmpty()) {
            kept = take(data.first(end));
        } else {
            m_partial.append(data.first(end));
            kept = take(m_partial);
            m_partial.clear();
        }
        if (!kept)
            return false;
        data = data.sliced(end + 1);
    }
    m_partial.append(data);
    return true;
}

bool FtpListing::finish()
{
    if (!m_error.isEmpty())
        return false;
    const QByteArray last = std::exchange(m_partial, {});
    return take(last);
}

} // namespace Gearbin
