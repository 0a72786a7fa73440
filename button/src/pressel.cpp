// SPDX-License-Identifier: MIT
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

// The largest point size a font may have; larger sizes are refused.
constexpr double MaxFontSize = 2160.0;

// One look's add-in numbers, written as a set into the button's state by writeAddin.
struct AddinMetrics
{
    qint16 width;
    qint16 height;
    qint16 margin;
    qint16 areaWidth;
};

// What the styles with a built-in add-in glyph reserve for it.
constexpr AddinMetrics NoAddin{0, 0, 0, 0};
// In each row the area width is the glyph width plus twice the margin, the rule
// recomputeAddinAreaWidth applies: here 8 + 2 × 4 = 16, for the drop-down 6 + 2 × 4 = 14.
constexpr AddinMetrics ProAddin{8, 15, 4, 16};
constexpr AddinMetrics DropDownAddin{6, 3, 4, 14};
constexpr AddinMetrics HintsAddin{8, 14, 4, 16};

// A picture's size arrives in HiMetric; the button measures in pixels, as
// single-precision numbers before anything is rounded.
float himetricToPixelsX(double himetric)
{
    // HiMetric is turned into inches, then into twips, then divided by the screen's twips per
    // pixel. The result stays a float, so any rounding is left to the caller.
    return float(himetric / Units::HiMetricPerInch * Units::TwipsPerInch / Units::twipsPerPixelX());
}

float himetricToPixelsY(double himetric)
{
    return float(himetric / Units::HiMetricPerInch * Units::TwipsPerInch / Units::twipsPerPixelY());
}

// nearbyint rounds in the current rounding mode, which by default sends halves to the even
// neighbour, so 2.5 becomes 2. NaN, infinity and anything outside the qint16 range, such as 40000,
// clear ok and give 0.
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
    // Qt does not clear the widget before painting, so every paint has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoRedraw(true);
    setFocusPolicy(Qt::StrongFocus);
    // Moves are delivered even with no button held, which the hover look needs.
    setMouseTracking(true);
    // m_font starts as the widget's current font, so the single-part font setters change one
    // attribute and keep the rest.
    m_font = FontObject::fromQFont(font());
    PresselAccessible::install();
}

// Null pictures are assigned to each picture slot, dropping this button's share.
Pressel::~Pressel()
{
    // The pictures are shared with whoever gave them; this button lets go of its part.
    m_state.buttonPictureNormal = PictureObject();
    m_state.buttonPictureOver = PictureObject();
    m_state.buttonPictureAddin = PictureObject();
}

bool Pressel::buttonEnabled() const
{
    // This reads the widget's own disabled flag, not effective enablement. A button disabled only
    // through a disabled parent still counts as enabled here.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void Pressel::applyFont()
{
    setFont(m_font.toQFont());
}

void Pressel::applyPointer()
{
    // When cursorFor gives nothing (the default code, or a custom code without an image), the
    // widget's own cursor is removed and the parent's shows through.
    if (const auto cursor = PointerShape::cursorFor(m_mousePointer, m_mouseIcon))
        setCursor(*cursor);
    else
        unsetCursor();
}

template<typename T>
void Pressel::storeSetting(T PresselState::*field, const std::type_identity_t<T> &value, const char *key,
                           Redraw redraw, bool accepted)
{
    // When the setting is refused the key is still marked, but the value stays and nothing
    // redraws. setToolBarHandleWidth on a look other than the handle is such a case.
    if (accepted)
        m_state.*field = value;
    mark(key);
    if (!accepted)
        return;
    // Layout settings move parts of the button, so they relayout; colour settings only repaint;
    // settings used only while hovering or clicking are stored silently.
    switch (redraw) {
    case Redraw::None: break;
    case Redraw::Repaint: requestRepaint(); break;
    case Redraw::Layout: requestLayout(); break;
    }
}

template<typename T>
void Pressel::changeFont(T FontObject::*part, const std::type_identity_t<T> &value)
{
    // Only one part of m_font changes, then the whole font is pushed to the widget and the button
    // redraws at once.
    m_font.*part = value;
    applyFont();
    forceRedraw();
    mark("Font");
}

// The picture frame's colour switch and effect are drawn by the looks up to
// the drop-down button only; the hints arrows and the handle keep the old
// value, and the separator stores it without a word.
template<typename T>
void Pressel::storeForFramedLooks(T PresselState::*field, const std::type_identity_t<T> &value, const char *key)
{
    // The old value is read before the write so that the hints and handle looks can put it back.
    // On the separator the new value stays, unmarked and not repainted.
    const T previous = m_state.*field;
    m_state.*field = value;
    if (isStyleIn(WindowsPressel, IEButton)) {
        mark(key);
        requestRepaint();
    } else if (m_state.buttonType == HintsUp_DownArrow || m_state.buttonType == OfficeXPHandle) {
        m_state.*field = previous;
        mark(key);
    }
}

void Pressel::setButtonType(sbStyle buttonType)
{
    const sbStyle previous = m_state.buttonType;
    // The new look is stored first. The hints case below may put the old one back, and the
    // relayout at the end reads whichever remains.
    m_state.buttonType = buttonType;

    // Area width is copied from the table, not recomputed; only the three stored metrics are
    // marked.
    auto writeAddin = [this](const AddinMetrics &m) {
        m_state.pictureAddinWidth = m.width;
        m_state.pictureAddinHeight = m.height;
        m_state.pictureAddinMargin = m.margin;
        m_state.addinAreaWidth = m.areaWidth;
        mark("PictureAddin_Width");
        mark("PictureAddin_Height");
        mark("PictureAddin_Margin");
    };
    // The looks with a pointer of their own give it up again.
    auto resetPointer = [this] {
        // Already-default pointers are left alone, so MousePointer is marked only when it really
        // changes.
        if (m_mousePointer != PointerShape::Default) {
            m_mousePointer = PointerShape::Default;
            applyPointer();
            mark("MousePointer");
        }
    };

    switch (buttonType) {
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
        if (!m_state.layout.layoutFits)
            m_state.buttonType = previous;
        mark("Button_Type");
        break;
    case OfficeXPSeparator:
        // The separator look always leaves the button disabled, and Enabled is marked here even
        // when setButtonEnabled returned early because it was already off.
        setButtonEnabled(false);
        mark("Enabled");
        mark("Button_Type");
        break;
    case OfficeXPHandle:
        // The handle look always takes the size-all pointer (15), which PointerShape::isValid
        // accepts.
        setMousePointer(PointerShape::SizeAll);
        mark("MousePointer");
        mark("Button_Type");
        break;
    // An unknown value stays in buttonType but marks nothing; the layout below still runs.
    default:
        break;
    }
    // Every path, including a refused hints look, ends in a relayout.
    requestLayout();
}

void Pressel::setButtonCaptionPercent(double buttonCaptionPercent)
{
    // The bounds are inclusive, and NaN fails both comparisons. A value of 120 keeps the old
    // percent, marks the key and shows the message.
    if (buttonCaptionPercent >= 0 && buttonCaptionPercent <= 100) {
        m_state.buttonCaptionPercent = buttonCaptionPercent;
        mark("ButtonCaptionPercent");
        requestLayout();
        return;
    }
    mark("ButtonCaptionPercent");
    MessageService::showTitled(libraryTitle(), QStringLiteral("ButtonCaptionPercent should be 0 to 100"),
                               MessageIcon::None);
}

void Pressel::setButtonCaptionLayout(sbLayout buttonCaptionLayout)
{
    storeSetting(&PresselState::buttonCaptionLayout, buttonCaptionLayout, "ButtonCaptionLayout", Redraw::Layout);
}

void Pressel::setButtonCaptionPosition(sbAreaLayout buttonCaptionPosition)
{
    storeSetting(&PresselState::buttonCaptionPosition, buttonCaptionPosition, "ButtonCaptionPosition", Redraw::Layout);
}

void Pressel::setButtonColorSet(ColorSets buttonColorSet)
{
    // The set is stored and marked in every case. Only the standard set changes colours; the
    // custom set on WindowsPressel only warns, and the value still stands.
    m_state.buttonColorSet = buttonColorSet;
    mark("ButtonColorSet");
    if (buttonColorSet == StandardColorSet) {
        resetToStandardColors();
        forceRedraw();
    } else if (buttonColorSet == CustomColorSet && m_state.buttonType == WindowsPressel) {
        MessageService::showTitled(libraryTitle(), QStringLiteral("WindowsPressel Do Not Support CustomColorSet"),
                                   MessageIcon::Information);
    }
}

void Pressel::resetToStandardColors()
{
    // Every field is set and marked, but nothing redraws here; setButtonColorSet forces the redraw
    // afterwards.
    PresselState &s = m_state;
    // The generic lambda converts each value to its field's type, so the literal types shown must
    // convert to what the state holds.
    auto set = [this](auto &field, auto value, const char *name) {
        field = value;
        mark(name);
    };
    set(s.frameColor, OleColor(0x00800000), "Frame_Color");
    set(s.switchShowShadow, true, "Switch_ShowShadow");
    set(s.shadowColor, OleColor(0x009C8181), "ShadowColor");
    set(s.shadowLength, qint16(2), "ShadowLength");
    set(s.switchBorderOver, true, "SwitchBorder_Over");
    set(s.switchFocusRect, false, "SwitchFocusRect");
    set(s.focusRectDis, qint16(4), "FocusRectDis");
    set(s.captionBackgroundColor, OleColor(0x00F0F0F0), "CaptionBackgroundColor");
    set(s.captionBackColorOver, OleColor(0x00D1ADAD), "CaptionBackColor_Over");
    set(s.captionBackColorClick, OleColor(0x00C08080), "CaptionBackColor_Click");
    set(s.switchCaptionClickColor, true, "SwitchCaptionClickColor");
    set(s.captionBackSmoothColor, OleColor(0x00F0F0F0), "CaptionBackSmoothColor");
    set(s.switchCaptionSmoothColor, true, "SwitchCaptionSmoothColor");
    set(s.captionNormalColor, OleColor(0x00000000), "CaptionNormalColor");
    set(s.switchCaptionOverColor, OleColor(0x00000000), "SwitchCaptionOverColor");
    set(s.captionClickColor, OleColor(0x00000000), "CaptionClickColor");
    set(s.pictureFrameBackColor, OleColor(0x00FFFFFF), "PictureFrameBackColor");
    set(s.switchPictureFrameBackColor, false, "SwitchPictureFrameBackColor");
    set(s.pictureAreaBackColor, OleColor(OleColors::ButtonFace), "PictureAreaBackColor");
    set(s.pictureFrameBackColorOver, OleColor(0x00D1ADAD), "PictureFrameBackColor_Over");
    set(s.pictureAreaBackColorClick, OleColor(0x00C08080), "PictureAreaBackColor_Click");
    set(s.switchPictureFrameBackColorClick, true, "SwitchPictureFrameBackColor_Click");
    set(s.pictureAreaBackSmoothColor, OleColor(0x00DBE3EB), "PictureAreaBackSmoothColor");
    set(s.switchPictureFrameBackSmoothColor, true, "SwitchPictureFrameBackSmoothColor");
    set(s.switchPictureForeColor, false, "SwitchPictureForeColor");
    set(s.pictureForeColor, OleColor(0x00C0C0C0), "PictureForeColor");
    set(s.toolBarForeColor, OleColor(0x00C0C0C0), "ToolBarForeColor");
    set(s.pictureFrameEffect, Normal, "PictureFrameEffect");
}

void Pressel::setButtonSoundOver(const QString &buttonSoundOver)
{
    storeSetting(&PresselState::buttonSoundOver, buttonSoundOver, "ButtonSound_Over", Redraw::None);
}

void Pressel::setButtonSoundClick(const QString &buttonSoundClick)
{
    storeSetting(&PresselState::buttonSoundClick, buttonSoundClick, "ButtonSound_Click", Redraw::None);
}

// The picture is stored and marked before any sizing, so a null picture still clears the slot and
// relayouts.
void Pressel::setButtonPictureNormal(const PictureObject &picture)
{
    m_state.buttonPictureNormal = picture;
    mark("ButtonPicture_Normal");
    // Unless the frame size is set by hand, the picture is shown at its own size.
    if (!picture.isNull() && !m_state.switchScalePicture) {
        // Frame size is margins plus the picture's pixel size, rounded to the nearest whole pixel.
        // Margins of 2 and 2 around a 32-pixel-wide picture give a width of 36.
        const QSizeF himetric = picture.sizeHimetric();
        const double width = m_state.pictureFrameMarginLeft + double(himetricToPixelsX(himetric.width()))
            + m_state.pictureFrameMarginRight;
        const double height = m_state.pictureFrameMarginTop + double(himetricToPixelsY(himetric.height()))
            + m_state.pictureFrameMarginBottom;
        m_state.pictureFrameWidth = qint32(std::nearbyint(width));
        mark("PictureFrame_Width");
        m_state.pictureFrameHeight = qint32(std::nearbyint(height));
        mark("PictureFrame_Height");
    }
    requestLayout();
}

HostError Pressel::setButtonPicture_Addin(const PictureObject &picture)
{
    // The picture is stored before any check. An overflow return below leaves it in place, along
    // with whatever metrics were already written, and skips the relayout.
    m_state.buttonPictureAddin = picture;
    mark("ButtonPicture_Addin");
    auto writeAddin = [this](const AddinMetrics &m) {
        m_state.pictureAddinWidth = m.width;
        m_state.pictureAddinHeight = m.height;
        m_state.pictureAddinMargin = m.margin;
        m_state.addinAreaWidth = m.areaWidth;
        mark("PictureAddin_Width");
        mark("PictureAddin_Height");
        mark("PictureAddin_Margin");
    };
    // A null picture restores the look's own metrics. The separator and handle looks keep whatever
    // they have.
    if (picture.isNull()) {
        switch (m_state.buttonType) {
        case WindowsPressel:
        case OfficePressel: writeAddin(NoAddin); break;
        case OfficePresselPro: writeAddin(ProAddin); break;
        case IEButton: writeAddin(DropDownAddin); break;
        case HintsUp_DownArrow: writeAddin(HintsAddin); break;
        default: break;
        }
    } else if (isStyleIn(WindowsPressel, IEButton)) {
        const QSizeF himetric = picture.sizeHimetric();
        bool ok = false;
        // Each dimension is checked on its own. An overflowing height therefore leaves the new
        // width already written.
        const qint16 width = roundToInt16(himetricToPixelsX(himetric.width()), &ok);
        if (!ok)
            return HostError::Overflow;
        m_state.pictureAddinWidth = width;
        mark("PictureAddin_Width");
        const qint16 height = roundToInt16(himetricToPixelsY(himetric.height()), &ok);
        if (!ok)
            return HostError::Overflow;
        m_state.pictureAddinHeight = height;
        mark("PictureAddin_Height");
        // A zero margin becomes 4. With a 12-pixel picture the area width is then 12 + 2 × 4 = 20.
        if (m_state.pictureAddinMargin == 0) {
            m_state.pictureAddinMargin = 4;
            mark("PictureAddin_Margin");
        }
        // The area width follows the margin and the width just written, and it can overflow only
        // through them.
        const HostError overflow = recomputeAddinAreaWidth();
        if (overflow != HostError::None)
            return overflow;
    }
    requestLayout();
    return HostError::None;
}

void Pressel::setButtonPictureOver(const PictureObject &picture)
{
    storeSetting(&PresselState::buttonPictureOver, picture, "ButtonPicture_Over", Redraw::None);
}

void Pressel::setButtonPictureLayout(sbLayout buttonPictureLayout)
{
    storeSetting(&PresselState::buttonPictureLayout, buttonPictureLayout, "ButtonPictureLayout", Redraw::Layout);
}

void Pressel::setCaption(const QString &caption)
{
    m_state.caption = caption;
    mark("Caption");
    requestLayout();
    // A screen reader following this button reads the new name.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Pressel::setButtonEnabled(bool enabled)
{
    // Comparing with buttonEnabled means a button disabled only through its parent counts as
    // enabled, so passing true returns without calling setEnabled.
    if (enabled == buttonEnabled())
        return;
    // QWidget::setEnabled is named explicitly, so the plain widget switch is what runs.
    QWidget::setEnabled(enabled);
    forceRedraw();
    mark("Enabled");
}

void Pressel::setButtonFont(const FontObject &font)
{
    m_font = font;
    applyFont();
    forceRedraw();
    mark("Font");
}

void Pressel::setFontUnderline(bool fontUnderline)
{
    changeFont(&FontObject::underline, fontUnderline);
}

void Pressel::setFontStrikethru(bool fontStrikethru)
{
    changeFont(&FontObject::strikethrough, fontStrikethru);
}

HostError Pressel::setFontSize(float size)
{
    // NaN, infinity, zero, negative sizes and anything above MaxFontSize are refused before the
    // font is touched. Nothing is marked, and the host gets the error.
    if (!std::isfinite(size) || size <= 0 || size > MaxFontSize)
        return HostError::InvalidPropertyValue;
    changeFont(&FontObject::size, size);
    return HostError::None;
}

void Pressel::setFontName(const QString &fontName)
{
    changeFont(&FontObject::name, fontName);
}

void Pressel::setFontItalic(bool fontItalic)
{
    changeFont(&FontObject::italic, fontItalic);
}

void Pressel::setFontBold(bool fontBold)
{
    changeFont(&FontObject::bold, fontBold);
}

void Pressel::setMouseIcon(const PictureObject &mouseIcon)
{
    m_mouseIcon = mouseIcon;
    applyPointer();
    mark("MouseIcon");
}

HostError Pressel::setMousePointer(qint16 pointer)
{
    // A refused code leaves the pointer, the cursor and the mark untouched.
    if (!PointerShape::isValid(pointer))
        return HostError::InvalidPropertyValue;
    m_mousePointer = pointer;
    applyPointer();
    mark("MousePointer");
    return HostError::None;
}

OleColor Pressel::readBackColor(OleColor base, OleColor &smooth, const char *smoothKey)
{
    // The getter has a side effect: it recomputes the smooth shade from the base colour and marks
    // it, but requests no repaint.
    smooth = smoothColor(base);
    mark(smoothKey);
    return base;
}

void Pressel::writeBackColor(OleColor &base, const char *baseKey, OleColor value, OleColor &smooth,
                             const char *smoothKey)
{
    base = value;
    mark(baseKey);
    // The smooth shade is always derived from the new base colour, then a repaint is requested.
    refreshSmoothColor(base, smooth, smoothKey);
}

void Pressel::refreshSmoothColor(OleColor base, OleColor &smooth, const char *smoothKey)
{
    smooth = smoothColor(base);
    mark(smoothKey);
    requestRepaint();
}

OleColor Pressel::captionBackgroundColor()
{
    return readBackColor(m_state.captionBackgroundColor, m_state.captionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackgroundColor(OleColor captionBackgroundColor)
{
    writeBackColor(m_state.captionBackgroundColor, "CaptionBackgroundColor", captionBackgroundColor,
                   m_state.captionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackColorClick(OleColor captionBackColorClick)
{
    storeSetting(&PresselState::captionBackColorClick, captionBackColorClick, "CaptionBackColor_Click", Redraw::None);
}

void Pressel::setCaptionBackSmoothColor(OleColor)
{
    // The argument is ignored, because the smooth shade is always derived again from the caption
    // background colour.
    refreshSmoothColor(m_state.captionBackgroundColor, m_state.captionBackSmoothColor, "CaptionBackSmoothColor");
}

void Pressel::setCaptionBackColorOver(OleColor captionBackColorOver)
{
    storeSetting(&PresselState::captionBackColorOver, captionBackColorOver, "CaptionBackColor_Over", Redraw::None);
}

void Pressel::setCaptionMarginBottom(qint16 captionMarginBottom)
{
    storeSetting(&PresselState::captionMarginBottom, captionMarginBottom, "CaptionMargin_Bottom", Redraw::Layout);
}

void Pressel::setCaptionMarginTop(qint16 captionMarginTop)
{
    storeSetting(&PresselState::captionMarginTop, captionMarginTop, "CaptionMargin_Top", Redraw::Layout);
}

void Pressel::setCaptionMarginLeft(qint16 captionMarginLeft)
{
    storeSetting(&PresselState::captionMarginLeft, captionMarginLeft, "CaptionMargin_Left", Redraw::Layout);
}

void Pressel::setCaptionMarginRight(qint16 captionMarginRight)
{
    storeSetting(&PresselState::captionMarginRight, captionMarginRight, "CaptionMargin_Right", Redraw::Layout);
}

void Pressel::setCaptionNormalColor(OleColor captionNormalColor)
{
    storeSetting(&PresselState::captionNormalColor, captionNormalColor, "CaptionNormalColor", Redraw::Repaint);
}

void Pressel::setCaptionClickColor(OleColor captionClickColor)
{
    storeSetting(&PresselState::captionClickColor, captionClickColor, "CaptionClickColor", Redraw::None);
}

void Pressel::setSwitchCaptionOverColor(OleColor switchCaptionOverColor)
{
    storeSetting(&PresselState::switchCaptionOverColor, switchCaptionOverColor, "SwitchCaptionOverColor", Redraw::None);
}

void Pressel::setSwitchCaptionClickColor(bool switchCaptionClickColor)
{
    storeSetting(&PresselState::switchCaptionClickColor, switchCaptionClickColor,
                 "SwitchCaptionClickColor", Redraw::None);
}

void Pressel::setSwitchCaptionSmoothColor(bool switchCaptionSmoothColor)
{
    storeSetting(&PresselState::switchCaptionSmoothColor, switchCaptionSmoothColor,
                 "SwitchCaptionSmoothColor", Redraw::Repaint);
}

void Pressel::setCaptionMultiLines(bool captionMultiLines)
{
    storeSetting(&PresselState::captionMultiLines, captionMultiLines, "Caption_MultiLines", Redraw::Layout);
}

void Pressel::setSwitchShowCaption(bool switchShowCaption)
{
    storeSetting(&PresselState::switchShowCaption, switchShowCaption, "SwitchShowCaption", Redraw::Layout);
}

void Pressel::setFrameColor(OleColor frameColor)
{
    storeSetting(&PresselState::frameColor, frameColor, "Frame_Color", Redraw::Repaint);
}

void Pressel::setSwitchBorderOver(bool switchBorderOver)
{
    storeSetting(&PresselState::switchBorderOver, switchBorderOver, "SwitchBorder_Over", Redraw::None);
}

void Pressel::setWithoutDisEnabledEffect(bool withoutDisEnabledEffect)
{
    const bool previous = m_state.withoutDisEnabledEffect;
    m_state.withoutDisEnabledEffect = withoutDisEnabledEffect;
    // Only the looks up to the drop-down button keep the new value. Unlike storeForFramedLooks,
    // every look, separator included, marks and repaints.
    if (!isStyleIn(WindowsPressel, IEButton))
        m_state.withoutDisEnabledEffect = previous;
    mark("WithoutDisEnabledEffect");
    requestRepaint();
}

HostError Pressel::recomputeAddinAreaWidth()
{
    // The sum is computed in 32 bits so neither step wraps. A margin of 20000 doubles to 40000 and
    // is refused, and the area width is left as it was.
    const qint32 doubled = qint32(m_state.pictureAddinMargin) * 2;
    if (doubled > 32767 || doubled < -32768)
        return HostError::Overflow;
    const qint32 width = doubled + m_state.pictureAddinWidth;
    if (width > 32767 || width < -32768)
        return HostError::Overflow;
    m_state.addinAreaWidth = qint16(width);
    return HostError::None;
}

// The add-in metrics count for the looks up to the hints arrows, which take
// a new value (the area's width following margin and picture width); the
// handle keeps the old one, and the separator stores it without a word.
HostError Pressel::setAddinMetric(qint16 PresselState::*field, qint16 value, const char *key, bool areaWidthFollows)
{
    // The field is written and marked before the area width is recomputed. On overflow both stay
    // in place and the relayout is skipped.
    const qint16 previous = m_state.*field;
    m_state.*field = value;
    // This range also takes in the hints arrows, one look further than the picture-frame settings
    // reach.
    if (isStyleIn(WindowsPressel, HintsUp_DownArrow)) {
        mark(key);
        if (areaWidthFollows) {
            const HostError overflow = recomputeAddinAreaWidth();
            if (overflow != HostError::None)
                return overflow;
        }
        requestLayout();
    } else if (m_state.buttonType == OfficeXPHandle) {
        m_state.*field = previous;
        mark(key);
    }
    return HostError::None;
}

HostError Pressel::setPictureAddin_Margin(qint16 margin)
{
    return setAddinMetric(&PresselState::pictureAddinMargin, margin, "PictureAddin_Margin", true);
}

HostError Pressel::setPictureAddin_Width(qint16 width)
{
    return setAddinMetric(&PresselState::pictureAddinWidth, width, "PictureAddin_Width", true);
}

void Pressel::setPictureAddinHeight(qint16 pictureAddinHeight)
{
    (void)setAddinMetric(&PresselState::pictureAddinHeight, pictureAddinHeight, "PictureAddin_Height", false);
}

void Pressel::setToolBarHandleLineSpace(qint16 toolBarHandleLineSpace)
{
    // Only the handle look accepts handle metrics. Other looks mark the key and keep the old
    // value.
    storeSetting(&PresselState::toolBarHandleLineSpace, toolBarHandleLineSpace,
                 "ToolBarHandle_LineSpace", Redraw::Layout, m_state.buttonType == OfficeXPHandle);
}

void Pressel::setToolBarHandleWidth(qint16 toolBarHandleWidth)
{
    storeSetting(&PresselState::toolBarHandleWidth, toolBarHandleWidth,
                 "ToolBarHandle_Width", Redraw::Layout, m_state.buttonType == OfficeXPHandle);
}

void Pressel::setToolBarForeColor(OleColor toolBarForeColor)
{
    // Only the separator and handle looks accept the toolbar colour.
    storeSetting(&PresselState::toolBarForeColor, toolBarForeColor,
                 "ToolBarForeColor", Redraw::Repaint, isStyleIn(OfficeXPSeparator, OfficeXPHandle));
}

void Pressel::setFocusRectDis(qint16 focusRectDis)
{
    storeSetting(&PresselState::focusRectDis, focusRectDis, "FocusRectDis", Redraw::None);
}

void Pressel::setSwitchFocusRect(bool switchFocusRect)
{
    storeSetting(&PresselState::switchFocusRect, switchFocusRect, "SwitchFocusRect", Redraw::None);
}

void Pressel::setHotKey(const QString &hotKey)
{
    storeSetting(&PresselState::hotKey, hotKey, "HotKey", Redraw::None);
}

void Pressel::setSwitchPictureForeColor(bool switchPictureForeColor)
{
    storeSetting(&PresselState::switchPictureForeColor, switchPictureForeColor,
                 "SwitchPictureForeColor", Redraw::Repaint);
}

void Pressel::setPictureForeColor(OleColor pictureForeColor)
{
    storeSetting(&PresselState::pictureForeColor, pictureForeColor, "PictureForeColor", Redraw::Repaint);
}

void Pressel::setSwitchScalePicture(bool switchScalePicture)
{
    storeSetting(&PresselState::switchScalePicture, switchScalePicture, "SwitchScalePicture", Redraw::Layout);
}

OleColor Pressel::pictureAreaBackColor()
{
    return readBackColor(m_state.pictureAreaBackColor, m_state.pictureAreaBackSmoothColor,
                         "PictureAreaBackSmoothColor");
}

void Pressel::setPictureAreaBackColor(OleColor pictureAreaBackColor)
{
    writeBackColor(m_state.pictureAreaBackColor, "PictureAreaBackColor", pictureAreaBackColor,
                   m_state.pictureAreaBackSmoothColor, "PictureAreaBackSmoothColor");
}

void Pressel::setPictureAreaBackColorClick(OleColor pictureAreaBackColorClick)
{
    storeSetting(&PresselState::pictureAreaBackColorClick, pictureAreaBackColorClick,
                 "PictureAreaBackColor_Click", Redraw::None);
}

void Pressel::setPictureAreaBackSmoothColor(OleColor)
{
    refreshSmoothColor(m_state.pictureAreaBackColor, m_state.pictureAreaBackSmoothColor, "PictureAreaBackSmoothColor");
}

void Pressel::setPictureFrameBackColorOver(OleColor pictureFrameBackColorOver)
{
    storeSetting(&PresselState::pictureFrameBackColorOver, pictureFrameBackColorOver,
                 "PictureFrameBackColor_Over", Redraw::None);
}

void Pressel::setSwitchPictureFrameBackColorClick(bool switchPictureFrameBackColorClick)
{
    storeSetting(&PresselState::switchPictureFrameBackColorClick, switchPictureFrameBackColorClick,
                 "SwitchPictureFrameBackColor_Click", Redraw::None);
}

void Pressel::setSwitchPictureFrameBackSmoothColor(bool switchPictureFrameBackSmoothColor)
{
    storeSetting(&PresselState::switchPictureFrameBackSmoothColor, switchPictureFrameBackSmoothColor,
                 "SwitchPictureFrameBackSmoothColor", Redraw::Repaint);
}

void Pressel::setPictureFrameBackColor(OleColor pictureFrameBackColor)
{
    storeSetting(&PresselState::pictureFrameBackColor, pictureFrameBackColor, "PictureFrameBackColor", Redraw::Repaint);
}

void Pressel::setSwitchPictureFrameBackColor(bool switchPictureFrameBackColor)
{
    storeForFramedLooks(&PresselState::switchPictureFrameBackColor, switchPictureFrameBackColor,
                        "SwitchPictureFrameBackColor");
}

void Pressel::setPictureFrameHeight(qint32 pictureFrameHeight)
{
    // A hand-set frame size is accepted only while scaling is on. Otherwise the frame follows the
    // picture's size, set in setButtonPictureNormal.
    storeSetting(&PresselState::pictureFrameHeight, pictureFrameHeight,
                 "PictureFrame_Height", Redraw::Layout, m_state.switchScalePicture);
}

void Pressel::setPictureFrameWidth(qint32 pictureFrameWidth)
{
    storeSetting(&PresselState::pictureFrameWidth, pictureFrameWidth,
                 "PictureFrame_Width", Redraw::Layout, m_state.switchScalePicture);
}

void Pressel::setPictureFrameMarginBottom(qint16 pictureFrameMarginBottom)
{
    storeSetting(&PresselState::pictureFrameMarginBottom, pictureFrameMarginBottom,
                 "PictureFrameMargin_Bottom", Redraw::Layout);
}

void Pressel::setPictureFrameMarginTop(qint16 pictureFrameMarginTop)
{
    storeSetting(&PresselState::pictureFrameMarginTop, pictureFrameMarginTop, "PictureFrameMargin_Top", Redraw::Layout);
}

void Pressel::setPictureFrameMarginLeft(qint16 pictureFrameMarginLeft)
{
    storeSetting(&PresselState::pictureFrameMarginLeft, pictureFrameMarginLeft,
                 "PictureFrameMargin_Left", Redraw::Layout);
}

void Pressel::setPictureFrameMarginRight(qint16 pictureFrameMarginRight)
{
    storeSetting(&PresselState::pictureFrameMarginRight, pictureFrameMarginRight,
                 "PictureFrameMargin_Right", Redraw::Layout);
}

void Pressel::setPictureFrameEffect(PicFrameStyles pictureFrameEffect)
{
    storeForFramedLooks(&PresselState::pictureFrameEffect, pictureFrameEffect, "PictureFrameEffect");
}

void Pressel::setShadowLength(qint16 shadowLength)
{
    storeSetting(&PresselState::shadowLength, shadowLength, "ShadowLength", Redraw::None);
}

void Pressel::setShadowColor(OleColor shadowColor)
{
    storeSetting(&PresselState::shadowColor, shadowColor, "ShadowColor", Redraw::None);
}

void Pressel::setSwitchShowShadow(bool switchShowShadow)
{
    storeSetting(&PresselState::switchShowShadow, switchShowShadow, "Switch_ShowShadow", Redraw::None);
}

void Pressel::Refresh()
{
    // The layout comes first because the full redraw reads the layout it produces.
    relayout();
    ReDraw(true);
}

void Pressel::applyHotKeys()
{
    // Each character of hotKey becomes one upper-case access key, "&" is skipped, and repeats
    // register once, so "a&Ab" adds "A" and "B". Keys already in m_accessKeys are never removed
    // here.
    for (const QChar ch : std::as_const(m_state.hotKey)) {
        const QString c = QString(ch).toUpper();
        if (c != QLatin1String("&") && !m_accessKeys.contains(c, Qt::CaseSensitive)) {
            m_accessKeys += c;
            addAccessShortcut(c);
        }
    }
}

} // namespace Tactora

#include "moc_pressel.cpp"
