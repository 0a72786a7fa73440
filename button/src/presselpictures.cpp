#include "presselpictures.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "presselgeometry.h"
#include "saferect.h"
#include "units.h"

#include <algorithm>

namespace Tactora {

using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;
using Platform::PictureObject;
namespace SafeRect = Platform::SafeRect;
using Platform::Units;

namespace {
constexpr OleColor ShadowGrey = 0x80000010;
constexpr QRgb MidGrey = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;

bool drawable(const PictureObject &picture)
{
    return !picture.isNull()
        && (picture.type() == PictureObject::Type::Bitmap || picture.type() == PictureObject::Type::Icon);
}

bool directPixels(const QImage &image)
{
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Draws the picture as it is into the box, then runs the effect over the
// device pixels it covered, in place on the target's scan lines, with a copy
// of what lay there before. Only the part of the box inside the target and
// its clip is touched, however large the box.
template<typename Effect>
void drawWithEffect(DrawingContext &dc, const QRect &box, const PictureObject &picture, Effect &&effect)
{
    QImage *target = dc.target();
    if (!target || target->isNull())
        return;
    if (!directPixels(*target)) {
        // Other formats take the effect through a copy in 32-bit words.
        QImage words = target->convertToFormat(QImage::Format_RGB32);
        DrawingContext copy(&words);
        copy.setClipRect(dc.clipRect());
        drawWithEffect(copy, box, picture, effect);
        *target = words.convertToFormat(target->format());
        return;
    }
    const QRect area = dc.deviceArea(box);
    if (area.isEmpty())
        return;
    const QImage before = target->copy(area);
    const QImage image = picture.image();
    dc.stretchImage(box, image, image.rect());
    effect(*target, area, before);
}

bool differs(QRgb a, QRgb b)
{
    return ((a ^ b) & 0x00FFFFFFu) != 0;
}
} // namespace

QRgb GreyPixel(QRgb pixel, OleColor colour)
{
    if (colour != TrueGrey)
        return MidGrey;
    const double red = double(Units::roundHalfEven(qRed(pixel) * 0.3));
    const int v = int(std::clamp<qint64>(Units::roundHalfEven(red + qGreen(pixel) * 0.59 + qBlue(pixel) * 0.11), 0, 255));
    return qRgb(v, v, v);
}

void GreyPixels(QImage &image, const QRect &area, const QImage *before, OleColor colour)
{
    // Pictures come in runs of one colour: the last grey is kept at hand.
    QRgb lastIn = 0;
    QRgb lastOut = GreyPixel(lastIn, colour);
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(area.top() + y)) + area.left();
        const auto *old = before ? reinterpret_cast<const QRgb *>(before->constScanLine(y)) : nullptr;
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = line[x] | 0xFF000000u;
            if (old && !differs(pixel, old[x])) {
                line[x] = pixel;
                continue;
            }
            if (pixel != lastIn) {
                lastIn = pixel;
                lastOut = GreyPixel(pixel, colour);
            }
            line[x] = lastOut;
        }
    }
}

void EngravePixels(QImage &image, const QRect &area, const QImage &before)
{
    // Rows run from the bottom of the screen up and columns from right to
    // left, so the neighbours looked at (the row above, the column to the
    // left) have not been changed yet.
    const int w = area.width();
    for (int y = area.height() - 1; y >= 0; --y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(area.top() + y)) + area.left();
        const auto *old = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *above = y > 0 ? reinterpret_cast<const QRgb *>(image.constScanLine(area.top() + y - 1)) + area.left() : nullptr;
        const auto *oldAbove = y > 0 ? reinterpret_cast<const QRgb *>(before.constScanLine(y - 1)) : nullptr;
        for (int x = w - 1; x >= 0; --x) {
            if (differs(line[x], old[x]))
                line[x] = MidGrey;
            else if ((above && differs(above[x], oldAbove[x])) || (x >= 1 && differs(line[x - 1], old[x - 1])))
                line[x] = White;
            else
                line[x] |= 0xFF000000u;
        }
    }
}

double PictureWidthPixels(const PictureObject &picture)
{
    return Units::himetricToTwips(picture.sizeHimetric().width()) / Units::twipsPerPixelX();
}

double PictureHeightPixels(const PictureObject &picture)
{
    return Units::himetricToTwips(picture.sizeHimetric().height()) / Units::twipsPerPixelY();
}

namespace {
QRect pictureFrame(const PresselState &s)
{
    const PresselRect &r = s.layout.PictureRect;
    return SafeRect::fromSize(qint64(r.left) - s.PictureFrameMargin_Left, qint64(r.top) - s.PictureFrameMargin_Top,
                              s.PictureFrame_Width, s.PictureFrame_Height);
}
} // namespace

bool CaptionMeetsPicture(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    if (!l.ShowCaption || !l.ShowPictureArea || (s.ButtonPicture_Normal.isNull() && s.ButtonPicture_Over.isNull()))
        return false;
    const QRect caption = SafeRect::fromEdges(l.CaptionRect.left, l.CaptionRect.top, l.CaptionRect.right, l.CaptionRect.bottom);
    const QRect area = SafeRect::fromEdges(l.PictureAreaRect.left, l.PictureAreaRect.top, l.PictureAreaRect.right,
                                           l.PictureAreaRect.bottom);
    const QRect drawn = SafeRect::fromSize(l.PictureRect.left - 1, l.PictureRect.top - 1,
                                           qint64(PictureDrawWidth(s)) + 2 + std::max<qint64>(0, s.ShadowLength),
                                           qint64(PictureDrawHeight(s)) + 2 + std::max<qint64>(0, s.ShadowLength));
    return caption.intersects(area) || caption.intersects(pictureFrame(s)) || caption.intersects(drawn);
}

void DrawPicture(DrawingContext &dc, qint32 x, qint32 y, qint32 w, qint32 h, const PictureObject &picture, IconStates state,
                 OleColor colour)
{
    if (w <= 0 || h <= 0 || !drawable(picture))
        return;
    const QRect box = SafeRect::fromSize(x, y, w, h);
    const bool icon = picture.type() == PictureObject::Type::Icon;
    switch (state) {
    case Icon_Normal: {
        if (icon) {
            dc.drawIcon(box, picture);
        } else {
            const QImage image = picture.image();
            dc.stretchImage(box, image, image.rect());
        }
        return;
    }
    case Icon_Grey:
        // A bitmap turns grey as a whole; of an icon only what it covers.
        drawWithEffect(dc, box, picture, [&](QImage &image, const QRect &area, const QImage &before) {
            GreyPixels(image, area, icon ? &before : nullptr, colour);
        });
        return;
    case Icon_Disabled: {
        if (!icon) {
            dc.fillRect(box, OleColors::lowBits(0x00808080));
            dc.drawEdge(box, DrawingContext::SunkenInner);
            return;
        }
        drawWithEffect(dc, box, picture,
                       [](QImage &image, const QRect &area, const QImage &before) { EngravePixels(image, area, before); });
        return;
    }
    }
}

void PaintPictureFrame(DrawingContext &dc, const PresselState &s, qint32 pw, qint32 ph)
{
    const PresselRect &r = s.layout.PictureRect;
    const QRect frame = pictureFrame(s);
    if (s.SwitchPictureFrameBackColor)
        dc.fillRect(frame, OleColors::lowBits(ToRGBColor(s.PictureFrameBackColor)));
    if (s.SwitchPictureForeColor)
        dc.fillRect(SafeRect::fromSize(r.left, r.top, pw, ph), OleColors::lowBits(ToRGBColor(s.PictureForeColor)));
    if (s.PictureFrameEffect == Depressed)
        dc.drawEdge(frame, DrawingContext::SunkenInner);
    else if (s.PictureFrameEffect == Heave)
        dc.drawEdge(frame, DrawingContext::RaisedInner);
}

void PaintPictures(DrawingContext &dc, const PresselState &s, bool enabled, bool Force)
{
    if (s.Button_Type < WindowsPressel || s.Button_Type > IEButton)
        return;
    const PresselLayout &l = s.layout;
    const qint32 X = l.PictureRect.left;
    const qint32 Y = l.PictureRect.top;
    const qint32 pw = PictureDrawWidth(s);
    const qint32 ph = PictureDrawHeight(s);
    const bool disabledLook = !enabled && !s.WithoutDisEnabledEffect;
    const bool hovered = (s.IsMouseOver || s.HasFocus) && !s.IsPressed;
    const bool office = s.Button_Type == OfficePressel || s.Button_Type == OfficePresselPro;

    const auto main = [&](const PictureObject &picture, IconStates state, qint32 dx, qint32 dy) {
        if (picture.isNull() || !l.ShowPictureArea)
            return;
        PaintPictureFrame(dc, s, pw, ph);
        DrawPicture(dc, X + dx, Y + dy, pw, ph, picture, state, TrueGrey);
    };

    IconStates addin = Icon_Normal;
    if (s.IsPressed) {
        main(s.ButtonPicture_Over, Icon_Normal, 1, 1);
    } else if (hovered) {
        if (office) {
            if (!s.ButtonPicture_Over.isNull() && l.ShowPictureArea) {
                PaintPictureFrame(dc, s, pw, ph);
                DrawPicture(dc, X + s.ShadowLength, Y + s.ShadowLength, pw, ph, s.ButtonPicture_Over, Icon_Grey, ShadowGrey);
                DrawPicture(dc, X - 1, Y - 1, pw, ph, s.ButtonPicture_Over, Icon_Normal, TrueGrey);
            }
        } else if (s.Button_Type == IEButton || Force || !s.OverPictureIsNormal) {
            main(s.ButtonPicture_Over, Icon_Normal, 0, 0);
        }
    } else if (!disabledLook) {
        if (s.Button_Type == IEButton) {
            main(s.ButtonPicture_Normal, Icon_Grey, 0, 0);
            addin = Icon_Grey;
        } else if (office || Force || !s.OverPictureIsNormal) {
            main(s.ButtonPicture_Normal, Icon_Normal, 0, 0);
        }
    } else {
        addin = s.Button_Type == IEButton ? Icon_Disabled : Icon_Grey;
        main(s.ButtonPicture_Normal, addin, 0, 0);
    }

    if (!s.ButtonPicture_Addin.isNull()) {
        const qint32 ax = l.ContentRect.right - s.PictureAddin_Width - s.PictureAddin_Margin;
        const qint32 ay = qint32(Units::roundHalfEven((l.ContentRect.top + l.ContentRect.bottom) / 2.0 - s.PictureAddin_Height / 2.0));
        DrawPicture(dc, ax, ay, s.PictureAddin_Width, s.PictureAddin_Height, s.ButtonPicture_Addin, addin, TrueGrey);
    }
}

} // namespace Tactora
