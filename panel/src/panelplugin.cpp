#include "panelplugin.h"

#include "bpanel.h"

namespace Panel {

QStringList PanelPlugin::classIds() const
{
    return {QStringLiteral("bPanel")};
}

QObject *PanelPlugin::create(const QString &classId, QWidget *parent)
{
    if (classId.compare(QLatin1String("bPanel"), Qt::CaseInsensitive) == 0)
        return new bPanel(parent);
    return nullptr;
}

} // namespace Panel
