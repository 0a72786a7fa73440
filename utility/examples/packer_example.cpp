// SPDX-License-Identifier: MIT
// Keeps one of your files in a packer database and takes it out again, then
// splits the copy in two and joins the pieces:
//
//   gearbin_packer_example FILE [WORK_DIRECTORY]
//
// Everything it writes goes into WORK_DIRECTORY (default: a new directory
// "packer-example" in the current one): packer.db, the released copy, its two
// pieces and the joined file. The file itself is only read.
//
// The database password is asked for on the terminal (or read as the first
// line of standard input); an empty one keeps the database unencrypted. It is
// never taken from the command line, where other users could see it.

#include "componentregistry.h"
#include "dispatch.h"
#include "gearbininterface.h"
#include "terminalpassword.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

using Platform::ComponentRegistry;
using Platform::Dispatch;

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// Calls a member by name and says what came back.
bool step(QObject *packer, const char *name, const QVariantList &arguments = {})
{
    const auto result = Dispatch::call(packer, QLatin1String(name), arguments);
    if (!result) {
        out() << name << ": error " << int(result.error()) << " (" << result.message() << ")\n";
        return false;
    }
    out() << name << ": " << (result.value().isValid() ? result.value().toString() : QStringLiteral("done")) << '\n';
    out().flush();
    return !result.value().isValid() || result.value().toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: gearbin_packer_example FILE [WORK_DIRECTORY]\n";
        return 2;
    }
    const QFileInfo file(args.at(1));
    const QString work = QDir(args.value(2, QStringLiteral("packer-example"))).absolutePath();
    const QString password = Examples::readPassword("Database password (empty for none): ");
    if (!file.isFile() || !QDir().mkpath(work)) {
        QTextStream(stderr) << "need a readable file and a directory to work in\n";
        return 2;
    }

    auto created = ComponentRegistry::create(Gearbin::Interface::VellFilePackerClassId);
    if (!created) {
        QTextStream(stderr) << "cannot create " << Gearbin::Interface::VellFilePackerClassId << ": " << created.message() << '\n';
        return 1;
    }
    std::unique_ptr<QObject> packer(created.value());
    (void)Dispatch::connectEvent(packer.get(), QStringLiteral("Packing"), nullptr,
                                 [](QVariantList &) { out() << "  (packing...)\n"; });

    const QString database = work + QLatin1String("/packer.db");
    const QString released = work + u'/' + file.fileName();
    (void)Dispatch::set(packer.get(), QStringLiteral("LinkedDatabase"), database);
    (void)Dispatch::set(packer.get(), QStringLiteral("LinkedTable"), QStringLiteral("Files"));
    (void)Dispatch::set(packer.get(), QStringLiteral("DatabasePassWord"), password);
    (void)Dispatch::set(packer.get(), QStringLiteral("FileToBeStored"), file.absoluteFilePath());
    (void)Dispatch::set(packer.get(), QStringLiteral("FileToBeReleased"), released);

    // A database made by an earlier run is used as it is.
    if (!QFileInfo::exists(database) && !step(packer.get(), "CreateDatabaseAndTable"))
        return 1;
    if (!step(packer.get(), "PackFile"))
        return 1;
    out() << "StoredID: " << Dispatch::get(packer.get(), QStringLiteral("StoredID")).valueOr({}).toString() << '\n';
    if (!step(packer.get(), "ReleaseFile", {true}))
        return 1;

    if (!step(packer.get(), "SplitFile", {work, file.fileName()}))
        return 1;
    const QString joined = file.fileName() + QLatin1String(".joined");
    if (!step(packer.get(), "MergeFile",
              {work, file.fileName() + QLatin1String(".001"), file.fileName() + QLatin1String(".002"), work, joined}))
        return 1;

    const QByteArray expected = digestOf(file.absoluteFilePath());
    const bool same = expected == digestOf(released) && expected == digestOf(work + u'/' + joined);
    out() << "SHA-256 " << expected << (same ? " matches" : " DIFFERS") << " in " << work << '\n';
    return same ? 0 : 1;
}
