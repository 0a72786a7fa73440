// SPDX-License-Identifier: MIT
#pragma once

#include <componentfactory.h>

#include <QObject>

namespace Spokeplot {

// The chart control library as the host sees it: two controls by class identifier.
class SpokeplotPlugin : public QObject, public Platform::ComponentFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraComponentFactory_iid FILE "spokeplot.json")
    Q_INTERFACES(Platform::ComponentFactory)

public:
    QObject *create(const QString &classId, QWidget *parent) override;
};

} // namespace Spokeplot
