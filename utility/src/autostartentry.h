// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace Gearbin {

// Registration of a program to start when the user logs in: a desktop entry
// in the user's XDG autostart folder ($XDG_CONFIG_HOME/autostart, by default
// ~/.config/autostart), named after the program's title.
class AutoStartEntry
{
public:
    static QString directory();
    // A file name that stays inside the folder whatever the title holds: path
    // separators, control characters and leading dots are replaced, the length
    // is bounded, and a title that had to be changed gets a suffix from a hash
    // of the whole title so that two titles do not share one file.
    static QString fileName(const QString &title);
    // The entry that starts `program` (one path, spaces and quotes allowed)
    // under the name `title`.
    static QByteArray contents(const QString &program, const QString &title);

    // Writes the entry (atomically) or removes the one this title would have
    // written. Failures are not reported.
    static void set(const QString &program, const QString &title, bool on);
};

} // namespace Gearbin
