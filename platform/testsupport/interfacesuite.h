// SPDX-License-Identifier: MIT
#pragma once

#include "componentinterface.h"

#include <QObject>
#include <QStringList>

#include <span>

// Every name of a component's interface header that the object's meta-object
// does not have, each as "<kind> <name>": a property, an indexed property
// (its invokable "set<Name>"), a method, a signal, or an enumeration value
// with its number. Empty when the header and the class agree.
QStringList missingInterfaceNames(const Platform::ClassInterface &expected, const QObject *object);

// The suite each component library runs against its interface header: the
// plugin's metadata declares exactly the header's classes, each is created
// by its identifier, and every name the header gives hosts is one the class
// has. Run it with runInterfaceSuite().
class InterfaceSuite : public QObject
{
    Q_OBJECT

public:
    explicit InterfaceSuite(std::span<const Platform::ClassInterface> classes);

private Q_SLOTS:
    void metadataDeclaresTheHeadersClasses();
    void everyNameIsInTheMetaObject_data();
    void everyNameIsInTheMetaObject();
    void namesTheClassLacksAreReported();

private:
    std::span<const Platform::ClassInterface> m_classes;
};

int runInterfaceSuite(int argc, char **argv, std::span<const Platform::ClassInterface> classes);
