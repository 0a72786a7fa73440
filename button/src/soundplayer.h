// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QSoundEffect;

namespace Tactora {

// The one player every button shares for its hover and click sounds. It plays
// a wave file in the background and returns at once; while a sound is playing
// (or still loading to play) a new one is dropped, never queued and never cut
// in. Anything that cannot be played is silence, not an error.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Started,
        // Nothing asked for: an empty path.
        NoPath,
        // Missing, unreadable, or not a wave file.
        NotPlayable,
        // No audio output on this system.
        NoDevice,
        // Another sound is still playing; this one is dropped.
        Busy,
    };
    Q_ENUM(Outcome)

    static SoundPlayer &shared();

    // The path as a host stores it: relative paths against the current
    // directory, either slash as a separator.
    Outcome play(const QString &path);
    bool isBusy() const;

    // Where a stored path points on this system.
    static QString resolvePath(const QString &path);
    // A RIFF/WAVE file, judged by its header.
    static bool isWaveFile(const QString &file);

private:
    explicit SoundPlayer(QObject *parent = nullptr);
    void onStatusChanged();

    QPointer<QSoundEffect> m_effect;
    QString m_file;
    bool m_waitingForLoad = false;
};

} // namespace Tactora
