// Packs one file and is killed part-way: a watcher thread sends the process
// SIGKILL as soon as the write transaction is well under way (its journal or
// the database has grown by a few MiB). Exits with 3 if the pack ended first.
//
//   packer_killed_child DATABASE TABLE KEY FILE [PASSWORD]

#include "vellfilepacker.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

qint64 sizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString database = args.at(1);
    const QString journal = database + QLatin1String("-journal");
    constexpr qint64 Threshold = 4 << 20;
    const qint64 startSize = sizeOf(database);

    std::atomic<bool> done = false;
    std::thread watcher([&] {
        while (!done) {
            if (sizeOf(journal) > Threshold || (QFileInfo::exists(journal) && sizeOf(database) > startSize + Threshold))
                ::kill(::getpid(), SIGKILL);
            ::usleep(200);
        }
    });

    Gearbin::VellFilePacker packer;
    packer.setLinkedDatabase(database);
    packer.setLinkedTable(args.at(2));
    packer.setStoredID(args.at(3));
    packer.setFileToBeStored(args.at(4));
    packer.setDatabasePassWord(args.value(5));
    const auto packed = packer.PackFile();
    done = true;
    watcher.join();
    return packed.ok() ? 3 : 4;
}
