// SPDX-License-Identifier: MIT
#include "designerentry.h"

#include "panelinterface.h"
#include "presselinterface.h"
#include "spokeplotinterface.h"

namespace {

// The tip names the class first; the longer text ends with the identifier a
// host creates it by, so both always agree with the component's own.
DesignerEntry entry(QLatin1StringView classId, const QString &objectName, const QString &iconPath,
                    const QString &summary, const QString &description, bool isContainer, QSize size)
{
    // Converted once, so the tip's prefix and the description's ending carry the same text; for an
    // identifier X the tip reads "X: summary" and the description ends "Created by class
    // identifier X.".
    const QString id(classId);
    return {id,
            objectName,
            iconPath,
            id + QStringLiteral(": ") + summary,
            description + QStringLiteral(" Created by class identifier ") + id + QLatin1Char('.'),
            isContainer,
            size};
}

} // namespace

// The widget box and the plugin test both expect this order of four entries.
QList<DesignerEntry> DesignerEntry::all()
{
    // Only the panel is a container; the two radar entries pass an invalid size, so the plugin
    // takes each one's size from the control it creates.
    return {
        entry(Tactora::Interface::PresselClassId, QStringLiteral("pressel"),
              QStringLiteral(":/quillora-designer/pressel.svg"),
              QStringLiteral("an owner-drawn push button of seven looks"),
              QStringLiteral("An owner-drawn push button with seven looks, colour sets, caption and picture areas, "
                             "hover and click sounds and an access key."),
              false, QSize(120, 36)),
        entry(Panel::Interface::bPanelClassId, QStringLiteral("panel"), QStringLiteral(":/quillora-designer/bpanel.svg"),
              QStringLiteral("a container with a gradient and a title band"),
              QStringLiteral("A container that paints a two-band vertical gradient, a border, a title band with a "
                             "bold caption and an optional picture. Drop other widgets into it."),
              true, QSize(240, 160)),
        entry(Spokeplot::Interface::RadarClassId, QStringLiteral("radar"),
              QStringLiteral(":/quillora-designer/radar.svg"),
              QStringLiteral("a five-axis radar chart with labels"),
              QStringLiteral("A five-axis radar chart drawn over its chart picture, with a label at each point. Its "
                             "points are set at run time."),
              false, QSize()),
        entry(Spokeplot::Interface::RadarSmallClassId, QStringLiteral("radarSmall"),
              QStringLiteral(":/quillora-designer/radarsmall.svg"),
              QStringLiteral("a small five-axis radar chart"),
              QStringLiteral("A small five-axis radar chart without labels, drawn over its chart picture. Its points "
                             "are set at run time."),
              false, QSize()),
    };
}
