// SPDX-License-Identifier: MIT
#include "filepieces.h"

#include "filedescriptor.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QStringList>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace Gearbin {

using Platform::Result;

// A 9-byte file has a half of 4, which is even and kept, giving pieces of 4 and 5; an 11-byte file
// has a half of 5, which is raised to 6, giving pieces of 6 and 5.
qint64 firstPieceLength(qint64 length)
{
    const qint64 half = length / 2;
    if (length % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

QString normalisedDirectory(const QString &directory)
{
    if (directory.endsWith(u'/'))
        return directory;
    // A trailing backslash is replaced with "/" rather than kept alongside it, so "C:\temp\" gives
    // "C:\temp/".
    if (directory.endsWith(u'\\'))
        return directory.chopped(1) + u'/';
    // An empty directory comes out as "/".
    return directory + u'/';
}

QString exampleDirectory(const QString &directory)
{
    QString d = directory.isEmpty() ? QDir::currentPath() : directory;
    // At least one character always remains, so "/" stays "/", while "C:\" becomes "C:" and
    // "/tmp//" becomes "/tmp".
    while (d.size() > 1 && (d.endsWith(u'/') || d.endsWith(u'\\')))
        d.chop(1);
    return d;
}

QByteArray exampleText()
{
    const QStringList lines{
        QStringLiteral("Private Sub Form_Load()"),
        QStringLiteral("Dim fp As Packer"),
        QStringLiteral("Set fp = New Packer"),
        QStringLiteral("fp.LinkedDatabase = C:\\temp\\db.mdb"),
        // A number printed as text gets a space on each side.
        QStringLiteral("fp.DatabasePassWord = ") + QLatin1String(" 586 "),
        QStringLiteral("fp.LinkedTable = "),
        QStringLiteral("fp.LinkedField = "),
        QStringLiteral("If fp.CreateDatabaseAndTable = True Then"),
        QStringLiteral("fp.FileToBeStored = C:\\temp\\cramschool.ico"),
        QStringLiteral("fp.StoredID = 1211121112"),
        QStringLiteral("C = fp.PackFile"),
        QStringLiteral("fp.FileToBeReleased = C:\\temp\\cs.ico"),
        QStringLiteral("MsgBox fp.ReleaseFile"),
        QStringLiteral("End If"),
        QStringLiteral("End Sub"),
    };
    QByteArray text;
    for (const QString &line : lines)
        text += line.toLatin1() + "\r\n";
    return text;
}

Result<void> copyRange(int source, const QString &sourcePath, qint64 offset, qint64 length, WholeFileWriter &writer)
{
    loff_t in = offset;
    while (length > 0) {
        // With a null output offset the kernel writes at the writer's current position and
        // advances it. Only `in` moves on the source side, so the source descriptor's own offset
        // is left as it was.
        const ssize_t n = ::copy_file_range(source, &in, writer.descriptor(), nullptr, size_t(length), 0);
        if (n > 0) {
            length -= n;
            continue;
        }
        if (n == 0)
            return FileDescriptor::failure(ENODATA, sourcePath); // the file shrank meanwhile
        if (errno == EINTR)
            continue;
        // These errors mean the kernel cannot copy between these two files. The loop stops, and
        // the buffered copy below resumes from `in` with the remaining length, so no byte is
        // written twice: offset 100, length 5, 2 bytes copied and then EXDEV leaves a pread of 3
        // bytes from 102.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
            break;
        // A full disk or an exhausted quota is a fault of the written file, so the failure names
        // the target; any other error names the source.
        return FileDescriptor::failure(errno, errno == ENOSPC || errno == EDQUOT ? writer.target() : sourcePath);
    }
    if (length == 0)
        return {};

    // Allocated only when the fallback runs. Each positional read asks for at most
    // StreamBufferSize bytes and does not move the source's offset.
    const auto buffer = std::make_unique<char[]>(size_t(StreamBufferSize));
    while (length > 0) {
        const ssize_t n = ::pread(source, buffer.get(), size_t(std::min(length, StreamBufferSize)), in);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileDescriptor::failure(errno, sourcePath);
        }
        // A read of zero bytes before length reaches zero means the source ended early.
        if (n == 0)
            return FileDescriptor::failure(ENODATA, sourcePath);
        if (auto w = writer.write(buffer.get(), n); !w)
            return w;
        in += n;
        length -= n;
    }
    return {};
}

} // namespace Gearbin
