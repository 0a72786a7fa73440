// SPDX-License-Identifier: MIT
#include "pressel.h"

#include "pointershape.h"

#include <QHash>

#include <functional>
#include <vector>

using namespace Platform;

// How the button keeps its settings in the host's property store: the keys,
// their stored types, the values of a newly placed button and the defaults
// that loading and saving share.
namespace Tactora {

namespace {

// One stored key: how to read it into the state, write it out and set it on a new button; every
// load and save goes through a table of these.
struct StoredField
{
    const char *key;
    // A failed result here stops readProperties, which hands it back unchanged.
    std::function<Result<void>(const PropertyStore &, PresselState &)> load;
    std::function<void(PropertyStore &, const PresselState &)> save;
    // Empty for the fields a new button leaves at zero.
    std::function<void(PresselState &)> initNew;
};

// Stored as a 32-bit long and cast to the field's own type, which serves the enums and the 32-bit
// frame sizes alike.
template<typename T>
StoredField longField(const char *key, T PresselState::*field, qint32 defaultValue)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                // defaultValue is what a store without the key gives; it is handed to the write as
                // well, and a new button takes it too.
                QUILLORA_TRY_ASSIGN(const qint32 v, store.readLong(QString::fromLatin1(key), defaultValue));
                s.*field = T(v);
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeLong(QString::fromLatin1(key), qint32(s.*field), defaultValue);
            },
            [=](PresselState &s) { s.*field = T(defaultValue); }};
}

// With setOnNew false a new button leaves the field at the zero or False the state starts with,
// though loading still falls back on defaultValue.
StoredField integerField(const char *key, qint16 PresselState::*field, qint16 defaultValue, bool setOnNew = true)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const qint16 v, store.readInteger(QString::fromLatin1(key), defaultValue));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeInteger(QString::fromLatin1(key), s.*field, defaultValue);
            },
            setOnNew ? std::function<void(PresselState &)>([=](PresselState &s) { s.*field = defaultValue; })
                     : std::function<void(PresselState &)>()};
}

StoredField booleanField(const char *key, bool PresselState::*field, bool defaultValue, bool setOnNew = true)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const bool v, store.readBoolean(QString::fromLatin1(key), defaultValue));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeBoolean(QString::fromLatin1(key), s.*field, defaultValue);
            },
            setOnNew ? std::function<void(PresselState &)>([=](PresselState &s) { s.*field = defaultValue; })
                     : std::function<void(PresselState &)>()};
}

StoredField colorField(const char *key, OleColor PresselState::*field, OleColor defaultValue, bool setOnNew = true)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const OleColor v, store.readColor(QString::fromLatin1(key), defaultValue));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeColor(QString::fromLatin1(key), s.*field, defaultValue);
            },
            setOnNew ? std::function<void(PresselState &)>([=](PresselState &s) { s.*field = defaultValue; })
                     : std::function<void(PresselState &)>()};
}

// Long, double, string and picture fields always give a new button their default; only the
// integer, boolean and colour kinds can opt out.
StoredField doubleField(const char *key, double PresselState::*field, double defaultValue)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const double v, store.readDouble(QString::fromLatin1(key), defaultValue));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeDouble(QString::fromLatin1(key), s.*field, defaultValue);
            },
            [=](PresselState &s) { s.*field = defaultValue; }};
}

StoredField stringField(const char *key, QString PresselState::*field, const QString &defaultValue)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const QString v, store.readString(QString::fromLatin1(key), defaultValue));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeString(QString::fromLatin1(key), s.*field, defaultValue);
            },
            [=](PresselState &s) { s.*field = defaultValue; }};
}

StoredField pictureField(const char *key, PictureObject PresselState::*field)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const PictureObject v, store.readPicture(QString::fromLatin1(key)));
                s.*field = v;
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) { store.writePicture(QString::fromLatin1(key), s.*field); },
            [=](PresselState &s) { s.*field = PictureObject(); }};
}

using S = PresselState;

// Keys 6 to 64 in the order they are saved; Caption, Enabled, Font,
// MouseIcon and MousePointer come first and live on the surface.
const std::vector<StoredField> &storedFields()
{
    // Built once on first use; its order is the save order, and the lookup below keeps pointers
    // into it, so it must not change after construction.
    static const std::vector<StoredField> fields{
        longField("Button_Type", &S::buttonType, WindowsPressel),
        longField("ButtonColorSet", &S::buttonColorSet, StandardColorSet),
        doubleField("ButtonCaptionPercent", &S::buttonCaptionPercent, 80),
        longField("ButtonCaptionPosition", &S::buttonCaptionPosition, LayoutRight),
        longField("ButtonCaptionLayout", &S::buttonCaptionLayout, CenterCenter),
        longField("ButtonPictureLayout", &S::buttonPictureLayout, CenterCenter),
        pictureField("ButtonPicture_Normal", &S::buttonPictureNormal),
        pictureField("ButtonPicture_Over", &S::buttonPictureOver),
        pictureField("ButtonPicture_Addin", &S::buttonPictureAddin),
        stringField("ButtonSound_Over", &S::buttonSoundOver, QStringLiteral(".\\media\\over.wav")),
        stringField("ButtonSound_Click", &S::buttonSoundClick, QStringLiteral(".\\media\\click.wav")),
        booleanField("WithoutDisEnabledEffect", &S::withoutDisEnabledEffect, false),
        colorField("Frame_Color", &S::frameColor, 0x00800000),
        booleanField("Switch_ShowShadow", &S::switchShowShadow, true),
        colorField("ShadowColor", &S::shadowColor, 0x009C8181),
        integerField("ShadowLength", &S::shadowLength, 2),
        booleanField("SwitchBorder_Over", &S::switchBorderOver, true),
        booleanField("SwitchFocusRect", &S::switchFocusRect, false),
        integerField("FocusRectDis", &S::focusRectDis, 4),
        booleanField("SwitchShowCaption", &S::switchShowCaption, true),
        booleanField("Caption_MultiLines", &S::captionMultiLines, false),
        colorField("CaptionBackgroundColor", &S::captionBackgroundColor, 0x00F0F0F0),
        colorField("CaptionBackColor_Over", &S::captionBackColorOver, 0x00D1ADAD),
        colorField("CaptionBackColor_Click", &S::captionBackColorClick, 0x00C08080),
        booleanField("SwitchCaptionClickColor", &S::switchCaptionClickColor, true),
        colorField("CaptionBackSmoothColor", &S::captionBackSmoothColor, 0x00F0F0F0),
        booleanField("SwitchCaptionSmoothColor", &S::switchCaptionSmoothColor, true),
        colorField("CaptionNormalColor", &S::captionNormalColor, 0x00000000),
        colorField("SwitchCaptionOverColor", &S::switchCaptionOverColor, 0x00000000),
        colorField("CaptionClickColor", &S::captionClickColor, 0x00000000),
        integerField("CaptionMargin_Bottom", &S::captionMarginBottom, 2),
        integerField("CaptionMargin_Left", &S::captionMarginLeft, 2),
        integerField("CaptionMargin_Right", &S::captionMarginRight, 2),
        integerField("CaptionMargin_Top", &S::captionMarginTop, 2),
        colorField("PictureFrameBackColor", &S::pictureFrameBackColor, 0x00FFFFFF),
        booleanField("SwitchPictureFrameBackColor", &S::switchPictureFrameBackColor, false),
        // A new button keeps black here while a store without the key gives
        // silver: the one key whose new value is not its default.
        colorField("PictureForeColor", &S::pictureForeColor, 0x00C0C0C0, false),
        booleanField("SwitchPictureForeColor", &S::switchPictureForeColor, false, false),
        colorField("PictureAreaBackColor", &S::pictureAreaBackColor, OleColors::ButtonFace),
        colorField("PictureFrameBackColor_Over", &S::pictureFrameBackColorOver, 0x00D1ADAD),
        colorField("PictureAreaBackColor_Click", &S::pictureAreaBackColorClick, 0x00C08080),
        booleanField("SwitchPictureFrameBackColor_Click", &S::switchPictureFrameBackColorClick, true),
        colorField("PictureAreaBackSmoothColor", &S::pictureAreaBackSmoothColor, 0x00DBE3EB),
        booleanField("SwitchPictureFrameBackSmoothColor", &S::switchPictureFrameBackSmoothColor, true),
        integerField("PictureFrameMargin_Bottom", &S::pictureFrameMarginBottom, 4),
        integerField("PictureFrameMargin_Left", &S::pictureFrameMarginLeft, 4),
        integerField("PictureFrameMargin_Right", &S::pictureFrameMarginRight, 4),
        integerField("PictureFrameMargin_Top", &S::pictureFrameMarginTop, 4),
        booleanField("SwitchScalePicture", &S::switchScalePicture, false),
        longField("PictureFrame_Height", &S::pictureFrameHeight, 26),
        longField("PictureFrame_Width", &S::pictureFrameWidth, 26),
        colorField("ToolBarForeColor", &S::toolBarForeColor, 0x00C0C0C0),
        integerField("ToolBarHandle_Width", &S::toolBarHandleWidth, 3),
        integerField("ToolBarHandle_LineSpace", &S::toolBarHandleLineSpace, 2),
        integerField("PictureAddin_Margin", &S::pictureAddinMargin, 0, false),
        integerField("PictureAddin_Width", &S::pictureAddinWidth, 0, false),
        integerField("PictureAddin_Height", &S::pictureAddinHeight, 0, false),
        stringField("HotKey", &S::hotKey, QString()),
        longField("PictureFrameEffect", &S::pictureFrameEffect, Normal),
    };
    return fields;
}

// Finds a field by key through a hash built on the first call; the key must be one in the table.
const StoredField &field(const char *key)
{
    static const QHash<QByteArray, const StoredField *> byKey = [] {
        QHash<QByteArray, const StoredField *> h;
        // A repeated key would leave the hash pointing at the later entry, since insert replaces.
        for (const StoredField &f : storedFields())
            h.insert(QByteArray(f.key), &f);
        return h;
    }();
    return *byKey.value(QByteArray(key));
}

// Step 6 of loading reads the stored fields in this order. The store is keyed,
// so the order only decides which key stops a load that meets a bad value.
constexpr const char *LoadOrder[] = {
    "Button_Type", "ButtonColorSet", "ButtonCaptionPosition", "ButtonPictureLayout", "WithoutDisEnabledEffect",
    "ButtonCaptionPercent", "ButtonCaptionLayout", "ButtonSound_Over", "ButtonSound_Click", "SwitchFocusRect",
    "FocusRectDis", "SwitchBorder_Over", "Frame_Color", "Switch_ShowShadow", "ShadowColor", "ShadowLength",
    "SwitchShowCaption", "Caption_MultiLines", "CaptionMargin_Bottom", "CaptionMargin_Left", "CaptionMargin_Right",
    "CaptionMargin_Top", "CaptionBackgroundColor", "CaptionBackColor_Over", "CaptionBackColor_Click",
    "CaptionBackSmoothColor", "SwitchCaptionClickColor", "CaptionNormalColor", "SwitchCaptionOverColor",
    "CaptionClickColor", "SwitchCaptionSmoothColor", "ButtonPicture_Normal", "ButtonPicture_Over",
    "ButtonPicture_Addin", "SwitchScalePicture", "PictureFrame_Height", "PictureFrame_Width",
    "PictureFrameMargin_Bottom", "PictureFrameMargin_Left", "PictureFrameMargin_Right", "PictureFrameMargin_Top",
    "SwitchPictureForeColor", "PictureForeColor", "SwitchPictureFrameBackColor", "PictureFrameBackColor",
    "PictureAreaBackColor", "PictureFrameBackColor_Over", "PictureAreaBackColor_Click",
    "SwitchPictureFrameBackColor_Click", "PictureAreaBackSmoothColor", "SwitchPictureFrameBackSmoothColor",
    "ToolBarForeColor", "ToolBarHandle_Width", "ToolBarHandle_LineSpace", "PictureAddin_Width",
    "PictureAddin_Height", "PictureAddin_Margin"};

} // namespace

// A new button takes caption and font from the ambient values and marks the over picture as the
// normal one. Every field with a new-button value is set; PictureForeColor, SwitchPictureForeColor
// and the three add-in metrics stay at zero and False.
void Pressel::initProperties()
{
    m_state.caption = ambient().displayName;
    m_font = ambient().font;
    applyFont();
    m_state.overPictureIsNormal = true;
    for (const StoredField &f : storedFields()) {
        if (f.initNew)
            f.initNew(m_state);
    }
}

Result<void> Pressel::readProperties(const PropertyStore &store)
{
    // Loading runs in a fixed order: the five surface properties, the keys of LoadOrder, the
    // add-in area width, HotKey and PictureFrameEffect, then the over picture. The first failure
    // returns at once, and whatever was read before it stays applied.
    QUILLORA_TRY_ASSIGN(const QString caption, store.readString(QStringLiteral("Caption"), ambient().displayName));
    m_state.caption = caption;

    QUILLORA_TRY_ASSIGN(const bool enabled, store.readBoolean(QStringLiteral("Enabled"), true));
    // Enabled goes straight to the widget rather than into the state.
    QWidget::setEnabled(enabled);

    // Caption and Font fall back on the ambient display name and font, the same values
    // writeProperties passes with them.
    QUILLORA_TRY_ASSIGN(const FontObject font, store.readFont(QStringLiteral("Font"), ambient().font));
    m_font = font;
    applyFont();

    QUILLORA_TRY_ASSIGN(const PictureObject mouseIcon, store.readPicture(QStringLiteral("MouseIcon")));
    setMouseIcon(mouseIcon);

    QUILLORA_TRY_ASSIGN(const qint16 pointer, store.readInteger(QStringLiteral("MousePointer"), 0));
    // An unknown pointer shape fails the load, naming the key, before any stored field is read.
    if (!PointerShape::isValid(pointer))
        return Result<void>(HostError::InvalidPropertyValue, QStringLiteral("MousePointer"));
    m_mousePointer = pointer;
    applyPointer();

    // Each key is looked up by name, so the load order is independent of the table's save order.
    for (const char *key : LoadOrder) {
        const auto loaded = field(key).load(store, m_state);
        if (!loaded)
            return loaded;
    }

    // Needs the add-in margin and width, so it runs after the last key of LoadOrder; an overflow
    // fails the load naming both keys, and HotKey and PictureFrameEffect are then not read.
    const HostError overflow = recomputeAddinAreaWidth();
    if (overflow != HostError::None)
        return Result<void>(overflow, QStringLiteral("PictureAddin_Margin, PictureAddin_Width"));

    for (const char *key : {"HotKey", "PictureFrameEffect"}) {
        const auto loaded = field(key).load(store, m_state);
        if (!loaded)
            return loaded;
    }

    // A button stored with only a normal picture shows that same picture when hovered.
    if (!m_state.buttonPictureOver.isNull()) {
        m_state.overPictureIsNormal = false;
    } else if (!m_state.buttonPictureNormal.isNull()) {
        // The normal picture is copied into the over slot so hover draws it; with neither picture
        // stored the flag keeps its earlier value.
        m_state.buttonPictureOver = m_state.buttonPictureNormal;
        m_state.overPictureIsNormal = true;
    }

    // Called only once HotKey has been read.
    applyHotKeys();
    return {};
}

// Writes the five surface properties first, then every table field in table order; the over
// picture is written as it stands, so one copied from the normal picture is stored too.
void Pressel::writeProperties(PropertyStore &store) const
{
    store.writeString(QStringLiteral("Caption"), m_state.caption, ambient().displayName);
    // Enabled is taken from buttonEnabled rather than from a state field.
    store.writeBoolean(QStringLiteral("Enabled"), buttonEnabled(), true);
    store.writeFont(QStringLiteral("Font"), m_font, ambient().font);
    store.writePicture(QStringLiteral("MouseIcon"), m_mouseIcon);
    store.writeInteger(QStringLiteral("MousePointer"), m_mousePointer, 0);
    for (const StoredField &f : storedFields())
        f.save(store, m_state);
}

} // namespace Tactora
