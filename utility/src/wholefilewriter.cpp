// SPDX-License-Identifier: MIT
#include "wholefilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Gearbin {

using Platform::Result;

namespace {

// How many fresh hidden names are tried before giving up.
constexpr int NameAttempts = 64;

constexpr char HiddenPrefix[] = ".gearbin-";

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

// A hidden name, short enough beside a target of any length.
QByteArray hiddenName()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = HiddenPrefix;
    for (int i = 0; i < 12; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Gives the unnamed file open on fd the name `to` in the directory.
int linkUnnamed(int fd, int directory, const char *to)
{
    // Without privileges the kernel takes the file by its /proc entry only.
    if (::linkat(fd, "", directory, to, AT_EMPTY_PATH) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, directory, to, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Removes the hidden files of writers that are gone: a live writer holds a
// lock on its file for as long as the file has that name.
void removeAbandoned(int directory)
{
    const int listed = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, HiddenPrefix, sizeof HiddenPrefix - 1) != 0)
            continue;
        const FileDescriptor file(::openat(directory, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {}, named {};
        if (!file.isOpen() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // in use
        // Still the file that was locked, not one that took its name since.
        if (::fstatat(directory, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named))
            ::unlinkat(directory, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace

WholeFileWriter::WholeFileWriter(QString target) : m_target(std::move(target)) {}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::discard()
{
    if (!m_temporary.isEmpty()) {
        ::unlinkat(m_directory.get(), m_temporary.constData(), 0);
        m_temporary.clear();
    }
    m_file = FileDescriptor();
}

Result<void> WholeFileWriter::open(Temporary kind)
{
    discard();
    if (namesDirectory(m_target))
        return FileDescriptor::failure(EISDIR, m_target);
    const QFileInfo info(m_target);
    m_name = QFile::encodeName(info.fileName());
    m_directory = FileDescriptor(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_directory.isOpen())
        return FileDescriptor::failure(errno, m_target);
    removeAbandoned(m_directory.get());

    // Readable by the owner alone until it takes its name: a released file may
    // be one that was kept encrypted.
    int fd = -1;
    if (kind == Temporary::Unnamed)
        fd = ::openat(m_directory.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    m_unnamed = fd >= 0;
    if (fd < 0 && kind == Temporary::Unnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return FileDescriptor::failure(errno, m_target);
    if (m_unnamed) {
        // Held while the file may come to have a hidden name.
        ::flock(fd, LOCK_EX);
    }
    for (int attempt = 0; fd < 0 && attempt < NameAttempts; ++attempt) {
        const QByteArray name = hiddenName();
        fd = ::openat(m_directory.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
        if (fd < 0) {
            if (errno != EEXIST)
                return FileDescriptor::failure(errno, m_target);
            continue;
        }
        // Locked, then checked to be still named: a writer cleaning up may
        // have taken it for abandoned in between.
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0
            && ::fstatat(m_directory.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(opened, named)) {
            m_temporary = name;
        } else {
            ::close(fd);
            fd = -1;
        }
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
    // What is replaced, not what a link points to: a link has no mode or
    // owner to pass on, and the file it names is none of ours.
    if (::fstatat(m_directory.get(), m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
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
        const QByteArray name = hiddenName();
        const int error = linkUnnamed(m_file.get(), m_directory.get(), name.constData());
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
    if (::fsync(m_directory.get()) != 0 && errno != EINVAL)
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
    const int directory = m_directory.get();
    if (existing == Existing::Keep) {
        // Never replaces a file that appeared since it was looked for.
        int error = 0;
        if (m_unnamed) {
            error = linkUnnamed(m_file.get(), directory, m_name.constData());
        } else if (::renameat2(directory, m_temporary.constData(), directory, m_name.constData(), RENAME_NOREPLACE)
                   != 0) {
            error = errno;
            // A file system without that kind of rename: a hard link refuses
            // an existing name the same way.
            if (error == EINVAL || error == ENOSYS) {
                error = ::linkat(directory, m_temporary.constData(), directory, m_name.constData(), 0) == 0 ? 0 : errno;
                if (error == 0)
                    ::unlinkat(directory, m_temporary.constData(), 0);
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
        if (::renameat(directory, m_temporary.constData(), directory, m_name.constData()) != 0)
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
    const int firstDirectory = first.m_directory.get();
    const int secondDirectory = second.m_directory.get();
    const QByteArray &staged = first.m_temporary;
    struct stat st {};
    const bool existed = ::fstatat(firstDirectory, first.m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && S_ISDIR(st.st_mode))
        return failed(FileDescriptor::failure(EISDIR, first.m_target));
    bool swapped = false;
    if (existed) {
        swapped = ::renameat2(firstDirectory, staged.constData(), firstDirectory, first.m_name.constData(),
                              RENAME_EXCHANGE)
                  == 0;
        // A file system that cannot swap: replaced outright, which a failure
        // of the second can then no longer undo.
        if (!swapped && errno != EINVAL && errno != ENOSYS)
            return failed(FileDescriptor::failure(errno, first.m_target));
    }
    if (!swapped && ::renameat(firstDirectory, staged.constData(), firstDirectory, first.m_name.constData()) != 0)
        return failed(FileDescriptor::failure(errno, first.m_target));

    if (::renameat(secondDirectory, second.m_temporary.constData(), secondDirectory, second.m_name.constData()) != 0) {
        const int error = errno;
        if (swapped) // the new first piece goes back under the hidden name, to be removed
            (void)::renameat2(firstDirectory, staged.constData(), firstDirectory, first.m_name.constData(),
                              RENAME_EXCHANGE);
        else if (!existed)
            ::unlinkat(firstDirectory, first.m_name.constData(), 0);
        return failed(FileDescriptor::failure(error, second.m_target));
    }
    if (swapped)
        ::unlinkat(firstDirectory, staged.constData(), 0); // the earlier first piece
    // Beside each other, so one sync of the directory puts both names on the disk.
    struct stat a {}, b {};
    const bool sameDirectory = ::fstat(firstDirectory, &a) == 0 && ::fstat(secondDirectory, &b) == 0 && sameFile(a, b);
    if (auto r = first.published(!sameDirectory); !r)
        return r;
    return second.published(true);
}

} // namespace Gearbin
