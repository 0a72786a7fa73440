/*
 * Reads a form's JSON into a FormData tree, parsing each control and its nested controls
 * recursively. A missing or wrongly typed optional field reads as empty, zero or false. The first
 * invalid control, or an unreadable file or document, ends parsing with an error.
 */
#include "formdata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace Platform {

namespace {

// A child that is not an object reads as an empty one and so fails the kind and name check.
Result<ControlData> parseControl(const QJsonObject &o)
{
    ControlData c;
    c.kind = o.value(QStringLiteral("kind")).toString();
    c.name = o.value(QStringLiteral("name")).toString();
    if (c.kind.isEmpty() || c.name.isEmpty())
        return Result<ControlData>(HostError::InvalidPropertyValue, QStringLiteral("a control needs a kind and a name"));
    // An index of -1 marks a control that is not part of an array.
    c.index = o.value(QStringLiteral("index")).toInt(-1);
    // Placement depends on "left" alone; if it is present, any missing top, width or height reads
    // as 0.
    if (o.contains(QStringLiteral("left"))) {
        c.placed = true;
        c.left = o.value(QStringLiteral("left")).toDouble();
        c.top = o.value(QStringLiteral("top")).toDouble();
        c.width = o.value(QStringLiteral("width")).toDouble();
        c.height = o.value(QStringLiteral("height")).toDouble();
    }
    // A missing or non-object settings value gives an empty map.
    c.settings = o.value(QStringLiteral("settings")).toObject().toVariantMap();
    if (o.contains(QStringLiteral("properties"))) {
        auto store = PropertyStore::fromJsonArray(o.value(QStringLiteral("properties")).toArray());
        if (!store)
            return Result<ControlData>(store.error(), c.objectName() + QLatin1String(": ") + store.message());
        c.hasStore = true;
        c.store = store.value();
    }
    for (const QJsonValue &child : o.value(QStringLiteral("controls")).toArray()) {
        auto parsed = parseControl(child.toObject());
        // A child's error comes back without this control's name in front of it.
        if (!parsed)
            return parsed.failure();
        c.children.append(parsed.value());
    }
    return c;
}

} // namespace

// Keeps the name's case, unlike the lower-case keys of FormControls; index 3 gives "Name(3)".
QString ControlData::objectName() const
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

Result<FormData> FormData::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A document whose top level is not an object is rejected.
    if (!doc.isObject())
        return Result<FormData>(HostError::InvalidPropertyValue, error.errorString());
    const QJsonObject root = doc.object();
    FormData form;
    // A missing name, caption, width or height reads as empty or 0; only the controls are
    // validated.
    form.name = root.value(QStringLiteral("name")).toString();
    form.caption = root.value(QStringLiteral("caption")).toString();
    form.width = root.value(QStringLiteral("width")).toDouble();
    form.height = root.value(QStringLiteral("height")).toDouble();
    form.settings = root.value(QStringLiteral("settings")).toObject().toVariantMap();
    for (const QJsonValue &child : root.value(QStringLiteral("controls")).toArray()) {
        auto parsed = parseControl(child.toObject());
        if (!parsed)
            return parsed.failure();
        form.controls.append(parsed.value());
    }
    return form;
}

Result<FormData> FormData::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<FormData>(HostError::InvalidPropertyValue, path + QLatin1String(": ") + file.errorString());
    // Both open and parse failures are reported with the path in front.
    auto form = fromJson(file.readAll());
    if (!form)
        return Result<FormData>(form.error(), path + QLatin1String(": ") + form.message());
    return form;
}

} // namespace Platform
