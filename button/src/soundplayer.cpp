// SPDX-License-Identifier: MIT
#include "soundplayer.h"

#include "pressellog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace Tactora {

// Built on the first call and parented to the application object. The QPointer turns null if that
// object deletes the player, so a later call builds a fresh one rather than returning a dangling
// reference.
SoundPlayer &SoundPlayer::shared()
{
    // Owned by the application, so it goes before the audio system does.
    static QPointer<SoundPlayer> player;
    if (!player)
        player = new SoundPlayer(QCoreApplication::instance());
    return *player;
}

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

QString SoundPlayer::resolvePath(const QString &path)
{
    // Backslashes become forward slashes first, so a stored "sounds\click.wav" works on any
    // system. cleanPath then folds "." and ".." away, and absoluteFilePath keeps absolute paths
    // and joins relative ones to the current directory.
    QString file = path;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::current().absoluteFilePath(QDir::cleanPath(file));
}

bool SoundPlayer::isWaveFile(const QString &file)
{
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    // Files shorter than 12 bytes fail. Bytes 0–3 must read RIFF and bytes 8–11 WAVE; the size
    // field in bytes 4–7 is not checked.
    const QByteArray header = f.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

bool SoundPlayer::isBusy() const
{
    return m_effect && (m_waitingForLoad || m_effect->isPlaying());
}

SoundPlayer::Outcome SoundPlayer::play(const QString &path)
{
    // Checks run from cheapest to most costly, and busy comes last. So a bad path reports
    // NotPlayable even while another sound plays.
    if (path.isEmpty())
        return Outcome::NoPath;
    const QString file = resolvePath(path);
    if (!isWaveFile(file))
        return Outcome::NotPlayable;
    if (QMediaDevices::audioOutputs().isEmpty())
        return Outcome::NoDevice;
    if (isBusy())
        return Outcome::Busy;

    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::onStatusChanged);
    }
    if (file != m_file || m_effect->status() == QSoundEffect::Error) {
        // Loading happens in the background; the sound starts once it is ready.
        m_file = file;
        m_waitingForLoad = true;
        // Clearing the source first makes the effect reload even when the URL is unchanged, which
        // is the case when retrying a file that ended in Error.
        m_effect->setSource(QUrl());
        m_effect->setSource(QUrl::fromLocalFile(file));
        // If the effect is already Ready when setSource returns, the sound is started here rather
        // than left waiting for a status signal.
        if (m_effect->status() == QSoundEffect::Ready)
            onStatusChanged();
        return Outcome::Started;
    }
    if (m_effect->status() == QSoundEffect::Ready) {
        m_effect->play();
    } else {
        // The same file is still loading, so the next status change plays it.
        m_waitingForLoad = true;
    }
    return Outcome::Started;
}

void SoundPlayer::onStatusChanged()
{
    // Status changes with no play pending are ignored, so loads alone never start a sound.
    if (!m_effect || !m_waitingForLoad)
        return;
    switch (m_effect->status()) {
    case QSoundEffect::Ready:
        m_waitingForLoad = false;
        m_effect->play();
        break;
    case QSoundEffect::Error:
        // A file that looked like a wave but is not one: silence.
        qCInfo(presselLog) << "cannot play" << m_file;
        // Clearing the wait makes isBusy false again. The effect stays in Error, so the next play
        // of any path reloads.
        m_waitingForLoad = false;
        break;
    default:
        break;
    }
}

} // namespace Tactora
