// SPDX-License-Identifier: MIT
#include "designerpaths.h"

#include "designerbuildpaths.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace DesignerPaths {

QString pluginFolder()
{
    // The host loaded this code from a file it chose among its plugin paths;
    // the dynamic loader knows which.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&pluginFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QString componentFolderFor(const QString &pluginFolder)
{
    const QString buildFolder = QString::fromUtf8(DesignerBuildPaths::BuildDesignerPluginDir);
    if (QDir(pluginFolder).canonicalPath() == QDir(buildFolder).canonicalPath())
        return QString::fromUtf8(DesignerBuildPaths::BuildComponentDir);
    return QDir::cleanPath(pluginFolder + QLatin1Char('/') + QString::fromUtf8(DesignerBuildPaths::InstalledComponentDir));
}

} // namespace DesignerPaths
