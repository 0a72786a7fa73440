// SPDX-License-Identifier: MIT
#include "ftpsession_p.h"

#include "gearbinlog.h"
#include "wholefilewriter.h"

#include <QFile>

#include <algorithm>

namespace Gearbin {

namespace {

// Transfers move through buffers of this size, in memory that does not grow
// with the file.
constexpr long TransferBuffer = 512 * 1024;

void initialiseCurl()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

struct Sink
{
    WholeFileWriter *file = nullptr;
    qint64 received = 0;
    bool failed = false;
};

size_t writeToSink(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const qint64 length = qint64(size * count);
    if (!sink->file->write(data, length)) {
        sink->failed = true;
        return 0; // makes libcurl stop with a write error
    }
    sink->received += length;
    return size_t(length);
}

size_t writeToListing(char *data, size_t size, size_t count, void *user)
{
    auto *listing = static_cast<FtpListing *>(user);
    const size_t length = size * count;
    return listing->feed(QByteArrayView(data, qsizetype(length))) ? length : 0;
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

size_t readFromDevice(char *buffer, size_t size, size_t count, void *user)
{
    auto *device = static_cast<QIODevice *>(user);
    const qint64 read = device->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

void wipe(QByteArray &secret)
{
    if (secret.isEmpty())
        return;
    volatile char *p = secret.data();
    for (qsizetype i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

} // namespace

FtpSession::FtpSession(const FtpServerAddress &server, QObject *parent)
    : QObject(parent), m_server(server)
{
    initialiseCurl();
    m_curl = curl_easy_init();
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    // Passive mode (libcurl's default without CURLOPT_FTPPORT), one CWD per
    // request straight to the directory named.
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // A server that does not answer must not hang the caller for ever.
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    setLimits(m_limits);
    curl_easy_setopt(m_curl, CURLOPT_BUFFERSIZE, TransferBuffer);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE, TransferBuffer);
}

FtpSession::~FtpSession()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

void FtpSession::setLimits(const FtpLimits &limits)
{
    m_limits = limits;
    if (!m_curl)
        return;
    // A server trickling a few bytes a second would otherwise hold the
    // caller for days.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.lowSpeedBytesPerSecond));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, limits.lowSpeedSeconds));
}

void FtpSession::resetRequest(const QByteArray &url)
{
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(m_curl, CURLOPT_IGNORE_CONTENT_LENGTH, 0L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
}

bool FtpSession::perform()
{
    if (!m_curl)
        return false;
    const CURLcode code = curl_easy_perform(m_curl);
    // The request's address is left out: it names the user.
    if (code != CURLE_OK)
        qCDebug(gearbinLog) << "FTP request failed:" << curl_easy_strerror(code);
    return code == CURLE_OK;
}

bool FtpSession::logIn(const QByteArray &user, QByteArray &password)
{
    // A line break in the user or the password would end the login command
    // and start another. Checked on the bytes, so the password is not copied.
    const auto hasControl = [](const QByteArray &text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; });
    };
    if (!m_curl || hasControl(user) || hasControl(password)) {
        wipe(password);
        return false;
    }
    resetRequest(FtpLocation::origin(m_server) + '/');
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, password.constData());
    wipe(password);
    if (!perform())
        return false;
    char *entry = nullptr;
    curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &entry);
    const QString start = entry ? QString::fromUtf8(entry) : QString();
    m_current = start.startsWith(u'/') ? FtpLocation::resolveDirectory(QStringLiteral("/"), start)
                                       : QStringLiteral("/");
    return true;
}

bool FtpSession::changeDirectory(const QString &absoluteDirectory)
{
    if (!m_curl || absoluteDirectory.isEmpty())
        return false;
    resetRequest(FtpLocation::url(m_server, absoluteDirectory));
    if (!perform())
        return false;
    m_current = absoluteDirectory;
    return true;
}

bool FtpSession::checkCurrentDirectory()
{
    if (!m_curl)
        return false;
    resetRequest(FtpLocation::url(m_server, m_current));
    return perform();
}

FtpListingResult FtpSession::list(const QString &absoluteDirectory)
{
    FtpListingResult result;
    if (!m_curl || absoluteDirectory.isEmpty()) {
        result.error = QStringLiteral("not connected");
        return result;
    }
    // A handle of its own, sharing the session's options and login: what a
    // listing leaves in a handle goes with it, not with the session. The
    // lines are read here, so one bad line costs only itself.
    CURL *handle = curl_easy_duphandle(m_curl);
    if (!handle) {
        result.error = QStringLiteral("out of memory");
        return result;
    }
    FtpListing listing(m_limits.maxListingEntries, m_limits.maxListingBytes);
    // A URL ending in "/" asks for the directory's listing.
    QByteArray url = FtpLocation::url(m_server, absoluteDirectory);
    if (!url.endsWith('/'))
        url.append('/');
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeToListing);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    if (!listing.error().isEmpty()) {
        result.error = listing.error();
    } else if (code != CURLE_OK) {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
    } else if (!listing.finish()) {
        result.error = listing.error();
    } else {
        result.ok = true;
        result.entries = listing.entries();
        result.skipped = listing.skipped();
        return result;
    }
    qCDebug(gearbinLog) << "FTP listing failed:" << result.error;
    return result;
}

bool FtpSession::download(const QString &remoteFile, const QString &localFile, bool text)
{
    if (!m_curl || remoteFile.isEmpty() || localFile.isEmpty())
        return false;
    const QByteArray url = FtpLocation::url(m_server, remoteFile);
    // What the server says the file holds. Text mode changes line ends on
    // the way, so only a binary transfer must match it.
    curl_off_t announced = -1;
    if (!text) {
        resetRequest(url);
        if (perform())
            curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    }
    // Unnamed until it has arrived whole and is on the disk: a broken transfer
    // or a killed process leaves the earlier local file and nothing else.
    WholeFileWriter file(localFile);
    if (!file.open())
        return false;
    Sink sink{&file};
    resetRequest(url);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    // ASCII mode: libcurl turns the wire's CR LF into this system's LF.
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, text ? 1L : 0L);
    // Everything the server sends is read, not only as much as it announced,
    // so a file longer than announced shows.
    curl_easy_setopt(m_curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, writeToSink);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &sink);
    const bool arrived = perform() && !sink.failed;
    resetRequest(FtpLocation::url(m_server, m_current));
    if (!arrived)
        return false;
    if (announced >= 0 && sink.received != qint64(announced)) {
        qCDebug(gearbinLog) << "FTP download of" << announced << "bytes brought" << sink.received;
        return false;
    }
    return file.commit(WholeFileWriter::Existing::Replace).ok();
}

bool FtpSession::upload(const QString &localFile, const QString &remoteFile)
{
    if (!m_curl || remoteFile.isEmpty())
        return false;
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    resetRequest(FtpLocation::url(m_server, remoteFile));
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readFromDevice);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, static_cast<QIODevice *>(&file));
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    const bool sent = perform();
    resetRequest(FtpLocation::url(m_server, m_current));
    return sent;
}

bool FtpSession::remove(const QString &remoteFile)
{
    if (!m_curl || remoteFile.isEmpty() || !FtpLocation::isSafeName(remoteFile))
        return false;
    // The file by its absolute name, so the command does not depend on which
    // directory the connection was left in.
    const QByteArray command = "DELE " + remoteFile.toUtf8();
    curl_slist *commands = curl_slist_append(nullptr, command.constData());
    if (!commands)
        return false;
    resetRequest(FtpLocation::url(m_server, FtpLocation::directoryOf(remoteFile)));
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commands);
    const bool deleted = perform();
    resetRequest(FtpLocation::url(m_server, m_current));
    curl_slist_free_all(commands);
    return deleted;
}

} // namespace Gearbin
