// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QString>

namespace Gearbin {

// An open file of the operating system, closed when it goes away. The packer
// moves file contents through descriptors so each failure keeps its exact
// reason (missing, refused, disk full) for the caller.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    static Platform::Result<FileDescriptor> openForReading(const QString &path);

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    Platform::Result<qint64> size(const QString &path) const;
    // Closes now, so that an error of the last write is not lost.
    Platform::Result<void> close(const QString &path);

    // The error a caller is handed for errno after a failed call on path.
    static Platform::Failure failure(int error, const QString &path);

private:
    int m_fd = -1;
};

} // namespace Gearbin
