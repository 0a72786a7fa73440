// SPDX-License-Identifier: MIT
#include "gearbinplugin.h"

#include "gearbininterface.h"
#include "vellfilepacker.h"
#include "vellftp.h"
#include "velltooltip.h"

#include <functional>
#include <utility>
#include <vector>

namespace Gearbin {

namespace {

using Maker = std::function<QObject *()>;

// One row per creatable class. The classes are not widgets: the parent a host
// passes for controls has no meaning for them, and the host owns the object.
const std::vector<std::pair<QLatin1StringView, Maker>> &classTable()
{
    static const std::vector<std::pair<QLatin1StringView, Maker>> table{
        {Interface::VellTooltipClassId, [] { return new VellTooltip; }},
        {Interface::VellFTPClassId, [] { return static_cast<QObject *>(new VellFTP); }},
        {Interface::VellFilePackerClassId, [] { return static_cast<QObject *>(new VellFilePacker); }},
    };
    return table;
}

} // namespace

QObject *GearbinPlugin::create(const QString &classId, QWidget *)
{
    for (const auto &row : classTable()) {
        if (classId.compare(row.first, Qt::CaseInsensitive) == 0)
            return row.second();
    }
    return nullptr;
}

} // namespace Gearbin
