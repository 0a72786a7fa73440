// SPDX-License-Identifier: MIT
// One file-packer operation per process, so the caller can take its wall time
// and peak memory from the operating system (bench/packer.py):
//
//   bench_packer create DATABASE [PASSWORD]
//   bench_packer pack DATABASE FILE KEY [PASSWORD]
//   bench_packer release DATABASE KEY TARGET [PASSWORD]
//   bench_packer split DIRECTORY NAME
//   bench_packer merge DIRECTORY FIRST SECOND OUTPUT

#include "vellfilepacker.h"

#include <QCoreApplication>
#include <QTextStream>

using Gearbin::VellFilePacker;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString op = a.value(1);
    VellFilePacker packer;
    packer.setLinkedTable(QStringLiteral("Files"));
    Platform::Outcome result;
    if (op == u"create" && a.size() >= 3) {
        packer.setLinkedDatabase(a.at(2));
        packer.setDatabasePassword(a.value(3));
        result = packer.CreateDatabaseAndTable();
    } else if (op == u"pack" && a.size() >= 5) {
        packer.setLinkedDatabase(a.at(2));
        packer.setFileToBeStored(a.at(3));
        packer.setStoredId(a.at(4));
        packer.setDatabasePassword(a.value(5));
        result = packer.PackFile();
    } else if (op == u"release" && a.size() >= 5) {
        packer.setLinkedDatabase(a.at(2));
        packer.setStoredId(a.at(3));
        packer.setFileToBeReleased(a.at(4));
        packer.setDatabasePassword(a.value(5));
        result = packer.ReleaseFile(true);
    } else if (op == u"split" && a.size() == 4) {
        result = packer.SplitFile(a.at(2), a.at(3));
        if (result.ok())
            result.value = true;
    } else if (op == u"merge" && a.size() == 6) {
        result = packer.MergeFile(a.at(2), a.at(3), a.at(4), QString(), a.at(5));
        if (result.ok())
            result.value = true;
    } else {
        QTextStream(stderr) << "usage: see the top of bench_packer.cpp\n";
        return 2;
    }
    if (!result.ok()) {
        QTextStream(stderr) << op << ": error " << int(result.failure.code) << ' ' << result.failure.detail << '\n';
        return 1;
    }
    return result.value.toBool() ? 0 : 1;
}
