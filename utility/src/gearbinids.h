#pragma once

#include <QString>

namespace Gearbin {

// The class identifiers hosts create the library's classes by.
inline QString tooltipClassId() { return QStringLiteral("gearbin.VellTooltip"); }
inline QString ftpClassId() { return QStringLiteral("gearbin.VellFTP"); }
inline QString filePackerClassId() { return QStringLiteral("gearbin.VellFilePacker"); }

} // namespace Gearbin
