// SPDX-License-Identifier: MIT
#include "propertystore.h"

#include "jsonreader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace Platform {

namespace {

// These lower-case names are both what toJsonArray writes as "type" and the only spellings
// typeFromName accepts, so the two stay in step. The trailing return covers a Type value outside
// the named set.
const char *typeName(PropertyStore::Type type)
{
    switch (type) {
    case PropertyStore::Type::Boolean: return "boolean";
    case PropertyStore::Type::Integer: return "integer";
    case PropertyStore::Type::Long: return "long";
    case PropertyStore::Type::Single: return "single";
    case PropertyStore::Type::Double: return "double";
    case PropertyStore::Type::String: return "string";
    case PropertyStore::Type::Color: return "color";
    case PropertyStore::Type::Font: return "font";
    case PropertyStore::Type::Picture: return "picture";
    }
    return "string";
}

// Scans all nine types, comparing against typeName exactly and with case: "long" matches, "Long"
// does not. On no match it returns false and leaves *type as the caller set it.
bool typeFromName(const QString &name, PropertyStore::Type *type)
{
    static const PropertyStore::Type all[] = {
        PropertyStore::Type::Boolean, PropertyStore::Type::Integer, PropertyStore::Type::Long,
        PropertyStore::Type::Single, PropertyStore::Type::Double, PropertyStore::Type::String,
        PropertyStore::Type::Color, PropertyStore::Type::Font, PropertyStore::Type::Picture};
    for (auto t : all) {
        if (name == QLatin1String(typeName(t))) {
            *type = t;
            return true;
        }
    }
    return false;
}

bool isNumeric(PropertyStore::Type type)
{
    return type == PropertyStore::Type::Boolean || type == PropertyStore::Type::Integer
        || type == PropertyStore::Type::Long || type == PropertyStore::Type::Single
        || type == PropertyStore::Type::Double || type == PropertyStore::Type::Color;
}

} // namespace

// A linear scan for the first entry whose key matches without regard to case. The returned pointer
// points into m_entries, so it is only good until the store next changes.
const PropertyStore::Entry *PropertyStore::find(const QString &key) const
{
    for (const Entry &e : m_entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

bool PropertyStore::contains(const QString &key) const { return find(key) != nullptr; }

// Keys come back in insertion order, each spelled as it was last put.
QStringList PropertyStore::keys() const
{
    QStringList result;
    for (const Entry &e : m_entries)
        result.append(e.key);
    return result;
}

// A missing key also reports String, the same as a real String entry; call contains first when the
// difference matters.
PropertyStore::Type PropertyStore::typeOf(const QString &key) const
{
    const Entry *e = find(key);
    return e ? e->type : Type::String;
}

// A matching key is overwritten in place, so its position is kept, but it takes the new spelling.
// For example, put("caption") after "Caption" leaves one entry spelled "caption". A new key goes
// to the end, and that order is what operator== compares.
void PropertyStore::put(const QString &key, Type type, const QVariant &value)
{
    for (Entry &e : m_entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e = Entry{key, type, value};
            return;
        }
    }
    m_entries.append(Entry{key, type, value});
}

// Removes every entry that matches without regard to case; a missing key does nothing.
void PropertyStore::remove(const QString &key)
{
    m_entries.removeIf([&](const Entry &e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; });
}

// Each writer follows one rule: a value equal to its default is removed rather than stored. The
// store then holds only changed values, and a reader given the same default gets it back. Booleans
// are stored as qint16 -1 or 0.
void PropertyStore::writeBoolean(const QString &key, bool value, bool defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Boolean, QVariant::fromValue(qint16(value ? -1 : 0)));
}

void PropertyStore::writeInteger(const QString &key, qint16 value, qint16 defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Integer, QVariant::fromValue(value));
}

void PropertyStore::writeLong(const QString &key, qint32 value, qint32 defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Long, QVariant::fromValue(value));
}

void PropertyStore::writeSingle(const QString &key, float value, float defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Single, QVariant::fromValue(value));
}

void PropertyStore::writeDouble(const QString &key, double value, double defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Double, QVariant::fromValue(value));
}

void PropertyStore::writeString(const QString &key, const QString &value, const QString &defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::String, value);
}

void PropertyStore::writeColor(const QString &key, OleColor value, OleColor defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Color, QVariant::fromValue(value));
}

void PropertyStore::writeFont(const QString &key, const FontObject &value, const FontObject &defaultValue)
{
    value == defaultValue ? remove(key) : put(key, Type::Font, QVariant::fromValue(value));
}

// Pictures have no default; a null picture removes the key, which is what readPicture returns for
// an absent key.
void PropertyStore::writePicture(const QString &key, const PictureObject &value)
{
    value.isNull() ? remove(key) : put(key, Type::Picture, QVariant::fromValue(value));
}

// This is the shared path for every numeric read. An absent key returns the default as given,
// without the range check. Numeric types convert directly. Text is trimmed and parsed, with "True"
// and "False" in any case giving -1 and 0. Anything else fails with TypeMismatch, and a NaN,
// infinity or value outside [min, max] fails with Overflow. The key is the detail in both
// failures. For example, " 12.5 " reads 12.5 and "yes" is a TypeMismatch.
Result<double> PropertyStore::readNumber(const QString &key, double defaultValue, double min, double max) const
{
    const Entry *e = find(key);
    if (!e)
        return defaultValue;
    double value = 0;
    if (isNumeric(e->type)) {
        value = e->value.toDouble();
    } else if (e->type == Type::String) {
        const QString text = e->value.toString().trimmed();
        bool ok = false;
        value = text.toDouble(&ok);
        if (!ok) {
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                value = -1;
            else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                value = 0;
            else
                return Result<double>(HostError::TypeMismatch, key);
        }
    } else {
        return Result<double>(HostError::TypeMismatch, key);
    }
    if (!std::isfinite(value) || value < min || value > max)
        return Result<double>(HostError::Overflow, key);
    return value;
}

// Any non-zero number is true, so a stored "2" or 0.5 reads as true.
Result<bool> PropertyStore::readBoolean(const QString &key, bool defaultValue) const
{
    const auto n = readNumber(key, defaultValue ? -1 : 0, -std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::max());
    if (!n)
        return n.failure();
    return n.value() != 0;
}

// The half-unit margins let values that round into range pass readNumber: 32767.4 gives 32767 and
// -32768.5 rounds to even at -32768. But 32767.5 rounds to 32768, which the check below rejects
// with Overflow. Also, 2.5 gives 2 and 3.5 gives 4.
Result<qint16> PropertyStore::readInteger(const QString &key, qint16 defaultValue) const
{
    // Conversions to whole numbers round half to even, like every other
    // conversion the host makes (Dispatch coerces the same way).
    const auto n = readNumber(key, defaultValue, -32768.5, 32767.5);
    if (!n)
        return n.failure();
    const double r = std::nearbyint(n.value());
    if (r < -32768 || r > 32767)
        return Result<qint16>(HostError::Overflow, key);
    return qint16(r);
}

Result<qint32> PropertyStore::readLong(const QString &key, qint32 defaultValue) const
{
    // Same scheme as readInteger on the 32-bit range: 2147483647.5 rounds to 2147483648 and is
    // rejected below.
    const auto n = readNumber(key, defaultValue, -2147483648.5, 2147483647.5);
    if (!n)
        return n.failure();
    const double r = std::nearbyint(n.value());
    if (r < -2147483648.0 || r > 2147483647.0)
        return Result<qint32>(HostError::Overflow, key);
    return qint32(r);
}

// Values within the float range are narrowed and may lose precision: a stored double 0.1 comes
// back as the nearest float.
Result<float> PropertyStore::readSingle(const QString &key, float defaultValue) const
{
    const auto n = readNumber(key, defaultValue, -double(std::numeric_limits<float>::max()),
                              double(std::numeric_limits<float>::max()));
    if (!n)
        return n.failure();
    return float(n.value());
}

Result<double> PropertyStore::readDouble(const QString &key, double defaultValue) const
{
    return readNumber(key, defaultValue, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

// Numbers are turned into text: Boolean gives "True" or "False", whole-number types and Color give
// decimal text, and Double gives up to 15 significant digits. Font and Picture have no text form
// and fail with TypeMismatch.
Result<QString> PropertyStore::readString(const QString &key, const QString &defaultValue) const
{
    const Entry *e = find(key);
    if (!e)
        return defaultValue;
    switch (e->type) {
    case Type::String: return e->value.toString();
    case Type::Boolean: return e->value.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
    case Type::Long:
    case Type::Color: return QString::number(e->value.toLongLong());
    case Type::Single: return QString::number(e->value.toFloat());
    case Type::Double: return QString::number(e->value.toDouble(), 'g', 15);
    case Type::Font:
    case Type::Picture: break;
    }
    return Result<QString>(HostError::TypeMismatch, key);
}

Result<OleColor> PropertyStore::readColor(const QString &key, OleColor defaultValue) const
{
    // Colours are unsigned on the wire; a negative whole number is the same 32 bits.
    const auto n = readNumber(key, defaultValue, -2147483648.0, 4294967295.0);
    if (!n)
        return n.failure();
    return OleColor(qint64(n.value()) & 0xFFFFFFFF);
}

// No conversion here: only a Font entry is accepted, and any other type is a TypeMismatch.
Result<FontObject> PropertyStore::readFont(const QString &key, const FontObject &defaultValue) const
{
    const Entry *e = find(key);
    if (!e)
        return defaultValue;
    if (e->type != Type::Font)
        return Result<FontObject>(HostError::TypeMismatch, key);
    return e->value.value<FontObject>();
}

Result<PictureObject> PropertyStore::readPicture(const QString &key) const
{
    const Entry *e = find(key);
    if (!e)
        return PictureObject();
    if (e->type != Type::Picture)
        return Result<PictureObject>(HostError::TypeMismatch, key);
    return e->value.value<PictureObject>();
}

// One object per entry, in store order, with name, type and value. Booleans become JSON booleans,
// Integer and Long become JSON integers, Single and Double become doubles, and Color becomes text
// from OleColors::toText. Fonts and pictures write their own JSON.
QJsonArray PropertyStore::toJsonArray() const
{
    QJsonArray array;
    for (const Entry &e : m_entries) {
        QJsonObject o{{QStringLiteral("name"), e.key}, {QStringLiteral("type"), QLatin1String(typeName(e.type))}};
        switch (e.type) {
        case Type::Boolean: o.insert(QStringLiteral("value"), e.value.toInt() != 0); break;
        case Type::Integer:
        case Type::Long: o.insert(QStringLiteral("value"), e.value.toInt()); break;
        case Type::Single:
        case Type::Double: o.insert(QStringLiteral("value"), e.value.toDouble()); break;
        case Type::String: o.insert(QStringLiteral("value"), e.value.toString()); break;
        case Type::Color: o.insert(QStringLiteral("value"), OleColors::toText(e.value.value<OleColor>())); break;
        case Type::Font: o.insert(QStringLiteral("value"), e.value.value<FontObject>().toJson()); break;
        case Type::Picture: o.insert(QStringLiteral("value"), e.value.value<PictureObject>().toJson()); break;
        }
        array.append(o);
    }
    return array;
}

namespace {

// toJson writes this format tag and fromJson checks it.
const QString Format = QStringLiteral("quillora-property-store/1");

Result<QVariant> readFont(const JsonReader &entry)
{
    QUILLORA_TRY_ASSIGN(const JsonReader font, entry.child(QStringLiteral("value")));
    auto f = FontObject::read(font);
    if (!f)
        return f.failure();
    return QVariant::fromValue(f.value());
}

// A picture's value object may hold only "file" or "png", never both, and each one present must be
// a string. Only after those checks does PictureObject::fromJson load it. A load failure is
// reported at the entry's "value", not inside the picture object.
Result<QVariant> readPicture(const JsonReader &entry)
{
    QUILLORA_TRY_ASSIGN(const JsonReader picture, entry.child(QStringLiteral("value")));
    const JsonReader &r = picture;
    QUILLORA_TRY(r.allowOnly({QStringLiteral("file"), QStringLiteral("png")}));
    if (r.has(QStringLiteral("file")) && r.has(QStringLiteral("png")))
        return r.fail(HostError::InvalidPropertyValue, QStringLiteral("file"), QStringLiteral("a picture is a file or PNG data, not both"));
    for (const QString &key : {QStringLiteral("file"), QStringLiteral("png")}) {
        QUILLORA_TRY(r.string(key, QString()));
    }
    PictureObject p;
    if (!PictureObject::fromJson(r.object(), &p))
        return entry.fail(HostError::InvalidPropertyValue, QStringLiteral("value"), QStringLiteral("the picture cannot be read"));
    return QVariant::fromValue(p);
}

// A colour is accepted as text through OleColors::fromText, or as a whole number masked to 32 bits
// as in PropertyStore::readColor.
Result<QVariant> readColor(const JsonReader &entry)
{
    const QJsonValue v = entry.object().value(QStringLiteral("value"));
    if (v.isString()) {
        OleColor c = 0;
        if (!OleColors::fromText(v.toString(), &c))
            return entry.fail(HostError::TypeMismatch, QStringLiteral("value"),
                              QStringLiteral("\"%1\" is not a colour").arg(v.toString()));
        return QVariant::fromValue(c);
    }
    // A negative whole number is the same 32 bits as the unsigned colour.
    QUILLORA_TRY_ASSIGN(const qint64 n, entry.whole(QStringLiteral("value"), -2147483648LL, 4294967295LL));
    return QVariant::fromValue(OleColor(quint64(n) & 0xFFFFFFFFu));
}

// Each type is read with the range of the C++ type it is stored as. A Boolean is stored as qint16
// -1 or 0, the same as writeBoolean, so a store read back compares equal to the one that was
// written.
Result<QVariant> readValue(const JsonReader &entry, PropertyStore::Type type)
{
    const QString value = QStringLiteral("value");
    switch (type) {
    case PropertyStore::Type::Boolean: {
        QUILLORA_TRY_ASSIGN(const bool b, entry.boolean(value));
        return QVariant::fromValue(qint16(b ? -1 : 0));
    }
    case PropertyStore::Type::Integer: {
        const auto n = entry.whole(value, -32768, 32767);
        if (!n)
            return n.failure();
        return QVariant::fromValue(qint16(n.value()));
    }
    case PropertyStore::Type::Long: {
        const auto n = entry.whole(value, -2147483648LL, 2147483647LL);
        if (!n)
            return n.failure();
        return QVariant::fromValue(qint32(n.value()));
    }
    case PropertyStore::Type::Single: {
        const double max = double(std::numeric_limits<float>::max());
        const auto n = entry.number(value, -max, max);
        if (!n)
            return n.failure();
        return QVariant::fromValue(float(n.value()));
    }
    case PropertyStore::Type::Double: {
        const double max = std::numeric_limits<double>::max();
        QUILLORA_TRY_ASSIGN(const double n, entry.number(value, -max, max));
        return QVariant::fromValue(n);
    }
    case PropertyStore::Type::String: {
        QUILLORA_TRY_ASSIGN(const QString text, entry.string(value));
        return QVariant(text);
    }
    case PropertyStore::Type::Color: return readColor(entry);
    case PropertyStore::Type::Font: return readFont(entry);
    case PropertyStore::Type::Picture: return readPicture(entry);
    }
    // Reached only for a Type value outside the named set.
    return entry.fail(HostError::InvalidPropertyValue, QStringLiteral("type"), QStringLiteral("unknown type"));
}

} // namespace

// Builds a store from the array under key. Each item may carry only name, type and value, and its
// name must be non-blank. Names are stored untrimmed, and a name that matches an earlier one in
// any case is rejected. The type must be one of typeName's spellings, and the value is parsed for
// that type. The first bad item fails the whole read, so no partial store is returned.
Result<PropertyStore> PropertyStore::read(const JsonReader &owner, const QString &key)
{
    QUILLORA_TRY_ASSIGN(const QJsonArray array, owner.array(key));
    PropertyStore store;
    for (qsizetype i = 0; i < array.size(); ++i) {
        QUILLORA_TRY_ASSIGN(const JsonReader item, owner.item(key, array, i));
        const JsonReader &entry = item;
        QUILLORA_TRY(entry.allowOnly({QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("value")}));
        QUILLORA_TRY_ASSIGN(const QString name, entry.string(QStringLiteral("name")));
        if (name.trimmed().isEmpty())
            return entry.fail(HostError::InvalidPropertyValue, QStringLiteral("name"), QStringLiteral("empty"));
        // Keys match without regard to case, so two spellings of one key would
        // leave it unclear which value counts.
        if (store.contains(name))
            return entry.fail(HostError::InvalidPropertyValue, QStringLiteral("name"),
                              QStringLiteral("\"%1\" is given more than once").arg(name));
        QUILLORA_TRY_ASSIGN(const QString typeText, entry.string(QStringLiteral("type")));
        Type type = Type::String;
        if (!typeFromName(typeText, &type))
            return entry.fail(HostError::InvalidPropertyValue, QStringLiteral("type"),
                              QStringLiteral("\"%1\" is not a property type").arg(typeText));
        const auto value = readValue(entry, type);
        if (!value)
            return value.failure();
        store.put(name, type, value.value());
    }
    return store;
}

// The bare array is wrapped under "properties", so it goes through the same read path and its
// errors are reported at the same locations as in a full document.
Result<PropertyStore> PropertyStore::fromJsonArray(const QJsonArray &array, const QString &source)
{
    return read(JsonReader(QJsonObject{{QStringLiteral("properties"), array}}, source), QStringLiteral("properties"));
}

QByteArray PropertyStore::toJson() const
{
    const QJsonObject root{{QStringLiteral("format"), Format},
                           {QStringLiteral("properties"), toJsonArray()}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The root may hold only "format" and "properties", and the format tag is checked before any
// property is read.
Result<PropertyStore> PropertyStore::fromJson(const QByteArray &json, const QString &source)
{
    QUILLORA_TRY_ASSIGN(const JsonReader doc, JsonReader::document(json, source));
    const JsonReader &root = doc;
    QUILLORA_TRY(root.allowOnly({QStringLiteral("format"), QStringLiteral("properties")}));
    QUILLORA_TRY(root.checkFormat(Format, true));
    return read(root, QStringLiteral("properties"));
}

// Equality is stricter than lookup. Keys are compared with case and entries in order, so stores
// holding "A" and "a", or the same entries in another order, are unequal. Pictures are compared by
// their image().
bool operator==(const PropertyStore &a, const PropertyStore &b)
{
    if (a.m_entries.size() != b.m_entries.size())
        return false;
    for (qsizetype i = 0; i < a.m_entries.size(); ++i) {
        const auto &x = a.m_entries[i];
        const auto &y = b.m_entries[i];
        if (x.key != y.key || x.type != y.type)
            return false;
        if (x.type == PropertyStore::Type::Picture) {
            if (x.value.value<PictureObject>().image() != y.value.value<PictureObject>().image())
                return false;
        } else if (x.value != y.value) {
            return false;
        }
    }
    return true;
}

} // namespace Platform
