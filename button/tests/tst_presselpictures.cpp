// SPDX-License-Identifier: MIT
#include "drawingcontext.h"
#include "olecolor.h"
#include "pressel.h"
#include "pressel_p.h"
#include "presselgeometry.h"
#include "presselpictures.h"
#include "propertystore.h"
#include "saferect.h"
#include "units.h"

#include <QResizeEvent>
#include <QTest>

#include <limits>

using namespace Tactora;
using Platform::DrawingContext;
using Platform::OleColors;
using Platform::PictureObject;

namespace {
// Fill colour for every test canvas; a pixel that still reads Backdrop after drawing was left
// untouched, and none of the picture or grey colours the tests expect equal it.
constexpr QRgb Backdrop = 0xFFC8C8C8;

// A picture: a 4 by 4 square of the colour inside a transparent 8 by 8 icon,
// or an opaque bitmap of that colour.
PictureObject art(PictureObject::Type type, QRgb colour, int size = 8)
{
    // ARGB32 keeps an alpha channel, so an icon's surround can stay transparent while a bitmap is
    // filled opaque edge to edge.
    QImage image(size, size, QImage::Format_ARGB32);
    if (type == PictureObject::Type::Icon) {
        image.fill(Qt::transparent);
        // The square always spans pixels 2 to 5 whatever the size, so a 32 pixel icon still has
        // its 4 by 4 square near the top-left corner.
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                image.setPixel(x, y, colour);
    } else {
        image.fill(colour);
    }
    // The type given here decides how drawPicture treats the same pixels: icons keep their
    // transparency, bitmaps are opaque boxes, and the metafile rows below expect nothing drawn at
    // all.
    return PictureObject::fromImage(image, type);
}

QImage backdrop(int width, int height)
{
    // RGB32 has no alpha, so every pixel is opaque, and comparing a canvas with a fresh backdrop
    // of the same size detects any drawn pixel.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Backdrop);
    return image;
}

// Builds a picture-only state of the given style and button size: caption share 0, margins of 2
// inside a 12 by 12 frame, picture centred. 12 - 2 - 2 = 8 matches art's default size, so an 8
// pixel picture fills the space inside the margins.
PresselState pictured(int style, int width, int height)
{
    // The control exists only to obtain an initialised state; s is a PresselState value, so later
    // edits to it never reach control, which is destroyed on return.
    Pressel control;
    control.initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
    PresselState s = PresselInternals::state(control);
    s.buttonType = sbStyle(style);
    s.buttonCaptionPercent = 0;
    s.pictureFrameMarginLeft = s.pictureFrameMarginTop = s.pictureFrameMarginRight = s.pictureFrameMarginBottom = 2;
    s.pictureFrameWidth = s.pictureFrameHeight = 12;
    s.buttonPictureLayout = CenterCenter;
    // takeSize stores only the button size; callers must change any fields first and then call
    // layOut before painting.
    takeSize(s.layout, width, height);
    return s;
}

void layOut(PresselState &s)
{
    // Every call of the callback returns 0, so these tests do not depend on what the control would
    // supply there.
    computeLayout(s, true, [](PresselRect &, qint32) { return 0; });
}
} // namespace

// Checks the picture helpers on their own (grey conversion, drawPicture, paintPictures, layout
// sizes) and once through a whole loaded control.
class TestPresselPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At 96 DPI a 32 pixel picture converts to HiMetric and back as exactly 32.0, so sizes can be
    // compared without tolerance.
    void initTestCase() { Platform::Units::overrideDpi(96); }
    void cleanupTestCase() { Platform::Units::overrideDpi(0); }

    void greyWeights_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<int>("grey");
        // Row names show the weights 0.3, 0.59 and 0.11 per channel and halves rounded to even:
        // 76.5 gives 76, 254.5 gives 254, 140.5 gives 140.
        QTest::newRow("red: round(76.5) to even") << qRgb(255, 0, 0) << 76;
        QTest::newRow("green: 150.45") << qRgb(0, 255, 0) << 150;
        QTest::newRow("blue: 28.05") << qRgb(0, 0, 255) << 28;
        QTest::newRow("white: 76 + 150.45 + 28.05 = 254.5") << qRgb(255, 255, 255) << 254;
        QTest::newRow("100, 150, 200: 30 + 88.5 + 22 = 140.5") << qRgb(100, 150, 200) << 140;
        QTest::newRow("black") << qRgb(0, 0, 0) << 0;
    }
    void greyWeights()
    {
        QFETCH(QRgb, pixel);
        QFETCH(int, grey);
        QCOMPARE(greyPixel(pixel, TrueGrey), qRgb(grey, grey, grey));
        // Any other colour asks for the flat silhouette.
        QCOMPARE(greyPixel(pixel, 0x80000010), qRgb(128, 128, 128));
        // Zero also falls in the other-colour case, giving grey 128 rather than black.
        QCOMPARE(greyPixel(pixel, 0), qRgb(128, 128, 128));
    }

    void pictureSizeFromHiMetric()
    {
        const PictureObject picture = art(PictureObject::Type::Icon, 0xFFFF0000, 32);
        // A 32 by 32 image gives 32 pixels each way once the DPI is fixed at 96.
        QCOMPARE(pictureWidthPixels(picture), 32.0);
        QCOMPARE(pictureHeightPixels(picture), 32.0);
    }

    void drawsInEachState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        // Drawn at (8, 8), 8 by 8: an icon's square covers (10, 10) to (13, 13).
        QTest::addColumn<QRgb>("inside");  // (12, 12)
        QTest::addColumn<QRgb>("corner");  // (9, 9), transparent in an icon
        QTest::addColumn<QRgb>("below");   // (12, 14), just below an icon's square
        QTest::addColumn<QRgb>("right");   // (14, 12), just right of it
        const QRgb red = qRgb(255, 0, 0);
        const QRgb redGrey = qRgb(76, 76, 76);
        const QRgb grey = qRgb(128, 128, 128);
        const QRgb white = qRgb(255, 255, 255);
        const int icon = int(PictureObject::Type::Icon);
        const int bitmap = int(PictureObject::Type::Bitmap);
        const int metafile = int(PictureObject::Type::Metafile);
        // Icon rows check that transparent pixels keep the backdrop; in the engraved state the
        // shape turns grey 128 and a white copy shows one pixel below and to the right of it.
        QTest::newRow("icon, normal") << icon << int(Icon_Normal) << red << Backdrop << Backdrop << Backdrop;
        QTest::newRow("icon, grey: the background stays") << icon << int(Icon_Grey) << redGrey << Backdrop << Backdrop << Backdrop;
        QTest::newRow("icon, disabled: engraved") << icon << int(Icon_Disabled) << grey << Backdrop << white << white;
        // A bitmap has no transparency, so the corner and neighbours take the picture's colour
        // too, and grey for the whole box.
        QTest::newRow("bitmap, normal") << bitmap << int(Icon_Normal) << red << red << red << red;
        QTest::newRow("bitmap, grey") << bitmap << int(Icon_Grey) << redGrey << redGrey << redGrey << redGrey;
        // Metafiles are expected to leave the canvas untouched in every state.
        QTest::newRow("metafile, normal: nothing") << metafile << int(Icon_Normal) << Backdrop << Backdrop << Backdrop << Backdrop;
        QTest::newRow("metafile, grey: nothing") << metafile << int(Icon_Grey) << Backdrop << Backdrop << Backdrop << Backdrop;
        QTest::newRow("metafile, disabled: nothing") << metafile << int(Icon_Disabled) << Backdrop << Backdrop << Backdrop
                                                     << Backdrop;
    }
    void drawsInEachState()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(QRgb, inside);
        QFETCH(QRgb, corner);
        QFETCH(QRgb, below);
        QFETCH(QRgb, right);
        QImage image = backdrop(24, 24);
        DrawingContext dc(&image);
        // Opaque red, whose TrueGrey value is the 76 used for redGrey.
        drawPicture(dc, 8, 8, 8, 8, art(PictureObject::Type(type), 0xFFFF0000), IconStates(state), TrueGrey);
        QCOMPARE(image.pixel(12, 12), inside);
        QCOMPARE(image.pixel(9, 9), corner);
        QCOMPARE(image.pixel(12, 14), below);
        QCOMPARE(image.pixel(14, 12), right);
        // (7, 7) and (16, 16) lie one pixel outside the 8 by 8 box at (8, 8), so nothing may draw
        // past the box, the engraving's white included.
        QCOMPARE(image.pixel(7, 7), Backdrop);
        QCOMPARE(image.pixel(16, 16), Backdrop);
    }

    void engravingOnWhiteShowsNoHighlight()
    {
        QImage image = backdrop(16, 16);
        // On white the white copy cannot be told from the background, so only the grey shape
        // shows.
        image.fill(Qt::white);
        DrawingContext dc(&image);
        drawPicture(dc, 0, 0, 8, 8, art(PictureObject::Type::Icon, 0xFF0000FF), Icon_Disabled, TrueGrey);
        QCOMPARE(image.pixel(3, 3), qRgb(128, 128, 128));
        QCOMPARE(image.pixel(3, 6), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(6, 3), qRgb(255, 255, 255));
        // Only directly below or right: the diagonal neighbour stays.
        image.fill(QColor(10, 20, 30));
        drawPicture(dc, 0, 0, 8, 8, art(PictureObject::Type::Icon, 0xFF0000FF), Icon_Disabled, TrueGrey);
        QCOMPARE(image.pixel(3, 6), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(6, 3), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(6, 6), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(1, 3), qRgb(10, 20, 30)); // left of the icon
        QCOMPARE(image.pixel(3, 1), qRgb(10, 20, 30)); // above it
    }

    void disabledBitmapIsAGreyBoxWithASunkenEdge()
    {
        QImage image = backdrop(24, 24);
        DrawingContext dc(&image);
        // The 10 by 10 box at (4, 4) covers pixels 4 to 13; the 8 pixel bitmap is replaced by a
        // grey box over the whole box.
        drawPicture(dc, 4, 4, 10, 10, art(PictureObject::Type::Bitmap, 0xFFFF0000), Icon_Disabled, TrueGrey);
        QCOMPARE(image.pixel(8, 8), qRgb(128, 128, 128));
        // Dark shadow on the top-left corner and light on the bottom-right make the edge look
        // sunken; (14, 14) is just outside the box.
        QCOMPARE(image.pixel(4, 4), OleColors::toQColor(OleColors::DarkShadow3D).rgb());
        QCOMPARE(image.pixel(13, 13), OleColors::toQColor(OleColors::Light3D).rgb());
        QCOMPARE(image.pixel(14, 14), Backdrop);
    }

    void silhouetteIsFlatGrey()
    {
        QImage image = backdrop(24, 24);
        DrawingContext dc(&image);
        // A colour other than TrueGrey gives the flat 128 silhouette, and the icon's transparent
        // corner still shows the backdrop.
        drawPicture(dc, 8, 8, 8, 8, art(PictureObject::Type::Icon, 0xFF00FF00), Icon_Grey, 0x80000010);
        QCOMPARE(image.pixel(12, 12), qRgb(128, 128, 128));
        QCOMPARE(image.pixel(9, 9), Backdrop);
        // A bitmap's silhouette is its whole box.
        drawPicture(dc, 0, 0, 4, 4, art(PictureObject::Type::Bitmap, 0xFF00FF00), Icon_Grey, 0x80000010);
        QCOMPARE(image.pixel(0, 0), qRgb(128, 128, 128));
        QCOMPARE(image.pixel(3, 3), qRgb(128, 128, 128));
    }

    void emptyBoxesDrawNothing_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("no width") << 0 << 8;
        QTest::newRow("no height") << 8 << 0;
        QTest::newRow("negative") << -5 << 8;
    }
    // Zero or negative widths or heights must draw nothing in any of the three states, checked by
    // comparing the whole canvas.
    void emptyBoxesDrawNothing()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QImage image = backdrop(24, 24);
        DrawingContext dc(&image);
        for (int state : {Icon_Normal, Icon_Grey, Icon_Disabled})
            drawPicture(dc, 8, 8, w, h, art(PictureObject::Type::Bitmap, 0xFFFF0000), IconStates(state), TrueGrey);
        QCOMPARE(image, backdrop(24, 24));
    }

    // Frame sizes from 800000000 up to the qint32 limits, with margins at the qint16 limits, in
    // both looks and both enabled states.
    void hostileFrameSizesPaintSafely_data()
    {
        QTest::addColumn<qint32>("width");
        QTest::addColumn<qint32>("height");
        QTest::addColumn<qint16>("margin");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        constexpr qint32 Max = std::numeric_limits<qint32>::max();
        constexpr qint32 Min = std::numeric_limits<qint32>::min();
        // Only 26 high, so the box is far wider than the 120 by 40 button.
        QTest::newRow("800 000 000 wide, disabled") << 800000000 << 26 << qint16(2) << int(WindowsPressel) << false;
        QTest::newRow("800 000 000 wide, enabled") << 800000000 << 26 << qint16(2) << int(WindowsPressel) << true;
        QTest::newRow("wide and flat, flat look") << 800000000 << 1 << qint16(0) << int(OfficePressel) << false;
        QTest::newRow("top of the range, negative margins") << Max << Max << qint16(-32768) << int(WindowsPressel) << false;
        QTest::newRow("bottom of the range") << Min << Min << qint16(32767) << int(OfficePressel) << false;
    }
    void hostileFrameSizesPaintSafely()
    {
        QFETCH(qint32, width);
        QFETCH(qint32, height);
        QFETCH(qint16, margin);
        QFETCH(int, style);
        // Each value goes through a PropertyStore and load, as a saved form would, rather than
        // being set on the state directly.
        QFETCH(bool, enabled);
        // What a hostile form can store: every value within its type's range.
        Platform::PropertyStore store;
        store.writeLong(QStringLiteral("Button_Type"), style, 0);
        store.writeBoolean(QStringLiteral("SwitchScalePicture"), true, false);
        // A 48 pixel bitmap with scaling switched on, so it is stretched to whatever the frame
        // size yields.
        store.writePicture(QStringLiteral("ButtonPicture_Normal"), art(PictureObject::Type::Bitmap, 0xFFFF0000, 48));
        store.writeLong(QStringLiteral("PictureFrame_Width"), width, 0);
        store.writeLong(QStringLiteral("PictureFrame_Height"), height, 0);
        for (const char *key : {"PictureFrameMargin_Left", "PictureFrameMargin_Top", "PictureFrameMargin_Right",
                                "PictureFrameMargin_Bottom"})
            store.writeInteger(QString::fromLatin1(key), margin, 2);
        store.writeDouble(QStringLiteral("ButtonCaptionPercent"), 0, 80);
        store.writeBoolean(QStringLiteral("Enabled"), enabled, true);
        Pressel button;
        // Loading must report success even for these extreme values.
        QVERIFY(button.load(store, Platform::AmbientProperties{QStringLiteral("Pressel1"), {}}).ok());
        button.resize(120, 40);
        // resize alone does not deliver a resize event to a widget that is never shown, so one is
        // sent directly before Refresh paints into button.image().
        QResizeEvent resized(button.size(), QSize());
        QCoreApplication::sendEvent(&button, &resized);
        button.Refresh();

        // Where the box reaches into the button, the picture shows: red, or
        // its grey when disabled; the effect ran over the visible part only.
        const PresselState &s = PresselInternals::state(button);
        // The box is clipped to the 120 by 40 button; when it misses the button entirely the
        // intersection is empty, its bottom is above its top, and the loops run zero times,
        // leaving only the load and paint themselves tested.
        const QRect box = Platform::SafeRect::fromSize(s.layout.pictureRect.left, s.layout.pictureRect.top,
                                                       pictureDrawWidth(s), pictureDrawHeight(s))
                              .intersected(QRect(0, 0, 120, 40));
        // Disabled pictures show red's TrueGrey value, 76.
        const QRgb expected = enabled ? qRgb(255, 0, 0) : greyPixel(qRgb(255, 0, 0), TrueGrey);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QCOMPARE(button.image().pixel(x, y), expected);
    }

    void stretchedToTheFrame()
    {
        // Frame 52 wide with margins 2: a 32 pixel picture is drawn 48 wide.
        PresselState s = pictured(OfficePressel, 80, 60);
        s.buttonPictureNormal = art(PictureObject::Type::Bitmap, 0xFFFF0000, 32);
        s.switchScalePicture = true;
        s.pictureFrameWidth = 52;
        s.pictureFrameHeight = 36;
        layOut(s);
        QImage image = backdrop(80, 60);
        DrawingContext dc(&image);
        paintPictures(dc, s, true, true);
        int columns = 0;
        for (int x = 0; x < 80; ++x)
            columns += image.pixel(x, s.layout.pictureRect.top + 5) == qRgb(255, 0, 0);
        QCOMPARE(columns, 48);
        QCOMPARE(pictureDrawWidth(s), 48);
    }

    void picturesByStyleAndState_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("overIsNormal");
        // Applied to both x and y: +1 when pressed, -1 for the office look's lift on hover.
        QTest::addColumn<int>("dx");       // where the main picture lands, against PictureRect
        QTest::addColumn<QRgb>("colour");  // the colour it shows there; Backdrop for none
        const QRgb red = qRgb(255, 0, 0);    // normal picture
        const QRgb blue = qRgb(0, 0, 255);   // over picture
        const QRgb redGrey = qRgb(76, 76, 76);
        // Styles 0 to 3 are the rounded, office, office pro and explorer looks named in the rows;
        // the over picture is blue and the normal one red.
        QTest::newRow("pressed: over picture, one down and right") << 0 << true << true << true << true << false << 1 << blue;
        QTest::newRow("rounded, hovered, forced") << 0 << true << false << true << true << false << 0 << blue;
        // With force off and the over picture marked as normal, a hovered rounded button paints no
        // picture.
        QTest::newRow("rounded, hovered, lighter, over is normal: left alone")
            << 0 << true << false << true << false << true << 0 << Backdrop;
        QTest::newRow("rounded, plain, lighter, own over picture") << 0 << true << false << false << false << false << 0 << red;
        QTest::newRow("rounded, disabled: grey") << 0 << false << false << false << false << true << 0 << redGrey;
        // The explorer look shows the normal picture grey until the mouse is over it.
        QTest::newRow("explorer, plain: grey until hovered") << 3 << true << false << false << true << false << 0 << redGrey;
        QTest::newRow("explorer, hovered") << 3 << true << false << true << false << true << 0 << blue;
        QTest::newRow("office, plain") << 1 << true << false << false << false << true << 0 << red;
        QTest::newRow("office, hovered: lifted one up and left") << 1 << true << false << true << true << false << -1 << blue;
        QTest::newRow("office pro, disabled: grey") << 2 << false << false << false << true << false << 0 << redGrey;
    }
    void picturesByStyleAndState()
    {
        QFETCH(int, style);
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(bool, over);
        QFETCH(bool, force);
        QFETCH(bool, overIsNormal);
        QFETCH(int, dx);
        QFETCH(QRgb, colour);
        PresselState s = pictured(style, 60, 40);
        s.buttonPictureNormal = art(PictureObject::Type::Bitmap, 0xFFFF0000);
        s.buttonPictureOver = art(PictureObject::Type::Bitmap, 0xFF0000FF);
        s.overPictureIsNormal = overIsNormal;
        s.isPressed = pressed;
        s.isMouseOver = over;
        layOut(s);
        QImage image = backdrop(60, 40);
        DrawingContext dc(&image);
        paintPictures(dc, s, enabled, force);
        const int X = s.layout.pictureRect.left;
        const int Y = s.layout.pictureRect.top;
        // First and last pixel of the 8 by 8 picture after shifting by dx on both axes.
        QCOMPARE(image.pixel(X + dx, Y + dx), colour);
        QCOMPARE(image.pixel(X + dx + 7, Y + dx + 7), colour);
        if (colour != Backdrop && dx != 0) {
            // One pixel past the shifted far corner must not match, proving the picture moved
            // rather than grew.
            QCOMPARE(image.pixel(X + dx + 8, Y + dx + 8) == colour, false);
        }
    }

    void officeHoverCastsAShadow()
    {
        PresselState s = pictured(OfficePressel, 60, 40);
        // The asserts expect the grey box to end shadowLength pixels beyond the unlifted picture's
        // last pixel X + 7, that is at X + 11.
        s.shadowLength = 4;
        s.buttonPictureOver = s.buttonPictureNormal = art(PictureObject::Type::Bitmap, 0xFF0000FF);
        s.isMouseOver = true;
        layOut(s);
        QImage image = backdrop(60, 40);
        DrawingContext dc(&image);
        paintPictures(dc, s, true, true);
        const int X = s.layout.pictureRect.left;
        const int Y = s.layout.pictureRect.top;
        // Hovering in the office look lifts the picture one up and left, so it covers X - 1 to X +
        // 6.
        QCOMPARE(image.pixel(X - 1, Y - 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(X + 6, Y + 6), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(X + 7, Y + 7), qRgb(128, 128, 128)); // the grey box shows right and below
        QCOMPARE(image.pixel(X + 11, Y + 11), qRgb(128, 128, 128));
        QCOMPARE(image.pixel(X + 12, Y + 12), Backdrop);
    }

    // With no over picture set, a pressed or hovered button must paint nothing, not even the
    // normal picture.
    void noOverPictureShowsNothingWhenPressedOrHovered()
    {
        for (bool pressed : {true, false}) {
            PresselState s = pictured(OfficePressel, 60, 40);
            s.buttonPictureNormal = art(PictureObject::Type::Bitmap, 0xFFFF0000);
            s.isPressed = pressed;
            s.isMouseOver = true;
            layOut(s);
            QImage image = backdrop(60, 40);
            DrawingContext dc(&image);
            paintPictures(dc, s, true, true);
            QCOMPARE(image, backdrop(60, 40));
        }
    }

    void frameBackdropsAndEdges()
    {
        PresselState s = pictured(WindowsPressel, 60, 40);
        s.buttonPictureNormal = s.buttonPictureOver = art(PictureObject::Type::Icon, 0xFFFF0000);
        s.switchPictureFrameBackColor = true;
        // The asserts expect this value to paint green and pictureForeColor's value to paint blue.
        s.pictureFrameBackColor = 0x0000FF00;
        s.switchPictureForeColor = true;
        s.pictureForeColor = 0x00FF0000;
        s.pictureFrameEffect = Depressed;
        layOut(s);
        QImage image = backdrop(60, 40);
        DrawingContext dc(&image);
        paintPictures(dc, s, true, true);
        const int X = s.layout.pictureRect.left;
        const int Y = s.layout.pictureRect.top;
        // The 12 pixel frame runs from X - 2 to X + 9 around the 8 pixel picture; the Depressed
        // effect puts dark shadow on its top-left edge and light on its bottom-right.
        QCOMPARE(image.pixel(X - 2, Y - 2), OleColors::toQColor(OleColors::DarkShadow3D).rgb()); // sunken edge
        QCOMPARE(image.pixel(X - 1, Y - 1), qRgb(0, 255, 0));                                      // frame backdrop
        // The fore colour fills behind the icon, showing through its transparent corner while the
        // square at X + 2 to X + 5 stays red.
        QCOMPARE(image.pixel(X, Y), qRgb(0, 0, 255));    // behind the transparent part of the icon
        QCOMPARE(image.pixel(X + 3, Y + 3), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(X + 9, Y + 9), OleColors::toQColor(OleColors::Light3D).rgb());
    }

    void addinPictureSitsAtTheRightEnd()
    {
        PresselState s = pictured(OfficePresselPro, 80, 30);
        s.buttonPictureAddin = art(PictureObject::Type::Bitmap, 0xFF00FF00);
        s.pictureAddinWidth = 8;
        s.pictureAddinHeight = 8;
        s.pictureAddinMargin = 4;
        s.addinAreaWidth = 16;
        layOut(s);
        QImage image = backdrop(80, 30);
        DrawingContext dc(&image);
        // Painted disabled, so the addin shows green's TrueGrey value, 150.
        paintPictures(dc, s, false, true);
        // x = 79 - 8 - 4 = 67; y = round(14.5 - 4) = 10; drawn grey while disabled.
        QCOMPARE(image.pixel(67, 10), qRgb(150, 150, 150));
        // The 8 pixel addin covers x 67 to 74 and y 10 to 17; one past each edge keeps the
        // backdrop.
        QCOMPARE(image.pixel(74, 17), qRgb(150, 150, 150));
        QCOMPARE(image.pixel(66, 10), Backdrop);
        QCOMPARE(image.pixel(75, 18), Backdrop);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestPresselPictures)
#include "tst_presselpictures.moc"
