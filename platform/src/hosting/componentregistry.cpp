// SPDX-License-Identifier: MIT
#include "componentregistry.h"

#include "componentfactory.h"
#include "componentpaths.h"
#include "hostlog.h"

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

// One process-wide table: scan fills classes lazily from the search paths, and loaders keep one
// shared loader per library path, so every create for that library uses the same loader.
struct Registry
{
    QStringList extraPaths;
    bool scanned = false;
    // class identifier (lower case) -> the identifier as declared, and its library
    QHash<QString, std::pair<QString, QString>> classes;
    // rescan leaves this map alone, so a library that was already loaded keeps its loader.
    QHash<QString, std::shared_ptr<QPluginLoader>> loaders;
};

Registry &registry()
{
    static Registry r;
    return r;
}

QString usualPath()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString buildDir = QString::fromUtf8(ComponentPaths::BuildProgramDir);
    // Canonical paths are compared so that symbolic links and spelling differences do not matter;
    // run from the build folder, the program uses the build's plugin folder.
    if (QDir(programDir).canonicalPath() == QDir(buildDir).canonicalPath())
        return QString::fromUtf8(ComponentPaths::BuildPluginDir);
    // Otherwise the installed plugin folder is relative to the program's folder, with ".."
    // segments resolved.
    return QDir::cleanPath(programDir + QLatin1Char('/') + QString::fromUtf8(ComponentPaths::InstalledPluginDir));
}

void scanFolder(Registry &r, const QString &path)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qCDebug(hostLog) << "component folder" << path << "does not exist";
        return;
    }
    qCDebug(hostLog) << "searching component folder" << dir.absolutePath();
    // Files are taken in name order, so when two libraries declare the same class, the first file
    // by name in the first searched folder serves it.
    for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
        const QString full = dir.absoluteFilePath(file);
        if (!QLibrary::isLibrary(full)) {
            qCDebug(hostLog) << "skipped" << full << "- not a shared library";
            continue;
        }
        // metaData reads a plugin's metadata without loading the library, which lets a scan skip
        // loading code it may never use.
        QPluginLoader probe(full);
        const QJsonObject meta = probe.metaData();
        if (meta.isEmpty()) {
            qCInfo(hostLog) << "skipped" << full << "- no plugin metadata:" << probe.errorString();
            continue;
        }
        // The interface identifier must match exactly, version suffix included, so a library built
        // for another version of the interface is skipped.
        if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(QuilloraComponentFactory_iid)) {
            qCInfo(hostLog) << "skipped" << full << "- serves" << meta.value(QStringLiteral("IID")).toString()
                            << "instead of" << QuilloraComponentFactory_iid;
            continue;
        }
        // The "MetaData" object holds the plugin's own metadata file, where the classIds list
        // sits.
        const QJsonArray ids = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("classIds")).toArray();
        if (ids.isEmpty())
            qCInfo(hostLog) << "skipped" << full << "- declares no class identifiers";
        for (const QJsonValue &id : ids) {
            const QString classId = id.toString();
            // Entries that are not text read as empty and are skipped without a log line.
            if (classId.isEmpty())
                continue;
            // Keys are lower case so that lookups ignore case; the first library to claim a class
            // keeps it.
            const auto known = r.classes.constFind(classId.toLower());
            if (known != r.classes.constEnd()) {
                qCInfo(hostLog) << "skipped" << classId << "of" << full << "- already served by" << known->second;
                continue;
            }
            // The declared spelling is kept for create and for classIds.
            r.classes.insert(classId.toLower(), {classId, full});
        }
    }
}

void scan()
{
    Registry &r = registry();
    if (r.scanned)
        return;
    // The flag is set before the folders are read, so each rescan leads to one scan; libraries
    // added to a folder afterwards are not seen until the next rescan.
    r.scanned = true;
    for (const QString &path : ComponentRegistry::searchPaths())
        scanFolder(r, path);
}

} // namespace

Result<QObject *> ComponentRegistry::create(const QString &classId, QWidget *parent)
{
    // "Foo.Bar" and "foo.bar" find the same entry.
    scan();
    Registry &r = registry();
    const auto it = r.classes.constFind(classId.toLower());
    if (it == r.classes.constEnd())
        return Result<QObject *>(HostError::CannotCreateObject,
                                 classId + QLatin1String(": no component library serves this class"));
    const QString &library = it->second;
    // operator[] inserts an empty pointer the first time a library is used, and the loader is made
    // only then.
    auto &loader = r.loaders[library];
    if (!loader)
        loader = std::make_shared<QPluginLoader>(library);
    // instance loads the library on first use; after a failure, later calls report the loader's
    // error again.
    auto *factory = qobject_cast<ComponentFactory *>(loader->instance());
    if (!factory) {
        qCWarning(hostLog) << "cannot load" << library << "-" << loader->errorString();
        return Result<QObject *>(HostError::CannotCreateObject, classId + QLatin1String(": ") + loader->errorString());
    }
    // The factory is asked with the spelling the library declared, not the caller's.
    QObject *object = factory->create(it->first, parent);
    if (!object)
        return Result<QObject *>(HostError::CannotCreateObject,
                                 classId + QLatin1String(": ") + library + QLatin1String(" does not create it"));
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
    // The declared spellings are returned, sorted; std::as_const keeps the hash from detaching.
    for (const auto &entry : std::as_const(registry().classes))
        ids.append(entry.first);
    ids.sort();
    return ids;
}

QString ComponentRegistry::libraryOf(const QString &classId)
{
    scan();
    // For a class no library serves, value gives an empty pair, so the result is an empty string.
    return registry().classes.value(classId.toLower()).second;
}

void ComponentRegistry::addSearchPath(const QString &directory)
{
    if (!registry().extraPaths.contains(directory)) {
        // Prepending means the folder added most recently is searched first and wins duplicate
        // classes over earlier folders and over the usual one.
        registry().extraPaths.prepend(directory);
        // This only forgets the table; the folders are read again at the next lookup.
        rescan();
    }
}

QStringList ComponentRegistry::searchPaths()
{
    // The usual folder always comes last.
    return registry().extraPaths + QStringList{usualPath()};
}

void ComponentRegistry::rescan()
{
    registry().scanned = false;
    // Loaders survive, so a library that was already loaded is not loaded again.
    registry().classes.clear();
}

} // namespace Platform
