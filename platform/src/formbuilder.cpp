/*
 * Turns parsed form data into a live window: it names, sizes, decorates and centres the window,
 * then builds each control tree depth-first. A control comes from a built-in kind factory or,
 * failing that, from the component registry, is parented to its container, placed, given its
 * loaded or fresh component state, configured setting by setting, and recorded in a FormControls.
 * The first failure ends the build with a message naming the form, control and setting. Everything
 * created before that failure stays parented to the window.
 */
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

#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTimer>

namespace Platform {

namespace {

// Built at first use and shared by every build; keys are lower case, so kind lookup ignores case.
// registerKind replaces an existing entry, built-ins included; "picturebox" and "image" both make
// a PictureBoxControl.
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

// Starts from a copy of the given font and changes only the font keys present, matched
// case-insensitively; any other key is ignored.
QFont fontWithSettings(QFont font, const QVariantMap &settings)
{
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const QString k = it.key().toLower();
        if (k == QLatin1String("fontname"))
            font.setFamily(it.value().toString());
        else if (k == QLatin1String("fontsize"))
            font.setPointSizeF(it.value().toDouble());
        else if (k == QLatin1String("fontbold"))
            font.setBold(it.value().toBool());
        else if (k == QLatin1String("fontitalic"))
            font.setItalic(it.value().toBool());
        else if (k == QLatin1String("fontunderline"))
            font.setUnderline(it.value().toBool());
    }
    return font;
}

bool isFontKey(const QString &k)
{
    // "FontBold" or "fontsize" count, but a bare "Font" does not.
    return k.startsWith(QLatin1String("font"), Qt::CaseInsensitive) && k.size() > 4;
}

// Applies one control's settings, stopping at the first one that fails; settings applied before it
// stay applied.
Result<void> applySettings(QObject *object, const ControlData &data)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *timer = qobject_cast<QTimer *>(object);

    if (widget && std::any_of(data.settings.keyBegin(), data.settings.keyEnd(), isFontKey)) {
        widget->setFont(fontWithSettings(widget->font(), data.settings));
    }

    // Settings that others depend on go first; visibility and enabling last.
    static const QStringList first{QStringLiteral("style"), QStringLiteral("list")};
    static const QStringList last{QStringLiteral("visible"), QStringLiteral("enabled")};
    // Settings are ordered as style and list first, then the rest in the map's key order, then
    // visible and enabled. For example, keys Caption, Enabled, List and Visible run as List,
    // Caption, Visible, Enabled.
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
        // A timer accepts only interval and enabled; because enabled comes last, the timer starts
        // with its interval already set. Any other key fails the build.
        if (timer) {
            if (k == QLatin1String("interval"))
                timer->setInterval(value.toInt());
            else if (k == QLatin1String("enabled"))
                value.toBool() ? timer->start() : timer->stop();
            else
                return Result<void>(HostError::MemberNotFound, data.objectName() + QLatin1Char('.') + key);
            continue;
        }
        if (widget && k == QLatin1String("visible")) {
            widget->setHidden(!value.toBool());
            continue;
        }
        if (widget && k == QLatin1String("enabled")) {
            widget->setEnabled(value.toBool());
            continue;
        }
        if (widget && k == QLatin1String("tooltip")) {
            widget->setToolTip(value.toString());
            continue;
        }
        // A font key goes on to Dispatch only when the object has a property of exactly that name,
        // which is a case-sensitive match; otherwise the key is dropped here. That includes
        // objects that are not widgets, whose font was never set.
        if (isFontKey(key) && object->metaObject()->indexOfProperty(key.toLatin1().constData()) < 0) {
            // Already applied to the widget's font above.
            continue;
        }
        QVariant v = value;
        // Colours are written as "&H00BBGGRR&" in the form data.
        if (v.typeId() == QMetaType::QString && v.toString().startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
            OleColor c = 0;
            // If the text does not parse as a colour, it is passed on unchanged as a string.
            if (OleColors::fromText(v.toString(), &c))
                v = QVariant::fromValue(c);
        }
        // Everything not handled above goes through Dispatch by name; its error is reported as
        // "Name(2).Key: message".
        const auto set = Dispatch::set(object, key, v);
        if (!set)
            return Result<void>(set.error(), data.objectName() + QLatin1Char('.') + key + QLatin1String(": ") + set.message());
    }
    return {};
}

// Builds one control and then its children, each with the form's font as the ambient font rather
// than its container's.
Result<void> buildControl(QWidget *parent, const ControlData &data, const QFont &formFont, FormControls &controls)
{
    QObject *object = nullptr;
    // Built-in kinds are matched in lower case; a kind not among them goes to the component
    // registry as written.
    const auto factory = kinds().constFind(data.kind.toLower());
    if (factory != kinds().constEnd()) {
        object = (*factory)(parent);
    } else {
        auto created = ComponentRegistry::create(data.kind, parent);
        if (!created)
            return Result<void>(created.error(), data.objectName() + QLatin1String(": ") + created.message());
        object = created.value();
    }
    object->setObjectName(data.objectName());
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && data.placed)
        ControlGeometry::place(widget, QRectF(data.left, data.top, data.width, data.height));

    // A hosted component is either loaded from its stored properties or initialised as new. It is
    // then saved at once, so the recorded store starts from its state before any settings are
    // applied. The settings applied afterwards then reach the store only through change reports.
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

    // The control is recorded only after its settings succeed, so later lookups never see a
    // half-configured control.
    const auto applied = applySettings(object, data);
    if (!applied)
        return applied;
    controls.add(data.name, data.index, object);

    for (const ControlData &child : data.children) {
        // Only a widget can hold children; a control that is not a widget fails only if it
        // actually has children.
        if (!widget)
            return Result<void>(HostError::InvalidPropertyValue, data.objectName() + QLatin1String(" cannot contain controls"));
        const auto built = buildControl(widget, child, formFont, controls);
        if (!built)
            return built;
    }
    return {};
}

} // namespace

void FormBuilder::registerKind(const QString &kind, KindFactory factory)
{
    kinds().insert(kind.toLower(), std::move(factory));
}

// Load errors come back unchanged, already prefixed with the path.
Result<FormControls> FormBuilder::build(QWidget *window, const QString &formPath)
{
    const auto form = FormData::load(formPath);
    if (!form)
        return form.failure();
    return build(window, form.value());
}

Result<FormControls> FormBuilder::build(QWidget *window, const FormData &form)
{
    window->setObjectName(form.name);
    window->setWindowTitle(form.caption);

    const QVariantMap &s = form.settings;
    window->setFont(fontWithSettings(window->font(), s));

    // The designs give the room inside the frame: their controls fill it exactly.
    const QSize client(Units::twipsToPixelsX(form.width), Units::twipsToPixelsY(form.height));
    // Form width and height are converted from twips to pixels and fixed, so the user cannot
    // resize the window.
    window->setFixedSize(client);

    Qt::WindowFlags flags = qobject_cast<QDialog *>(window) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    // Unlike the control settings, these window keys are case-sensitive. A missing ControlBox
    // counts as true and gives a close button and a system menu.
    if (s.value(QStringLiteral("ControlBox"), true).toBool())
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    // setWindowFlags re-parents the window and hides it, so the caller must show it after the
    // build.
    window->setWindowFlags(flags);

    if (s.contains(QStringLiteral("BackColor"))) {
        OleColor c = 0;
        // A BackColor that does not parse leaves the palette as it was.
        if (OleColors::fromText(s.value(QStringLiteral("BackColor")).toString(), &c)) {
            QPalette p = window->palette();
            p.setColor(QPalette::Window, OleColors::toQColor(c));
            window->setPalette(p);
            window->setAutoFillBackground(true);
        }
    }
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

    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Centres the client area in the screen's available area: with an available area of 800 by
        // 600 at the origin, its centre is (399, 299), so a 400 by 300 client moves to (199, 149).
        window->move(available.center() - QPoint(client.width() / 2, client.height() / 2));
    }

    FormControls controls;
    for (const ControlData &c : form.controls) {
        // The window font passed here already carries the form's font settings from above.
        const auto built = buildControl(window, c, window->font(), controls);
        if (!built)
            return Result<FormControls>(built.error(), form.name + QLatin1Char('.') + built.message());
    }
    return controls;
}

} // namespace Platform
