// SPDX-License-Identifier: MIT
#pragma once

#include "componentfactory.h"

#include <QObject>

namespace Panel {

// The component library that serves the gradient panel.
class PanelPlugin : public QObject, public Platform::ComponentFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraComponentFactory_iid FILE "panel.json")
    Q_INTERFACES(Platform::ComponentFactory)

public:
    QObject *create(const QString &classId, QWidget *parent) override;
};

} // namespace Panel
