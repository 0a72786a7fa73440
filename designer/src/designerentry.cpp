// SPDX-License-Identifier: MIT
#include "designerentry.h"

QList<DesignerEntry> DesignerEntry::all()
{
    return {
        {QStringLiteral("Tactora.Pressel"), QStringLiteral("pressel"), QStringLiteral(":/quillora-designer/pressel.svg"),
         QStringLiteral("Tactora.Pressel: an owner-drawn push button of seven looks"),
         QStringLiteral("An owner-drawn push button with seven looks, colour sets, caption and picture areas, "
                        "hover and click sounds and an access key. Created by class identifier Tactora.Pressel."),
         false, QSize(120, 36)},
        {QStringLiteral("bPanel"), QStringLiteral("panel"), QStringLiteral(":/quillora-designer/bpanel.svg"),
         QStringLiteral("bPanel: a container with a gradient and a title band"),
         QStringLiteral("A container that paints a two-band vertical gradient, a border, a title band with a bold "
                        "caption and an optional picture. Drop other widgets into it. Created by class identifier "
                        "bPanel."),
         true, QSize(240, 160)},
        {QStringLiteral("Spokeplot.Radar"), QStringLiteral("radar"), QStringLiteral(":/quillora-designer/radar.svg"),
         QStringLiteral("Spokeplot.Radar: a five-axis radar chart with labels"),
         QStringLiteral("A five-axis radar chart drawn over its chart picture, with a label at each point. Its "
                        "points are set at run time. Created by class identifier Spokeplot.Radar."),
         false, QSize()},
        {QStringLiteral("Spokeplot.RadarSmall"), QStringLiteral("radarSmall"),
         QStringLiteral(":/quillora-designer/radarsmall.svg"),
         QStringLiteral("Spokeplot.RadarSmall: a small five-axis radar chart"),
         QStringLiteral("A small five-axis radar chart without labels, drawn over its chart picture. Its points are "
                        "set at run time. Created by class identifier Spokeplot.RadarSmall."),
         false, QSize()},
    };
}
