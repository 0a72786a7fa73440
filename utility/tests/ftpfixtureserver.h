// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The fixture FTP server (ftpfixture.py) over a fresh temporary root, on
// 127.0.0.1 and a port the system picks. It stops with this object, and on
// its own should the test process die.
class FtpFixtureServer
{
public:
    FtpFixtureServer();
    ~FtpFixtureServer();

    // Starts the server; false with the reason in error() when it does not come up.
    bool start();
    void stop();

    QString root() const { return m_root.path(); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

    static QString user() { return QStringLiteral("quill"); }
    static QString password() { return QStringLiteral("s3cret pass"); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
