#include "wholefilewriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Gearbin {

using Platform::HostError;
using Platform::Result;

namespace {

mode_t creationMode()
{
    // The mode a plainly created file gets: what the user's mask allows. The
    // mask is read, not set and restored: setting it would briefly change it
    // for every thread of the process.
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned value = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &value) == 1;
        std::fclose(status);
        if (found)
            return 0666 & ~mode_t(value);
    }
    // A kernel that does not tell: the only other way is to set it and put it back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool namesDirectory(const QString &path)
{
    return path.isEmpty() || path.endsWith(u'/') || QFileInfo(path).isDir();
}

} // namespace

WholeFileWriter::WholeFileWriter(QString target) : m_target(std::move(target)) {}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::discard()
{
    m_file = FileDescriptor();
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

Result<void> WholeFileWriter::open()
{
    discard();
    if (namesDirectory(m_target))
        return FileDescriptor::failure(EISDIR, m_target);
    const QFileInfo info(m_target);
    QByteArray name = QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName()
                                        + QLatin1String(".XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return FileDescriptor::failure(errno, m_target);
    m_file = FileDescriptor(fd);
    m_temporary = QFile::decodeName(name);
    return {};
}

Result<void> WholeFileWriter::write(const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(m_file.get(), data, size_t(length));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileDescriptor::failure(errno, m_target);
        }
        data += n;
        length -= n;
    }
    return {};
}

Result<bool> WholeFileWriter::commit(Existing existing)
{
    if (::fchmod(m_file.get(), creationMode()) != 0)
        return FileDescriptor::failure(errno, m_target);
    // On the disk before it takes the name, so that after a crash the name
    // holds the old file or the whole new one, never an empty one.
    if (::fsync(m_file.get()) != 0)
        return FileDescriptor::failure(errno, m_target);
    if (auto closed = m_file.close(m_target); !closed)
        return closed.failure();
    const QByteArray from = QFile::encodeName(m_temporary);
    const QByteArray to = QFile::encodeName(m_target);
    if (existing == Existing::Replace) {
        if (::rename(from.constData(), to.constData()) != 0)
            return FileDescriptor::failure(errno, m_target);
    } else {
        // Never replaces a file that appeared since it was looked for.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) {
                discard();
                return false;
            }
            if (errno != EINVAL && errno != ENOSYS)
                return FileDescriptor::failure(errno, m_target);
            // A file system without that kind of rename: a hard link refuses
            // an existing name the same way.
            if (::link(from.constData(), to.constData()) != 0) {
                const int error = errno;
                if (error == EEXIST) {
                    discard();
                    return false;
                }
                return FileDescriptor::failure(error, m_target);
            }
            ::unlink(from.constData());
        }
    }
    m_temporary.clear();
    return true;
}

} // namespace Gearbin
