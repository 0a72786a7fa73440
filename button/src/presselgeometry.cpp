// SPDX-License-Identifier: MIT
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
    s.addinAreaWidth = 0;
    l.addinRect = {};
    l.pictureAreaRect = l.contentRect;
    l.pictureInsetRect = inset(l.pictureAreaRect, s.pictureFrameMarginLeft, s.pictureFrameMarginTop,
                               s.pictureFrameMarginRight, s.pictureFrameMarginBottom);
}
} // namespace

// The content rectangle runs from 0 to one less than the rounded size, so it ends one pixel before
// the client width and height recorded below; the client size is rounded on its own.
void takeSize(PresselLayout &layout, double width, double height)
{
    layout.contentRect = PresselRect{0, 0, qint32(Units::roundHalfEven(width - 1)), qint32(Units::roundHalfEven(height - 1))};
    layout.clientHeight = qint32(Units::roundHalfEven(height));
    layout.clientWidth = qint32(Units::roundHalfEven(width));
}

// Only the five styles listed write all four outputs; any other style writes nothing and returns
// false, so the caller's values stay as they were.
bool styleAddinMetrics(qint32 style, qint16 *width, qint16 *height, qint16 *margin, qint16 *areaWidth)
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

// Three style groups: the hints arrow and the two toolbar styles finish early; the four ordinary
// styles fall through to the add-in, caption and picture steps; any other style returns with the
// layout untouched.
LayoutEffects computeLayout(PresselState &s, bool enabled, const CaptionMeasure &measure)
{
    LayoutEffects effects;
    PresselLayout &l = s.layout;
    const qint32 W = l.contentRect.width();
    const qint32 H = l.contentRect.height();

    switch (s.buttonType) {
    case HintsUp_DownArrow:
        l.pictureAreaRect = {};
        l.addinRect = {};
        s.addinAreaWidth = 0;
        // The add-in sizes here are whatever the state already holds; they are not refreshed from
        // the style table on this path.
        if (s.pictureAddinWidth >= W || s.pictureAddinHeight >= H) {
            l.layoutFits = false;
            return effects;
        }
        l.captionAreaRect = l.contentRect;
        l.showPictureArea = false;
        l.showCaption = false;
        l.layoutFits = true;
        return effects;

    case OfficeXPSeparator: {
        layoutToolbarBox(s);
        const qint16 w = qint16(l.pictureInsetRect.width());
        const qint16 h = qint16(l.pictureInsetRect.height());
        if (w < 1 || h < 1) {
            l.layoutFits = false;
            return effects;
        }
        // The separator is a zero-width vertical line at the middle of the inset box: left 3 and
        // width 9 give x = 3 + 4 = 7.
        const qint32 x = l.pictureInsetRect.left + w / 2;
        l.pictureRect = PresselRect{x, l.pictureInsetRect.top, x, l.pictureInsetRect.bottom};
        l.layoutFits = true;
        l.showPictureArea = false;
        l.showCaption = false;
        // Set only while the control is enabled, so the host is asked to disable it just once.
        effects.disableControl = enabled;
        return effects;
    }

    case OfficeXPHandle: {
        layoutToolbarBox(s);
        const qint16 w = qint16(l.pictureInsetRect.width());
        const qint16 h = qint16(l.pictureInsetRect.height());
        // The box must be strictly wider than the handle and strictly taller than its line
        // spacing, or nothing is drawn.
        if (h < 1 || s.toolBarHandleLineSpace >= h || w < 1 || s.toolBarHandleWidth >= w) {
            l.layoutFits = false;
            return effects;
        }
        const PresselRect &e = l.pictureInsetRect;
        // Centres the handle with floors on both edges: left 2, inset width 10 and handle width 3
        // give 2 + 3 = 5 and 2 + 6 = 8, three pixels wide.
        l.pictureRect = PresselRect{e.left + floorOf((w - s.toolBarHandleWidth) / 2.0), e.top,
                                    e.left + floorOf((w + s.toolBarHandleWidth) / 2.0), e.bottom};
        l.layoutFits = true;
        l.showPictureArea = false;
        l.showCaption = false;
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

    // For these four styles the table always answers, so the add-in metrics are reset whenever no
    // add-in picture is set. With a picture set, they and layoutFits keep their earlier values
    // unless the add-in check below changes them.
    if (s.buttonPictureAddin.isNull()) {
        styleAddinMetrics(s.buttonType, &s.pictureAddinWidth, &s.pictureAddinHeight, &s.pictureAddinMargin,
                          &s.addinAreaWidth);
        effects.addinMetricsWritten = true;
        l.layoutFits = true;
    }

    if (s.addinAreaWidth == 0) {
        l.addinRect = {};
    } else if (H <= s.pictureAddinHeight || W <= s.addinAreaWidth) {
        l.layoutFits = false;
    } else {
        // The add-in strip spans the full height at the right edge. The split made here is
        // provisional, since the percent branches below may replace the areas.
        l.addinRect = PresselRect{l.contentRect.right - s.addinAreaWidth, l.contentRect.top, l.contentRect.right,
                                  l.contentRect.bottom};
        splitAreas(s, measure);
        l.layoutFits = true;
    }
    if (!l.layoutFits)
        return effects;

    // The whole content minus the add-in strip is given to one area when only one is shown.
    const PresselRect beforeAddin{l.contentRect.left, l.contentRect.top, l.contentRect.right - s.addinAreaWidth,
                                  l.contentRect.bottom};
    // Checked before the empty-caption test, so at 100 percent the caption area is used even for
    // an empty caption.
    if (s.buttonCaptionPercent == 100) {
        l.showPictureArea = false;
        l.showCaption = true;
        l.captionAreaRect = beforeAddin;
        layoutCaption(s, measure);
        return effects;
    }
    if (s.buttonCaptionPercent == 0 || s.caption.isEmpty() || !s.switchShowCaption) {
        l.showPictureArea = true;
        l.showCaption = false;
        l.pictureAreaRect = beforeAddin;
        placePicture(s);
        return effects;
    }
    l.showPictureArea = true;
    l.showCaption = true;
    splitAreas(s, measure);
    return effects;
}

void splitAreas(PresselState &s, const CaptionMeasure &measure)
{
    PresselLayout &l = s.layout;
    const qint32 L = l.contentRect.left;
    const qint32 T = l.contentRect.top;
    const qint32 B = l.contentRect.bottom;
    // R drops the add-in rectangle's width, while Wc drops addinAreaWidth; the percent is taken of
    // Wc.
    const qint32 R = l.contentRect.right - l.addinRect.width();
    const double Wc = double(l.contentRect.width()) - s.addinAreaWidth;
    const double Hc = l.contentRect.height();
    const double p = s.buttonCaptionPercent;

    switch (s.buttonCaptionPosition) {
    case LayoutLeft: {
        // The caption takes p percent on the named side: L 0, Wc 100 and p 30 give x = 30, so the
        // caption covers 0..30 and the picture 30..R.
        const qint32 x = qint32(Units::roundHalfEven(Wc * p * 0.01 + L));
        l.pictureAreaRect = PresselRect{x, T, R, B};
        l.captionAreaRect = PresselRect{L, T, x, B};
        break;
    }
    case LayoutRight: {
        const qint32 x = qint32(Units::roundHalfEven(R - Wc * p * 0.01));
        l.pictureAreaRect = PresselRect{L, T, x, B};
        l.captionAreaRect = PresselRect{x, T, R, B};
        break;
    }
    case LayoutTop: {
        const qint32 y = qint32(Units::roundHalfEven(Hc * p * 0.01 + T));
        l.pictureAreaRect = PresselRect{L, y, R, B};
        l.captionAreaRect = PresselRect{L, T, R, y};
        break;
    }
    case LayoutBottom: {
        const qint32 y = qint32(Units::roundHalfEven(B - Hc * p * 0.01));
        l.pictureAreaRect = PresselRect{L, T, R, y};
        l.captionAreaRect = PresselRect{L, y, R, B};
        break;
    }
    // In both overlay positions the two areas share the whole rectangle, and drawing order alone
    // separates them.
    case CaptionOverPicture:
    case PictureOverCaption:
        l.pictureAreaRect = PresselRect{L, T, R, B};
        l.captionAreaRect = PresselRect{L, T, R, B};
        break;
    // An unknown position leaves both areas as they were but still places the picture and caption
    // in them.
    default:
        break;
    }
    placePicture(s);
    layoutCaption(s, measure);
}

qint32 captionFormatFor(qint32 captionLayout, bool multiLines)
{
    // Columns come from layout % 3 and rows from layout / 3; for an in-range layout of 5,
    // single-line gives 32 + Alignment[2] = 34.
    if (captionLayout < BottomLeft || captionLayout > TopRight)
        return -1;
    static constexpr qint32 Alignment[3] = {0, CaptionCentered, CaptionRightAligned};
    return (multiLines ? CaptionWordBreak : CaptionSingleLine) + Alignment[captionLayout % 3];
}

void layoutCaption(PresselState &s, const CaptionMeasure &measure)
{
    PresselLayout &l = s.layout;
    l.captionInsetRect = inset(l.captionAreaRect, s.captionMarginLeft, s.captionMarginTop, s.captionMarginRight,
                               s.captionMarginBottom);
    // The measure callback may change its rectangle, so it gets a copy and the inset rectangle
    // stays intact.
    l.captionMeasureRect = l.captionInsetRect;

    const qint32 format = captionFormatFor(s.buttonCaptionLayout, s.captionMultiLines);
    // An out-of-range layout keeps the previous captionRect and format, though the inset
    // rectangles were already updated.
    if (format < 0)
        return;
    l.captionFormat = format;
    // Without a callback the text height is 0, so captionRect collapses to a line at its anchor.
    l.captionTextHeight = measure ? measure(l.captionMeasureRect, format | CaptionMeasureOnly) : 0;

    const qint32 h = l.captionInsetRect.height();
    const qint32 th = l.captionTextHeight;
    const qint32 t = l.captionInsetRect.top;
    const qint32 b = l.captionInsetRect.bottom;
    l.captionRect.left = l.captionInsetRect.left;
    l.captionRect.right = l.captionInsetRect.right;
    switch (s.buttonCaptionLayout / 3) {
    case 0: // bottom
        l.captionRect.top = b - th;
        l.captionRect.bottom = b;
        break;
    case 1: // centre
        // Centring floors both edges: t 10, h 20 and th 7 give top 6 + 10 = 16 and bottom 13 + 10
        // = 23, still seven pixels.
        l.captionRect.top = floorOf(h / 2.0 - th / 2.0) + t;
        l.captionRect.bottom = floorOf(h / 2.0 + th / 2.0) + t;
        break;
    default: // top
        l.captionRect.top = t;
        l.captionRect.bottom = t + th;
        break;
    }
}

qint32 pictureDrawWidth(const PresselState &s)
{
    // The subtraction runs in 64 bits and is then clamped into 32 bits, so extreme margins cannot
    // wrap around.
    return Platform::SafeRect::saturate32(qint64(s.pictureFrameWidth) - s.pictureFrameMarginLeft - s.pictureFrameMarginRight);
}

qint32 pictureDrawHeight(const PresselState &s)
{
    return Platform::SafeRect::saturate32(qint64(s.pictureFrameHeight) - s.pictureFrameMarginTop - s.pictureFrameMarginBottom);
}

void placePicture(PresselState &s)
{
    PresselLayout &l = s.layout;
    const bool overLook = s.isMouseOver || s.isPressed || s.hasFocus;
    // Hovering, pressing or focus each select the over picture; otherwise the normal picture is
    // used.
    const Platform::PictureObject &picture = overLook ? s.buttonPictureOver : s.buttonPictureNormal;
    l.pictureInsetRect = inset(l.pictureAreaRect, s.pictureFrameMarginLeft, s.pictureFrameMarginTop,
                               s.pictureFrameMarginRight, s.pictureFrameMarginBottom);
    const PresselRect &E = l.pictureInsetRect;
    // A missing picture has size 0, so its rectangle is a single point at the anchor; the qint16
    // cast keeps only the low 16 bits of the draw size.
    const qint32 m = picture.isNull() ? 0 : qint16(pictureDrawWidth(s));
    const qint32 h = picture.isNull() ? 0 : qint16(pictureDrawHeight(s));
    // Inset left 0, right 40 and width 16 give cx = floor(20 - 8) = 12, so the picture spans
    // 12..28.
    const qint32 cx = floorOf((E.left + E.right) / 2.0 - m / 2.0);
    const qint32 cy = floorOf((E.top + E.bottom) / 2.0 - h / 2.0);

    qint32 left = 0;
    qint32 top = 0;
    switch (s.buttonPictureLayout % 3) {
    case 0: left = E.left; break;
    case 1: left = cx; break;
    default: left = E.right - m; break;
    }
    switch (s.buttonPictureLayout / 3) {
    case 0: top = E.bottom - h; break;
    case 1: top = cy; break;
    default: top = E.top; break;
    }
    // The anchors are computed first, but an out-of-range layout leaves pictureRect as it was.
    if (s.buttonPictureLayout < BottomLeft || s.buttonPictureLayout > TopRight)
        return;
    l.pictureRect = PresselRect{left, top, left + m, top + h};
}

} // namespace Tactora
