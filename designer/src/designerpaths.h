// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the plugin finds the component libraries: beside the build's own
// component folder when it runs from the build tree, else at the installed
// distance from its own folder, so an unpacked package works wherever it is.
namespace DesignerPaths {

// The folder of the loaded plugin file.
QString pluginFolder();
// The component folder for a plugin in pluginFolder.
QString componentFolderFor(const QString &pluginFolder);

} // namespace DesignerPaths
