// SPDX-License-Identifier: MIT
#pragma once

#include "fontobject.h"
#include "hostresult.h"
#include "olecolor.h"
#include "pictureobject.h"
#include "platform_export.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace Platform {

class JsonReader;

// A control's design-time settings as its host keeps them: typed values under
// names matched without regard to case, in the order they were written. A
// value equal to its default is never written, so reading it back gives the
// default again. Saved as JSON text a person can read and diff.
class PLATFORM_EXPORT PropertyStore
{
public:
    enum class Type { Boolean, Integer, Long, Single, Double, String, Color, Font, Picture };

    bool contains(const QString &key) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList keys() const;
    Type typeOf(const QString &key) const;
    void clear() { m_entries.clear(); }

    // Writing: leaves the key out (and removes an older value) when the value
    // equals its default.
    void writeBoolean(const QString &key, bool value, bool defaultValue);
    void writeInteger(const QString &key, qint16 value, qint16 defaultValue);
    void writeLong(const QString &key, qint32 value, qint32 defaultValue);
    void writeSingle(const QString &key, float value, float defaultValue);
    void writeDouble(const QString &key, double value, double defaultValue);
    void writeString(const QString &key, const QString &value, const QString &defaultValue);
    void writeColor(const QString &key, OleColor value, OleColor defaultValue);
    void writeFont(const QString &key, const FontObject &value, const FontObject &defaultValue);
    // A picture has no default but "none": a null picture is not written.
    void writePicture(const QString &key, const PictureObject &value);

    // Reading: the stored value converted to the asked type, or the default
    // when the key is missing. A value that cannot be converted is a type
    // mismatch; one outside the asked type's range an overflow.
    Result<bool> readBoolean(const QString &key, bool defaultValue) const;
    Result<qint16> readInteger(const QString &key, qint16 defaultValue) const;
    Result<qint32> readLong(const QString &key, qint32 defaultValue) const;
    Result<float> readSingle(const QString &key, float defaultValue) const;
    Result<double> readDouble(const QString &key, double defaultValue) const;
    Result<QString> readString(const QString &key, const QString &defaultValue) const;
    Result<OleColor> readColor(const QString &key, OleColor defaultValue) const;
    Result<FontObject> readFont(const QString &key, const FontObject &defaultValue) const;
    Result<PictureObject> readPicture(const QString &key) const;

    // The stored text is read strictly: each entry has exactly a name, a type
    // and a value of that type within its range; a name appears once; the
    // document names its format. Errors name the source, the key and why.
    QJsonArray toJsonArray() const;
    static Result<PropertyStore> fromJsonArray(const QJsonArray &array,
                                               const QString &source = QStringLiteral("property store"));
    QByteArray toJson() const;
    static Result<PropertyStore> fromJson(const QByteArray &json,
                                          const QString &source = QStringLiteral("property store"));
    // The entries in the array under `key` of a larger document (form data).
    static Result<PropertyStore> read(const JsonReader &owner, const QString &key);

    friend PLATFORM_EXPORT bool operator==(const PropertyStore &a, const PropertyStore &b);

private:
    struct Entry
    {
        QString key;
        Type type;
        QVariant value;
    };
    const Entry *find(const QString &key) const;
    void put(const QString &key, Type type, const QVariant &value);
    void remove(const QString &key);
    Result<double> readNumber(const QString &key, double defaultValue, double min, double max) const;

    QList<Entry> m_entries;
};

} // namespace Platform
