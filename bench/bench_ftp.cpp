// SPDX-License-Identifier: MIT
// One transfer through VellFTP, for bench/ftp_run.py: logs in, then uploads
// or downloads one file and prints the seconds the transfer took, less the
// fixed pause that follows it by design.
//
//   bench_ftp SERVER USER upload LOCAL_DIR NAME     (password on standard input)
//   bench_ftp SERVER USER download REMOTE_NAME LOCAL_FILE

#include "vellftp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>


using Gearbin::VellFTP;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() != 6 || (args[3] != QLatin1String("upload") && args[3] != QLatin1String("download"))) {
        out << "usage: bench_ftp SERVER USER upload|download A B" << Qt::endl;
        return 2;
    }
    QString password = QTextStream(stdin).readLine();
    VellFTP ftp;
    qint32 handle = ftp.ConnectTo(args[1], args[2], password);
    password.fill(u'\0');
    if (!handle) {
        out << "login failed" << Qt::endl;
        return 1;
    }
    QElapsedTimer timer;
    bool done = false;
    unsigned long pauseMs = 0;
    timer.start();
    if (args[3] == QLatin1String("upload")) {
        done = ftp.UPLoadFile(args[4], args[5], handle);
        pauseMs = VellFTP::UploadPauseMs;
    } else {
        QString local = args[5];
        bool text = false;
        done = ftp.DOWNLoadFile(args[4], local, handle, text);
        pauseMs = VellFTP::DownloadPauseMs;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9 - double(pauseMs) / 1e3;
    if (!done) {
        out << "transfer failed" << Qt::endl;
        return 1;
    }
    out << "seconds " << QString::number(seconds, 'f', 4) << Qt::endl;
    return 0;
}
