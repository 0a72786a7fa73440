// SPDX-License-Identifier: MIT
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
//
// Read strictly: the window's and each control's keys are the known ones,
// each of its JSON type; numbers are range-checked (places and sizes within
// MaxTwips) before anything converts them; window settings are the known
// ones (matched without regard to case, stored under their usual spelling)
// with their types checked; a control name and index appear once (names
// compare without regard to case); a "format", when given, is FormData::Format.
// Control settings are checked against the control when it is built.
struct PLATFORM_EXPORT FormData
{
    enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

    static constexpr double MaxTwips = 1000000;
    static const QString Format;

    QString name;
    QString caption;
    double width = 0, height = 0; // the room inside the window frame, in twips
    BorderStyle borderStyle = BorderStyle::FixedDialog;
    QVariantMap settings;
    QList<ControlData> controls;

    static Result<FormData> fromJson(const QByteArray &json, const QString &source = QStringLiteral("form data"));
    static Result<FormData> load(const QString &path);
};

} // namespace Platform
