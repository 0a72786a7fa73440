// SPDX-License-Identifier: MIT
#include "spokeplotplugin.h"

#include "radar.h"
#include "radarsmall.h"
#include "spokeplotinterface.h"

namespace Spokeplot {

QObject *SpokeplotPlugin::create(const QString &classId, QWidget *parent)
{
    // Identifiers match without regard to case, so "spokeplot.radar" also makes a Radar; any
    // unknown identifier gives nullptr.
    if (classId.compare(Interface::RadarClassId, Qt::CaseInsensitive) == 0)
        return new Radar(parent);
    if (classId.compare(Interface::RadarSmallClassId, Qt::CaseInsensitive) == 0)
        return new RadarSmall(parent);
    return nullptr;
}

} // namespace Spokeplot
