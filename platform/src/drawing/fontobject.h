// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QFont>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Platform {

class JsonReader;

// A font as window designs and component interfaces give it: name, size in
// points and the four attributes, plus the character set it carries.
struct PLATFORM_EXPORT FontObject
{
    QString name = QStringLiteral("新細明體");
    double size = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 136; // Traditional Chinese

    QFont toQFont() const;
    static FontObject fromQFont(const QFont &font);

    QJsonObject toJson() const;
    // Strict: a name and a size from above 0 to 2048 points are required;
    // the attributes are true or false, the character set 0 to 255, and no
    // other key is allowed.
    static Result<FontObject> read(const JsonReader &json);
    static bool fromJson(const QJsonObject &json, FontObject *font);

    friend bool operator==(const FontObject &, const FontObject &) = default;
};

// The families Traditional Chinese interface text is drawn in, best first:
// the designs' Ming face 新細明體 maps to these.
PLATFORM_EXPORT QStringList chineseFontFamilies();

// Maps the font names the window designs use to installed families, so that
// Traditional Chinese and English text render properly everywhere.
PLATFORM_EXPORT void installFontSubstitutes();

} // namespace Platform

Q_DECLARE_METATYPE(Platform::FontObject)
