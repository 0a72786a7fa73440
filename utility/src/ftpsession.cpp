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
    return size_t(length);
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

long collectEntry(const void *info, void *user, int)
{
    const auto *file = static_cast<const curl_fileinfo *>(info);
    auto *entries = static_cast<QList<FtpEntry> *>(user);
    const QString name = QString::fromUtf8(file->filename);
    // The class lists ".." itself, and "." is never wanted.
    if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
        entries->append(FtpEntry{name, file->filetype == CURLFILETYPE_DIRECTORY});
    return CURL_CHUNK_BGN_FUNC_SKIP;
}

long endEntry(void *)
{
    return CURL_CHUNK_END_FUNC_OK;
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
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(m_curl, CURLOPT_BUFFERSIZE, TransferBuffer);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE, TransferBuffer);
}

FtpSession::~FtpSession()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

void FtpSession::resetRequest(const QByteArray &url)
{
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(m_curl, CURLOPT_WILDCARDMATCH, 0L);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_BGN_FUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_END_FUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_DATA, nullptr);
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

bool FtpSession::list(const QString &absoluteDirectory, QList<FtpEntry> *entries)
{
    if (!m_curl || absoluteDirectory.isEmpty())
        return false;
    // libcurl reads the listing and hands over each entry parsed; skipping
    // every entry leaves nothing to download.
    QList<FtpEntry> found;
    resetRequest(FtpLocation::url(m_server, absoluteDirectory) + '*');
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_BGN_FUNCTION, collectEntry);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_END_FUNCTION, endEntry);
    curl_easy_setopt(m_curl, CURLOPT_CHUNK_DATA, &found);
    const CURLcode code = curl_easy_perform(m_curl);
    resetRequest(FtpLocation::url(m_server, m_current));
    // An empty directory matches nothing, which is no failure.
    if (code != CURLE_OK && code != CURLE_REMOTE_FILE_NOT_FOUND) {
        qCDebug(gearbinLog) << "FTP listing failed:" << curl_easy_strerror(code);
        return false;
    }
    *entries = found;
    return true;
}

bool FtpSession::download(const QString &remoteFile, const QString &localFile, bool text)
{
    if (!m_curl || remoteFile.isEmpty() || localFile.isEmpty())
        return false;
    // Unnamed until it has arrived whole and is on the disk: a broken transfer
    // or a killed process leaves the earlier local file and nothing else.
    WholeFileWriter file(localFile);
    if (!file.open())
        return false;
    Sink sink{&file};
    resetRequest(FtpLocation::url(m_server, remoteFile));
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    // ASCII mode: libcurl turns the wire's CR LF into this system's LF.
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, text ? 1L : 0L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, writeToSink);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &sink);
    const bool arrived = perform() && !sink.failed;
    resetRequest(FtpLocation::url(m_server, m_current));
    if (!arrived)
        return false;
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
