#include "presselplugin.h"

#include "pressel.h"

namespace Tactora {

QString PresselPlugin::classId()
{
    return QStringLiteral("Tactora.Pressel");
}

QStringList PresselPlugin::classIds() const
{
    return {classId()};
}

QObject *PresselPlugin::create(const QString &id, QWidget *parent)
{
    if (id.compare(classId(), Qt::CaseInsensitive) == 0)
        return new Pressel(parent);
    return nullptr;
}

} // namespace Tactora
