// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace Platform {

// What a component library plugin offers the host. Its metadata file lists the
// class identifiers it serves under "classIds", so the host can find the right
// library without loading every one; that list is the only one, and a library
// is asked for nothing but objects.
class ComponentFactory
{
public:
    virtual ~ComponentFactory() = default;
    // A new object of the class, or nullptr for an identifier the library does
    // not serve. Controls are widgets placed on parent; classes are plain objects.
    virtual QObject *create(const QString &classId, QWidget *parent) = 0;
};

} // namespace Platform

#define QuilloraComponentFactory_iid "org.quillora.ComponentFactory/2.0"
Q_DECLARE_INTERFACE(Platform::ComponentFactory, QuilloraComponentFactory_iid)
