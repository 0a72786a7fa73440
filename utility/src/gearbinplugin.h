// SPDX-License-Identifier: MIT
#pragma once

#include "componentfactory.h"

#include <QObject>

namespace Gearbin {

// The class library gearbin as hosts find it: by class identifier.
class GearbinPlugin : public QObject, public Platform::ComponentFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraComponentFactory_iid FILE "gearbin.json")
    Q_INTERFACES(Platform::ComponentFactory)

public:
    QObject *create(const QString &classId, QWidget *parent) override;
};

} // namespace Gearbin
