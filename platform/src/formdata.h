#pragma once

#include "hostresult.h"
#include "platform_export.h"
#include "propertystore.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace Platform {

// The design of one control of a window: what it is, its name and index in a
// control array, its place and size in twips, its settings, and for a hosted
// component the property store it is loaded from.
struct PLATFORM_EXPORT ControlData
{
    QString kind;
    QString name;
    int index = -1;
    bool placed = false;
    double left = 0, top = 0, width = 0, height = 0;
    QVariantMap settings;
    bool hasStore = false;
    PropertyStore store;
    QList<ControlData> children;

    // The object name the built control gets: "name", or "name(index)" in an array.
    QString objectName() const;
};

// The design of a window, read from a JSON file under resources/forms.
struct PLATFORM_EXPORT FormData
{
    QString name;
    QString caption;
    double width = 0, height = 0; // the room inside the window frame, in twips
    QVariantMap settings;
    QList<ControlData> controls;

    static Result<FormData> fromJson(const QByteArray &json);
    static Result<FormData> load(const QString &path);
};

} // namespace Platform
