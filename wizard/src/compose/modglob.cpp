// SPDX-License-Identifier: MIT
#include "modglob.h"

#include "shellservice.h"

#include <QTime>

#include <cmath>
#include <cstring>
#include <random>

namespace modGlob {

namespace {

Picker &customPicker()
{
    static Picker picker;
    return picker;
}

// splitmix64: tiny, fast and well mixed, so folding the clock into its state
// is enough to reseed without restarting the sequence.
quint64 &generatorState()
{
    static quint64 state = (quint64(std::random_device{}()) << 32) ^ std::random_device{}();
    return state;
}

quint64 nextRandom()
{
    quint64 z = (generatorState() += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void reseedFromClock()
{
    // Seconds since midnight with their fraction, in single precision. Mixed
    // in rather than assigned: within one tick of the clock the value
    // repeats, and the picks must not.
    const float seconds = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    quint32 bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    generatorState() ^= quint64(bits) * 0xD6E8FEB86659FD93ull;
}

} // namespace

void resetState()
{
    SelectedJob = 0;
    BasicText.clear();
    HobbyText.clear();
    ComputerText.clear();
    LanguageText.clear();
    ClosingText.clear();
    HobbyTicks = {0, 0, 0};
    BasicSentences.clear();
    HobbySentences.clear();
    ComputerSentences.clear();
    LanguageSentences.clear();
    ClosingSentences.clear();
}

int PickRandom(int lo, int hi)
{
    if (customPicker())
        return customPicker()(lo, hi);
    reseedFromClock();
    const double u = double(nextRandom() >> 11) * 0x1.0p-53; // 0 <= u < 1
    const double span = double(hi) - double(lo) + 1.0;
    return int(double(lo) + std::floor(u * span));
}

void setPicker(Picker picker)
{
    customPicker() = std::move(picker);
}

void OpenDocument(const QString &target)
{
    Platform::ShellService::open(target);
}

QString Trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace modGlob
