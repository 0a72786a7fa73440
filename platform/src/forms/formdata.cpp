#include "formdata.h"

#include "jsonreader.h"
#include "olecolor.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Platform {

const QString FormData::Format = QStringLiteral("quillora-form/1");

namespace {

const QStringList BorderStyleNames{QStringLiteral("None"),        QStringLiteral("FixedSingle"),
                                   QStringLiteral("Sizable"),     QStringLiteral("FixedDialog"),
                                   QStringLiteral("FixedToolWindow"), QStringLiteral("SizableToolWindow")};

enum class SettingType { Text, Boolean, FontSize, Color };

struct WindowSetting
{
    QString key;
    SettingType type;
};

const QList<WindowSetting> &windowSettings()
{
    static const QList<WindowSetting> known{
        {QStringLiteral("BackColor"), SettingType::Color},     {QStringLiteral("ControlBox"), SettingType::Boolean},
        {QStringLiteral("FontName"), SettingType::Text},       {QStringLiteral("FontSize"), SettingType::FontSize},
        {QStringLiteral("FontBold"), SettingType::Boolean},    {QStringLiteral("FontItalic"), SettingType::Boolean},
        {QStringLiteral("FontUnderline"), SettingType::Boolean}, {QStringLiteral("Icon"), SettingType::Text},
        {QStringLiteral("Picture"), SettingType::Text},        {QStringLiteral("Moveable"), SettingType::Boolean},
    };
    return known;
}

Result<void> readWindowSettings(const JsonReader &root, FormData &form)
{
    if (!root.has(QStringLiteral("settings")))
        return {};
    const auto settings = root.child(QStringLiteral("settings"));
    if (!settings)
        return settings.failure();
    const JsonReader &r = settings.value();
    QSet<QString> seen;
    for (auto it = r.object().constBegin(); it != r.object().constEnd(); ++it) {
        const QString key = it.key();
        if (seen.contains(key.toLower()))
            return r.fail(HostError::InvalidPropertyValue, key, QStringLiteral("given more than once"));
        seen.insert(key.toLower());

        if (key.compare(QLatin1String("BorderStyle"), Qt::CaseInsensitive) == 0) {
            const auto name = r.string(key);
            if (!name)
                return name.failure();
            const qsizetype style = BorderStyleNames.indexOf(name.value());
            if (style < 0)
                return r.fail(HostError::InvalidPropertyValue, key,
                              QStringLiteral("\"%1\" is not one of %2").arg(name.value(), BorderStyleNames.join(QLatin1String(", "))));
            form.borderStyle = FormData::BorderStyle(style);
            continue;
        }
        const auto known = std::find_if(windowSettings().cbegin(), windowSettings().cend(), [&](const WindowSetting &s) {
            return s.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (known == windowSettings().cend())
            return r.fail(HostError::InvalidPropertyValue, key, QStringLiteral("not a window setting"));
        QVariant value;
        switch (known->type) {
        case SettingType::Text: {
            const auto text = r.string(key);
            if (!text)
                return text.failure();
            value = text.value();
            break;
        }
        case SettingType::Boolean: {
            const auto on = r.boolean(key);
            if (!on)
                return on.failure();
            value = on.value();
            break;
        }
        case SettingType::FontSize: {
            const auto size = r.number(key, 1, 2048);
            if (!size)
                return size.failure();
            value = size.value();
            break;
        }
        case SettingType::Color: {
            const auto text = r.string(key);
            if (!text)
                return text.failure();
            OleColor c = 0;
            if (!OleColors::fromText(text.value(), &c))
                return r.fail(HostError::TypeMismatch, key, QStringLiteral("\"%1\" is not a colour").arg(text.value()));
            value = QVariant::fromValue(c);
            break;
        }
        }
        form.settings.insert(known->key, value);
    }
    return {};
}

class ControlReader
{
public:
    Result<ControlData> read(const JsonReader &o)
    {
        static const QStringList keys{QStringLiteral("kind"),   QStringLiteral("name"),     QStringLiteral("index"),
                                      QStringLiteral("left"),   QStringLiteral("top"),      QStringLiteral("width"),
                                      QStringLiteral("height"), QStringLiteral("settings"), QStringLiteral("properties"),
                                      QStringLiteral("controls")};
        if (const auto known = o.allowOnly(keys); !known)
            return known.failure();
        ControlData c;
        const auto kind = o.string(QStringLiteral("kind"));
        if (!kind)
            return kind.failure();
        const auto name = o.string(QStringLiteral("name"));
        if (!name)
            return name.failure();
        c.kind = kind.value().trimmed();
        c.name = name.value().trimmed();
        if (c.kind.isEmpty())
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("kind"), QStringLiteral("empty"));
        if (c.name.isEmpty())
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"), QStringLiteral("empty"));
        const auto index = o.whole(QStringLiteral("index"), 0, 32767, -1);
        if (!index)
            return index.failure();
        c.index = int(index.value());
        if (const auto placed = readPlace(o, c); !placed)
            return placed.failure();

        // Names are compared without regard to case when windows look controls
        // up, so "a" and "A" are one control; and a name is either a single
        // control or an array, never both.
        const QString lower = c.name.toLower();
        if (m_names.contains(lower) && m_names.value(lower) != (c.index >= 0))
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"),
                          QStringLiteral("\"%1\" is used both with and without an index").arg(c.name));
        m_names.insert(lower, c.index >= 0);
        if (m_controls.contains(c.objectName().toLower()))
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"),
                          QStringLiteral("\"%1\" is given more than once").arg(c.objectName()));
        m_controls.insert(c.objectName().toLower());

        if (o.has(QStringLiteral("settings"))) {
            const auto settings = o.child(QStringLiteral("settings"));
            if (!settings)
                return settings.failure();
            QSet<QString> seen;
            for (const QString &key : settings.value().object().keys()) {
                if (seen.contains(key.toLower()))
                    return settings.value().fail(HostError::InvalidPropertyValue, key, QStringLiteral("given more than once"));
                seen.insert(key.toLower());
            }
            c.settings = settings.value().object().toVariantMap();
        }
        if (o.has(QStringLiteral("properties"))) {
            auto store = PropertyStore::read(o, QStringLiteral("properties"));
            if (!store)
                return store.failure();
            c.hasStore = true;
            c.store = store.value();
        }
        const auto children = o.optionalArray(QStringLiteral("controls"));
        if (!children)
            return children.failure();
        for (qsizetype i = 0; i < children.value().size(); ++i) {
            const auto item = o.item(QStringLiteral("controls"), children.value(), i);
            if (!item)
                return item.failure();
            auto child = read(item.value());
            if (!child)
                return child.failure();
            c.children.append(child.value());
        }
        return c;
    }

private:
    static Result<void> readPlace(const JsonReader &o, ControlData &c)
    {
        const QStringList place{QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
                                QStringLiteral("height")};
        const qsizetype given = std::count_if(place.cbegin(), place.cend(), [&](const QString &k) { return o.has(k); });
        if (given == 0)
            return {};
        if (given != place.size()) {
            const auto missing = std::find_if(place.cbegin(), place.cend(), [&](const QString &k) { return !o.has(k); });
            return o.fail(HostError::InvalidPropertyValue, *missing, QStringLiteral("a placed control needs left, top, width and height"));
        }
        double *fields[] = {&c.left, &c.top, &c.width, &c.height};
        for (int i = 0; i < 4; ++i) {
            const double min = i < 2 ? -FormData::MaxTwips : 0;
            const auto v = o.number(place[i], min, FormData::MaxTwips);
            if (!v)
                return v.failure();
            *fields[i] = v.value();
        }
        c.placed = true;
        return {};
    }

    // Lower-case name -> whether it names an array.
    QHash<QString, bool> m_names;
    QSet<QString> m_controls;
};

} // namespace

QString ControlData::objectName() const
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

Result<FormData> FormData::fromJson(const QByteArray &json, const QString &source)
{
    const auto doc = JsonReader::document(json, source);
    if (!doc)
        return doc.failure();
    const JsonReader &root = doc.value();
    static const QStringList keys{QStringLiteral("format"), QStringLiteral("name"),     QStringLiteral("caption"),
                                  QStringLiteral("width"),  QStringLiteral("height"),   QStringLiteral("settings"),
                                  QStringLiteral("controls")};
    if (const auto known = root.allowOnly(keys); !known)
        return known.failure();
    if (const auto format = root.checkFormat(Format, false); !format)
        return format.failure();
    FormData form;
    const auto name = root.string(QStringLiteral("name"));
    if (!name)
        return name.failure();
    form.name = name.value();
    const auto caption = root.string(QStringLiteral("caption"), QString());
    if (!caption)
        return caption.failure();
    form.caption = caption.value();
    const auto width = root.number(QStringLiteral("width"), 0, MaxTwips);
    if (!width)
        return width.failure();
    const auto height = root.number(QStringLiteral("height"), 0, MaxTwips);
    if (!height)
        return height.failure();
    form.width = width.value();
    form.height = height.value();
    if (const auto settings = readWindowSettings(root, form); !settings)
        return settings.failure();

    const auto controls = root.optionalArray(QStringLiteral("controls"));
    if (!controls)
        return controls.failure();
    ControlReader reader;
    for (qsizetype i = 0; i < controls.value().size(); ++i) {
        const auto item = root.item(QStringLiteral("controls"), controls.value(), i);
        if (!item)
            return item.failure();
        auto control = reader.read(item.value());
        if (!control)
            return control.failure();
        form.controls.append(control.value());
    }
    return form;
}

Result<FormData> FormData::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<FormData>(HostError::InvalidPropertyValue, path + QLatin1String(": ") + file.errorString());
    return fromJson(file.readAll(), path);
}

} // namespace Platform
