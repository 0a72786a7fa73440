// SPDX-License-Identifier: MIT
#pragma once

#include "componentfactory.h"

#include <QObject>

namespace Tactora {

// The component library that serves the multi-style button.
class PresselPlugin : public QObject, public Platform::ComponentFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraComponentFactory_iid FILE "Pressel.json")
    Q_INTERFACES(Platform::ComponentFactory)

public:
    QObject *create(const QString &classId, QWidget *parent) override;
};

} // namespace Tactora
