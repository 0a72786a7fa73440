// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// Files for the packer's tests: random contents that repeat for a given seed.
namespace PackerTestFiles {

// Each generated 32-bit word fills four bytes, copied in host byte order. Each of the last 0–3
// bytes takes the low byte of one more word. Length 10 uses two words for bytes 0–7 and two more
// for bytes 8 and 9. The same seed and length always give the same bytes.
inline QByteArray randomBytes(qsizetype length, quint32 seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    qsizetype i = 0;
    for (; i + 4 <= length; i += 4) {
        const quint32 word = generator.generate();
        memcpy(bytes.data() + i, &word, 4);
    }
    for (; i < length; ++i)
        bytes[i] = char(generator.generate());
    return bytes;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened, was truncated and took every byte.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace PackerTestFiles
