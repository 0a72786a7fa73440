// SPDX-License-Identifier: MIT
// A second process for the packer's tests.
//
// Killed part-way through one operation: a watcher thread sends the process
// SIGKILL as soon as it has put a few MiB into files. Exits with 3 if the
// operation ended first.
//
//   packer_child pack DATABASE TABLE KEY FILE [PASSWORD]
//   packer_child release DATABASE TABLE KEY TARGET [PASSWORD]
//   packer_child split DIRECTORY FILE
//
// Packing a whole file, nobody killed: exits with 3 once it is packed.
//
//   packer_child pack-whole DATABASE TABLE KEY FILE
//
// Holding the database's write lock: takes it, says "holding" on standard
// output, and lets go when a line arrives on standard input.
//
//   packer_child hold DATABASE

#include "cipherdatabase.h"
#include "vellfilepacker.h"

#include <QCoreApplication>
#include <QFile>

#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

// Bytes this process has written into files so far, whether by write() or
// by a copy inside the kernel.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("write_bytes:"))
            return line.mid(12).trimmed().toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString operation = args.at(1);
    if (operation == u"hold") {
        Gearbin::CipherDatabase db;
        if (!db.open(args.at(2), {}, Gearbin::CipherDatabase::OpenMode::ExistingFile) || !db.beginWriting()
            || !db.execute(QStringLiteral("BEGIN IMMEDIATE")))
            return 4;
        std::fputs("holding\n", stdout);
        std::fflush(stdout);
        (void)QTextStream(stdin).readLine();
        return db.execute(QStringLiteral("ROLLBACK")) ? 0 : 4;
    }
    const bool killed = operation != u"pack-whole";
    constexpr qint64 Threshold = 4 << 20;
    const qint64 start = bytesWritten();

    std::atomic<bool> done = false;
    std::thread watcher([&] {
        while (!done) {
            if (killed && bytesWritten() > start + Threshold)
                ::kill(::getpid(), SIGKILL);
            ::usleep(200);
        }
    });

    Gearbin::VellFilePacker packer;
    Platform::Outcome result;
    if (operation == u"split") {
        result = packer.SplitFile(args.at(2), args.value(3));
    } else if (args.size() >= 6) {
        packer.setLinkedDatabase(args.at(2));
        packer.setLinkedTable(args.at(3));
        packer.setStoredId(args.at(4));
        packer.setDatabasePassword(args.value(6));
        if (operation.startsWith(u"pack")) {
            packer.setFileToBeStored(args.at(5));
            result = packer.PackFile();
        } else {
            packer.setFileToBeReleased(args.at(5));
            result = packer.ReleaseFile(true);
        }
    }
    done = true;
    watcher.join();
    return result.ok() ? 3 : 4;
}
