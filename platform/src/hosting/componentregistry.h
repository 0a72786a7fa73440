// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace Platform {

// Finds component libraries (Qt plugins) and creates objects by class
// identifier. A program run from the build tree looks where the build put the
// plugins; an installed one where they were installed, relative to itself.
// Nowhere else: not the current directory, not the library path.
class PLATFORM_EXPORT ComponentRegistry
{
public:
    // Class identifiers match without regard to case.
    static Result<QObject *> create(const QString &classId, QWidget *parent = nullptr);
    static bool isRegistered(const QString &classId);
    static QStringList classIds();
    // The library that serves the class, empty when none does.
    static QString libraryOf(const QString &classId);

    // Folders searched before the usual one (tests add their own plugins this way).
    static void addSearchPath(const QString &directory);
    static QStringList searchPaths();
    // Forgets what was found, so the next call looks again.
    static void rescan();
};

} // namespace Platform
