// SPDX-License-Identifier: MIT
#include "formbuilder.h"

#include "comboboxcontrol.h"
#include "componentregistry.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "hostedcontrol.h"
#include "labelcontrol.h"
#include "olecolor.h"
#include "pictureboxcontrol.h"
#include "units.h"
#include "windowbackground.h"
#include "windowpin.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace Platform {

namespace {

// Factories keyed by lower-case kind, seeded once with the built-in kinds on first use;
// registerKind adds to this same table or replaces an entry. "picturebox" and "image" both make a
// PictureBoxControl.
QHash<QString, FormBuilder::KindFactory> &kinds()
{
    static QHash<QString, FormBuilder::KindFactory> k = [] {
        QHash<QString, FormBuilder::KindFactory> builtIn;
        builtIn.insert(QStringLiteral("timer"), [](QWidget *parent) -> QObject * { return new QTimer(parent); });
        builtIn.insert(QStringLiteral("label"), [](QWidget *parent) -> QObject * { return new LabelControl(parent); });
        builtIn.insert(QStringLiteral("picturebox"), [](QWidget *parent) -> QObject * { return new PictureBoxControl(parent); });
        builtIn.insert(QStringLiteral("image"), [](QWidget *parent) -> QObject * { return new PictureBoxControl(parent); });
        builtIn.insert(QStringLiteral("combobox"), [](QWidget *parent) -> QObject * { return new ComboBoxControl(parent); });
        return builtIn;
    }();
    return k;
}

// Needs at least one character after "font" (any case), so a bare "Font" key is not taken as a
// font setting.
bool isFontKey(const QString &k)
{
    return k.startsWith(QLatin1String("font"), Qt::CaseInsensitive) && k.size() > 4;
}

// Messages read "where.key: reason", for example "Label1.FontSize: expected a number".
Failure settingFailure(HostError code, const QString &where, const QString &key, const QString &reason)
{
    return Failure(code, where + QLatin1Char('.') + key + QLatin1String(": ") + reason);
}

// Settings come from form data as JSON values; a switch must be true or false.
Result<bool> switchValue(const QVariant &value, const QString &where, const QString &key)
{
    // Only a real boolean passes; a JSON 1 or the text "true" is refused.
    if (value.typeId() != QMetaType::Bool)
        return settingFailure(HostError::TypeMismatch, where, key, QStringLiteral("expected true or false"));
    return value.toBool();
}

// Accepts double and integer variants; NaN, infinities and values outside min to max fail as
// Overflow, e.g. a FontSize of 4000 against 1 to 2048 gives "4000 is outside 1 to 2048".
Result<double> numberValue(const QVariant &value, double min, double max, const QString &where, const QString &key)
{
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Int && value.typeId() != QMetaType::LongLong)
        return settingFailure(HostError::TypeMismatch, where, key, QStringLiteral("expected a number"));
    const double d = value.toDouble();
    if (!std::isfinite(d) || d < min || d > max)
        return settingFailure(HostError::Overflow, where, key,
                              QStringLiteral("%1 is outside %2 to %3").arg(d).arg(min).arg(max));
    return d;
}

// The font settings (FontName, FontSize, FontBold, FontItalic, FontUnderline)
// applied to a font, each checked for its type.
Result<QFont> fontWithSettings(QFont font, const QVariantMap &settings, const QString &where)
{
    // Keys are compared in lower case, so "FONTBOLD" and "FontBold" both count; font-prefixed keys
    // other than the five are ignored here. The first bad value ends the loop and the caller keeps
    // its old font.
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const QString k = it.key().toLower();
        if (!isFontKey(k))
            continue;
        if (k == QLatin1String("fontname")) {
            if (it.value().typeId() != QMetaType::QString)
                return settingFailure(HostError::TypeMismatch, where, it.key(), QStringLiteral("expected text"));
            font.setFamily(it.value().toString());
        } else if (k == QLatin1String("fontsize")) {
            const auto size = numberValue(it.value(), 1, 2048, where, it.key());
            if (!size)
                return size.failure();
            font.setPointSizeF(size.value());
        } else if (k == QLatin1String("fontbold") || k == QLatin1String("fontitalic")
                   || k == QLatin1String("fontunderline")) {
            const auto on = switchValue(it.value(), where, it.key());
            if (!on)
                return on.failure();
            if (k == QLatin1String("fontbold"))
                font.setBold(on.value());
            else if (k == QLatin1String("fontitalic"))
                font.setItalic(on.value());
            else
                font.setUnderline(on.value());
        }
    }
    return font;
}

// Applies one control's settings and stops at the first failure, leaving the settings before it in
// effect.
Result<void> applySettings(QObject *object, const ControlData &data)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *timer = qobject_cast<QTimer *>(object);
    const QString where = data.objectName();

    // All font settings are merged into one font, starting from the widget's current font, and set
    // once.
    if (widget && std::any_of(data.settings.keyBegin(), data.settings.keyEnd(), isFontKey)) {
        const auto font = fontWithSettings(widget->font(), data.settings, where);
        if (!font)
            return font.failure();
        widget->setFont(font.value());
    }

    // Settings that others depend on go first; visibility and enabling last.
    static const QStringList first{QStringLiteral("style"), QStringLiteral("list")};
    static const QStringList last{QStringLiteral("visible"), QStringLiteral("enabled")};
    // Style and List go first, then every other key in map order, then Visible and Enabled; for
    // example {Caption, Style, Visible} is applied as Style, Caption, Visible.
    QStringList order;
    for (const QString &k : first)
        for (const QString &key : data.settings.keys())
            if (key.toLower() == k)
                order.append(key);
    for (const QString &key : data.settings.keys())
        if (!first.contains(key.toLower()) && !last.contains(key.toLower()))
            order.append(key);
    for (const QString &k : last)
        for (const QString &key : data.settings.keys())
            if (key.toLower() == k)
                order.append(key);

    for (const QString &key : std::as_const(order)) {
        const QString k = key.toLower();
        const QVariant value = data.settings.value(key);
        // A timer takes only Interval and Enabled, and any other key fails as MemberNotFound;
        // Enabled true starts it at once, so it runs from build time.
        if (timer) {
            if (k == QLatin1String("interval")) {
                // Milliseconds from 0 to 65535, truncated to int.
                const auto interval = numberValue(value, 0, 65535, where, key);
                if (!interval)
                    return interval.failure();
                timer->setInterval(int(interval.value()));
            } else if (k == QLatin1String("enabled")) {
                const auto on = switchValue(value, where, key);
                if (!on)
                    return on.failure();
                on.value() ? timer->start() : timer->stop();
            } else {
                return settingFailure(HostError::MemberNotFound, where, key, QStringLiteral("not a timer setting"));
            }
            continue;
        }
        // Visible and Enabled on a widget are set directly instead of through Dispatch.
        if (widget && (k == QLatin1String("visible") || k == QLatin1String("enabled"))) {
            const auto on = switchValue(value, where, key);
            if (!on)
                return on.failure();
            if (k == QLatin1String("visible"))
                widget->setHidden(!on.value());
            else
                widget->setEnabled(on.value());
            continue;
        }
        if (widget && k == QLatin1String("tooltip")) {
            if (value.typeId() != QMetaType::QString)
                return settingFailure(HostError::TypeMismatch, where, key, QStringLiteral("expected text"));
            widget->setToolTip(value.toString());
            continue;
        }
        // A font key is skipped only when the object has no property of exactly that name; an
        // object that declares one also gets the value through Dispatch.
        if (isFontKey(key) && object->metaObject()->indexOfProperty(key.toLatin1().constData()) < 0) {
            // Already applied to the widget's font above.
            continue;
        }
        QVariant v = value;
        // Colours are written as "&H00BBGGRR&" in the form data.
        if (v.typeId() == QMetaType::QString && v.toString().startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
            OleColor c = 0;
            if (!OleColors::fromText(v.toString(), &c))
                return settingFailure(HostError::TypeMismatch, where, key,
                                      QStringLiteral("\"%1\" is not a colour").arg(v.toString()));
            v = QVariant::fromValue(c);
        }
        // Every remaining key is set by name through Dispatch, keeping its error code and message
        // behind the "where.key" prefix.
        const auto set = Dispatch::set(object, key, v);
        if (!set)
            return settingFailure(set.error(), where, key, set.message());
    }
    return {};
}

Result<void> buildControl(QWidget *parent, const ControlData &data, const QFont &formFont, FormControls &controls)
{
    // Windows look controls up by name without regard to case.
    if (controls.object(data.name, data.index))
        return Result<void>(HostError::InvalidPropertyValue,
                            data.objectName() + QLatin1String(": the name is given more than once"));
    QObject *object = nullptr;
    // Built-in and registered kinds are matched in lower case; any other kind goes to
    // ComponentRegistry as written.
    const auto factory = kinds().constFind(data.kind.toLower());
    if (factory != kinds().constEnd()) {
        object = (*factory)(parent);
    } else {
        auto created = ComponentRegistry::create(data.kind, parent);
        if (!created)
            return Result<void>(created.error(), data.objectName() + QLatin1String(": ") + created.message());
        object = created.value();
    }
    // "name", or "name(index)" for an array member, with the case of the design.
    object->setObjectName(data.objectName());
    auto *widget = qobject_cast<QWidget *>(object);
    // A widget without a place keeps whatever geometry it was created with.
    if (widget && data.placed)
        ControlGeometry::place(widget, QRectF(data.left, data.top, data.width, data.height));

    // A hosted component is loaded from its store when the design gives one, or started fresh
    // otherwise, with the control's name and the form's font as ambient values; it is saved right
    // away so store() has its settings before any change is reported.
    if (auto *hosted = qobject_cast<HostedControl *>(object)) {
        const AmbientProperties ambient{data.objectName(), FontObject::fromQFont(formFont)};
        if (data.hasStore) {
            const auto loaded = hosted->load(data.store, ambient);
            if (!loaded)
                return Result<void>(loaded.error(), data.objectName() + QLatin1String(": ") + loaded.message());
        } else {
            hosted->initNew(ambient);
        }
        PropertyStore saved;
        hosted->save(saved);
        controls.attachStore(data.name, data.index, hosted, saved);
    }

    // Settings come after loading, so a design setting overrides the same value from the store.
    const auto applied = applySettings(object, data);
    if (!applied)
        return applied;
    // The control is registered only once its settings succeed; on failure the object stays a
    // child of parent but is not in controls.
    controls.add(data.name, data.index, object);

    // A control that is not a widget may still be registered; it fails only when it has children.
    for (const ControlData &child : data.children) {
        if (!widget)
            return Result<void>(HostError::InvalidPropertyValue, data.objectName() + QLatin1String(" cannot contain controls"));
        const auto built = buildControl(widget, child, formFont, controls);
        if (!built)
            return built;
    }
    return {};
}

} // namespace

// The kind is stored in lower case, so registering "Label" replaces the built-in "label".
void FormBuilder::registerKind(const QString &kind, KindFactory factory)
{
    kinds().insert(kind.toLower(), std::move(factory));
}

Result<FormControls> FormBuilder::build(QWidget *window, const QString &formPath)
{
    const auto form = FormData::load(formPath);
    if (!form)
        return form.failure();
    return build(window, form.value());
}

// Order: name and caption, font, size, frame flags, background, icon, position, pinning, then the
// controls, which receive the window's font as set here.
Result<FormControls> FormBuilder::build(QWidget *window, const FormData &form)
{
    window->setObjectName(form.name);
    window->setWindowTitle(form.caption);

    const QVariantMap &s = form.settings;
    // A bad window font setting fails before any size or flag is touched.
    const auto font = fontWithSettings(window->font(), s, form.name);
    if (!font)
        return font.failure();
    window->setFont(font.value());

    // The designs give the room inside the frame: their controls fill it exactly.
    const QSize client(Units::twipsToPixelsX(form.width), Units::twipsToPixelsY(form.height));
    using Border = FormData::BorderStyle;
    const Border border = form.borderStyle;
    // Only the two sizable styles may be resized later; every other style gets a fixed size.
    const bool sizable = border == Border::Sizable || border == Border::SizableToolWindow;
    if (sizable)
        window->resize(client);
    else
        window->setFixedSize(client);

    // The base is Dialog for a QDialog and Window otherwise; both tool window styles replace it
    // with Tool.
    Qt::WindowFlags flags = qobject_cast<QDialog *>(window) ? Qt::Dialog : Qt::Window;
    if (border == Border::FixedToolWindow || border == Border::SizableToolWindow)
        flags = Qt::Tool;
    if (border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint drops the default frame buttons, so only those added below appear;
        // ControlBox defaults to true when absent, and minimise and maximise are offered only for
        // Sizable, not SizableToolWindow.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (!sizable)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
        if (s.value(QStringLiteral("ControlBox"), true).toBool()) {
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (border == Border::Sizable)
                flags |= Qt::WindowMinMaxButtonsHint;
        }
    }
    window->setWindowFlags(flags);

    // Filling the background is switched on so that the palette colour is actually painted.
    if (s.contains(QStringLiteral("BackColor"))) {
        QPalette p = window->palette();
        p.setColor(QPalette::Window, OleColors::toQColor(s.value(QStringLiteral("BackColor")).value<OleColor>()));
        window->setPalette(p);
        window->setAutoFillBackground(true);
    }
    // Handled after BackColor, so with both given the window colour ends up white.
    if (s.contains(QStringLiteral("Picture"))) {
        // White under the picture, as far as the picture leaves it showing.
        QPalette p = window->palette();
        p.setColor(QPalette::Window, Qt::white);
        window->setPalette(p);
        window->setAutoFillBackground(true);
        WindowBackground::attach(window, s.value(QStringLiteral("Picture")).toString());
    }
    if (s.contains(QStringLiteral("Icon")))
        window->setWindowIcon(QIcon(s.value(QStringLiteral("Icon")).toString()));

    // Centres the client size in the usable area of the window's screen, or of the primary screen
    // when it has none.
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() - QPoint(client.width() / 2, client.height() / 2));
    }
    // Moveable defaults to true; only an explicit false pins the window.
    if (!s.value(QStringLiteral("Moveable"), true).toBool())
        WindowPin::attach(window);

    // Top-level controls are built in design order; the first failure is returned with the form
    // name in front, e.g. "Main.Label1: ...", and controls already made stay as children of the
    // window.
    FormControls controls;
    for (const ControlData &c : form.controls) {
        const auto built = buildControl(window, c, window->font(), controls);
        if (!built)
            return Result<FormControls>(built.error(), form.name + QLatin1Char('.') + built.message());
    }
    return controls;
}

} // namespace Platform
