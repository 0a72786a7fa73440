// SPDX-License-Identifier: MIT
#include "presselplugin.h"

#include "pressel.h"
#include "presselinterface.h"

namespace Tactora {

// Makes a button only for its own class id, compared case-insensitively; any other id gives null.
QObject *PresselPlugin::create(const QString &classId, QWidget *parent)
{
    if (classId.compare(Interface::PresselClassId, Qt::CaseInsensitive) == 0)
        return new Pressel(parent);
    return nullptr;
}

} // namespace Tactora
