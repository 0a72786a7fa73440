#pragma once

#include <QObject>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace Platform {

// What a component library plugin offers the host. Its metadata file lists the
// class identifiers it serves under "classIds", so the host can find the right
// library without loading every one.
class ComponentFactory
{
public:
    virtual ~ComponentFactory() = default;
    virtual QStringList classIds() const = 0;
    // A new object of the class, or nullptr for an identifier the library does
    // not serve. Controls are widgets placed on parent; classes are plain objects.
    virtual QObject *create(const QString &classId, QWidget *parent) = 0;
};

} // namespace Platform

#define QuilloraComponentFactory_iid "org.quillora.ComponentFactory/1.0"
Q_DECLARE_INTERFACE(Platform::ComponentFactory, QuilloraComponentFactory_iid)
