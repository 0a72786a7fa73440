// SPDX-License-Identifier: MIT
#include "panelplugin.h"

#include "bpanel.h"
#include "panelinterface.h"

namespace Panel {

QObject *PanelPlugin::create(const QString &classId, QWidget *parent)
{
    // The id matches regardless of case; any other id yields nullptr rather than a panel.
    if (classId.compare(Interface::bPanelClassId, Qt::CaseInsensitive) == 0)
        return new bPanel(parent);
    return nullptr;
}

} // namespace Panel
