#include "presselgeometry.h"

#include "saferect.h"
#include "units.h"

#include <cmath>

namespace Tactora {

using Platform::Units;

namespace {
PresselRect inset(const PresselRect &r, qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    return PresselRect{r.left + left, r.top + top, r.right - right, r.bottom - bottom};
}

qint32 floorOf(double value)
{
    return qint32(std::floor(value));
}

// The first steps the separator and the handle share: no add-in area, the
// whole content as the picture area and the line box inside its margins.
void layoutToolbarBox(PresselState &s)
{
    PresselLayout &l = s.layout;
    s.AddinAreaWidth = 0;
    l.AddinRect = {};
    l.PictureAreaRect = l.ContentRect;
    l.PictureInsetRect = inset(l.PictureAreaRect, s.PictureFrameMargin_Left, s.PictureFrameMargin_Top,
                               s.PictureFrameMargin_Right, s.PictureFrameMargin_Bottom);
}
} // namespace

void TakeSize(PresselLayout &layout, double width, double height)
{
    layout.ContentRect = PresselRect{0, 0, qint32(Units::roundHalfEven(width - 1)), qint32(Units::roundHalfEven(height - 1))};
    layout.ClientHeight = qint32(Units::roundHalfEven(height));
    layout.ClientWidth = qint32(Units::roundHalfEven(width));
}

bool StyleAddinMetrics(qint32 style, qint16 *width, qint16 *height, qint16 *margin, qint16 *areaWidth)
{
    switch (style) {
    case WindowsPressel:
    case OfficePressel:
        *width = *height = *margin = *areaWidth = 0;
        return true;
    case OfficePresselPro:
        *width = 8, *height = 15, *margin = 4, *areaWidth = 16;
        return true;
    case IEButton:
        *width = 6, *height = 3, *margin = 4, *areaWidth = 14;
        return true;
    case HintsUp_DownArrow:
        *width = 8, *height = 14, *margin = 4, *areaWidth = 16;
        return true;
    default:
        return false;
    }
}

LayoutEffects LayoutButton(PresselState &s, bool enabled, const CaptionMeasure &measure)
{
    LayoutEffects effects;
    PresselLayout &l = s.layout;
    const qint32 W = l.ContentRect.width();
    const qint32 H = l.ContentRect.height();

    switch (s.Button_Type) {
    case HintsUp_DownArrow:
        l.PictureAreaRect = {};
        l.AddinRect = {};
        s.AddinAreaWidth = 0;
        if (s.PictureAddin_Width >= W || s.PictureAddin_Height >= H) {
            l.LayoutFits = false;
            return effects;
        }
        l.CaptionAreaRect = l.ContentRect;
        l.ShowPictureArea = false;
        l.ShowCaption = false;
        l.LayoutFits = true;
        return effects;

    case OfficeXPSeparator: {
        layoutToolbarBox(s);
        const qint16 w = qint16(l.PictureInsetRect.width());
        const qint16 h = qint16(l.PictureInsetRect.height());
        if (w < 1 || h < 1) {
            l.LayoutFits = false;
            return effects;
        }
        const qint32 x = l.PictureInsetRect.left + w / 2;
        l.PictureRect = PresselRect{x, l.PictureInsetRect.top, x, l.PictureInsetRect.bottom};
        l.LayoutFits = true;
        l.ShowPictureArea = false;
        l.ShowCaption = false;
        effects.disableControl = enabled;
        return effects;
    }

    case OfficeXPHandle: {
        layoutToolbarBox(s);
        const qint16 w = qint16(l.PictureInsetRect.width());
        const qint16 h = qint16(l.PictureInsetRect.height());
        if (h < 1 || s.ToolBarHandle_LineSpace >= h || w < 1 || s.ToolBarHandle_Width >= w) {
            l.LayoutFits = false;
            return effects;
        }
        const PresselRect &e = l.PictureInsetRect;
        l.PictureRect = PresselRect{e.left + floorOf((w - s.ToolBarHandle_Width) / 2.0), e.top,
                                    e.left + floorOf((w + s.ToolBarHandle_Width) / 2.0), e.bottom};
        l.LayoutFits = true;
        l.ShowPictureArea = false;
        l.ShowCaption = false;
        return effects;
    }

    case WindowsPressel:
    case OfficePressel:
    case OfficePresselPro:
    case IEButton:
        break;

    default:
        return effects;
    }

    if (s.ButtonPicture_Addin.isNull()) {
        StyleAddinMetrics(s.Button_Type, &s.PictureAddin_Width, &s.PictureAddin_Height, &s.PictureAddin_Margin,
                          &s.AddinAreaWidth);
        effects.addinMetricsWritten = true;
        l.LayoutFits = true;
    }

    if (s.AddinAreaWidth == 0) {
        l.AddinRect = {};
    } else if (H <= s.PictureAddin_Height || W <= s.AddinAreaWidth) {
        l.LayoutFits = false;
    } else {
        l.AddinRect = PresselRect{l.ContentRect.right - s.AddinAreaWidth, l.ContentRect.top, l.ContentRect.right,
                                  l.ContentRect.bottom};
        SplitAreas(s, measure);
        l.LayoutFits = true;
    }
    if (!l.LayoutFits)
        return effects;

    const PresselRect beforeAddin{l.ContentRect.left, l.ContentRect.top, l.ContentRect.right - s.AddinAreaWidth,
                                  l.ContentRect.bottom};
    if (s.ButtonCaptionPercent == 100) {
        l.ShowPictureArea = false;
        l.ShowCaption = true;
        l.CaptionAreaRect = beforeAddin;
        LayoutCaption(s, measure);
        return effects;
    }
    if (s.ButtonCaptionPercent == 0 || s.Caption.isEmpty() || !s.SwitchShowCaption) {
        l.ShowPictureArea = true;
        l.ShowCaption = false;
        l.PictureAreaRect = beforeAddin;
        PlacePicture(s);
        return effects;
    }
    l.ShowPictureArea = true;
    l.ShowCaption = true;
    SplitAreas(s, measure);
    return effects;
}

void SplitAreas(PresselState &s, const CaptionMeasure &measure)
{
    PresselLayout &l = s.layout;
    const qint32 L = l.ContentRect.left;
    const qint32 T = l.ContentRect.top;
    const qint32 B = l.ContentRect.bottom;
    const qint32 R = l.ContentRect.right - l.AddinRect.width();
    const double Wc = double(l.ContentRect.width()) - s.AddinAreaWidth;
    const double Hc = l.ContentRect.height();
    const double p = s.ButtonCaptionPercent;

    switch (s.ButtonCaptionPosition) {
    case LayoutLeft: {
        const qint32 x = qint32(Units::roundHalfEven(Wc * p * 0.01 + L));
        l.PictureAreaRect = PresselRect{x, T, R, B};
        l.CaptionAreaRect = PresselRect{L, T, x, B};
        break;
    }
    case LayoutRight: {
        const qint32 x = qint32(Units::roundHalfEven(R - Wc * p * 0.01));
        l.PictureAreaRect = PresselRect{L, T, x, B};
        l.CaptionAreaRect = PresselRect{x, T, R, B};
        break;
    }
    case LayoutTop: {
        const qint32 y = qint32(Units::roundHalfEven(Hc * p * 0.01 + T));
        l.PictureAreaRect = PresselRect{L, y, R, B};
        l.CaptionAreaRect = PresselRect{L, T, R, y};
        break;
    }
    case LayoutBottom: {
        const qint32 y = qint32(Units::roundHalfEven(B - Hc * p * 0.01));
        l.PictureAreaRect = PresselRect{L, T, R, y};
        l.CaptionAreaRect = PresselRect{L, y, R, B};
        break;
    }
    case CaptionOverPicture:
    case PictureOverCaption:
        l.PictureAreaRect = PresselRect{L, T, R, B};
        l.CaptionAreaRect = PresselRect{L, T, R, B};
        break;
    default:
        break;
    }
    PlacePicture(s);
    LayoutCaption(s, measure);
}

qint32 CaptionFormatFor(qint32 captionLayout, bool multiLines)
{
    if (captionLayout < BottomLeft || captionLayout > TopRight)
        return -1;
    static constexpr qint32 Alignment[3] = {0, CaptionCentered, CaptionRightAligned};
    return (multiLines ? CaptionWordBreak : CaptionSingleLine) + Alignment[captionLayout % 3];
}

void LayoutCaption(PresselState &s, const CaptionMeasure &measure)
{
    PresselLayout &l = s.layout;
    l.CaptionInsetRect = inset(l.CaptionAreaRect, s.CaptionMargin_Left, s.CaptionMargin_Top, s.CaptionMargin_Right,
                               s.CaptionMargin_Bottom);
    l.CaptionMeasureRect = l.CaptionInsetRect;

    const qint32 format = CaptionFormatFor(s.ButtonCaptionLayout, s.Caption_MultiLines);
    if (format < 0)
        return;
    l.CaptionFormat = format;
    l.CaptionTextHeight = measure ? measure(l.CaptionMeasureRect, format | CaptionMeasureOnly) : 0;

    const qint32 h = l.CaptionInsetRect.height();
    const qint32 th = l.CaptionTextHeight;
    const qint32 t = l.CaptionInsetRect.top;
    const qint32 b = l.CaptionInsetRect.bottom;
    l.CaptionRect.left = l.CaptionInsetRect.left;
    l.CaptionRect.right = l.CaptionInsetRect.right;
    switch (s.ButtonCaptionLayout / 3) {
    case 0: // bottom
        l.CaptionRect.top = b - th;
        l.CaptionRect.bottom = b;
        break;
    case 1: // centre
        l.CaptionRect.top = floorOf(h / 2.0 - th / 2.0) + t;
        l.CaptionRect.bottom = floorOf(h / 2.0 + th / 2.0) + t;
        break;
    default: // top
        l.CaptionRect.top = t;
        l.CaptionRect.bottom = t + th;
        break;
    }
}

qint32 PictureDrawWidth(const PresselState &s)
{
    return Platform::SafeRect::saturate32(qint64(s.PictureFrame_Width) - s.PictureFrameMargin_Left - s.PictureFrameMargin_Right);
}

qint32 PictureDrawHeight(const PresselState &s)
{
    return Platform::SafeRect::saturate32(qint64(s.PictureFrame_Height) - s.PictureFrameMargin_Top - s.PictureFrameMargin_Bottom);
}

void PlacePicture(PresselState &s)
{
    PresselLayout &l = s.layout;
    const bool overLook = s.IsMouseOver || s.IsPressed || s.HasFocus;
    const Platform::PictureObject &picture = overLook ? s.ButtonPicture_Over : s.ButtonPicture_Normal;
    l.PictureInsetRect = inset(l.PictureAreaRect, s.PictureFrameMargin_Left, s.PictureFrameMargin_Top,
                               s.PictureFrameMargin_Right, s.PictureFrameMargin_Bottom);
    const PresselRect &E = l.PictureInsetRect;
    const qint32 m = picture.isNull() ? 0 : qint16(PictureDrawWidth(s));
    const qint32 h = picture.isNull() ? 0 : qint16(PictureDrawHeight(s));
    const qint32 cx = floorOf((E.left + E.right) / 2.0 - m / 2.0);
    const qint32 cy = floorOf((E.top + E.bottom) / 2.0 - h / 2.0);

    qint32 left = 0;
    qint32 top = 0;
    switch (s.ButtonPictureLayout % 3) {
    case 0: left = E.left; break;
    case 1: left = cx; break;
    default: left = E.right - m; break;
    }
    switch (s.ButtonPictureLayout / 3) {
    case 0: top = E.bottom - h; break;
    case 1: top = cy; break;
    default: top = E.top; break;
    }
    if (s.ButtonPictureLayout < BottomLeft || s.ButtonPictureLayout > TopRight)
        return;
    l.PictureRect = PresselRect{left, top, left + m, top + h};
}

} // namespace Tactora
