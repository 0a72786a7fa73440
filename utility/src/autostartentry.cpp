// SPDX-License-Identifier: MIT
#include "autostartentry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Gearbin {

namespace {

// Well below the 255 bytes most file systems allow, with room for the suffix,
// even when every character takes three bytes.
constexpr qsizetype MaxStemLength = 64;

// The escapes of a desktop entry's string values.
QString escapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c; break;
        }
    }
    return out;
}

// One argument of an Exec line: always quoted, with the characters that keep
// a meaning inside quotes escaped, and percent signs kept from reading as
// field codes. The string escapes apply on top of that.
QString quoteExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeString(quoted);
}

} // namespace

QString AutoStartEntry::directory()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(config + QLatin1String("/autostart"));
}

QString AutoStartEntry::fileName(const QString &title)
{
    QString stem;
    for (const QChar c : title) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                            || c.category() == QChar::Other_Format || c.isSurrogate();
        stem += unsafe ? QLatin1Char('_') : c;
    }
    // No hidden files, and nothing that names the folder or its parent.
    qsizetype dots = 0;
    while (dots < stem.size() && stem.at(dots) == QLatin1Char('.'))
        ++dots;
    stem.replace(0, dots, QString(dots, QLatin1Char('_')));
    stem = stem.left(MaxStemLength).trimmed();
    if (stem.isEmpty())
        stem = QStringLiteral("program");
    if (stem != title) {
        const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        stem += QLatin1Char('-') + QString::fromLatin1(hash);
    }
    return stem + QLatin1String(".desktop");
}

QByteArray AutoStartEntry::contents(const QString &program, const QString &title)
{
    const QString entry = QLatin1String("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=")
                          + escapeString(title) + QLatin1String("\nExec=") + quoteExecArgument(program)
                          + QLatin1String("\nTerminal=false\n");
    return entry.toUtf8();
}

void AutoStartEntry::set(const QString &program, const QString &title, bool on)
{
    const QDir folder(directory());
    const QString path = folder.filePath(fileName(title));
    if (!on) {
        QFile::remove(path);
        return;
    }
    if (!folder.mkpath(QStringLiteral(".")))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(contents(program, title));
    file.commit();
}

} // namespace Gearbin
