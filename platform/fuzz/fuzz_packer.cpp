// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the file packer as a plain database file: it
// releases the file stored under "k" and packs one under the same key. Either
// may fail, but with a reason; a released file is never longer than the
// database it came from; nothing is left beside the database afterwards.
#include "vellfilepacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir &scratch()
{
    // In memory where the system offers it: the packer syncs every commit.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_packer-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_packer-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    return dir;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void checkOutcome(const Platform::Outcome &outcome)
{
    if (!outcome.ok() && outcome.failure.detail.isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir dir(scratch().path());
    const QString database = dir.filePath(QStringLiteral("db.sqlite"));
    const QString released = dir.filePath(QStringLiteral("out.bin"));
    const QString stored = dir.filePath(QStringLiteral("in.bin"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!write(database, bytes) || !write(stored, QByteArrayLiteral("packed by the fuzzer")))
        std::abort();

    Gearbin::VellFilePacker packer;
    packer.setLinkedDatabase(database);
    packer.setLinkedTable(QStringLiteral("Files"));
    packer.setStoredId(QStringLiteral("k"));
    packer.setFileToBeReleased(released);
    packer.setFileToBeStored(stored);

    const auto release = packer.ReleaseFile();
    checkOutcome(release);
    if (release.ok() && release.value.toBool() && QFileInfo(released).size() > qint64(size))
        std::abort();
    if (!(release.ok() && release.value.toBool()) && QFileInfo::exists(released))
        std::abort();
    checkOutcome(packer.PackFile());

    const QStringList left = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : left) {
        if (name != u"db.sqlite" && name != u"in.bin" && name != u"out.bin")
            std::abort(); // a journal, a log or a hidden temporary file stayed behind
    }
    for (const QString &name : left)
        QFile::remove(dir.filePath(name));
    return 0;
}
