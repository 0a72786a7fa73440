// SPDX-License-Identifier: MIT
#include "presselpictures.h"

#include "drawingcontext.h"
#include "presselcolor.h"
#include "presselgreying.h"
#include "presselgeometry.h"
#include "saferect.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Tactora {

using Platform::DrawingContext;
using Platform::OleColor;
using Platform::OleColors;
using Platform::PictureObject;
namespace SafeRect = Platform::SafeRect;
using Platform::Units;

namespace {
// The colour handed to the greying of the office style's hover shadow, where every other
// drawPicture call here passes TrueGrey.
constexpr OleColor ShadowGrey = 0x80000010;

// Only bitmaps and icons are drawn; a null picture or any other type makes drawPicture return
// without drawing.
bool drawable(const PictureObject &picture)
{
    return !picture.isNull()
        && (picture.type() == PictureObject::Type::Bitmap || picture.type() == PictureObject::Type::Icon);
}

// Each format accepted here stores a pixel in 4 bytes, which the row copies and comparisons below
// rely on.
bool directPixels(const QImage &image)
{
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// What drawing a picture with an effect did to the pixels it covered, kept
// to be put back whenever the same picture lands with the same effect on the
// same pixels again: a button draws its grey picture over the same face at
// every repaint. Only whole-number pixel ratios are kept, where the drawing
// stays within the device pixels of its box.
struct EffectMemo
{
    qint64 picture; // the image's cache key
    PictureObject::Type type;
    IconStates state;
    OleColor colour;
    QRect box;
    QRect clip;
    qreal ratio;
    QImage::Format format;
    QRect area;
    QImage before;
    QImage after;
};

// Enough for the pictures of a window's buttons; larger areas are drawn each time.
constexpr std::size_t KeptEffects = 8;
// Counted in device pixels, so 256 by 256 is the largest square kept, and each memo holds two
// copies of its area.
constexpr qsizetype MaxKeptArea = 65536;

// Compares the area of the target with a copy of the same size, row by row at 4 bytes a pixel; the
// area must lie inside the target.
bool samePixels(const QImage &target, const QRect &area, const QImage &copy)
{
    const std::size_t bytes = std::size_t(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y) {
        if (std::memcmp(target.constScanLine(area.top() + y) + std::size_t(area.left()) * 4, copy.constScanLine(y), bytes) != 0)
            return false;
    }
    return true;
}

// Draws the picture as it is into the box, then runs the effect over the
// device pixels it covered, in place on the target's scan lines, with a copy
// of what lay there before. Only the part of the box inside the target and
// its clip is touched, however large the box.
template<typename Effect>
void drawWithEffect(DrawingContext &dc, const QRect &box, const PictureObject &picture, IconStates state, OleColor colour,
                    Effect &&effect)
{
    QImage *target = dc.target();
    if (!target || target->isNull())
        return;
    // The copy keeps the caller's clip, and the result is converted back into the target's own
    // format.
    if (!directPixels(*target)) {
        // Other formats take the effect through a copy in 32-bit words.
        QImage words = target->convertToFormat(QImage::Format_RGB32);
        DrawingContext copy(&words);
        copy.setClipRect(dc.clipRect());
        drawWithEffect(copy, box, picture, state, colour, effect);
        *target = words.convertToFormat(target->format());
        return;
    }
    // An empty device area means no drawing at all, not even the plain picture.
    const QRect area = dc.deviceArea(box);
    if (area.isEmpty())
        return;
    const QImage image = picture.image();
    const qreal ratio = dc.devicePixelRatio();
    // A ratio of 1.5, or an area of 300 by 300 = 90000 pixels, is drawn and processed each time
    // and never kept.
    const bool keep = ratio == std::floor(ratio) && qsizetype(area.width()) * area.height() <= MaxKeptArea;
    thread_local std::vector<EffectMemo> memos; // most recent first
    if (keep) {
        for (auto memo = memos.begin(); memo != memos.end(); ++memo) {
            // A memo is used only when every input matches and the pixels now under the box equal
            // its before copy byte for byte; a face painted differently misses.
            if (memo->picture != image.cacheKey() || memo->type != picture.type() || memo->state != state || memo->colour != colour || memo->box != box
                || memo->clip != dc.clipRect() || memo->ratio != ratio || memo->format != target->format()
                || memo->area != area || !samePixels(*target, area, memo->before))
                continue;
            // Puts back the stored result instead of drawing and running the effect again.
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(target->scanLine(area.top() + y) + std::size_t(area.left()) * 4, memo->after.constScanLine(y),
                            std::size_t(area.width()) * 4);
            // Moves the hit to the front, so the back of the list holds the least recently used
            // memo, the one dropped first.
            std::rotate(memos.begin(), memo, memo + 1);
            return;
        }
    }
    // Taken before drawing because the effect reads what lay under the picture, and a kept memo
    // needs it to recognise the same face later.
    const QImage before = target->copy(area);
    dc.stretchImage(box, image, image.rect());
    effect(*target, area, before);
    if (keep) {
        memos.insert(memos.begin(), EffectMemo{image.cacheKey(), picture.type(), state, colour, box, dc.clipRect(), ratio, target->format(),
                                               area, before, target->copy(area)});
        if (memos.size() > KeptEffects)
            memos.pop_back();
    }
}
} // namespace

// HiMetric goes to twips, then to pixels by twips per pixel in X; the height below uses the Y
// ratio.
double pictureWidthPixels(const PictureObject &picture)
{
    return Units::himetricToTwips(picture.sizeHimetric().width()) / Units::twipsPerPixelX();
}

double pictureHeightPixels(const PictureObject &picture)
{
    return Units::himetricToTwips(picture.sizeHimetric().height()) / Units::twipsPerPixelY();
}

namespace {
// The frame starts at the picture's top-left less the left and top margins and takes its stored
// width and height, whatever the picture's size.
QRect pictureFrame(const PresselState &s)
{
    const PresselRect &r = s.layout.pictureRect;
    return SafeRect::fromSize(qint64(r.left) - s.pictureFrameMarginLeft, qint64(r.top) - s.pictureFrameMarginTop,
                              s.pictureFrameWidth, s.pictureFrameHeight);
}
} // namespace

bool captionMeetsPicture(const PresselState &s)
{
    const PresselLayout &l = s.layout;
    // No overlap is possible when the caption or the picture area is hidden, or when there is
    // neither a normal nor an over picture.
    if (!l.showCaption || !l.showPictureArea || (s.buttonPictureNormal.isNull() && s.buttonPictureOver.isNull()))
        return false;
    const QRect caption = SafeRect::fromEdges(l.captionRect.left, l.captionRect.top, l.captionRect.right, l.captionRect.bottom);
    const QRect area = SafeRect::fromEdges(l.pictureAreaRect.left, l.pictureAreaRect.top, l.pictureAreaRect.right,
                                           l.pictureAreaRect.bottom);
    // Covers every place paintPictures draws: one pixel up and left for the lifted office look,
    // plus the shadow's offset. A 16 pixel picture with shadow 2 gives a box 20 wide from left -
    // 1; a negative shadow counts as 0.
    const QRect drawn = SafeRect::fromSize(l.pictureRect.left - 1, l.pictureRect.top - 1,
                                           qint64(pictureDrawWidth(s)) + 2 + std::max<qint64>(0, s.shadowLength),
                                           qint64(pictureDrawHeight(s)) + 2 + std::max<qint64>(0, s.shadowLength));
    return caption.intersects(area) || caption.intersects(pictureFrame(s)) || caption.intersects(drawn);
}

void drawPicture(DrawingContext &dc, qint32 x, qint32 y, qint32 w, qint32 h, const PictureObject &picture, IconStates state,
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
        drawWithEffect(dc, box, picture, state, colour, [&](QImage &image, const QRect &area, const QImage &before) {
            greyPixels(image, area, icon ? &before : nullptr, colour);
        });
        return;
    case Icon_Disabled: {
        // A disabled bitmap is not drawn: its box is filled with a fixed colour and given a sunken
        // edge.
        if (!icon) {
            dc.fillRect(box, OleColors::lowBits(0x00808080));
            dc.drawEdge(box, DrawingContext::SunkenInner);
            return;
        }
        drawWithEffect(dc, box, picture, state, colour,
                       [](QImage &image, const QRect &area, const QImage &before) { engravePixels(image, area, before); });
        return;
    }
    }
}

void paintPictureFrame(DrawingContext &dc, const PresselState &s, qint32 pw, qint32 ph)
{
    const PresselRect &r = s.layout.pictureRect;
    const QRect frame = pictureFrame(s);
    // Fill order: frame background, then the fore colour over the picture's own rectangle, then
    // the edge on top of both.
    if (s.switchPictureFrameBackColor)
        dc.fillRect(frame, OleColors::lowBits(toRGBColor(s.pictureFrameBackColor)));
    if (s.switchPictureForeColor)
        dc.fillRect(SafeRect::fromSize(r.left, r.top, pw, ph), OleColors::lowBits(toRGBColor(s.pictureForeColor)));
    if (s.pictureFrameEffect == Depressed)
        dc.drawEdge(frame, DrawingContext::SunkenInner);
    else if (s.pictureFrameEffect == Heave)
        dc.drawEdge(frame, DrawingContext::RaisedInner);
}

void paintPictures(DrawingContext &dc, const PresselState &s, bool enabled, bool force)
{
    // Relies on the style enum's order: styles outside WindowsPressel to IEButton draw no
    // pictures, add-in included.
    if (s.buttonType < WindowsPressel || s.buttonType > IEButton)
        return;
    const PresselLayout &l = s.layout;
    const qint32 X = l.pictureRect.left;
    const qint32 Y = l.pictureRect.top;
    const qint32 pw = pictureDrawWidth(s);
    const qint32 ph = pictureDrawHeight(s);
    const bool disabledLook = !enabled && !s.withoutDisEnabledEffect;
    // Keyboard focus counts as hover, but a pressed button never looks hovered.
    const bool hovered = (s.isMouseOver || s.hasFocus) && !s.isPressed;
    const bool office = s.buttonType == OfficePressel || s.buttonType == OfficePresselPro;

    // Each main picture sits on its frame, painted first; nothing is painted when the picture is
    // null or the picture area hidden.
    const auto main = [&](const PictureObject &picture, IconStates state, qint32 dx, qint32 dy) {
        if (picture.isNull() || !l.showPictureArea)
            return;
        paintPictureFrame(dc, s, pw, ph);
        drawPicture(dc, X + dx, Y + dy, pw, ph, picture, state, TrueGrey);
    };

    // The add-in picture follows the main picture's state: grey for an idle IE button, grey or
    // engraved when disabled, otherwise normal.
    IconStates addin = Icon_Normal;
    if (s.isPressed) {
        // Pressed shows the over picture shifted one pixel right and down.
        main(s.buttonPictureOver, Icon_Normal, 1, 1);
    } else if (hovered) {
        if (office) {
            // A grey copy at the shadow offset, then the picture one pixel up and left: with
            // shadow length 2 the two are 3 pixels apart each way.
            if (!s.buttonPictureOver.isNull() && l.showPictureArea) {
                paintPictureFrame(dc, s, pw, ph);
                drawPicture(dc, X + s.shadowLength, Y + s.shadowLength, pw, ph, s.buttonPictureOver, Icon_Grey, ShadowGrey);
                drawPicture(dc, X - 1, Y - 1, pw, ph, s.buttonPictureOver, Icon_Normal, TrueGrey);
            }
        } else if (s.buttonType == IEButton || force || !s.overPictureIsNormal) {
            main(s.buttonPictureOver, Icon_Normal, 0, 0);
        }
    } else if (!disabledLook) {
        if (s.buttonType == IEButton) {
            main(s.buttonPictureNormal, Icon_Grey, 0, 0);
            addin = Icon_Grey;
        } else if (office || force || !s.overPictureIsNormal) {
            main(s.buttonPictureNormal, Icon_Normal, 0, 0);
        }
    } else {
        addin = s.buttonType == IEButton ? Icon_Disabled : Icon_Grey;
        main(s.buttonPictureNormal, addin, 0, 0);
    }

    if (!s.buttonPictureAddin.isNull()) {
        const qint32 ax = l.contentRect.right - s.pictureAddinWidth - s.pictureAddinMargin;
        // Right-aligned inside the content rectangle less the margin and centred vertically with
        // half-even rounding: top 0, bottom 23, height 16 gives 11.5 - 8 = 3.5, rounded to 4.
        const qint32 ay = qint32(Units::roundHalfEven((l.contentRect.top + l.contentRect.bottom) / 2.0 - s.pictureAddinHeight / 2.0));
        drawPicture(dc, ax, ay, s.pictureAddinWidth, s.pictureAddinHeight, s.buttonPictureAddin, addin, TrueGrey);
    }
}

} // namespace Tactora
