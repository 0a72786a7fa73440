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

struct StoredField
{
    const char *key;
    std::function<Result<void>(const PropertyStore &, PresselState &)> load;
    std::function<void(PropertyStore &, const PresselState &)> save;
    // Empty for the fields a new button leaves at zero.
    std::function<void(PresselState &)> initNew;
};

template<typename T>
StoredField longField(const char *key, T PresselState::*field, qint32 defaultValue)
{
    return {key,
            [=](const PropertyStore &store, PresselState &s) -> Result<void> {
                QUILLORA_TRY_ASSIGN(const qint32 v, store.readLong(QString::fromLatin1(key), defaultValue));
                s.*field = T(v);
                return {};
            },
            [=](PropertyStore &store, const PresselState &s) {
                store.writeLong(QString::fromLatin1(key), qint32(s.*field), defaultValue);
            },
            [=](PresselState &s) { s.*field = T(defaultValue); }};
}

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
    static const std::vector<StoredField> fields{
        longField("Button_Type", &S::Button_Type, WindowsPressel),
        longField("ButtonColorSet", &S::ButtonColorSet, StandardColorSet),
        doubleField("ButtonCaptionPercent", &S::ButtonCaptionPercent, 80),
        longField("ButtonCaptionPosition", &S::ButtonCaptionPosition, LayoutRight),
        longField("ButtonCaptionLayout", &S::ButtonCaptionLayout, CenterCenter),
        longField("ButtonPictureLayout", &S::ButtonPictureLayout, CenterCenter),
        pictureField("ButtonPicture_Normal", &S::ButtonPicture_Normal),
        pictureField("ButtonPicture_Over", &S::ButtonPicture_Over),
        pictureField("ButtonPicture_Addin", &S::ButtonPicture_Addin),
        stringField("ButtonSound_Over", &S::ButtonSound_Over, QStringLiteral(".\\media\\over.wav")),
        stringField("ButtonSound_Click", &S::ButtonSound_Click, QStringLiteral(".\\media\\click.wav")),
        booleanField("WithoutDisEnabledEffect", &S::WithoutDisEnabledEffect, false),
        colorField("Frame_Color", &S::Frame_Color, 0x00800000),
        booleanField("Switch_ShowShadow", &S::Switch_ShowShadow, true),
        colorField("ShadowColor", &S::ShadowColor, 0x009C8181),
        integerField("ShadowLength", &S::ShadowLength, 2),
        booleanField("SwitchBorder_Over", &S::SwitchBorder_Over, true),
        booleanField("SwitchFocusRect", &S::SwitchFocusRect, false),
        integerField("FocusRectDis", &S::FocusRectDis, 4),
        booleanField("SwitchShowCaption", &S::SwitchShowCaption, true),
        booleanField("Caption_MultiLines", &S::Caption_MultiLines, false),
        colorField("CaptionBackgroundColor", &S::CaptionBackgroundColor, 0x00F0F0F0),
        colorField("CaptionBackColor_Over", &S::CaptionBackColor_Over, 0x00D1ADAD),
        colorField("CaptionBackColor_Click", &S::CaptionBackColor_Click, 0x00C08080),
        booleanField("SwitchCaptionClickColor", &S::SwitchCaptionClickColor, true),
        colorField("CaptionBackSmoothColor", &S::CaptionBackSmoothColor, 0x00F0F0F0),
        booleanField("SwitchCaptionSmoothColor", &S::SwitchCaptionSmoothColor, true),
        colorField("CaptionNormalColor", &S::CaptionNormalColor, 0x00000000),
        colorField("SwitchCaptionOverColor", &S::SwitchCaptionOverColor, 0x00000000),
        colorField("CaptionClickColor", &S::CaptionClickColor, 0x00000000),
        integerField("CaptionMargin_Bottom", &S::CaptionMargin_Bottom, 2),
        integerField("CaptionMargin_Left", &S::CaptionMargin_Left, 2),
        integerField("CaptionMargin_Right", &S::CaptionMargin_Right, 2),
        integerField("CaptionMargin_Top", &S::CaptionMargin_Top, 2),
        colorField("PictureFrameBackColor", &S::PictureFrameBackColor, 0x00FFFFFF),
        booleanField("SwitchPictureFrameBackColor", &S::SwitchPictureFrameBackColor, false),
        // A new button keeps black here while a store without the key gives
        // silver: the one key whose new value is not its default.
        colorField("PictureForeColor", &S::PictureForeColor, 0x00C0C0C0, false),
        booleanField("SwitchPictureForeColor", &S::SwitchPictureForeColor, false, false),
        colorField("PictureAreaBackColor", &S::PictureAreaBackColor, OleColors::ButtonFace),
        colorField("PictureFrameBackColor_Over", &S::PictureFrameBackColor_Over, 0x00D1ADAD),
        colorField("PictureAreaBackColor_Click", &S::PictureAreaBackColor_Click, 0x00C08080),
        booleanField("SwitchPictureFrameBackColor_Click", &S::SwitchPictureFrameBackColor_Click, true),
        colorField("PictureAreaBackSmoothColor", &S::PictureAreaBackSmoothColor, 0x00DBE3EB),
        booleanField("SwitchPictureFrameBackSmoothColor", &S::SwitchPictureFrameBackSmoothColor, true),
        integerField("PictureFrameMargin_Bottom", &S::PictureFrameMargin_Bottom, 4),
        integerField("PictureFrameMargin_Left", &S::PictureFrameMargin_Left, 4),
        integerField("PictureFrameMargin_Right", &S::PictureFrameMargin_Right, 4),
        integerField("PictureFrameMargin_Top", &S::PictureFrameMargin_Top, 4),
        booleanField("SwitchScalePicture", &S::SwitchScalePicture, false),
        longField("PictureFrame_Height", &S::PictureFrame_Height, 26),
        longField("PictureFrame_Width", &S::PictureFrame_Width, 26),
        colorField("ToolBarForeColor", &S::ToolBarForeColor, 0x00C0C0C0),
        integerField("ToolBarHandle_Width", &S::ToolBarHandle_Width, 3),
        integerField("ToolBarHandle_LineSpace", &S::ToolBarHandle_LineSpace, 2),
        integerField("PictureAddin_Margin", &S::PictureAddin_Margin, 0, false),
        integerField("PictureAddin_Width", &S::PictureAddin_Width, 0, false),
        integerField("PictureAddin_Height", &S::PictureAddin_Height, 0, false),
        stringField("HotKey", &S::HotKey, QString()),
        longField("PictureFrameEffect", &S::PictureFrameEffect, Normal),
    };
    return fields;
}

const StoredField &field(const char *key)
{
    static const QHash<QByteArray, const StoredField *> byKey = [] {
        QHash<QByteArray, const StoredField *> h;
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

void Pressel::initProperties()
{
    m_state.Caption = ambient().displayName;
    m_font = ambient().font;
    applyFont();
    m_state.OverPictureIsNormal = true;
    for (const StoredField &f : storedFields()) {
        if (f.initNew)
            f.initNew(m_state);
    }
}

Result<void> Pressel::readProperties(const PropertyStore &store)
{
    QUILLORA_TRY_ASSIGN(const QString caption, store.readString(QStringLiteral("Caption"), ambient().displayName));
    m_state.Caption = caption;

    QUILLORA_TRY_ASSIGN(const bool enabled, store.readBoolean(QStringLiteral("Enabled"), true));
    QWidget::setEnabled(enabled);

    QUILLORA_TRY_ASSIGN(const FontObject font, store.readFont(QStringLiteral("Font"), ambient().font));
    m_font = font;
    applyFont();

    QUILLORA_TRY_ASSIGN(const PictureObject mouseIcon, store.readPicture(QStringLiteral("MouseIcon")));
    setMouseIcon(mouseIcon);

    QUILLORA_TRY_ASSIGN(const qint16 pointer, store.readInteger(QStringLiteral("MousePointer"), 0));
    if (!PointerShape::isValid(pointer))
        return Result<void>(HostError::InvalidPropertyValue, QStringLiteral("MousePointer"));
    m_mousePointer = pointer;
    applyPointer();

    for (const char *key : LoadOrder) {
        const auto loaded = field(key).load(store, m_state);
        if (!loaded)
            return loaded;
    }

    const HostError overflow = recomputeAddinAreaWidth();
    if (overflow != HostError::None)
        return Result<void>(overflow, QStringLiteral("PictureAddin_Margin, PictureAddin_Width"));

    for (const char *key : {"HotKey", "PictureFrameEffect"}) {
        const auto loaded = field(key).load(store, m_state);
        if (!loaded)
            return loaded;
    }

    // A button stored with only a normal picture shows that same picture when hovered.
    if (!m_state.ButtonPicture_Over.isNull()) {
        m_state.OverPictureIsNormal = false;
    } else if (!m_state.ButtonPicture_Normal.isNull()) {
        m_state.ButtonPicture_Over = m_state.ButtonPicture_Normal;
        m_state.OverPictureIsNormal = true;
    }

    applyHotKeys();
    return {};
}

void Pressel::writeProperties(PropertyStore &store) const
{
    store.writeString(QStringLiteral("Caption"), m_state.Caption, ambient().displayName);
    store.writeBoolean(QStringLiteral("Enabled"), buttonEnabled(), true);
    store.writeFont(QStringLiteral("Font"), m_font, ambient().font);
    store.writePicture(QStringLiteral("MouseIcon"), m_mouseIcon);
    store.writeInteger(QStringLiteral("MousePointer"), m_mousePointer, 0);
    for (const StoredField &f : storedFields())
        f.save(store, m_state);
}

} // namespace Tactora
