#include "presselpainter.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace Tactora {

using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;
using Platform::Units;

namespace {
constexpr OleColor White = 0x00FFFFFF;
constexpr OleColor BorderBlue = 0x00733C00;
constexpr OleColor ButtonFace = 0x8000000F;

QColor plain(OleColor colour)
{
    return OleColors::lowBits(colour);
}

void gradientRow(DrawingContext &dc, qint32 y, qint32 W, qint32 H, OleColor start)
{
    DrawLine(dc, 0, y, W, y, GradientRowColor(start, y, H));
}

void gradientRows(DrawingContext &dc, qint32 from, qint32 to, qint32 W, qint32 H, OleColor start)
{
    for (qint32 y = from; y <= to; ++y)
        gradientRow(dc, y, W, H, start);
}

struct Line
{
    qint32 x1, y1, x2, y2;
    OleColor colour;
};

void drawLines(DrawingContext &dc, std::initializer_list<Line> lines)
{
    for (const Line &line : lines)
        DrawLine(dc, line.x1, line.y1, line.x2, line.y2, line.colour);
}

void focusRectangle(DrawingContext &dc, const PresselState &s, qint32 W, qint32 H)
{
    if (!s.SwitchFocusRect)
        return;
    const qint32 d = s.FocusRectDis;
    dc.drawFocusRect(QRect(d, d, W - 2 * d, H - 2 * d));
}

// The lighter repaint leaves the middle of the face alone, yet draws the
// caption there again: the face under the caption goes back first, so that
// its smoothed edges are never drawn over themselves and darken.
void restoreCaptionFace(DrawingContext &dc, const PresselState &s, OleColor start)
{
    const PresselLayout &l = s.layout;
    if (!l.ShowCaption)
        return;
    const PresselRect &c = l.CaptionRect;
    const qint32 left = std::max(c.left, 1);
    const qint32 right = std::min(c.right, l.ClientWidth - 1);
    if (right <= left)
        return;
    const qint32 last = std::min(c.bottom, l.ClientHeight - 1);
    for (qint32 y = std::max(c.top, 1); y < last; ++y)
        DrawLine(dc, left, y, right, y, GradientRowColor(start, y, l.ClientHeight));
}

// The right end of the strip left of the face that the lighter repaint paints.
qint32 lighterStripEnd(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    return (l.PictureAreaRect.right == 0 || s.OverPictureIsNormal) ? 3 : l.PictureAreaRect.right;
}

void paintRoundedLook(DrawingContext &dc, const PresselState &s, bool enabled, bool Force, bool captionAgain)
{
    const PresselLayout &l = s.layout;
    const qint32 W = l.ClientWidth;
    const qint32 H = l.ClientHeight;
    const qint32 xl = lighterStripEnd(s);

    if (s.IsPressed) {
        const OleColor base = ShiftColor(0x00C0C0C0, 48, true);
        const OleColor S = ShiftColor(base, -32, true);
        gradientRows(dc, 0, H, W, H, S);
        const OleColor dark = ShiftColor(S, -32, true);
        drawLines(dc, {{1, 1, W - 2, 1, dark},
                       {1, 2, W - 2, 2, ShiftColor(S, -24, true)},
                       {1, 2, 1, H - 2, dark},
                       {2, 3, 2, H - 3, ShiftColor(S, -22, true)},
                       {W - 2, 2, W - 2, H - 2, ShiftColor(S, 5, true)},
                       {W - 3, 3, W - 3, H - 3, base},
                       {1, H - 2, W - 2, H - 2, ShiftColor(S, 16, true)},
                       {1, H - 3, W - 2, H - 3, ShiftColor(S, 10, true)}});
        DrawRoundBorder(dc, W, H, BorderBlue);
        return;
    }

    if (s.IsMouseOver) {
        const OleColor S = ShiftColor(White, 48, true);
        if (Force) {
            gradientRows(dc, 1, H - 1, W, H, S);
        } else {
            // Only the strip under the picture and the face under the caption.
            if (!s.HasFocus) {
                for (qint32 y = 3; y <= H - 4; ++y)
                    DrawLine(dc, 1, y, xl, y, GradientRowColor(S, y, H));
            }
            if (captionAgain)
                restoreCaptionFace(dc, s, S);
        }
        drawLines(dc, {{1, 1, W - 2, 1, 0x00CEF3FF},
                       {1, 2, W - 2, 2, 0x008CDBFF},
                       {1, 2, 1, H - 2, 0x0031B2FF},
                       {2, 4, 2, H - 3, 0x006BCBFF},
                       {W - 2, 1, W - 2, H - 1, 0x0031B2FF},
                       {W - 3, 4, W - 3, H - 3, 0x006BCBFF},
                       {1, H - 3, W - 2, H - 3, 0x0031B2FF},
                       {1, H - 2, W - 2, H - 2, 0x000096E7}});
        DrawRoundBorder(dc, W, H, BorderBlue);
        return;
    }

    if (!enabled && !s.WithoutDisEnabledEffect) {
        gradientRows(dc, 0, H, W, H, ShiftColor(White, -24, true));
        DrawRoundBorder(dc, W, H, ShiftColor(White, -84, true));
        return;
    }

    const OleColor S = White;
    if (Force) {
        gradientRows(dc, 1, H - 1, W, H, S);
    } else if (!s.HasFocus) {
        gradientRows(dc, 1, 2, W, H, S);
        for (qint32 y = 3; y <= H - 4; ++y) {
            const OleColor c = GradientRowColor(S, y, H);
            DrawLine(dc, 1, y, xl, y, c);
            DrawLine(dc, W - 3, y, W, y, c);
        }
        gradientRows(dc, H - 3, H - 2, W, H, S);
    }
    if (!Force && captionAgain)
        restoreCaptionFace(dc, s, S);
    if (s.HasFocus) {
        drawLines(dc, {{1, 1, W - 2, 1, 0x00FFE7CE},
                       {1, 2, W - 2, 2, 0x00F7D7BD},
                       {1, 2, 1, H - 2, 0x00E7AE8C},
                       {2, 3, 2, H - 3, 0x00F0D1B5},
                       {W - 2, 2, W - 2, H - 2, 0x00E7AE8C},
                       {W - 3, 3, W - 3, H - 3, 0x00F0D1B5},
                       {1, H - 3, W - 2, H - 3, 0x00F0D1B5},
                       {1, H - 2, W - 2, H - 2, 0x00EF826B}});
    }
    DrawRoundBorder(dc, W, H, BorderBlue);
}

void paintFlatLook(DrawingContext &dc, const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const qint32 W = l.ClientWidth;
    const qint32 H = l.ClientHeight;
    const qint32 P = l.PictureAreaRect.right;
    const auto parts = [&](OleColor picture, OleColor caption) {
        if (l.ShowPictureArea)
            PaintRect(dc, 0, 0, P, H, ToRGBColor(picture), false);
        if (P < W - 1)
            PaintRect(dc, P, 0, W - P, H, ToRGBColor(caption), false);
    };

    if (s.IsPressed && s.Button_Type == OfficePressel) {
        parts(s.PictureAreaBackColor_Click, s.CaptionBackColor_Click);
        PaintRect(dc, 0, 0, W, H, ToRGBColor(s.Frame_Color), true);
        focusRectangle(dc, s, W, H);
    } else if (!s.IsMouseOver && !s.HasFocus && !s.IsPressed) {
        parts(s.SwitchPictureFrameBackSmoothColor ? s.PictureAreaBackSmoothColor : s.PictureAreaBackColor,
              s.SwitchCaptionSmoothColor ? s.CaptionBackSmoothColor : s.CaptionBackgroundColor);
    } else {
        parts(s.PictureFrameBackColor_Over, s.CaptionBackColor_Over);
        PaintRect(dc, 0, 0, W, H, ToRGBColor(s.Frame_Color), true);
        focusRectangle(dc, s, W, H);
    }

    if (s.Button_Type == OfficePresselPro && s.ButtonPicture_Addin.isNull())
        DrawDropArrow(dc, s, 0);
    else if (s.Button_Type == HintsUp_DownArrow)
        DrawHintsGlyph(dc, s, 0);
}

void paintExplorerLook(DrawingContext &dc, const PresselState &s)
{
    const qint32 W = s.layout.ClientWidth;
    const qint32 H = s.layout.ClientHeight;
    PaintRect(dc, 0, 0, W, H, ToRGBColor(ButtonFace), false);
    if (s.IsPressed)
        dc.drawEdge(QRect(0, 0, W, H), DrawingContext::SunkenInner);
    else if (s.IsMouseOver || s.HasFocus)
        dc.drawEdge(QRect(0, 0, W, H), DrawingContext::RaisedInner);
    if (s.ButtonPicture_Addin.isNull())
        DrawDropArrow(dc, s, 0);
}

void paintToolbarLook(DrawingContext &dc, const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const qint32 W = l.ClientWidth;
    const qint32 H = l.ClientHeight;
    PaintRect(dc, 0, 0, W, H,
              ToRGBColor(s.SwitchPictureFrameBackSmoothColor ? s.PictureAreaBackSmoothColor : s.PictureAreaBackColor), false);
    const QColor ink = plain(ToRGBColor(s.ToolBarForeColor));
    const PresselRect &r = l.PictureRect;
    if (s.Button_Type == OfficeXPSeparator) {
        dc.line(QPoint(r.left, r.top), QPoint(r.left, r.bottom), ink);
        return;
    }
    // A line space of 0 leaves no gap between lines: the band is solid.
    const qint32 space = s.ToolBarHandle_LineSpace;
    for (qint32 y = r.top; y <= r.bottom; ++y) {
        if (space == 0 || y % space == 0)
            dc.line(QPoint(r.left, y), QPoint(r.right, y), ink);
    }
}

void fillTriangle(DrawingContext &dc, const QPolygon &points, OleColor colour)
{
    dc.fillPolygon(points, plain(ToRGBColor(colour)));
}
} // namespace

void DrawLine(DrawingContext &dc, qint32 x1, qint32 y1, qint32 x2, qint32 y2, OleColor colour)
{
    dc.line(QPoint(x1, y1), QPoint(x2, y2), plain(colour));
}

void PaintRect(DrawingContext &dc, qint32 x, qint32 y, qint32 width, qint32 height, OleColor colour, bool frameOnly)
{
    const QRect rect(x, y, width, height);
    if (frameOnly)
        dc.frameRect(rect, plain(colour));
    else
        dc.fillRect(rect, plain(colour));
}

void DrawRoundBorder(DrawingContext &dc, qint32 W, qint32 H, OleColor colour)
{
    PaintRect(dc, 0, 0, W, H, colour, true);
    const QColor ink = plain(colour);
    dc.arc(QRect(0, 0, 8, 8), QPoint(4, 0), QPoint(0, 4), ink);
    dc.arc(QRect(W - 8, 0, 8, 8), QPoint(W, 4), QPoint(W - 4, 0), ink);
    dc.arc(QRect(0, H - 8, 8, 8), QPoint(0, H - 4), QPoint(4, H), ink);
    dc.arc(QRect(W - 8, H - 8, 8, 8), QPoint(W - 4, H), QPoint(W, H - 4), ink);
}

OleColor GradientRowColor(OleColor start, qint32 y, qint32 H)
{
    const float step = 25.0f / float(H);
    const float k = -step * float(y);
    return ShiftColor(start, qint32(Units::roundHalfEven(double(k))), true);
}

bool CaptionClearOfLighterRepaint(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const PresselRect &c = l.CaptionRect;
    // The lighter repaint paints the two rows and columns inside the border
    // and the strip left of the face; the corner arcs stay within them.
    return c.left >= std::max(lighterStripEnd(s), 3) && c.top >= 3 && c.right <= l.ClientWidth - 3
        && c.bottom <= l.ClientHeight - 3;
}

void PaintBackground(DrawingContext &dc, const PresselState &s, bool enabled, bool Force, bool captionAgain)
{
    // A collapsed button has no face (and no rows to spread a gradient over).
    if (s.layout.ClientHeight <= 0)
        return;
    switch (s.Button_Type) {
    case WindowsPressel: paintRoundedLook(dc, s, enabled, Force, captionAgain); break;
    case OfficePressel:
    case OfficePresselPro:
    case HintsUp_DownArrow: paintFlatLook(dc, s); break;
    case IEButton: paintExplorerLook(dc, s); break;
    case OfficeXPSeparator:
    case OfficeXPHandle: paintToolbarLook(dc, s); break;
    default: break;
    }
}

void DrawDropArrow(DrawingContext &dc, const PresselState &s, OleColor colour)
{
    const PresselRect &D = s.layout.AddinRect;
    const qint32 AW = s.PictureAddin_Width;
    const qint32 AH = s.PictureAddin_Height;
    const qint32 m = qint32(Units::roundHalfEven(AW / 2.0));
    const qint32 x0 = qint32(Units::roundHalfEven(std::floor((D.right - D.left) / 2.0) + D.left - m));
    if (s.Button_Type == IEButton) {
        const qint32 y0 = qint32(Units::roundHalfEven(std::floor((D.bottom - D.top - AH) / 2.0) + D.top));
        fillTriangle(dc, QPolygon({QPoint(x0, y0), QPoint(x0 + 2 * m, y0), QPoint(x0 + m, y0 + AH)}), colour);
    } else if (s.Button_Type == OfficePresselPro) {
        const qint32 h2 = qint32(Units::roundHalfEven(AH / 2.0));
        const qint32 cy = qint32(Units::roundHalfEven(std::floor((D.bottom - D.top) / 2.0) + D.top));
        fillTriangle(dc, QPolygon({QPoint(x0, cy - h2), QPoint(x0 + 2 * m, cy), QPoint(x0, cy + h2)}), colour);
    }
}

void DrawHintsGlyph(DrawingContext &dc, const PresselState &s, OleColor colour)
{
    const PresselRect &C = s.layout.CaptionAreaRect;
    const qint16 AW = s.PictureAddin_Width;
    const qint16 AH = s.PictureAddin_Height;
    const qint16 e = qint16(Units::roundHalfEven(AW / 2.0));
    const qint16 x0 = qint16(Units::roundHalfEven(std::floor((C.right - C.left) / 2.0) + C.left - e));
    const qint16 y0 = qint16(Units::roundHalfEven(std::floor((C.bottom - C.top - AH) / 2.0) + C.top));
    static constexpr int Chevrons[20][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 4},
                                            {4, 0}, {5, 0}, {5, 1}, {6, 1}, {6, 2}, {7, 2}, {5, 3}, {6, 3}, {4, 4}, {5, 4}};
    const QColor ink = plain(ToRGBColor(colour));
    for (const auto &offset : Chevrons)
        dc.setPixel(QPoint(x0 + offset[0], y0 + offset[1]), ink);
    fillTriangle(dc, QPolygon({QPoint(x0 + 1, y0 + AH - 3), QPoint(x0 + AW - 1, y0 + AH - 3), QPoint(x0 + e, y0 + AH)}),
                 colour);
}

OleColor CaptionColor(const PresselState &s, bool enabled)
{
    const bool E = enabled || s.WithoutDisEnabledEffect;
    if (s.IsPressed)
        return s.CaptionClickColor;
    if (s.IsMouseOver) {
        if (s.Button_Type == WindowsPressel)
            return s.SwitchCaptionOverColor;
        return E ? s.SwitchCaptionOverColor : s.ShadowColor;
    }
    if (s.HasFocus && s.Button_Type != WindowsPressel)
        return E ? s.SwitchCaptionOverColor : s.ShadowColor;
    return E ? s.CaptionNormalColor : s.ShadowColor;
}

void PaintCaption(DrawingContext &dc, const PresselState &s, const SurfaceLook &surface)
{
    if (s.Button_Type < WindowsPressel || s.Button_Type > IEButton || !s.layout.ShowCaption)
        return;
    const PresselRect &r = s.layout.CaptionRect;
    QRect box(r.left, r.top, r.width(), r.height());
    dc.drawText(box, s.Caption, surface.font, plain(ToRGBColor(CaptionColor(s, surface.enabled))), uint(s.layout.CaptionFormat));
}

} // namespace Tactora
