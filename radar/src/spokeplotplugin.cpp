#include "spokeplotplugin.h"

#include "radar.h"
#include "radarsmall.h"

namespace Spokeplot {

namespace {
const QString RadarId = QStringLiteral("Spokeplot.Radar");
const QString RadarSmallId = QStringLiteral("Spokeplot.RadarSmall");
} // namespace

QStringList SpokeplotPlugin::classIds() const
{
    return {RadarId, RadarSmallId};
}

QObject *SpokeplotPlugin::create(const QString &classId, QWidget *parent)
{
    if (classId.compare(RadarId, Qt::CaseInsensitive) == 0)
        return new Radar(parent);
    if (classId.compare(RadarSmallId, Qt::CaseInsensitive) == 0)
        return new RadarSmall(parent);
    return nullptr;
}

} // namespace Spokeplot
