// SPDX-License-Identifier: MIT
#include "formdata.h"

#include "jsonreader.h"
#include "olecolor.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Platform {

const QString FormData::Format = QStringLiteral("quillora-form/1");

namespace {

// Listed in the order of FormData::BorderStyle, since a matched index is cast straight to it;
// indexOf compares case-sensitively, so "sizable" is refused.
const QStringList BorderStyleNames{QStringLiteral("None"),        QStringLiteral("FixedSingle"),
                                   QStringLiteral("Sizable"),     QStringLiteral("FixedDialog"),
                                   QStringLiteral("FixedToolWindow"), QStringLiteral("SizableToolWindow")};

// How the value of a known window setting is read and checked.
enum class SettingType { Text, Boolean, FontSize, Color };

struct WindowSetting
{
    QString key;
    SettingType type;
};

// Settings are stored under the spelling given here whatever the file's case, which lets
// FormBuilder's case-sensitive lookups such as "BackColor" find them.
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

// A missing settings object is fine; otherwise each key is checked for case duplicates, must be
// BorderStyle or a known setting, and its value must have that setting's type.
Result<void> readWindowSettings(const JsonReader &root, FormData &form)
{
    if (!root.has(QStringLiteral("settings")))
        return {};
    QUILLORA_TRY_ASSIGN(const JsonReader settings, root.child(QStringLiteral("settings")));
    const JsonReader &r = settings;
    QSet<QString> seen;
    for (auto it = r.object().constBegin(); it != r.object().constEnd(); ++it) {
        const QString key = it.key();
        // Duplicates are found in lower case, so "FontSize" and "fontsize" together fail.
        if (seen.contains(key.toLower()))
            return r.fail(HostError::InvalidPropertyValue, key, QStringLiteral("given more than once"));
        seen.insert(key.toLower());

        // The key is matched in any case, but the style name must match exactly.
        if (key.compare(QLatin1String("BorderStyle"), Qt::CaseInsensitive) == 0) {
            QUILLORA_TRY_ASSIGN(const QString name, r.string(key));
            const qsizetype style = BorderStyleNames.indexOf(name);
            if (style < 0)
                return r.fail(HostError::InvalidPropertyValue, key,
                              QStringLiteral("\"%1\" is not one of %2").arg(name, BorderStyleNames.join(QLatin1String(", "))));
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
            // Holds a real boolean, so FormBuilder's toBool reads it as given.
            QUILLORA_TRY_ASSIGN(const bool on, r.boolean(key));
            value = on;
            break;
        }
        case SettingType::FontSize: {
            QUILLORA_TRY_ASSIGN(const double size, r.number(key, 1, 2048));
            value = size;
            break;
        }
        case SettingType::Color: {
            // Colour text is parsed here and stored as an OleColor, which FormBuilder reads back
            // with value<OleColor>().
            QUILLORA_TRY_ASSIGN(const QString text, r.string(key));
            OleColor c = 0;
            if (!OleColors::fromText(text, &c))
                return r.fail(HostError::TypeMismatch, key, QStringLiteral("\"%1\" is not a colour").arg(text));
            value = QVariant::fromValue(c);
            break;
        }
        }
        form.settings.insert(known->key, value);
    }
    return {};
}

// One reader serves a whole form, so the names it has seen span every nesting level and a
// duplicate is caught anywhere in the tree.
class ControlReader
{
public:
    Result<ControlData> read(const JsonReader &o)
    {
        static const QStringList keys{QStringLiteral("kind"),   QStringLiteral("name"),     QStringLiteral("index"),
                                      QStringLiteral("left"),   QStringLiteral("top"),      QStringLiteral("width"),
                                      QStringLiteral("height"), QStringLiteral("settings"), QStringLiteral("properties"),
                                      QStringLiteral("controls")};
        // Any key outside this list makes the control fail.
        QUILLORA_TRY(o.allowOnly(keys));
        ControlData c;
        const auto kind = o.string(QStringLiteral("kind"));
        if (!kind)
            return kind.failure();
        const auto name = o.string(QStringLiteral("name"));
        if (!name)
            return name.failure();
        // Kind and name are trimmed first, so text of blanks counts as empty.
        c.kind = kind.value().trimmed();
        c.name = name.value().trimmed();
        if (c.kind.isEmpty())
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("kind"), QStringLiteral("empty"));
        if (c.name.isEmpty())
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"), QStringLiteral("empty"));
        // Index is optional, -1 when absent, otherwise a whole number from 0 to 32767.
        const auto index = o.whole(QStringLiteral("index"), 0, 32767, -1);
        if (!index)
            return index.failure();
        c.index = int(index.value());
        QUILLORA_TRY(readPlace(o, c));

        // Names are compared without regard to case when windows look controls
        // up, so "a" and "A" are one control; and a name is either a single
        // control or an array, never both.
        const QString lower = c.name.toLower();
        // Remembers per name whether it was used with an index; "Cmd" and then "Cmd(0)" fail.
        if (m_names.contains(lower) && m_names.value(lower) != (c.index >= 0))
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"),
                          QStringLiteral("\"%1\" is used both with and without an index").arg(c.name));
        m_names.insert(lower, c.index >= 0);
        // Catches the same control twice in any case, e.g. "cmd(1)" after "Cmd(1)".
        if (m_controls.contains(c.objectName().toLower()))
            return o.fail(HostError::InvalidPropertyValue, QStringLiteral("name"),
                          QStringLiteral("\"%1\" is given more than once").arg(c.objectName()));
        m_controls.insert(c.objectName().toLower());

        // Setting keys are only checked for case duplicates here; their values are kept as
        // converted JSON and checked by FormBuilder when applied.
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
        // hasStore marks that the design gave properties, which makes FormBuilder load the
        // component instead of starting it fresh.
        if (o.has(QStringLiteral("properties"))) {
            auto store = PropertyStore::read(o, QStringLiteral("properties"));
            if (!store)
                return store.failure();
            c.hasStore = true;
            c.store = store.value();
        }
        // Child controls are read by the same reader, depth first, and stay in file order.
        QUILLORA_TRY_ASSIGN(const QJsonArray children, o.optionalArray(QStringLiteral("controls")));
        for (qsizetype i = 0; i < children.size(); ++i) {
            QUILLORA_TRY_ASSIGN(const JsonReader item, o.item(QStringLiteral("controls"), children, i));
            auto child = read(item);
            if (!child)
                return child.failure();
            c.children.append(child.value());
        }
        return c;
    }

private:
    // A control is placed only when all four of left, top, width and height are given; none leaves
    // it unplaced, and some but not all fail, naming the first missing one.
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
            // Left and top may be negative down to -MaxTwips; width and height run from 0 to
            // MaxTwips.
            const double min = i < 2 ? -FormData::MaxTwips : 0;
            QUILLORA_TRY_ASSIGN(const double v, o.number(place[i], min, FormData::MaxTwips));
            *fields[i] = v;
        }
        c.placed = true;
        return {};
    }

    // Lower-case name -> whether it names an array.
    QHash<QString, bool> m_names;
    QSet<QString> m_controls;
};

} // namespace

// Keeps the name's case: "Cmd" with index 3 gives "Cmd(3)".
QString ControlData::objectName() const
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Checks the allowed keys and the format, then requires name, width and height, takes caption as
// empty when absent, reads settings and the controls in order; the first failure is returned.
Result<FormData> FormData::fromJson(const QByteArray &json, const QString &source)
{
    QUILLORA_TRY_ASSIGN(const JsonReader doc, JsonReader::document(json, source));
    const JsonReader &root = doc;
    static const QStringList keys{QStringLiteral("format"), QStringLiteral("name"),     QStringLiteral("caption"),
                                  QStringLiteral("width"),  QStringLiteral("height"),   QStringLiteral("settings"),
                                  QStringLiteral("controls")};
    QUILLORA_TRY(root.allowOnly(keys));
    QUILLORA_TRY(root.checkFormat(Format, false));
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
    QUILLORA_TRY(readWindowSettings(root, form));

    QUILLORA_TRY_ASSIGN(const QJsonArray controls, root.optionalArray(QStringLiteral("controls")));
    ControlReader reader;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QUILLORA_TRY_ASSIGN(const JsonReader item, root.item(QStringLiteral("controls"), controls, i));
        auto control = reader.read(item);
        if (!control)
            return control.failure();
        form.controls.append(control.value());
    }
    return form;
}

// A file that cannot be opened fails with its path and the reason; the path is also passed as the
// source for parse messages.
Result<FormData> FormData::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<FormData>(HostError::InvalidPropertyValue, path + QLatin1String(": ") + file.errorString());
    return fromJson(file.readAll(), path);
}

} // namespace Platform
