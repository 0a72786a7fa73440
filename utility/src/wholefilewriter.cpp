// SPDX-License-Identifier: MIT
#include "wholefilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Gearbin {

using Platform::Result;

namespace {

// How many fresh hidden names are tried before giving up.
constexpr int NameAttempts = 64;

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

// A hidden name in the directory, short enough beside a target of any length.
QByteArray hiddenName(const QByteArray &directory)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = directory + "/.gearbin-";
    for (int i = 0; i < 12; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

// Gives the unnamed file open on fd the name `to`.
int linkUnnamed(int fd, const char *to)
{
    // Without privileges the kernel takes the file by its /proc entry only.
    if (::linkat(fd, "", AT_FDCWD, to, AT_EMPTY_PATH) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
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
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

Result<void> WholeFileWriter::open(Temporary kind)
{
    discard();
    if (namesDirectory(m_target))
        return FileDescriptor::failure(EISDIR, m_target);
    const QFileInfo info(m_target);
    m_targetPath = QFile::encodeName(info.absoluteFilePath());
    m_directory = QFile::encodeName(info.absolutePath());
    // Readable by the owner alone until it takes its name: a released file may
    // be one that was kept encrypted.
    int fd = -1;
    if (kind == Temporary::Unnamed)
        fd = ::open(m_directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    m_unnamed = fd >= 0;
    if (fd < 0 && kind == Temporary::Unnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return FileDescriptor::failure(errno, m_target);
    for (int attempt = 0; fd < 0 && attempt < NameAttempts; ++attempt) {
        const QByteArray name = hiddenName(m_directory);
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            m_temporary = name;
        else if (errno != EEXIST)
            return FileDescriptor::failure(errno, m_target);
    }
    if (fd < 0)
        return FileDescriptor::failure(EEXIST, m_target);
    m_file = FileDescriptor(fd);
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

Result<void> WholeFileWriter::finish()
{
    mode_t mode = creationMode();
    struct stat st {};
    if (::stat(m_targetPath.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Who may read the file stays as it was. New contents carry no
        // set-user or set-group right of the old ones.
        mode = (st.st_mode & (07777 & ~mode_t(S_ISUID | S_ISGID))) | S_IWUSR;
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            // Only a privileged process may give a file away; anyone may at
            // least keep the group they share with it.
            if (::fchown(m_file.get(), st.st_uid, st.st_gid) != 0)
                (void)::fchown(m_file.get(), uid_t(-1), st.st_gid);
        }
    }
    if (::fchmod(m_file.get(), mode) != 0)
        return FileDescriptor::failure(errno, m_target);
    // On the disk before it takes the name, so that after a crash the name
    // holds the old file or the whole new one, never an empty one.
    if (::fsync(m_file.get()) != 0)
        return FileDescriptor::failure(errno, m_target);
    return {};
}

Result<void> WholeFileWriter::stage()
{
    if (!m_unnamed)
        return {};
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = hiddenName(m_directory);
        const int error = linkUnnamed(m_file.get(), name.constData());
        if (error == 0) {
            m_temporary = name;
            return {};
        }
        if (error != EEXIST)
            return FileDescriptor::failure(error, m_target);
    }
    return FileDescriptor::failure(EEXIST, m_target);
}

Result<void> WholeFileWriter::published(bool syncDirectory)
{
    m_temporary.clear();
    QUILLORA_TRY(m_file.close(m_target));
    if (!syncDirectory)
        return {};
    // The new name itself is on the disk too.
    FileDescriptor directory(::open(m_directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen() && ::fsync(directory.get()) != 0 && errno != EINVAL)
        return FileDescriptor::failure(errno, m_target);
    return {};
}

Result<bool> WholeFileWriter::commit(Existing existing)
{
    auto failed = [this](int error) -> Result<bool> {
        discard();
        return FileDescriptor::failure(error, m_target);
    };
    if (auto r = finish(); !r) {
        discard();
        return r.failure();
    }
    if (existing == Existing::Keep) {
        // Never replaces a file that appeared since it was looked for.
        int error = 0;
        if (m_unnamed) {
            error = linkUnnamed(m_file.get(), m_targetPath.constData());
        } else if (::renameat2(AT_FDCWD, m_temporary.constData(), AT_FDCWD, m_targetPath.constData(),
                               RENAME_NOREPLACE)
                   != 0) {
            error = errno;
            // A file system without that kind of rename: a hard link refuses
            // an existing name the same way.
            if (error == EINVAL || error == ENOSYS) {
                error = ::link(m_temporary.constData(), m_targetPath.constData()) == 0 ? 0 : errno;
                if (error == 0)
                    ::unlink(m_temporary.constData());
            }
        }
        if (error == EEXIST) {
            discard();
            return false;
        }
        if (error != 0)
            return failed(error);
    } else {
        if (auto r = stage(); !r) {
            discard();
            return r.failure();
        }
        if (::rename(m_temporary.constData(), m_targetPath.constData()) != 0)
            return failed(errno);
    }
    QUILLORA_TRY(published(true));
    return true;
}

Result<void> WholeFileWriter::commitBoth(WholeFileWriter &first, WholeFileWriter &second)
{
    auto failed = [&](const Platform::Failure &failure) -> Result<void> {
        first.discard();
        second.discard();
        return failure;
    };
    for (WholeFileWriter *w : {&first, &second}) {
        if (auto r = w->finish(); !r)
            return failed(r.failure());
        if (auto r = w->stage(); !r)
            return failed(r.failure());
    }
    // The first swaps places with what was there, so that the earlier file
    // stays at hand under the hidden name until the second is in place.
    const QByteArray &staged = first.m_temporary;
    struct stat st {};
    const bool existed = ::lstat(first.m_targetPath.constData(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode))
        return failed(FileDescriptor::failure(EISDIR, first.m_target));
    bool swapped = false;
    if (existed) {
        swapped = ::renameat2(AT_FDCWD, staged.constData(), AT_FDCWD, first.m_targetPath.constData(),
                              RENAME_EXCHANGE)
                  == 0;
        // A file system that cannot swap: replaced outright, which a failure
        // of the second can then no longer undo.
        if (!swapped && errno != EINVAL && errno != ENOSYS)
            return failed(FileDescriptor::failure(errno, first.m_target));
    }
    if (!swapped && ::rename(staged.constData(), first.m_targetPath.constData()) != 0)
        return failed(FileDescriptor::failure(errno, first.m_target));

    if (::rename(second.m_temporary.constData(), second.m_targetPath.constData()) != 0) {
        const int error = errno;
        if (swapped) // the new first piece goes back under the hidden name, to be removed
            (void)::renameat2(AT_FDCWD, staged.constData(), AT_FDCWD, first.m_targetPath.constData(),
                              RENAME_EXCHANGE);
        else if (!existed)
            ::unlink(first.m_targetPath.constData());
        return failed(FileDescriptor::failure(error, second.m_target));
    }
    if (swapped)
        ::unlink(staged.constData()); // the earlier first piece
    // Beside each other, so one sync of the directory puts both names on the disk.
    const bool sameDirectory = first.m_directory == second.m_directory;
    if (auto r = first.published(!sameDirectory); !r)
        return r;
    return second.published(true);
}

} // namespace Gearbin
