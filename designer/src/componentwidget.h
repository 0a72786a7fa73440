// SPDX-License-Identifier: MIT
#pragma once

#include "designerentry.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One control of a component library as Designer and QUiLoader see it. It is
// created through the host's registry by class identifier, so the plugin
// links against no component library; Designer reads its properties from the
// created control's meta-object. className is what the control reports
// itself to be, which is the class a form names.
class ComponentWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    ComponentWidget(const DesignerEntry &entry, const QString &className, const QSize &size, QObject *parent = nullptr);

    QString name() const override { return m_className; }
    QString group() const override;
    QString toolTip() const override { return m_entry.toolTip; }
    QString whatsThis() const override { return m_entry.whatsThis; }
    // Forms with these controls are loaded at run time, not compiled.
    QString includeFile() const override { return {}; }
    QIcon icon() const override;
    bool isContainer() const override { return m_entry.isContainer; }
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }
    QString domXml() const override;

private:
    DesignerEntry m_entry;
    QString m_className;
    QSize m_size;
    bool m_initialized = false;
};
