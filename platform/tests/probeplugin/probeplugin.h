// SPDX-License-Identifier: MIT
#pragma once

#include "componentfactory.h"

#include <QObject>

// The component factory the registry loads as a Qt plugin; its metadata comes from probe.json.
class ProbePlugin : public QObject, public Platform::ComponentFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraComponentFactory_iid FILE "probe.json")
    Q_INTERFACES(Platform::ComponentFactory)

public:
    QObject *create(const QString &classId, QWidget *parent) override;
};
