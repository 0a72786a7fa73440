// SPDX-License-Identifier: MIT
#include "ftpfixtureserver.h"

#include <QDeadlineTimer>

FtpFixtureServer::FtpFixtureServer() = default;

FtpFixtureServer::~FtpFixtureServer()
{
    stop();
}

// Gives up before launching anything when the temporary root could not be made. Otherwise it runs
// the fixture script under python3, with the root, user and password as arguments. It waits up to
// 10 s for the launch, then up to 20 s for one whole line on standard output. That line must be,
// for example, "PORT 40123\n", which gives port 40123; a number that does not parse gives port 0
// and false.
bool FtpFixtureServer::start()
{
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    // The system interpreter, the one Debian's pyftpdlib is installed for.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(GEARBIN_FTP_FIXTURE), m_root.path(), user(), password()});
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    QDeadlineTimer deadline(20000);
    QByteArray line;
    while (!line.endsWith('\n') && !deadline.hasExpired()) {
        // A timeout while the script still runs only loops again until the deadline. An exited
        // script ends the wait early.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            if (m_process.state() != QProcess::Running)
                break;
            continue;
        }
        line += m_process.readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        m_error = QStringLiteral("the fixture server did not start: %1")
                      .arg(QString::fromLocal8Bit(line + m_process.readAllStandardError()));
        // Reaps the half-started script before reporting, so no stray server is left.
        stop();
        return false;
    }
    m_port = quint16(line.mid(5).trimmed().toUInt());
    return m_port != 0;
}

void FtpFixtureServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // End of input is the fixture's signal to close every connection and leave.
    m_process.closeWriteChannel();
    // Gives the script 5 s to leave after its input closes, then kills it and waits 2 s more.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}
