// SPDX-License-Identifier: MIT
#include "jsonreader.h"

#include <QJsonDocument>

#include <cmath>

namespace Platform {

namespace {

// These phrases fill the "found" part of mismatch messages; Undefined, which Qt gives for a value
// that is not there, reads as "nothing".
QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("text");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

Failure mismatch(const QString &where, const char *expected, const QJsonValue &got)
{
    // For example: "form.json: controls[2].left: expected a number, found text".
    return Failure(HostError::TypeMismatch,
                   where + QStringLiteral(": expected %1, found %2").arg(QLatin1String(expected), typeName(got)));
}

} // namespace

JsonReader::JsonReader(QJsonObject object, QString source, QString path)
    : m_object(std::move(object)), m_source(std::move(source)), m_path(std::move(path))
{
}

Result<JsonReader> JsonReader::document(const QByteArray &json, const QString &source)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A syntax error reports the byte offset where parsing stopped, together with Qt's description
    // of the error.
    if (error.error != QJsonParseError::NoError)
        return Failure(HostError::InvalidPropertyValue,
                       source + QStringLiteral(": not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    // Valid JSON whose top level is an array or a scalar is still refused.
    if (!doc.isObject())
        return Failure(HostError::InvalidPropertyValue, source + QStringLiteral(": the document is not a JSON object"));
    // A top-level reader has an empty path, so where() gives the source alone.
    return JsonReader(doc.object(), source);
}

QString JsonReader::pathOf(const QString &key) const
{
    // Path "controls[2]" with key "left" gives "controls[2].left"; at the top level the key stands
    // alone.
    return m_path.isEmpty() ? key : m_path + QLatin1Char('.') + key;
}

QString JsonReader::where() const
{
    return m_path.isEmpty() ? m_source : m_source + QLatin1String(": ") + m_path;
}

QString JsonReader::whereKey(const QString &key) const
{
    // Unlike where(), this always has the form "source: path", even at the top level.
    return m_source + QLatin1String(": ") + pathOf(key);
}

Failure JsonReader::fail(HostError code, const QString &key, const QString &reason) const
{
    return Failure(code, whereKey(key) + QLatin1String(": ") + reason);
}

Result<void> JsonReader::allowOnly(const QStringList &keys) const
{
    // Keys compare case-sensitively; the first unknown key in the object's order fails, and its
    // message lists every known key.
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
        if (!keys.contains(it.key()))
            return fail(HostError::InvalidPropertyValue, it.key(),
                        QStringLiteral("unknown key (known: %1)").arg(keys.join(QLatin1String(", "))));
    }
    return {};
}

Result<void> JsonReader::checkFormat(const QString &expected, bool required) const
{
    const QString key = QStringLiteral("format");
    // A missing optional format passes, but a present one must still be text that matches exactly.
    if (!required && !has(key))
        return {};
    const auto format = string(key);
    if (!format)
        return format.failure();
    if (format.value() != expected)
        return fail(HostError::InvalidPropertyValue, key, QStringLiteral("\"%1\" is not %2").arg(format.value(), expected));
    return {};
}

Result<QJsonValue> JsonReader::required(const QString &key) const
{
    // A missing key fails with InvalidPropertyValue, whereas a key of the wrong JSON type fails
    // with TypeMismatch in the readers below.
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd())
        return fail(HostError::InvalidPropertyValue, key, QStringLiteral("missing"));
    return QJsonValue(it.value());
}

Result<QString> JsonReader::string(const QString &key) const
{
    const auto v = required(key);
    if (!v)
        return v.failure();
    if (!v.value().isString())
        return mismatch(whereKey(key), "text", v.value());
    return v.value().toString();
}

Result<QString> JsonReader::string(const QString &key, const QString &fallback) const
{
    // The fallback stands in only for a missing key; a key that is present but of the wrong type
    // still fails. The other forms with a fallback work the same way.
    return has(key) ? string(key) : Result<QString>(fallback);
}

Result<bool> JsonReader::boolean(const QString &key) const
{
    const auto v = required(key);
    if (!v)
        return v.failure();
    if (!v.value().isBool())
        return mismatch(whereKey(key), "true or false", v.value());
    return v.value().toBool();
}

Result<bool> JsonReader::boolean(const QString &key, bool fallback) const
{
    return has(key) ? boolean(key) : Result<bool>(fallback);
}

Result<double> JsonReader::checkNumber(const QJsonValue &value, double min, double max, const QString &where)
{
    if (!value.isDouble())
        return mismatch(where, "a number", value);
    const double d = value.toDouble();
    // Both bounds are inclusive, so with a range of 0 to 1000000 the value 1000000 passes and
    // 1000000.5 fails with Overflow; a NaN passes both comparisons, which is why it is tested for
    // separately.
    if (!std::isfinite(d) || d < min || d > max)
        return Failure(HostError::Overflow, where + QStringLiteral(": %1 is outside %2 to %3")
                                                        .arg(QString::number(d, 'g', 17), QString::number(min, 'g', 17),
                                                             QString::number(max, 'g', 17)));
    return d;
}

Result<double> JsonReader::number(const QString &key, double min, double max) const
{
    const auto v = required(key);
    if (!v)
        return v.failure();
    return checkNumber(v.value(), min, max, whereKey(key));
}

Result<double> JsonReader::number(const QString &key, double min, double max, double fallback) const
{
    return has(key) ? number(key, min, max) : Result<double>(fallback);
}

Result<qint64> JsonReader::whole(const QString &key, qint64 min, qint64 max) const
{
    // With min -5 and max 5, a 6 fails as Overflow before any fraction check, 4.5 fails as not
    // whole, and 4.0 gives 4.
    const auto d = number(key, double(min), double(max));
    if (!d)
        return d.failure();
    if (std::trunc(d.value()) != d.value())
        return fail(HostError::TypeMismatch, key, QStringLiteral("%1 is not a whole number").arg(d.value()));
    // In range and whole, so the conversion is exact.
    return qint64(d.value());
}

Result<qint64> JsonReader::whole(const QString &key, qint64 min, qint64 max, qint64 fallback) const
{
    return has(key) ? whole(key, min, max) : Result<qint64>(fallback);
}

Result<QJsonArray> JsonReader::array(const QString &key) const
{
    const auto v = required(key);
    if (!v)
        return v.failure();
    if (!v.value().isArray())
        return mismatch(whereKey(key), "an array", v.value());
    return v.value().toArray();
}

Result<QJsonArray> JsonReader::optionalArray(const QString &key) const
{
    // A key that is present but not an array still fails.
    return has(key) ? array(key) : Result<QJsonArray>(QJsonArray());
}

Result<JsonReader> JsonReader::child(const QString &key) const
{
    const auto v = required(key);
    if (!v)
        return v.failure();
    if (!v.value().isObject())
        return mismatch(whereKey(key), "an object", v.value());
    // The child keeps the source and extends the path, so errors from nested reads name the full
    // route down to the field.
    return JsonReader(v.value().toObject(), m_source, pathOf(key));
}

Result<JsonReader> JsonReader::item(const QString &key, const QJsonArray &array, qsizetype index) const
{
    // Key "controls" and index 2 give "controls[2]", the path that any later error inside this
    // item reports.
    const QString path = pathOf(key) + QStringLiteral("[%1]").arg(index);
    const QJsonValue v = array.at(index);
    if (!v.isObject())
        return mismatch(m_source + QLatin1String(": ") + path, "an object", v);
    return JsonReader(v.toObject(), m_source, path);
}

} // namespace Platform
