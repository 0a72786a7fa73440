#include "presselpictures.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "presselgeometry.h"
#include "units.h"

#include <algorithm>

namespace Tactora {

using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;
using Platform::PictureObject;
using Platform::PixelBuffer;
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

bool differs(const PixelBuffer &a, const PixelBuffer &b, int column, int row)
{
    const uchar *p = a.bits() + a.offset(column, row);
    const uchar *q = b.bits() + b.offset(column, row);
    return p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
}

// The picture drawn as it is into a memory copy of what lies under the box,
// read back as pixels: the icon (or bitmap) over its background.
PixelBuffer pictureOver(const DrawingContext &dc, const QRect &box, const PictureObject &picture, const PixelBuffer &background)
{
    const auto work = DrawingContext::createCompatible(&dc, box.size());
    work->writePixels(QPoint(0, 0), background);
    const QImage image = picture.image();
    work->stretchImage(QRect(QPoint(0, 0), box.size()), image, image.rect());
    return work->readPixels(QRect(QPoint(0, 0), box.size()), PixelBuffer::Format::Bgr24BottomUp);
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

void GreyPixels(PixelBuffer &image, const PixelBuffer *background, OleColor colour)
{
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (background && !differs(image, *background, column, row))
                continue;
            image.setPixel(column, row, GreyPixel(image.pixel(column, row), colour));
        }
    }
}

void EngravePixels(PixelBuffer &image, const PixelBuffer &background)
{
    // Rows run from the bottom of the screen up and columns from right to
    // left, so the neighbours looked at (the row above, the column to the
    // left) have not been changed yet.
    const int w = image.width();
    const int h = image.height();
    for (int r = 0; r < h; ++r) {
        for (int c = w - 1; c >= 0; --c) {
            if (differs(image, background, c, r))
                image.setPixel(c, r, MidGrey);
            else if ((r < h - 1 && differs(image, background, c, r + 1)) || (c >= 1 && differs(image, background, c - 1, r)))
                image.setPixel(c, r, White);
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

void DrawPicture(DrawingContext &dc, qint32 x, qint32 y, qint32 w, qint32 h, const PictureObject &picture, IconStates state,
                 OleColor colour)
{
    if (w <= 0 || h <= 0 || !drawable(picture))
        return;
    const QRect box(x, y, w, h);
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
    case Icon_Grey: {
        const PixelBuffer background = dc.readPixels(box, PixelBuffer::Format::Bgr24BottomUp);
        PixelBuffer pixels = pictureOver(dc, box, picture, background);
        // A bitmap turns grey as a whole; of an icon only what it covers.
        GreyPixels(pixels, icon ? &background : nullptr, colour);
        dc.writePixels(box.topLeft(), pixels);
        return;
    }
    case Icon_Disabled: {
        if (!icon) {
            dc.fillRect(box, OleColors::lowBits(0x00808080));
            dc.drawEdge(box, DrawingContext::SunkenInner);
            return;
        }
        const PixelBuffer background = dc.readPixels(box, PixelBuffer::Format::Bgr24BottomUp);
        PixelBuffer pixels = pictureOver(dc, box, picture, background);
        EngravePixels(pixels, background);
        dc.writePixels(box.topLeft(), pixels);
        return;
    }
    }
}

void PaintPictureFrame(DrawingContext &dc, const PresselState &s, qint32 pw, qint32 ph)
{
    const PresselRect &r = s.layout.PictureRect;
    const QRect frame(r.left - s.PictureFrameMargin_Left, r.top - s.PictureFrameMargin_Top, s.PictureFrame_Width,
                      s.PictureFrame_Height);
    if (s.SwitchPictureFrameBackColor)
        dc.fillRect(frame, OleColors::lowBits(ToRGBColor(s.PictureFrameBackColor)));
    if (s.SwitchPictureForeColor)
        dc.fillRect(QRect(r.left, r.top, pw, ph), OleColors::lowBits(ToRGBColor(s.PictureForeColor)));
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
