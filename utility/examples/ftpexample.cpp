// SPDX-License-Identifier: MIT
// A client of the gearbin FTP class: lists the directory the server starts
// in, uploads a local file into it, lists again and downloads the file back.
// Given a directory as well, it then downloads every file of the listing into
// it. The class is created by its identifier and reached by member name, as
// any client program reaches it.
//
//   gearbin_ftp_example SERVER[:PORT] USER LOCAL_FILE [DOWNLOAD_DIRECTORY]
//
// Names from the server are shown with their control characters escaped, and
// a name that would lead out of the download directory is refused.
// The password is asked for on the terminal (or read from standard input),
// never taken from the command line, where other users could see it.

#include "ftplistingname.h"
#include "terminalpassword.h"

#include <componentregistry.h>
#include <dispatch.h>
#include <gearbininterface.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>
#include <optional>

using Gearbin::FtpListingName;
using Platform::Dispatch;

namespace {

QTextStream out(stdout);

// The current remote directory's entries, as the server names them.
std::optional<QStringList> listing(QObject *ftp)
{
    QStringList names;
    if (!Dispatch::call(ftp, QStringLiteral("FTPFileEraseAll")))
        return std::nullopt;
    const auto listed = Dispatch::call(ftp, QStringLiteral("ListFTPPathDetail"));
    if (!listed || !listed.value().toBool()) {
        out << "the listing failed" << Qt::endl;
        return std::nullopt;
    }
    QObject *files = Dispatch::get(ftp, QStringLiteral("FTPFile")).value().value<QObject *>();
    const int count = Dispatch::get(files, QStringLiteral("Count")).value().toInt();
    for (int i = 1; i <= count; ++i)
        names << Dispatch::call(files, QStringLiteral("Item"), {i}).value().toString();
    return names;
}

void printListing(QObject *ftp)
{
    const auto names = listing(ftp);
    if (!names)
        return;
    for (const QString &name : *names)
        out << "  " << FtpListingName::printable(name) << '\n';
    out << names->size() << " entries" << Qt::endl;
}

// Every file of the current remote directory into the directory given.
bool downloadAll(QObject *ftp, const QVariant &handle, const QString &directory)
{
    const auto names = listing(ftp);
    bool all = names.has_value();
    for (const QString &name : names.value_or(QStringList())) {
        if (name == QLatin1String("..") || name.endsWith(u'/'))
            continue; // directories stay where they are
        const QString shown = FtpListingName::printable(name);
        if (!FtpListingName::isSafeDownloadName(name)) {
            out << "refused: " << shown << " names no file in " << directory << Qt::endl;
            all = false;
            continue;
        }
        QVariantList download{name, QDir(directory).filePath(name), handle, false};
        const bool received = Dispatch::call(ftp, QStringLiteral("DOWNLoadFile"), download).value().toBool();
        out << "download of " << shown << (received ? " done" : " failed") << Qt::endl;
        all = all && received;
    }
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        out << "usage: " << QFileInfo(args.value(0)).fileName() << " SERVER[:PORT] USER LOCAL_FILE [DOWNLOAD_DIRECTORY]"
            << Qt::endl;
        return 2;
    }
    const QFileInfo local(args[3]);
    if (!local.isFile()) {
        out << local.filePath() << " is not a file" << Qt::endl;
        return 2;
    }

    auto created = Platform::ComponentRegistry::create(Gearbin::Interface::VellFTPClassId);
    if (!created) {
        out << Gearbin::Interface::VellFTPClassId << ": " << created.message() << Qt::endl;
        return 1;
    }
    std::unique_ptr<QObject> ftp(created.value());
    // Only a progress mark: the example works the same without it.
    const auto busy = Dispatch::connectEvent(ftp.get(), QStringLiteral("StillConnecting"), nullptr,
                                             [](QVariantList &arguments) {
                                                 if (arguments.value(0).toBool())
                                                     out << "[busy] " << Qt::flush;
                                             });
    if (!busy)
        out << "StillConnecting: " << busy.message() << Qt::endl;

    QVariantList login{args[1], args[2], Examples::readPassword("Password: ")};
    const QVariant handle = Dispatch::call(ftp.get(), QStringLiteral("ConnectTo"), login).value();
    login[2].clear();
    if (handle.toInt() == 0) {
        out << "could not log in to " << args[1] << Qt::endl;
        return 1;
    }
    const QString where = Dispatch::call(ftp.get(), QStringLiteral("ChangePath"), {handle, QStringLiteral(".")})
                              .value().toString();
    out << "connected, in " << FtpListingName::printable(where) << Qt::endl;
    printListing(ftp.get());

    QVariantList upload{local.absolutePath(), local.fileName(), handle};
    const bool sent = Dispatch::call(ftp.get(), QStringLiteral("UPLoadFile"), upload).value().toBool();
    out << "upload of " << local.fileName() << (sent ? " done" : " failed") << Qt::endl;
    if (!sent)
        return 1;
    printListing(ftp.get());

    const QString back = local.absoluteFilePath() + QStringLiteral(".back");
    QVariantList download{local.fileName(), back, handle, false};
    const bool received = Dispatch::call(ftp.get(), QStringLiteral("DOWNLoadFile"), download).value().toBool();
    out << "download to " << back << (received ? " done" : " failed") << Qt::endl;
    if (!received)
        return 1;
    if (args.size() == 5 && !downloadAll(ftp.get(), handle, args[4]))
        return 1;
    return 0;
}
