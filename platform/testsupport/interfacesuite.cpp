// SPDX-License-Identifier: MIT
#include "interfacesuite.h"

#include "componentregistry.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QPluginLoader>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The size is passed explicitly, so a view without a terminator is copied exactly, and the
// QByteArray adds one for constData().
QByteArray latin1(QLatin1StringView name)
{
    return QByteArray(name.data(), name.size());
}

// Scans every method including inherited ones and matches by name only, so any overload of the
// right kind counts.
bool hasMethod(const QMetaObject *meta, const QByteArray &name, std::initializer_list<QMetaMethod::MethodType> types)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && std::find(types.begin(), types.end(), method.methodType()) != types.end())
            return true;
    }
    return false;
}

// Returns the classIds array from the plugin's JSON metadata in its stored order; a missing array
// gives an empty list.
QStringList declaredClassIds(const QString &library)
{
    const QJsonObject metaData = QPluginLoader(library).metaData().value(QLatin1String("MetaData")).toObject();
    QStringList ids;
    for (const QJsonValue &id : metaData.value(QLatin1String("classIds")).toArray())
        ids << id.toString();
    return ids;
}

// Controls want a parent to live on; classes that are not widgets ignore it
// and are owned by the caller.
struct Created
{
    // Each creation gets its own parent widget; destroying it also destroys any object parented to
    // it.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    // Holds the object only when the registry did not parent it to host; it is declared after
    // host, so it is destroyed first.
    std::unique_ptr<QObject> own;
    // Non-owning pointer to the created object, left null when creation fails.
    QObject *object = nullptr;
};

Created create(QLatin1StringView classId)
{
    Created c;
    auto made = Platform::ComponentRegistry::create(classId, c.host.get());
    if (!made)
        return c;
    c.object = made.value();
    // Widgets become children of host and die with it; anything else is handed to own so it is
    // still deleted.
    if (c.object->parent() != c.host.get())
        c.own.reset(c.object);
    return c;
}

} // namespace

// Returns one entry per expected name the meta-object lacks, in the order properties, indexed
// properties, methods, signals, enum values; an indexed property counts as present when a method
// or slot named set plus its name exists.
QStringList missingInterfaceNames(const Platform::ClassInterface &expected, const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    QStringList missing;
    for (QLatin1StringView name : expected.properties) {
        if (meta->indexOfProperty(latin1(name).constData()) < 0)
            missing << QLatin1String("property ") + name;
    }
    for (QLatin1StringView name : expected.indexedProperties) {
        if (!hasMethod(meta, "set" + latin1(name), {QMetaMethod::Method, QMetaMethod::Slot}))
            missing << QLatin1String("indexed property ") + name;
    }
    for (QLatin1StringView name : expected.methods) {
        if (!hasMethod(meta, latin1(name), {QMetaMethod::Method, QMetaMethod::Slot}))
            missing << QLatin1String("method ") + name;
    }
    for (QLatin1StringView name : expected.events) {
        if (!hasMethod(meta, latin1(name), {QMetaMethod::Signal}))
            missing << QLatin1String("signal ") + name;
    }
    for (const Platform::EnumValue &value : expected.enumValues) {
        const int index = meta->indexOfEnumerator(latin1(value.enumeration).constData());
        bool known = false;
        // A missing enumeration leaves known false, so the value is reported without keyToValue
        // being called.
        const int actual = index < 0 ? 0 : meta->enumerator(index).keyToValue(latin1(value.key).constData(), &known);
        if (!known || actual != value.value)
            missing << QStringLiteral("enumeration value %1::%2 = %3").arg(value.enumeration, value.key).arg(value.value);
    }
    return missing;
}

// std::span does not own the classes, so the caller's array must outlive the suite.
InterfaceSuite::InterfaceSuite(std::span<const Platform::ClassInterface> classes) : m_classes(classes)
{
}

// Finds the library from the first class id and requires its metadata to list exactly the expected
// ids in the same order; on failure it prints the search paths.
void InterfaceSuite::metadataDeclaresTheHeadersClasses()
{
    QVERIFY(!m_classes.empty());
    QStringList expected;
    for (const Platform::ClassInterface &c : m_classes)
        expected << QString(c.classId);
    const QString library = Platform::ComponentRegistry::libraryOf(expected.first());
    QVERIFY2(!library.isEmpty(), qPrintable(Platform::ComponentRegistry::searchPaths().join(u';')));
    QCOMPARE(declaredClassIds(library), expected);
}

// One row per class, named by its class id and carrying its index into m_classes.
void InterfaceSuite::everyNameIsInTheMetaObject_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < m_classes.size(); ++i)
        QTest::newRow(latin1(m_classes[i].classId).constData()) << int(i);
}

// Creates the class by its id and fails with the joined list of missing names if any are absent.
void InterfaceSuite::everyNameIsInTheMetaObject()
{
    QFETCH(int, index);
    const Platform::ClassInterface &expected = m_classes[std::size_t(index)];
    const Created created = create(expected.classId);
    QVERIFY2(created.object, "not created by its class identifier");
    const QStringList missing = missingInterfaceNames(expected, created.object);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

// Proves the check can fail: a copy of the first class with one unknown name in each list must
// report exactly five entries in that order.
void InterfaceSuite::namesTheClassLacksAreReported()
{
    // One made-up name of each kind: the check is not satisfied by any name.
    static constexpr std::array<QLatin1StringView, 1> unknown{QLatin1StringView("NoSuchMember")};
    static constexpr std::array<Platform::EnumValue, 1> unknownValue{
        Platform::EnumValue{QLatin1StringView("NoSuchEnum"), QLatin1StringView("NoSuchKey"), 7}};
    const Platform::ClassInterface &real = m_classes.front();
    const Platform::ClassInterface wrong{real.classId, unknown, unknown, unknown, unknown, unknownValue};
    const Created created = create(real.classId);
    QVERIFY(created.object);
    QCOMPARE(missingInterfaceNames(wrong, created.object),
             QStringList({QStringLiteral("property NoSuchMember"), QStringLiteral("indexed property NoSuchMember"),
                          QStringLiteral("method NoSuchMember"), QStringLiteral("signal NoSuchMember"),
                          QStringLiteral("enumeration value NoSuchEnum::NoSuchKey = 7")}));
}

// A QApplication is created first because the objects under test are created under a QWidget; the
// exit code is QTest::qExec's result.
int runInterfaceSuite(int argc, char **argv, std::span<const Platform::ClassInterface> classes)
{
    QApplication app(argc, argv);
    InterfaceSuite suite(classes);
    return QTest::qExec(&suite, argc, argv);
}
