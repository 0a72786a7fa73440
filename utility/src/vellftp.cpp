// SPDX-License-Identifier: MIT
#include "vellftp.h"

#include "ftpfilecollection.h"
#include "ftplocation.h"
#include "ftpsession_p.h"
#include "onlinestate.h"

#include <handletable.h>

#include <QThread>

#include <algorithm>

namespace Gearbin {

namespace {

// The pauses are part of the class's documented behaviour: a client may
// pace its own display on them.
void pause(unsigned long ms)
{
    // QThread::msleep blocks the calling thread, so each pause adds directly to the time the
    // blocking call takes, and that thread runs no events meanwhile.
    QThread::msleep(ms);
}

} // namespace

VellFTP::VellFTP(QObject *parent) : QObject(parent) {}

// The sessions are children of this object: their handles go with them.
VellFTP::~VellFTP() = default;

FtpFileCollection *VellFTP::FTPFile()
{
    // m_files is a QPointer, so it also reads null once the collection has been deleted elsewhere;
    // a fresh one, parented to this object, then takes its place.
    if (!m_files)
        m_files = new FtpFileCollection(this);
    return m_files;
}

// A collection made here stays alive with this object even once replaced:
// a client may still hold it.
void VellFTP::setFTPFile(FtpFileCollection *collection)
{
    m_files = collection;
}

QObject *VellFTP::ftpFileObject()
{
    return FTPFile();
}

void VellFTP::setFtpFileObject(QObject *collection)
{
    // A null pointer is accepted and clears the collection; any other object must cast to
    // FtpFileCollection, or the call changes nothing.
    if (!collection || qobject_cast<FtpFileCollection *>(collection))
        setFTPFile(static_cast<FtpFileCollection *>(collection));
}

bool VellFTP::IsConnectOnline()
{
    return OnlineState::isOnline();
}

void VellFTP::raiseStillConnecting(bool busy)
{
    bool IsConnect = busy;
    // The signal takes a reference to a local copy, so a slot that writes to it cannot change
    // busy.
    Q_EMIT StillConnecting(IsConnect);
}

FtpSession *VellFTP::session(qint32 handle) const
{
    // A handle that names no live connection gives null, which every caller checks before using
    // the session.
    FtpSession *s = Platform::HandleTable::lookupAs<FtpSession>(quint32(handle), Platform::HandleTable::Kind::Connection);
    // Limits are pushed on every lookup, so a setter's change reaches a session opened earlier
    // from its next call.
    if (s)
        s->setLimits(m_limits);
    return s;
}

void VellFTP::setLowSpeedLimit(qint32 bytesPerSecond)
{
    // Speed limit and time are kept at least 1; setLowSpeedTime(0) stores 1.
    m_limits.lowSpeedBytesPerSecond = std::max(1, bytesPerSecond);
}

void VellFTP::setLowSpeedTime(qint32 seconds)
{
    m_limits.lowSpeedSeconds = std::max(1, seconds);
}

void VellFTP::setMaxListingEntries(qint32 entries)
{
    // Listing limits are kept at least 0; setMaxListingEntries(-5) stores 0.
    m_limits.maxListingEntries = std::max(0, entries);
}

void VellFTP::setMaxListingBytes(qint32 bytes)
{
    m_limits.maxListingBytes = std::max(0, bytes);
}

qint32 VellFTP::ConnectTo(const QString &FTPServer, const QString &FTPUser, QString &FTPPassword)
{
    raiseStillConnecting(true);
    const auto address = FtpLocation::parseServer(FTPServer);
    // An unparsable server still builds a session on a default address; if that session is valid,
    // the earlier connection is closed and 0 returned without any login attempt.
    auto *candidate = new FtpSession(address.value_or(FtpServerAddress{}), this);
    if (candidate->isValid()) {
        // The earlier connection goes, with the password its session holds;
        // a client keeps one connection per object.
        delete session(m_connection);
        m_connection = 0;
        pause(ConnectPauseMs);
        bool loggedIn = false;
        if (address) {
            QByteArray password = FTPPassword.toUtf8();
            loggedIn = candidate->logIn(FTPUser.toUtf8(), password);
        }
        if (loggedIn) {
            // The session stays a child of this object; the client receives its table handle as a
            // 32-bit number.
            m_connection = qint32(Platform::HandleTable::handleOf(candidate, Platform::HandleTable::Kind::Connection));
        } else {
            // A refused login leaves no connection at all, because the earlier one was already
            // closed above.
            delete candidate;
            m_connection = 0;
        }
    } else {
        // Without a client handle the earlier connection stays the stored one.
        delete candidate;
    }
    raiseStillConnecting(false);
    // When the candidate was invalid, this is still the earlier handle.
    return m_connection;
}

bool VellFTP::DeleteFile(const QString &RemoteFile, qint32 &hcLONG)
{
    FtpSession *s = session(hcLONG);
    if (!s)
        return false;
    // The remote name is resolved against the session's current directory, not the root.
    return s->remove(FtpLocation::resolveFile(s->currentDirectory(), RemoteFile));
}

bool VellFTP::DOWNLoadFile(const QString &RemoteFile, QString &LocalFile, qint32 &hcLONG, bool &IsTXT)
{
    raiseStillConnecting(true);
    FtpSession *s = session(hcLONG);
    // Without a session no download is tried, but the pause and the closing signal still happen.
    const bool done = s && s->download(FtpLocation::resolveFile(s->currentDirectory(), RemoteFile), LocalFile, IsTXT);
    pause(DownloadPauseMs);
    raiseStillConnecting(false);
    return done;
}

bool VellFTP::UPLoadFile(const QString &LocalFilePath, const QString &LocalFileName, qint32 &hConnectlLONG)
{
    // Handle 0 returns at once with only the false signal and no pause; a nonzero unknown handle
    // goes on and pauses.
    if (hConnectlLONG == 0) {
        raiseStillConnecting(false);
        return false;
    }
    raiseStillConnecting(true);
    FtpSession *s = session(hConnectlLONG);
    const bool done = s && s->upload(FtpLocation::joinLocal(LocalFilePath, LocalFileName),
                                     FtpLocation::resolveFile(s->currentDirectory(), LocalFileName));
    pause(UploadPauseMs);
    raiseStillConnecting(false);
    return done;
}

QString VellFTP::currentPath(FtpSession *s)
{
    raiseStillConnecting(true);
    // Both an unreachable directory and a missing session give "", after the pause either way.
    const bool reachable = s && s->checkCurrentDirectory();
    pause(PathPauseMs);
    const QString path = reachable ? s->currentDirectory() : QString();
    raiseStillConnecting(false);
    return path;
}

QString VellFTP::ChangePath(qint32 hConnect, const QString &ServerPath)
{
    FtpSession *s = session(hConnect);
    // The change's own result is ignored: currentPath reports where the session ended up, so a
    // failed change returns the previous directory.
    if (s)
        s->changeDirectory(FtpLocation::resolveDirectory(s->currentDirectory(), ServerPath));
    return currentPath(s);
}

void VellFTP::FTPFileEraseAll()
{
    FtpFileCollection *files = FTPFile();
    // The count is read once, so Remove(1) runs exactly that many times, e.g. three times for
    // three entries.
    for (qint32 n = files->count(); n > 0; --n)
        files->Remove(1);
}

bool VellFTP::ListFTPPathDetail()
{
    // Reset before any early return, so a failed listing reports 0 skipped.
    m_skippedEntries = 0;
    // Lists the connection stored by ConnectTo; no handle is taken.
    FtpSession *s = session(m_connection);
    const QString current = currentPath(s);
    FtpFileCollection *files = FTPFile();
    // A path that could not be asked for is no directory to climb out of.
    if (current.isEmpty()) {
        m_listingError = s ? QStringLiteral("the directory %1 cannot be reached").arg(s->currentDirectory())
                           : QStringLiteral("not connected");
        return false;
    }
    const FtpListingResult listed = s->list(current);
    // Copied whether or not the listing succeeded, so it always describes this call.
    m_listingError = listed.error;
    if (!listed.ok)
        return false;
    m_skippedEntries = listed.skipped;
    // Entries are appended to what FTPFile already holds; nothing is cleared here.
    if (current != QLatin1String("/"))
        files->Add(QStringLiteral(".."));
    for (const FtpEntry &entry : listed.entries)
        files->Add(entry.directory ? entry.name + u'/' : entry.name);
    return true;
}

} // namespace Gearbin
