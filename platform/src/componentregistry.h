#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace Platform {

// Finds component libraries (Qt plugins) next to the program, in the build tree
// and once installed alike, and creates objects by class identifier.
class PLATFORM_EXPORT ComponentRegistry
{
public:
    // Looks in <program dir>/../plugins and <program dir>/../lib/quillora/plugins,
    // and in any directory added before. Class identifiers match without regard to case.
    static Result<QObject *> create(const QString &classId, QWidget *parent = nullptr);
    static bool isRegistered(const QString &classId);
    static QStringList classIds();

    static void addSearchPath(const QString &directory);
    static QStringList searchPaths();
    // Forgets what was found, so the next call looks again.
    static void rescan();
};

} // namespace Platform
