// SPDX-License-Identifier: MIT
#pragma once

#include "filedescriptor.h"
#include "hostresult.h"

#include <QByteArray>
#include <QString>

namespace Gearbin {

// Writes a file so that it appears whole or not at all. The bytes go to an
// unnamed file in the target's directory, readable by the owner alone, which
// takes the target's name only once everything is on the disk: a failure or
// a killed process leaves no file behind. Where the file system has no
// unnamed files, a hidden named one is used, locked while it is written and
// removed on every error; one left by a killed process is removed by the next
// writer in that directory, which finds it unlocked.
//
// The directory is resolved once, when the writer opens, and every name is
// taken relative to it: a directory renamed or replaced meanwhile does not
// send the file elsewhere.
//
// A replaced regular file keeps its permissions and owner; a read-only one
// becomes writable for its owner, as a freshly written file is. A replaced
// symbolic link gives nothing: the new file gets the default permissions.
class WholeFileWriter
{
public:
    enum class Existing { Replace, Keep };
    // Unnamed falls back to Named by itself where the file system has no
    // unnamed files.
    enum class Temporary { Unnamed, Named };

    explicit WholeFileWriter(QString target);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    Platform::Result<void> open(Temporary kind = Temporary::Unnamed);
    int descriptor() const { return m_file.get(); }
    const QString &target() const { return m_target; }
    Platform::Result<void> write(const char *data, qint64 length);

    // True once the file is in place; false when the target existed and was
    // to be kept, in which case nothing changed. Replacing works on a
    // read-only target too: only the directory must be writable.
    Platform::Result<bool> commit(Existing existing);

    // Both files take their names, replacing what was there, or neither does:
    // a failure on the second puts the first target back as it was.
    static Platform::Result<void> commitBoth(WholeFileWriter &first, WholeFileWriter &second);

private:
    // Gives the written file its final permissions and puts it on the disk.
    Platform::Result<void> finish();
    // Links an unnamed file under a hidden name beside the target, ready to
    // be renamed over it.
    Platform::Result<void> stage();
    // Done with a file that took its name: closed, and (when asked) the name
    // synced with its directory.
    Platform::Result<void> published(bool syncDirectory);
    void discard();

    QString m_target;
    // The target's name in its directory.
    QByteArray m_name;
    FileDescriptor m_directory;
    // The hidden name the bytes are reachable under, when they have one.
    QByteArray m_temporary;
    bool m_unnamed = false;
    FileDescriptor m_file;
};

} // namespace Gearbin
