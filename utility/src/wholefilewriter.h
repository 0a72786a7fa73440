#pragma once

#include "filedescriptor.h"
#include "hostresult.h"

#include <QString>

namespace Gearbin {

// Writes a file so that it appears whole or not at all: the bytes go to a
// hidden file beside the target, which takes the target's name only when
// everything was written. Dropped before commit, it leaves nothing behind.
class WholeFileWriter
{
public:
    enum class Existing { Replace, Keep };

    explicit WholeFileWriter(QString target);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    Platform::Result<void> open();
    int descriptor() const { return m_file.get(); }
    const QString &target() const { return m_target; }
    Platform::Result<void> write(const char *data, qint64 length);

    // True once the file is in place; false when the target existed and was
    // to be kept, in which case nothing changed. Replacing works on a
    // read-only target too: only the directory must be writable.
    Platform::Result<bool> commit(Existing existing);

private:
    void discard();

    QString m_target;
    QString m_temporary;
    FileDescriptor m_file;
};

} // namespace Gearbin
