// SPDX-License-Identifier: MIT
#include "presselfaces.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tactora {

using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;
using Platform::Units;

namespace {
constexpr OleColor White = 0x00FFFFFF;
constexpr OleColor BorderBlue = 0x00733C00;
// The top bit is set, so toRGBColor translates this as a system colour instead of masking it.
constexpr OleColor ButtonFace = 0x8000000F;

QColor plain(OleColor colour)
{
    return OleColors::lowBits(colour);
}

// The colours of a gradient face, row 0 to row `height`, as one-pixel lines
// draw them. Worked out once per start colour and height: a window's buttons
// share a few faces, and every repaint walks their rows.
const std::vector<QRgb> &gradientColours(OleColor start, qint32 height)
{
    // One cached face: a start colour, a height, and the row colours for rows 0 to height.
    struct Face
    {
        OleColor start;
        qint32 height;
        std::vector<QRgb> colours;
    };
    // Each thread keeps its own list, so no locking is needed. The returned reference must be used
    // before the next call on the same thread, because a later insert or rotate moves the entries.
    thread_local std::vector<Face> faces; // most recent first
    for (auto face = faces.begin(); face != faces.end(); ++face) {
        if (face->start == start && face->height == height) {
            // Moves the hit to the front and keeps the order of the others, so the back is always
            // the least recently used.
            std::rotate(faces.begin(), face, face + 1);
            return faces.front().colours;
        }
    }
    // The size is height + 1 because both row 0 and row height get a colour.
    std::vector<QRgb> colours(std::size_t(height) + 1);
    for (qint32 y = 0; y <= height; ++y) {
        const OleColor c = gradientRowColor(start, y, height);
        colours[std::size_t(y)] = qRgb(OleColors::red(c), OleColors::green(c), OleColors::blue(c));
    }
    constexpr std::size_t KeptFaces = 16;
    faces.insert(faces.begin(), Face{start, height, std::move(colours)});
    // At most KeptFaces entries are kept. The oldest, at the back, is dropped after the new one
    // goes in front.
    if (faces.size() > KeptFaces)
        faces.pop_back();
    return faces.front().colours;
}

// Rows `from` to `to` of the gradient over the given pieces of each row:
// one pass over the band however many pieces a row has. Rows outside the
// face (there are none to draw on) are left out.
void gradientBand(DrawingContext &dc, qint32 from, qint32 to, std::initializer_list<DrawingContext::RowPiece> pieces,
                  qint32 height, OleColor start)
{
    // Clipping, for example from -2 and to 50 with height 40, gives rows 0 to 40. The offset
    // colours.data() + from then lines row `from` up with its own colour.
    from = std::max(from, 0);
    to = std::min(to, height);
    if (height <= 0 || to < from)
        return;
    const std::vector<QRgb> &colours = gradientColours(start, height);
    dc.fillRows(from, to, pieces, colours.data() + from);
}

void gradientRows(DrawingContext &dc, qint32 from, qint32 to, qint32 width, qint32 height, OleColor start)
{
    // A single piece spanning the whole width.
    gradientBand(dc, from, to, {{0, width}}, height, start);
}

struct Line
{
    qint32 x1, y1, x2, y2;
    OleColor colour;
};

void drawLines(DrawingContext &dc, std::initializer_list<Line> lines)
{
    for (const Line &line : lines)
        drawLine(dc, line.x1, line.y1, line.x2, line.y2, line.colour);
}

void focusRectangle(DrawingContext &dc, const PresselState &s, qint32 width, qint32 height)
{
    if (!s.switchFocusRect)
        return;
    const qint32 d = s.focusRectDis;
    // The rectangle is inset by focusRectDis on every side. With d=3 on a 75x23 button, the
    // rectangle is QRect(3, 3, 69, 17).
    dc.drawFocusRect(QRect(d, d, width - 2 * d, height - 2 * d));
}

// The lighter repaint leaves the middle of the face alone, yet draws the
// caption there again: the face under the caption goes back first, so that
// its smoothed edges are never drawn over themselves and darken.
void restoreCaptionFace(DrawingContext &dc, const PresselState &s, OleColor start)
{
    const PresselLayout &l = s.layout;
    if (!l.showCaption)
        return;
    const PresselRect &c = l.captionRect;
    // Left and right are kept off the outer border columns, and the bottom stops one row above it,
    // so the border just drawn survives.
    const qint32 left = std::max(c.left, 1);
    const qint32 right = std::min(c.right, l.clientWidth - 1);
    if (right <= left)
        return;
    const qint32 last = std::min(c.bottom, l.clientHeight - 1);
    gradientBand(dc, std::max(c.top, 1), last - 1, {{left, right}}, l.clientHeight, start);
}

// The right end of the strip left of the face that the lighter repaint paints.
qint32 lighterStripEnd(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    // When there is no picture area (right edge 0), or the area over the picture looks normal,
    // only the fixed strip up to column 3 is repainted.
    return (l.pictureAreaRect.right == 0 || s.overPictureIsNormal) ? 3 : l.pictureAreaRect.right;
}

void paintRoundedLook(DrawingContext &dc, const PresselState &s, bool enabled, bool force, bool captionAgain)
{
    const PresselLayout &l = s.layout;
    const qint32 width = l.clientWidth;
    const qint32 height = l.clientHeight;
    const qint32 xl = lighterStripEnd(s);

    // The states are checked in order pressed, hover, disabled, normal. The first three each
    // return after drawing their own border.
    if (s.isPressed) {
        // Worked example: base is 0x00F0F0F0. S drops red and green to 208 and blue by
        // 240*32/192=40 to 200, giving 0x00C8D0D0. Dark is 0x00A7B0B0, because blue loses
        // 6400/192, truncated to 33.
        const OleColor base = shiftColor(0x00C0C0C0, 48, true);
        const OleColor S = shiftColor(base, -32, true);
        gradientRows(dc, 0, height, width, height, S);
        const OleColor dark = shiftColor(S, -32, true);
        drawLines(dc, {{1, 1, width - 2, 1, dark},
                       {1, 2, width - 2, 2, shiftColor(S, -24, true)},
                       {1, 2, 1, height - 2, dark},
                       {2, 3, 2, height - 3, shiftColor(S, -22, true)},
                       {width - 2, 2, width - 2, height - 2, shiftColor(S, 5, true)},
                       {width - 3, 3, width - 3, height - 3, base},
                       {1, height - 2, width - 2, height - 2, shiftColor(S, 16, true)},
                       {1, height - 3, width - 2, height - 3, shiftColor(S, 10, true)}});
        drawRoundBorder(dc, width, height, BorderBlue);
        return;
    }

    if (s.isMouseOver) {
        // Stepping white up clamps every channel, so S is still white. The hover look differs from
        // normal only in its edge lines.
        const OleColor S = shiftColor(White, 48, true);
        // With force the whole face inside the border is repainted. Without it, the middle of the
        // face is assumed to still hold the gradient.
        if (force) {
            gradientRows(dc, 1, height - 1, width, height, S);
        } else {
            // Only the strip under the picture and the face under the caption.
            if (!s.hasFocus)
                gradientBand(dc, 3, height - 4, {{1, xl}}, height, S);
            if (captionAgain)
                restoreCaptionFace(dc, s, S);
        }
        drawLines(dc, {{1, 1, width - 2, 1, 0x00CEF3FF},
                       {1, 2, width - 2, 2, 0x008CDBFF},
                       {1, 2, 1, height - 2, 0x0031B2FF},
                       {2, 4, 2, height - 3, 0x006BCBFF},
                       {width - 2, 1, width - 2, height - 1, 0x0031B2FF},
                       {width - 3, 4, width - 3, height - 3, 0x006BCBFF},
                       {1, height - 3, width - 2, height - 3, 0x0031B2FF},
                       {1, height - 2, width - 2, height - 2, 0x000096E7}});
        drawRoundBorder(dc, width, height, BorderBlue);
        return;
    }

    if (!enabled && !s.withoutDisEnabledEffect) {
        // The disabled face starts from 0x00E0E7E7 (blue drops 255*24/192, truncated to 31). The
        // border is 0x0090ABAB.
        gradientRows(dc, 0, height, width, height, shiftColor(White, -24, true));
        drawRoundBorder(dc, width, height, shiftColor(White, -84, true));
        return;
    }

    const OleColor S = White;
    if (force) {
        // Band ends are inclusive row indices, since gradientBand clamps `to` to height and the
        // colour table holds height + 1 rows.
        gradientRows(dc, 1, height - 1, width, height, S);
    } else if (!s.hasFocus) {
        // Each row is one colour: the two pieces either side of the face go
        // in one pass.
        gradientRows(dc, 1, 2, width, height, S);
        gradientBand(dc, 3, height - 4, {{1, xl}, {width - 3, width}}, height, S);
        gradientRows(dc, height - 3, height - 2, width, height, S);
    }
    // The caption face is restored only in the partial repaint. A forced repaint has already
    // filled it.
    if (!force && captionAgain)
        restoreCaptionFace(dc, s, S);
    // The focus edge lines go over the gradient just painted and under the border drawn last.
    if (s.hasFocus) {
        drawLines(dc, {{1, 1, width - 2, 1, 0x00FFE7CE},
                       {1, 2, width - 2, 2, 0x00F7D7BD},
                       {1, 2, 1, height - 2, 0x00E7AE8C},
                       {2, 3, 2, height - 3, 0x00F0D1B5},
                       {width - 2, 2, width - 2, height - 2, 0x00E7AE8C},
                       {width - 3, 3, width - 3, height - 3, 0x00F0D1B5},
                       {1, height - 3, width - 2, height - 3, 0x00F0D1B5},
                       {1, height - 2, width - 2, height - 2, 0x00EF826B}});
    }
    drawRoundBorder(dc, width, height, BorderBlue);
}

void paintFlatLook(DrawingContext &dc, const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const qint32 width = l.clientWidth;
    const qint32 height = l.clientHeight;
    const qint32 P = l.pictureAreaRect.right;
    // The picture area spans columns 0 to P, and the caption area runs from P to the right edge.
    // The caption part is skipped when P leaves no more than the last column.
    const auto parts = [&](OleColor picture, OleColor caption) {
        if (l.showPictureArea)
            paintRect(dc, 0, 0, P, height, toRGBColor(picture), false);
        if (P < width - 1)
            paintRect(dc, P, 0, width - P, height, toRGBColor(caption), false);
    };

    // Only OfficePressel takes the click colours. A pressed button of another flat type fails both
    // conditions and gets the hover colours and frame.
    if (s.isPressed && s.buttonType == OfficePressel) {
        parts(s.pictureAreaBackColorClick, s.captionBackColorClick);
        paintRect(dc, 0, 0, width, height, toRGBColor(s.frameColor), true);
        focusRectangle(dc, s, width, height);
    } else if (!s.isMouseOver && !s.hasFocus && !s.isPressed) {
        parts(s.switchPictureFrameBackSmoothColor ? s.pictureAreaBackSmoothColor : s.pictureAreaBackColor,
              s.switchCaptionSmoothColor ? s.captionBackSmoothColor : s.captionBackgroundColor);
    } else {
        parts(s.pictureFrameBackColorOver, s.captionBackColorOver);
        paintRect(dc, 0, 0, width, height, toRGBColor(s.frameColor), true);
        focusRectangle(dc, s, width, height);
    }

    // The drop arrow is drawn only when no add-in picture is set. Its colour argument 0 reaches
    // toRGBColor as plain black.
    if (s.buttonType == OfficePresselPro && s.buttonPictureAddin.isNull())
        drawDropArrow(dc, s, 0);
    else if (s.buttonType == HintsUp_DownArrow)
        drawHintsGlyph(dc, s, 0);
}

void paintExplorerLook(DrawingContext &dc, const PresselState &s)
{
    const qint32 width = s.layout.clientWidth;
    const qint32 height = s.layout.clientHeight;
    // The whole face is filled first. The edge is then sunken when pressed, raised on hover or
    // focus, and absent otherwise.
    paintRect(dc, 0, 0, width, height, toRGBColor(ButtonFace), false);
    if (s.isPressed)
        dc.drawEdge(QRect(0, 0, width, height), DrawingContext::SunkenInner);
    else if (s.isMouseOver || s.hasFocus)
        dc.drawEdge(QRect(0, 0, width, height), DrawingContext::RaisedInner);
    if (s.buttonPictureAddin.isNull())
        drawDropArrow(dc, s, 0);
}

void paintToolbarLook(DrawingContext &dc, const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const qint32 width = l.clientWidth;
    const qint32 height = l.clientHeight;
    paintRect(dc, 0, 0, width, height,
              toRGBColor(s.switchPictureFrameBackSmoothColor ? s.pictureAreaBackSmoothColor : s.pictureAreaBackColor), false);
    const QColor ink = plain(toRGBColor(s.toolBarForeColor));
    const PresselRect &r = l.pictureRect;
    if (s.buttonType == OfficeXPSeparator) {
        // A separator is one vertical line at the picture rectangle's left edge.
        dc.line(QPoint(r.left, r.top), QPoint(r.left, r.bottom), ink);
        return;
    }
    // A line space of 0 leaves no gap between lines: the band is solid.
    const qint32 space = s.toolBarHandleLineSpace;
    for (qint32 y = r.top; y <= r.bottom; ++y) {
        // Only rows that are multiples of the space are drawn. With space 2 and rows 4 to 9, lines
        // land on 4, 6 and 8.
        if (space == 0 || y % space == 0)
            dc.line(QPoint(r.left, y), QPoint(r.right, y), ink);
    }
}

void fillTriangle(DrawingContext &dc, const QPolygon &points, OleColor colour)
{
    dc.fillPolygon(points, plain(toRGBColor(colour)));
}
} // namespace

void drawLine(DrawingContext &dc, qint32 x1, qint32 y1, qint32 x2, qint32 y2, OleColor colour)
{
    dc.line(QPoint(x1, y1), QPoint(x2, y2), plain(colour));
}

void paintRect(DrawingContext &dc, qint32 x, qint32 y, qint32 width, qint32 height, OleColor colour, bool frameOnly)
{
    const QRect rect(x, y, width, height);
    if (frameOnly)
        dc.frameRect(rect, plain(colour));
    else
        dc.fillRect(rect, plain(colour));
}

void drawRoundBorder(DrawingContext &dc, qint32 width, qint32 height, OleColor colour)
{
    // The square frame is drawn first, and the corner arcs then go over it. Each arc sits in an
    // 8x8 square with its ends at that square's edge midpoints.
    paintRect(dc, 0, 0, width, height, colour, true);
    const QColor ink = plain(colour);
    dc.arc(QRect(0, 0, 8, 8), QPoint(4, 0), QPoint(0, 4), ink);
    dc.arc(QRect(width - 8, 0, 8, 8), QPoint(width, 4), QPoint(width - 4, 0), ink);
    dc.arc(QRect(0, height - 8, 8, 8), QPoint(0, height - 4), QPoint(4, height), ink);
    dc.arc(QRect(width - 8, height - 8, 8, 8), QPoint(width - 4, height), QPoint(width, height - 4), ink);
}

OleColor gradientRowColor(OleColor start, qint32 y, qint32 height)
{
    // The shift runs from 0 at row 0 to -25 at the last row, rounded half to even. With height 20
    // and y 10, k is -12.5 and rounds to -12. Height 0 would divide by zero, and both callers
    // shown skip heights of 0 or less.
    const float step = 25.0f / float(height);
    const float k = -step * float(y);
    return shiftColor(start, qint32(Units::roundHalfEven(double(k))), true);
}

bool captionClearOfLighterRepaint(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    const PresselRect &c = l.captionRect;
    // The lighter repaint paints the two rows and columns inside the border
    // and the strip left of the face; the corner arcs stay within them.
    return c.left >= std::max(lighterStripEnd(s), 3) && c.top >= 3 && c.right <= l.clientWidth - 3
        && c.bottom <= l.clientHeight - 3;
}

void paintBackground(DrawingContext &dc, const PresselState &s, bool enabled, bool force, bool captionAgain)
{
    // A collapsed button has no face (and no rows to spread a gradient over).
    if (s.layout.clientHeight <= 0)
        return;
    // Each button type picks one painter. Types not listed here draw no background.
    switch (s.buttonType) {
    case WindowsPressel: paintRoundedLook(dc, s, enabled, force, captionAgain); break;
    case OfficePressel:
    case OfficePresselPro:
    case HintsUp_DownArrow: paintFlatLook(dc, s); break;
    case IEButton: paintExplorerLook(dc, s); break;
    case OfficeXPSeparator:
    case OfficeXPHandle: paintToolbarLook(dc, s); break;
    default: break;
    }
}

void drawDropArrow(DrawingContext &dc, const PresselState &s, OleColor colour)
{
    const PresselRect &D = s.layout.addinRect;
    const qint32 AW = s.pictureAddinWidth;
    const qint32 AH = s.pictureAddinHeight;
    // Worked example: an add-in rectangle from 10 to 20 with AW 7 gives m = 4 (3.5 rounds to even)
    // and x0 = 5 + 10 - 4 = 11. The triangle then spans x 11 to 19.
    const qint32 m = qint32(Units::roundHalfEven(AW / 2.0));
    const qint32 x0 = qint32(Units::roundHalfEven(std::floor((D.right - D.left) / 2.0) + D.left - m));
    // IEButton gets a downward triangle centred vertically by its height AH. OfficePresselPro gets
    // one pointing right, centred on cy. Other types draw nothing.
    if (s.buttonType == IEButton) {
        const qint32 y0 = qint32(Units::roundHalfEven(std::floor((D.bottom - D.top - AH) / 2.0) + D.top));
        fillTriangle(dc, QPolygon({QPoint(x0, y0), QPoint(x0 + 2 * m, y0), QPoint(x0 + m, y0 + AH)}), colour);
    } else if (s.buttonType == OfficePresselPro) {
        const qint32 h2 = qint32(Units::roundHalfEven(AH / 2.0));
        const qint32 cy = qint32(Units::roundHalfEven(std::floor((D.bottom - D.top) / 2.0) + D.top));
        fillTriangle(dc, QPolygon({QPoint(x0, cy - h2), QPoint(x0 + 2 * m, cy), QPoint(x0, cy + h2)}), colour);
    }
}

void drawHintsGlyph(DrawingContext &dc, const PresselState &s, OleColor colour)
{
    const PresselRect &C = s.layout.captionAreaRect;
    const qint16 AW = s.pictureAddinWidth;
    const qint16 AH = s.pictureAddinHeight;
    const qint16 e = qint16(Units::roundHalfEven(AW / 2.0));
    // The glyph is centred in the caption area the same way as the drop arrow, with the same floor
    // and half-even rounding.
    const qint16 x0 = qint16(Units::roundHalfEven(std::floor((C.right - C.left) / 2.0) + C.left - e));
    const qint16 y0 = qint16(Units::roundHalfEven(std::floor((C.bottom - C.top - AH) / 2.0) + C.top));
    static constexpr int Chevrons[20][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 4},
                                            {4, 0}, {5, 0}, {5, 1}, {6, 1}, {6, 2}, {7, 2}, {5, 3}, {6, 3}, {4, 4}, {5, 4}};
    const QColor ink = plain(toRGBColor(colour));
    // Each table entry is a pixel offset from (x0, y0), set one at a time in the glyph's ink.
    for (const auto &offset : Chevrons)
        dc.setPixel(QPoint(x0 + offset[0], y0 + offset[1]), ink);
    // The filled triangle sits in the glyph's last three rows, from y0 + AH - 3 down to its tip at
    // y0 + AH.
    fillTriangle(dc, QPolygon({QPoint(x0 + 1, y0 + AH - 3), QPoint(x0 + AW - 1, y0 + AH - 3), QPoint(x0 + e, y0 + AH)}),
                 colour);
}

OleColor captionColor(const PresselState &s, bool enabled)
{
    // E treats a button that opts out of the disabled effect as enabled, so it keeps its normal
    // colours.
    const bool E = enabled || s.withoutDisEnabledEffect;
    // Priority: pressed, then hover, then focus (except for WindowsPressel), then normal. Only the
    // pressed colour and WindowsPressel hover ignore the disabled shadow.
    if (s.isPressed)
        return s.captionClickColor;
    if (s.isMouseOver) {
        if (s.buttonType == WindowsPressel)
            return s.switchCaptionOverColor;
        return E ? s.switchCaptionOverColor : s.shadowColor;
    }
    if (s.hasFocus && s.buttonType != WindowsPressel)
        return E ? s.switchCaptionOverColor : s.shadowColor;
    return E ? s.captionNormalColor : s.shadowColor;
}

void paintCaption(DrawingContext &dc, const PresselState &s, const SurfaceLook &surface)
{
    // The range test relies on the enum order: only types from WindowsPressel to IEButton with a
    // visible caption draw text.
    if (s.buttonType < WindowsPressel || s.buttonType > IEButton || !s.layout.showCaption)
        return;
    const PresselRect &r = s.layout.captionRect;
    QRect box(r.left, r.top, r.width(), r.height());
    // The caption is drawn in captionRect with the layout's format flags, in the state colour
    // reduced to plain RGB.
    dc.drawText(box, s.caption, surface.font, plain(toRGBColor(captionColor(s, surface.enabled))), uint(s.layout.captionFormat));
}

} // namespace Tactora
