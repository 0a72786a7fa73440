#include "pressel.h"

#include "messageservice.h"
#include "pointershape.h"
#include "presselaccessible.h"
#include "presselcolor.h"
#include "units.h"

#include <QAccessible>

#include <cmath>
#include <limits>

using namespace Platform;

namespace Tactora {

namespace {

// The largest point size a font of the platform accepts.
constexpr double MaxFontSize = 2160.0;

struct AddinMetrics
{
    qint16 width;
    qint16 height;
    qint16 margin;
    qint16 areaWidth;
};

// What the styles with a built-in add-in glyph reserve for it.
constexpr AddinMetrics NoAddin{0, 0, 0, 0};
constexpr AddinMetrics ProAddin{8, 15, 4, 16};
constexpr AddinMetrics DropDownAddin{6, 3, 4, 14};
constexpr AddinMetrics HintsAddin{8, 14, 4, 16};

// A picture's size arrives in HiMetric; the button measures in pixels, as
// single-precision numbers before anything is rounded.
float himetricToPixelsX(double himetric)
{
    return float(himetric / Units::HiMetricPerInch * Units::TwipsPerInch / Units::twipsPerPixelX());
}

float himetricToPixelsY(double himetric)
{
    return float(himetric / Units::HiMetricPerInch * Units::TwipsPerInch / Units::twipsPerPixelY());
}

qint16 roundToInt16(double value, bool *ok)
{
    const double r = std::nearbyint(value);
    *ok = std::isfinite(r) && r >= -32768 && r <= 32767;
    return *ok ? qint16(r) : 0;
}

} // namespace

QString Pressel::libraryTitle()
{
    return QStringLiteral("Pressel");
}

Pressel::Pressel(QWidget *parent) : HostedControl(parent)
{
    // The button draws in pixels; everything it stores is in pixels as well.
    setScaleMode(Units::ScaleUnit::Pixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoRedraw(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_font = FontObject::fromQFont(font());
    PresselAccessible::install();
}

Pressel::~Pressel()
{
    // The pictures are shared with whoever gave them; this button lets go of its part.
    m_state.ButtonPicture_Normal = PictureObject();
    m_state.ButtonPicture_Over = PictureObject();
    m_state.ButtonPicture_Addin = PictureObject();
}

bool Pressel::buttonEnabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void Pressel::applyFont()
{
    setFont(m_font.toQFont());
}

void Pressel::applyPointer()
{
    if (const auto cursor = PointerShape::cursorFor(m_mousePointer, m_mouseIcon))
        setCursor(*cursor);
    else
        unsetCursor();
}

void Pressel::setButton_Type(sbStyle New_ButtonType)
{
    const sbStyle previous = m_state.Button_Type;
    m_state.Button_Type = New_ButtonType;

    auto writeAddin = [this](const AddinMetrics &m) {
        m_state.PictureAddin_Width = m.width;
        m_state.PictureAddin_Height = m.height;
        m_state.PictureAddin_Margin = m.margin;
        m_state.AddinAreaWidth = m.areaWidth;
        mark("PictureAddin_Width");
        mark("PictureAddin_Height");
        mark("PictureAddin_Margin");
    };
    // The looks with a pointer of their own give it up again.
    auto resetPointer = [this] {
        if (m_mousePointer != PointerShape::Default) {
            m_mousePointer = PointerShape::Default;
            applyPointer();
            mark("MousePointer");
        }
    };

    switch (New_ButtonType) {
    case WindowsPressel:
    case OfficePressel:
        mark("Button_Type");
        resetPointer();
        break;
    case OfficePresselPro:
        writeAddin(ProAddin);
        mark("Button_Type");
        resetPointer();
        break;
    case IEButton:
        writeAddin(DropDownAddin);
        mark("Button_Type");
        resetPointer();
        break;
    case HintsUp_DownArrow:
        writeAddin(HintsAddin);
        // The glyph needs room; where the last layout found none, the old look stays.
        if (!m_state.layout.LayoutFits)
            m_state.Button_Type = previous;
        mark("Button_Type");
        break;
    case OfficeXPSeparator:
        setButtonEnabled(false);
        mark("Enabled");
        mark("Button_Type");
        break;
    case OfficeXPHandle:
        setMousePointer(PointerShape::SizeAll);
        mark("MousePointer");
        mark("Button_Type");
        break;
    default:
        break;
    }
    requestLayout();
}

void Pressel::setButtonCaptionPercent(double New_CaptionAreaPercent)
{
    if (New_CaptionAreaPercent >= 0 && New_CaptionAreaPercent <= 100) {
        m_state.ButtonCaptionPercent = New_CaptionAreaPercent;
        mark("ButtonCaptionPercent");
        requestLayout();
        return;
    }
    mark("ButtonCaptionPercent");
    MessageService::showTitled(libraryTitle(), QStringLiteral("ButtonCaptionPercent should be 0 to 100"),
                               MessageIcon::None);
}

void Pressel::setButtonCaptionLayout(sbLayout New_CaptionLayout)
{
    m_state.ButtonCaptionLayout = New_CaptionLayout;
    mark("ButtonCaptionLayout");
    requestLayout();
}

void Pressel::setButtonCaptionPosition(sbAreaLayout New_CaptionAreaLayout)
{
    m_state.ButtonCaptionPosition = New_CaptionAreaLayout;
    mark("ButtonCaptionPosition");
    requestLayout();
}

void Pressel::setButtonColorSet(ColorSets New_ButtonColorSet)
{
    m_state.ButtonColorSet = New_ButtonColorSet;
    mark("ButtonColorSet");
    if (New_ButtonColorSet == StandardColorSet) {
        resetToStandardColors();
        forceRedraw();
    } else if (New_ButtonColorSet == CustomColorSet && m_state.Button_Type == WindowsPressel) {
        MessageService::showTitled(libraryTitle(), QStringLiteral("WindowsPressel Do Not Support CustomColorSet"),
                                   MessageIcon::Information);
    }
}

void Pressel::resetToStandardColors()
{
    PresselState &s = m_state;
    auto set = [this](auto &field, auto value, const char *name) {
        field = value;
        mark(name);
    };
    set(s.Frame_Color, OleColor(0x00800000), "Frame_Color");
    set(s.Switch_ShowShadow, true, "Switch_ShowShadow");
    set(s.ShadowColor, OleColor(0x009C8181), "ShadowColor");
    set(s.ShadowLength, qint16(2), "ShadowLength");
    set(s.SwitchBorder_Over, true, "SwitchBorder_Over");
    set(s.SwitchFocusRect, false, "SwitchFocusRect");
    set(s.FocusRectDis, qint16(4), "FocusRectDis");
    set(s.CaptionBackgroundColor, OleColor(0x00F0F0F0), "CaptionBackgroundColor");
    set(s.CaptionBackColor_Over, OleColor(0x00D1ADAD), "CaptionBackColor_Over");
    set(s.CaptionBackColor_Click, OleColor(0x00C08080), "CaptionBackColor_Click");
    set(s.SwitchCaptionClickColor, true, "SwitchCaptionClickColor");
    set(s.CaptionBackSmoothColor, OleColor(0x00F0F0F0), "CaptionBackSmoothColor");
    set(s.SwitchCaptionSmoothColor, true, "SwitchCaptionSmoothColor");
    set(s.CaptionNormalColor, OleColor(0x00000000), "CaptionNormalColor");
    set(s.SwitchCaptionOverColor, OleColor(0x00000000), "SwitchCaptionOverColor");
    set(s.CaptionClickColor, OleColor(0x00000000), "CaptionClickColor");
    set(s.PictureFrameBackColor, OleColor(0x00FFFFFF), "PictureFrameBackColor");
    set(s.SwitchPictureFrameBackColor, false, "SwitchPictureFrameBackColor");
    set(s.PictureAreaBackColor, OleColor(OleColors::ButtonFace), "PictureAreaBackColor");
    set(s.PictureFrameBackColor_Over, OleColor(0x00D1ADAD), "PictureFrameBackColor_Over");
    set(s.PictureAreaBackColor_Click, OleColor(0x00C08080), "PictureAreaBackColor_Click");
    set(s.SwitchPictureFrameBackColor_Click, true, "SwitchPictureFrameBackColor_Click");
    set(s.PictureAreaBackSmoothColor, OleColor(0x00DBE3EB), "PictureAreaBackSmoothColor");
    set(s.SwitchPictureFrameBackSmoothColor, true, "SwitchPictureFrameBackSmoothColor");
    set(s.SwitchPictureForeColor, false, "SwitchPictureForeColor");
    set(s.PictureForeColor, OleColor(0x00C0C0C0), "PictureForeColor");
    set(s.ToolBarForeColor, OleColor(0x00C0C0C0), "ToolBarForeColor");
    set(s.PictureFrameEffect, Normal, "PictureFrameEffect");
}

void Pressel::setButtonSound_Over(const QString &New_SoundOver)
{
    m_state.ButtonSound_Over = New_SoundOver;
    mark("ButtonSound_Over");
}

void Pressel::setButtonSound_Click(const QString &New_SoundClick)
{
    m_state.ButtonSound_Click = New_SoundClick;
    mark("ButtonSound_Click");
}

void Pressel::setButtonPicture_Normal(const PictureObject &newPic)
{
    m_state.ButtonPicture_Normal = newPic;
    mark("ButtonPicture_Normal");
    // Unless the frame size is set by hand, the picture is shown at its own size.
    if (!newPic.isNull() && !m_state.SwitchScalePicture) {
        const QSizeF himetric = newPic.sizeHimetric();
        const double width = m_state.PictureFrameMargin_Left + double(himetricToPixelsX(himetric.width()))
            + m_state.PictureFrameMargin_Right;
        const double height = m_state.PictureFrameMargin_Top + double(himetricToPixelsY(himetric.height()))
            + m_state.PictureFrameMargin_Bottom;
        m_state.PictureFrame_Width = qint32(std::nearbyint(width));
        mark("PictureFrame_Width");
        m_state.PictureFrame_Height = qint32(std::nearbyint(height));
        mark("PictureFrame_Height");
    }
    requestLayout();
}

HostError Pressel::setButtonPicture_Addin(const PictureObject &newPic)
{
    m_state.ButtonPicture_Addin = newPic;
    mark("ButtonPicture_Addin");
    auto writeAddin = [this](const AddinMetrics &m) {
        m_state.PictureAddin_Width = m.width;
        m_state.PictureAddin_Height = m.height;
        m_state.PictureAddin_Margin = m.margin;
        m_state.AddinAreaWidth = m.areaWidth;
        mark("PictureAddin_Width");
        mark("PictureAddin_Height");
        mark("PictureAddin_Margin");
    };
    if (newPic.isNull()) {
        switch (m_state.Button_Type) {
        case WindowsPressel:
        case OfficePressel: writeAddin(NoAddin); break;
        case OfficePresselPro: writeAddin(ProAddin); break;
        case IEButton: writeAddin(DropDownAddin); break;
        case HintsUp_DownArrow: writeAddin(HintsAddin); break;
        default: break;
        }
    } else if (isStyleIn(WindowsPressel, IEButton)) {
        const QSizeF himetric = newPic.sizeHimetric();
        bool ok = false;
        const qint16 width = roundToInt16(himetricToPixelsX(himetric.width()), &ok);
        if (!ok)
            return HostError::Overflow;
        m_state.PictureAddin_Width = width;
        mark("PictureAddin_Width");
        const qint16 height = roundToInt16(himetricToPixelsY(himetric.height()), &ok);
        if (!ok)
            return HostError::Overflow;
        m_state.PictureAddin_Height = height;
        mark("PictureAddin_Height");
        if (m_state.PictureAddin_Margin == 0) {
            m_state.PictureAddin_Margin = 4;
            mark("PictureAddin_Margin");
        }
        const HostError overflow = recomputeAddinAreaWidth();
        if (overflow != HostError::None)
            return overflow;
    }
    requestLayout();
    return HostError::None;
}

void Pressel::setButtonPicture_Over(const PictureObject &newPic)
{
    m_state.ButtonPicture_Over = newPic;
    mark("ButtonPicture_Over");
}

void Pressel::setButtonPictureLayout(sbLayout New_PictureLayout)
{
    m_state.ButtonPictureLayout = New_PictureLayout;
    mark("ButtonPictureLayout");
    requestLayout();
}

void Pressel::setCaption(const QString &New_Caption)
{
    m_state.Caption = New_Caption;
    mark("Caption");
    requestLayout();
    // A screen reader following this button reads the new name.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Pressel::setButtonEnabled(bool New_Enabled)
{
    if (New_Enabled == buttonEnabled())
        return;
    QWidget::setEnabled(New_Enabled);
    forceRedraw();
    mark("Enabled");
}

void Pressel::setButtonFont(const FontObject &New_Font)
{
    m_font = New_Font;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setFontUnderline(bool New_FontUnderline)
{
    m_font.underline = New_FontUnderline;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setFontStrikethru(bool New_FontStrikethru)
{
    m_font.strikethrough = New_FontStrikethru;
    applyFont();
    forceRedraw();
    mark("Font");
}

HostError Pressel::setFontSize(float New_FontSize)
{
    if (!std::isfinite(New_FontSize) || New_FontSize <= 0 || New_FontSize > MaxFontSize)
        return HostError::InvalidPropertyValue;
    m_font.size = New_FontSize;
    applyFont();
    forceRedraw();
    mark("Font");
    return HostError::None;
}

void Pressel::setFontName(const QString &New_FontName)
{
    m_font.name = New_FontName;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setFontItalic(bool New_FontItalic)
{
    m_font.italic = New_FontItalic;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setFontBold(bool New_FontBold)
{
    m_font.bold = New_FontBold;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setMouseIcon(const PictureObject &New_MouseIcon)
{
    m_mouseIcon = New_MouseIcon;
    applyPointer();
    mark("MouseIcon");
}

HostError Pressel::setMousePointer(qint16 New_MousePointer)
{
    if (!PointerShape::isValid(New_MousePointer))
        return HostError::InvalidPropertyValue;
    m_mousePointer = New_MousePointer;
    applyPointer();
    mark("MousePointer");
    return HostError::None;
}

OleColor Pressel::readBackColor(OleColor base, OleColor &smooth, const char *smoothKey)
{
    smooth = SmoothColor(base);
    mark(smoothKey);
    return base;
}

void Pressel::writeBackColor(OleColor &base, const char *baseKey, OleColor value, OleColor &smooth,
                             const char *smoothKey)
{
    base = value;
    mark(baseKey);
    refreshSmoothColor(base, smooth, smoothKey);
}

void Pressel::refreshSmoothColor(OleColor base, OleColor &smooth, const char *smoothKey)
{
    smooth = SmoothColor(base);
    mark(smoothKey);
    requestRepaint();
}

OleColor Pressel::CaptionBackgroundColor()
{
    return readBackColor(m_state.CaptionBackgroundColor, m_state.CaptionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackgroundColor(OleColor New_CaptionBackColor)
{
    writeBackColor(m_state.CaptionBackgroundColor, "CaptionBackgroundColor", New_CaptionBackColor,
                   m_state.CaptionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackColor_Click(OleColor New_CaptionBackColorPush)
{
    m_state.CaptionBackColor_Click = New_CaptionBackColorPush;
    mark("CaptionBackColor_Click");
}

void Pressel::setCaptionBackSmoothColor(OleColor)
{
    refreshSmoothColor(m_state.CaptionBackgroundColor, m_state.CaptionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackColor_Over(OleColor New_CaptionBackColorPop)
{
    m_state.CaptionBackColor_Over = New_CaptionBackColorPop;
    mark("CaptionBackColor_Over");
}

void Pressel::setCaptionMargin_Bottom(qint16 New_CaptionMarginBottom)
{
    m_state.CaptionMargin_Bottom = New_CaptionMarginBottom;
    mark("CaptionMargin_Bottom");
    requestLayout();
}

void Pressel::setCaptionMargin_Top(qint16 New_CaptionMarginTop)
{
    m_state.CaptionMargin_Top = New_CaptionMarginTop;
    mark("CaptionMargin_Top");
    requestLayout();
}

void Pressel::setCaptionMargin_Left(qint16 New_CaptionMarginLeft)
{
    m_state.CaptionMargin_Left = New_CaptionMarginLeft;
    mark("CaptionMargin_Left");
    requestLayout();
}

void Pressel::setCaptionMargin_Right(qint16 New_CaptionMarginRight)
{
    m_state.CaptionMargin_Right = New_CaptionMarginRight;
    mark("CaptionMargin_Right");
    requestLayout();
}

void Pressel::setCaptionNormalColor(OleColor New_CaptionForeColor)
{
    m_state.CaptionNormalColor = New_CaptionForeColor;
    mark("CaptionNormalColor");
    requestRepaint();
}

void Pressel::setCaptionClickColor(OleColor New_CaptionMouseDownColor)
{
    m_state.CaptionClickColor = New_CaptionMouseDownColor;
    mark("CaptionClickColor");
}

void Pressel::setSwitchCaptionOverColor(OleColor New_CaptionMouseOverColor)
{
    m_state.SwitchCaptionOverColor = New_CaptionMouseOverColor;
    mark("SwitchCaptionOverColor");
}

void Pressel::setSwitchCaptionClickColor(bool New_ShowCaptionPushColor)
{
    m_state.SwitchCaptionClickColor = New_ShowCaptionPushColor;
    mark("SwitchCaptionClickColor");
}

void Pressel::setSwitchCaptionSmoothColor(bool New_ShowCaptionSmooth)
{
    m_state.SwitchCaptionSmoothColor = New_ShowCaptionSmooth;
    mark("SwitchCaptionSmoothColor");
    requestRepaint();
}

void Pressel::setCaption_MultiLines(bool New_AutoMultiLine)
{
    m_state.Caption_MultiLines = New_AutoMultiLine;
    mark("Caption_MultiLines");
    requestLayout();
}

void Pressel::setSwitchShowCaption(bool New_ShowCaption)
{
    m_state.SwitchShowCaption = New_ShowCaption;
    mark("SwitchShowCaption");
    requestLayout();
}

void Pressel::setFrame_Color(OleColor New_EdgeColor)
{
    m_state.Frame_Color = New_EdgeColor;
    mark("Frame_Color");
    requestRepaint();
}

void Pressel::setSwitchBorder_Over(bool New_ShowEdgeOnNoFocus)
{
    m_state.SwitchBorder_Over = New_ShowEdgeOnNoFocus;
    mark("SwitchBorder_Over");
}

void Pressel::setWithoutDisEnabledEffect(bool New_IgnoeDisEnabledEffect)
{
    const bool previous = m_state.WithoutDisEnabledEffect;
    m_state.WithoutDisEnabledEffect = New_IgnoeDisEnabledEffect;
    if (!isStyleIn(WindowsPressel, IEButton))
        m_state.WithoutDisEnabledEffect = previous;
    mark("WithoutDisEnabledEffect");
    requestRepaint();
}

HostError Pressel::recomputeAddinAreaWidth()
{
    const qint32 doubled = qint32(m_state.PictureAddin_Margin) * 2;
    if (doubled > 32767 || doubled < -32768)
        return HostError::Overflow;
    const qint32 width = doubled + m_state.PictureAddin_Width;
    if (width > 32767 || width < -32768)
        return HostError::Overflow;
    m_state.AddinAreaWidth = qint16(width);
    return HostError::None;
}

HostError Pressel::setPictureAddin_Margin(qint16 New_AddinAreaMargin)
{
    const qint16 previous = m_state.PictureAddin_Margin;
    m_state.PictureAddin_Margin = New_AddinAreaMargin;
    if (isStyleIn(WindowsPressel, HintsUp_DownArrow)) {
        mark("PictureAddin_Margin");
        const HostError overflow = recomputeAddinAreaWidth();
        if (overflow != HostError::None)
            return overflow;
        requestLayout();
    } else if (m_state.Button_Type == OfficeXPHandle) {
        m_state.PictureAddin_Margin = previous;
        mark("PictureAddin_Margin");
    }
    return HostError::None;
}

HostError Pressel::setPictureAddin_Width(qint16 New_AddinPicWidth)
{
    const qint16 previous = m_state.PictureAddin_Width;
    m_state.PictureAddin_Width = New_AddinPicWidth;
    if (isStyleIn(WindowsPressel, HintsUp_DownArrow)) {
        mark("PictureAddin_Width");
        const HostError overflow = recomputeAddinAreaWidth();
        if (overflow != HostError::None)
            return overflow;
        requestLayout();
    } else if (m_state.Button_Type == OfficeXPHandle) {
        m_state.PictureAddin_Width = previous;
        mark("PictureAddin_Width");
    }
    return HostError::None;
}

void Pressel::setPictureAddin_Height(qint16 New_AddinPicHeight)
{
    const qint16 previous = m_state.PictureAddin_Height;
    m_state.PictureAddin_Height = New_AddinPicHeight;
    if (isStyleIn(WindowsPressel, HintsUp_DownArrow)) {
        mark("PictureAddin_Height");
        requestLayout();
    } else if (m_state.Button_Type == OfficeXPHandle) {
        m_state.PictureAddin_Height = previous;
        mark("PictureAddin_Height");
    }
}

void Pressel::setToolBarHandle_LineSpace(qint16 New_TbarLineBetweenSpace)
{
    const qint16 previous = m_state.ToolBarHandle_LineSpace;
    m_state.ToolBarHandle_LineSpace = New_TbarLineBetweenSpace;
    if (m_state.Button_Type == OfficeXPHandle) {
        mark("ToolBarHandle_LineSpace");
        requestLayout();
        return;
    }
    m_state.ToolBarHandle_LineSpace = previous;
    mark("ToolBarHandle_LineSpace");
}

void Pressel::setToolBarHandle_Width(qint16 New_TBHandleThick)
{
    const qint16 previous = m_state.ToolBarHandle_Width;
    m_state.ToolBarHandle_Width = New_TBHandleThick;
    if (m_state.Button_Type == OfficeXPHandle) {
        mark("ToolBarHandle_Width");
        requestLayout();
        return;
    }
    m_state.ToolBarHandle_Width = previous;
    mark("ToolBarHandle_Width");
}

void Pressel::setToolBarForeColor(OleColor New_SeperatorTbarForeColor)
{
    const OleColor previous = m_state.ToolBarForeColor;
    m_state.ToolBarForeColor = New_SeperatorTbarForeColor;
    if (isStyleIn(OfficeXPSeparator, OfficeXPHandle)) {
        mark("ToolBarForeColor");
        requestRepaint();
        return;
    }
    m_state.ToolBarForeColor = previous;
    mark("ToolBarForeColor");
}

void Pressel::setFocusRectDis(qint16 New_FoucsRectOffSet)
{
    m_state.FocusRectDis = New_FoucsRectOffSet;
    mark("FocusRectDis");
}

void Pressel::setSwitchFocusRect(bool New_ShowFocusRect)
{
    m_state.SwitchFocusRect = New_ShowFocusRect;
    mark("SwitchFocusRect");
}

void Pressel::setHotKey(const QString &New_Hotkeys)
{
    m_state.HotKey = New_Hotkeys;
    mark("HotKey");
}

void Pressel::setSwitchPictureForeColor(bool NewValue)
{
    m_state.SwitchPictureForeColor = NewValue;
    mark("SwitchPictureForeColor");
    requestRepaint();
}

void Pressel::setPictureForeColor(OleColor New_PicMaskColor)
{
    m_state.PictureForeColor = New_PicMaskColor;
    mark("PictureForeColor");
    requestRepaint();
}

void Pressel::setSwitchScalePicture(bool New_ShowPictureFixSize)
{
    m_state.SwitchScalePicture = New_ShowPictureFixSize;
    mark("SwitchScalePicture");
    requestLayout();
}

OleColor Pressel::PictureAreaBackColor()
{
    return readBackColor(m_state.PictureAreaBackColor, m_state.PictureAreaBackSmoothColor, "PictureAreaBackSmoothColor");
}

void Pressel::setPictureAreaBackColor(OleColor New_PictureBackColor)
{
    writeBackColor(m_state.PictureAreaBackColor, "PictureAreaBackColor", New_PictureBackColor,
                   m_state.PictureAreaBackSmoothColor, "PictureAreaBackSmoothColor");
}

void Pressel::setPictureAreaBackColor_Click(OleColor New_PictureBackColorPush)
{
    m_state.PictureAreaBackColor_Click = New_PictureBackColorPush;
    mark("PictureAreaBackColor_Click");
}

void Pressel::setPictureAreaBackSmoothColor(OleColor)
{
    refreshSmoothColor(m_state.PictureAreaBackColor, m_state.PictureAreaBackSmoothColor, "PictureAreaBackSmoothColor");
}

void Pressel::setPictureFrameBackColor_Over(OleColor New_PictureBackColorPop)
{
    m_state.PictureFrameBackColor_Over = New_PictureBackColorPop;
    mark("PictureFrameBackColor_Over");
}

void Pressel::setSwitchPictureFrameBackColor_Click(bool New_ShowPicturePushColor)
{
    m_state.SwitchPictureFrameBackColor_Click = New_ShowPicturePushColor;
    mark("SwitchPictureFrameBackColor_Click");
}

void Pressel::setSwitchPictureFrameBackSmoothColor(bool New_ShowPictureSmooth)
{
    m_state.SwitchPictureFrameBackSmoothColor = New_ShowPictureSmooth;
    mark("SwitchPictureFrameBackSmoothColor");
    requestRepaint();
}

void Pressel::setPictureFrameBackColor(OleColor New_PicFraBackColor)
{
    m_state.PictureFrameBackColor = New_PicFraBackColor;
    mark("PictureFrameBackColor");
    requestRepaint();
}

void Pressel::setSwitchPictureFrameBackColor(bool NewValue)
{
    const bool previous = m_state.SwitchPictureFrameBackColor;
    m_state.SwitchPictureFrameBackColor = NewValue;
    if (isStyleIn(WindowsPressel, IEButton)) {
        mark("SwitchPictureFrameBackColor");
        requestRepaint();
    } else if (m_state.Button_Type == HintsUp_DownArrow || m_state.Button_Type == OfficeXPHandle) {
        m_state.SwitchPictureFrameBackColor = previous;
        mark("SwitchPictureFrameBackColor");
    }
}

void Pressel::setPictureFrame_Height(qint32 New_PictureFrameHeight)
{
    const qint32 previous = m_state.PictureFrame_Height;
    m_state.PictureFrame_Height = New_PictureFrameHeight;
    if (m_state.SwitchScalePicture) {
        mark("PictureFrame_Height");
        requestLayout();
        return;
    }
    m_state.PictureFrame_Height = previous;
    mark("PictureFrame_Height");
}

void Pressel::setPictureFrame_Width(qint32 New_PictureFrameWidth)
{
    const qint32 previous = m_state.PictureFrame_Width;
    m_state.PictureFrame_Width = New_PictureFrameWidth;
    if (m_state.SwitchScalePicture) {
        mark("PictureFrame_Width");
        requestLayout();
        return;
    }
    m_state.PictureFrame_Width = previous;
    mark("PictureFrame_Width");
}

void Pressel::setPictureFrameMargin_Bottom(qint16 New_PictureMarginBottom)
{
    m_state.PictureFrameMargin_Bottom = New_PictureMarginBottom;
    mark("PictureFrameMargin_Bottom");
    requestLayout();
}

void Pressel::setPictureFrameMargin_Top(qint16 New_PictureMarginTop)
{
    m_state.PictureFrameMargin_Top = New_PictureMarginTop;
    mark("PictureFrameMargin_Top");
    requestLayout();
}

void Pressel::setPictureFrameMargin_Left(qint16 New_PictureMarginLeft)
{
    m_state.PictureFrameMargin_Left = New_PictureMarginLeft;
    mark("PictureFrameMargin_Left");
    requestLayout();
}

void Pressel::setPictureFrameMargin_Right(qint16 New_PictureMarginRight)
{
    m_state.PictureFrameMargin_Right = New_PictureMarginRight;
    mark("PictureFrameMargin_Right");
    requestLayout();
}

void Pressel::setPictureFrameEffect(PicFrameStyles NewValue)
{
    const PicFrameStyles previous = m_state.PictureFrameEffect;
    m_state.PictureFrameEffect = NewValue;
    if (isStyleIn(WindowsPressel, IEButton)) {
        mark("PictureFrameEffect");
        requestRepaint();
    } else if (m_state.Button_Type == HintsUp_DownArrow || m_state.Button_Type == OfficeXPHandle) {
        m_state.PictureFrameEffect = previous;
        mark("PictureFrameEffect");
    }
}

void Pressel::setShadowLength(qint16 New_ShadowOffset)
{
    m_state.ShadowLength = New_ShadowOffset;
    mark("ShadowLength");
}

void Pressel::setShadowColor(OleColor New_ShadowColor)
{
    m_state.ShadowColor = New_ShadowColor;
    mark("ShadowColor");
}

void Pressel::setSwitch_ShowShadow(bool New_ShowShadow)
{
    m_state.Switch_ShowShadow = New_ShowShadow;
    mark("Switch_ShowShadow");
}

void Pressel::Refresh()
{
    LayoutButton();
    ReDraw(true);
}

void Pressel::applyHotKeys()
{
    for (const QChar ch : std::as_const(m_state.HotKey)) {
        const QString c = QString(ch).toUpper();
        if (c != QLatin1String("&") && !m_accessKeys.contains(c, Qt::CaseSensitive)) {
            m_accessKeys += c;
            addAccessShortcut(c);
        }
    }
}

} // namespace Tactora

#include "moc_pressel.cpp"
