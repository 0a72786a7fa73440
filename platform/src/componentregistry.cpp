/*
 * Scans the search directories once for Qt plugins whose metadata IID is the component factory's
 * and records each class identifier they declare, keyed in lower case, together with its library
 * path. create then looks up that entry, loads the library through a cached loader and asks its
 * factory for the object under the declared spelling. All state lives in the single static
 * Registry. addSearchPath and rescan empty the class table, so the next lookup scans again.
 */
#include "componentregistry.h"

#include "componentfactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QLibrary>
#include <QPluginLoader>
#include <QWidget>

#include <memory>

namespace Platform {

namespace {

struct Registry
{
    QStringList extraPaths;
    // Set before scanning, so later calls skip the directory walk until it is cleared.
    bool scanned = false;
    // class identifier (lower case) -> the identifier as declared, and its library
    QHash<QString, std::pair<QString, QString>> classes;
    // One loader per library path, reused by every create for classes from that library.
    QHash<QString, std::shared_ptr<QPluginLoader>> loaders;
};

Registry &registry()
{
    static Registry r;
    return r;
}

QStringList defaultPaths()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QLatin1String("/../plugins"), appDir + QLatin1String("/../lib/quillora/plugins"),
            appDir + QLatin1String("/plugins")};
}

void scan()
{
    Registry &r = registry();
    if (r.scanned)
        return;
    r.scanned = true;
    // Added directories come before the defaults, and the check at 622 keeps the first library
    // found for an identifier, so earlier directories win.
    QStringList paths = r.extraPaths + defaultPaths();
    for (const QString &path : paths) {
        const QDir dir(path);
        if (!dir.exists())
            continue;
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QString full = dir.absoluteFilePath(file);
            if (!QLibrary::isLibrary(full))
                continue;
            QPluginLoader probe(full);
            const QJsonObject meta = probe.metaData();
            // metaData reads the plugin's embedded metadata. Libraries built for another interface
            // are skipped.
            if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(QuilloraComponentFactory_iid))
                continue;
            const QJsonArray ids = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("classIds")).toArray();
            for (const QJsonValue &id : ids) {
                const QString classId = id.toString();
                if (!classId.isEmpty() && !r.classes.contains(classId.toLower()))
                    r.classes.insert(classId.toLower(), {classId, full});
            }
        }
    }
}

} // namespace

Result<QObject *> ComponentRegistry::create(const QString &classId, QWidget *parent)
{
    scan();
    Registry &r = registry();
    const auto it = r.classes.constFind(classId.toLower());
    if (it == r.classes.constEnd())
        return Result<QObject *>(HostError::CannotCreateObject, classId);
    const QString &library = it->second;
    auto &loader = r.loaders[library];
    if (!loader)
        loader = std::make_shared<QPluginLoader>(library);
    auto *factory = qobject_cast<ComponentFactory *>(loader->instance());
    if (!factory)
        return Result<QObject *>(HostError::CannotCreateObject, loader->errorString());
    // Passes the declared spelling, so a request for BPANEL reaches the factory as bPanel.
    QObject *object = factory->create(it->first, parent);
    if (!object)
        return Result<QObject *>(HostError::CannotCreateObject, classId);
    return object;
}

bool ComponentRegistry::isRegistered(const QString &classId)
{
    scan();
    return registry().classes.contains(classId.toLower());
}

QStringList ComponentRegistry::classIds()
{
    scan();
    QStringList ids;
    for (const auto &entry : std::as_const(registry().classes))
        ids.append(entry.first);
    // Sorted, because QHash iteration order is arbitrary.
    ids.sort();
    return ids;
}

void ComponentRegistry::addSearchPath(const QString &directory)
{
    if (!registry().extraPaths.contains(directory)) {
        // Prepending puts the directory added last ahead of every other.
        registry().extraPaths.prepend(directory);
        registry().scanned = false;
        registry().classes.clear();
    }
}

QStringList ComponentRegistry::searchPaths()
{
    return registry().extraPaths + defaultPaths();
}

void ComponentRegistry::rescan()
{
    registry().scanned = false;
    registry().classes.clear();
}

} // namespace Platform
