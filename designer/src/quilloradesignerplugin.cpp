// SPDX-License-Identifier: MIT
#include "quilloradesignerplugin.h"

#include "componentregistry.h"
#include "componentwidget.h"
#include "designerlog.h"
#include "designerpaths.h"

#include <QWidget>

#include <memory>

Q_LOGGING_CATEGORY(designerLog, "quillora.designer")

QuilloraDesignerPlugin::QuilloraDesignerPlugin(QObject *parent)
    : QObject(parent)
{
    // The host program (Designer, or any program with a form loader) is not
    // ours, so the registry's usual folder means nothing to it.
    const QString components = DesignerPaths::componentFolderFor(DesignerPaths::pluginFolder());
    if (!Platform::ComponentRegistry::searchPaths().contains(components))
        Platform::ComponentRegistry::addSearchPath(components);

    // A form names a control by its class, which only the created control can
    // tell; a control whose library is missing is left out of the widget box.
    for (const DesignerEntry &entry : DesignerEntry::all()) {
        QWidget parentForProbe;
        const auto created = Platform::ComponentRegistry::create(entry.classId, &parentForProbe);
        if (!created) {
            qCWarning(designerLog) << "leaving out" << entry.classId << "-" << created.message();
            continue;
        }
        std::unique_ptr<QObject> probe(created.value());
        auto *widget = qobject_cast<QWidget *>(probe.get());
        if (!widget) {
            qCWarning(designerLog) << "leaving out" << entry.classId << "- not a control";
            continue;
        }
        const QSize size = entry.size.isValid() ? entry.size : widget->size();
        m_widgets.append(new ComponentWidget(entry, QString::fromLatin1(widget->metaObject()->className()), size, this));
    }
}
