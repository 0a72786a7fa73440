// SPDX-License-Identifier: MIT
#include "probeplugin.h"

#include "probecontrol.h"

QObject *ProbePlugin::create(const QString &classId, QWidget *parent)
{
    // The class identifier is matched without regard to case; any other identifier gets a null
    // object.
    if (classId.compare(QLatin1String("QuilloraTest.Probe"), Qt::CaseInsensitive) == 0)
        return new ProbeControl(parent);
    return nullptr;
}
