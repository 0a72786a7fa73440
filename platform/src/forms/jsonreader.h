// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"
#include "platform_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace Platform {

// Reads one JSON object of stored or designed data (a property store, a
// window's form data) strictly: each field must have its JSON type, numbers
// must lie in their range before anything converts them, and keys the reader
// was not told about are refused. Every error names where it happened (the
// file, then the path of keys down to the field) and why.
class PLATFORM_EXPORT JsonReader
{
public:
    // `source` names the data in errors (a file name, or a description for
    // data from memory); `path` is where the object sits inside it.
    JsonReader(QJsonObject object, QString source, QString path = {});

    // Parses a whole document, which must be an object.
    static Result<JsonReader> document(const QByteArray &json, const QString &source);

    const QJsonObject &object() const { return m_object; }
    // Where this object is, "file: key.key[2]", and where one of its keys is.
    QString where() const;
    QString whereKey(const QString &key) const;

    // Every key of the object is one of these, spelled exactly so.
    Result<void> allowOnly(const QStringList &keys) const;
    bool has(const QString &key) const { return m_object.contains(key); }

    // Required fields fail when missing; the forms with a fallback give it.
    Result<QString> string(const QString &key) const;
    Result<QString> string(const QString &key, const QString &fallback) const;
    Result<bool> boolean(const QString &key) const;
    Result<bool> boolean(const QString &key, bool fallback) const;
    Result<double> number(const QString &key, double min, double max) const;
    Result<double> number(const QString &key, double min, double max, double fallback) const;
    // A number without a fraction, within [min, max].
    Result<qint64> whole(const QString &key, qint64 min, qint64 max) const;
    Result<qint64> whole(const QString &key, qint64 min, qint64 max, qint64 fallback) const;
    Result<QJsonArray> array(const QString &key) const;
    // A missing array reads as an empty one.
    Result<QJsonArray> optionalArray(const QString &key) const;
    Result<JsonReader> child(const QString &key) const;
    // The item at `index` of an array read from `key`, which must be an object.
    Result<JsonReader> item(const QString &key, const QJsonArray &array, qsizetype index) const;

    // The document's "format" is `expected`; a missing one is refused only
    // when `required`.
    Result<void> checkFormat(const QString &expected, bool required) const;

    // A failure located at one of this object's keys.
    Failure fail(HostError code, const QString &key, const QString &reason) const;

    // Checks a value read from elsewhere (an array item, a setting) against a range.
    static Result<double> checkNumber(const QJsonValue &value, double min, double max, const QString &where);

private:
    Result<QJsonValue> required(const QString &key) const;

    QString pathOf(const QString &key) const;

    QJsonObject m_object;
    QString m_source;
    QString m_path;
};

} // namespace Platform
