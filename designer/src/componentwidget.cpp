// SPDX-License-Identifier: MIT
#include "componentwidget.h"

#include "componentregistry.h"
#include "designerlog.h"
#include "hostedcontrol.h"

#include <QIcon>
#include <QWidget>

ComponentWidget::ComponentWidget(const DesignerEntry &entry, const QString &className, const QSize &size,
                                 QObject *parent)
    : QObject(parent), m_entry(entry), m_className(className), m_size(size)
{
}

QString ComponentWidget::group() const
{
    return QStringLiteral("Quillora");
}

QIcon ComponentWidget::icon() const
{
    // Designer's widget box shows only an icon that lists its sizes, which a
    // scalable one does not: hand it drawn sizes.
    const QIcon drawing(m_entry.iconPath);
    QIcon icon;
    for (int size : {16, 22, 32})
        icon.addPixmap(drawing.pixmap(size));
    return icon;
}

QWidget *ComponentWidget::createWidget(QWidget *parent)
{
    const auto created = Platform::ComponentRegistry::create(m_entry.classId, parent);
    if (!created) {
        qCWarning(designerLog) << "cannot create" << m_entry.classId << "-" << created.message();
        return nullptr;
    }
    auto *widget = qobject_cast<QWidget *>(created.value());
    if (!widget) {
        qCWarning(designerLog) << m_entry.classId << "is not a control";
        delete created.value();
        return nullptr;
    }
    // A new control takes its defaults as the host would give them; a form
    // being loaded then sets what it saved.
    if (auto *hosted = qobject_cast<Platform::HostedControl *>(widget)) {
        const QFont font = parent ? parent->font() : widget->font();
        hosted->initNew({m_entry.objectName, Platform::FontObject::fromQFont(font)});
    }
    // A control new on a form is captioned with its name, as Designer's own
    // widgets are; the component's stored default is left as it is.
    if (widget->metaObject()->indexOfProperty("Caption") >= 0)
        widget->setProperty("Caption", m_entry.objectName);
    return widget;
}

QString ComponentWidget::domXml() const
{
    QString geometry;
    if (m_size.isValid())
        geometry = QStringLiteral("  <property name=\"geometry\">\n"
                                  "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
                                  "  </property>\n")
                       .arg(m_size.width())
                       .arg(m_size.height());
    return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                          " <widget class=\"%2\" name=\"%3\">\n%4 </widget>\n"
                          "</ui>\n")
        .arg(m_entry.classId, m_className, m_entry.objectName, geometry);
}
