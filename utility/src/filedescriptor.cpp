// SPDX-License-Identifier: MIT
#include "filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Gearbin {

using Platform::Failure;
using Platform::HostError;
using Platform::Result;

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// A descriptor of -1 marks an object that owns nothing, which the destructor and close skip.
FileDescriptor::FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Result<FileDescriptor> FileDescriptor::openForReading(const QString &path)
{
    // O_CLOEXEC keeps the descriptor out of any program this process starts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno, path);
    return FileDescriptor(fd);
}

Result<qint64> FileDescriptor::size(const QString &path) const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return failure(errno, path);
    // Opening a directory for reading succeeds, so it is refused here with EISDIR, which failure
    // reports as a path access error.
    if (S_ISDIR(st.st_mode))
        return failure(EISDIR, path);
    return qint64(st.st_size);
}

Result<void> FileDescriptor::close(const QString &path)
{
    // The descriptor is given up before closing, so a failed close is not retried by a later close
    // or by the destructor.
    const int fd = std::exchange(m_fd, -1);
    if (fd >= 0 && ::close(fd) != 0)
        return failure(errno, path);
    return {};
}

Failure FileDescriptor::failure(int error, const QString &path)
{
    // Messages read as the path, a colon and the system's text for the error; EROFS on a read-only
    // mount, for example, becomes PermissionDenied, and any code not listed becomes
    // PathFileAccessError.
    const QString detail = path + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {HostError::FileNotFound, detail};
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return {HostError::PermissionDenied, detail};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {HostError::DiskFull, detail};
    default:
        return {HostError::PathFileAccessError, detail};
    }
}

} // namespace Gearbin
