// SPDX-License-Identifier: MIT
#include "bpanel.h"
#include "gradient.h"
#include "keyeventcounter.h"
#include "panelgeometry.h"
#include "units.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Platform;
using namespace Panel;


namespace {

// Filled into the panel's image before a change; a pixel that still holds this value afterwards
// shows that the change did not redraw.
constexpr QRgb Sentinel = 0xFFFF00FF;

// A window holding one panel, shown offscreen so that resizes arrive at once.
struct Host
{
    // The panel is a child of this window, so destroying the Host destroys both.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    bPanel *panel = nullptr;

    // 278 x 275 pixels are 4170 x 4125 twips at the 96 dpi fixed in initTestCase, the size many
    // expectations below are worked from; the window is 20 pixels larger so the panel at 10,10
    // keeps a 10-pixel margin.
    explicit Host(QSize pixels = QSize(278, 275))
    {
        window->resize(pixels + QSize(20, 20));
        panel = new bPanel(window.get());
        panel->setGeometry(QRect(QPoint(10, 10), pixels));
        window->show();
    }
};

// Gives the name the host assigns the control and the font it offers: a default FontObject unless
// a test passes one.
AmbientProperties ambient(const FontObject &font = FontObject())
{
    return AmbientProperties{QStringLiteral("bPanel1"), font};
}

// rowColor's result already has its channels in QRgb order, with red taken from the colour's low
// byte; adding the alpha byte makes it compare equal to an opaque image pixel.
QRgb gradient(OleColor top, OleColor bottom, int row, int rows)
{
    return 0xFF000000u | Gradient::rowColor(top, bottom, row, rows);
}

// A picture of one colour throughout, so any of its pixels on screen can be checked against that
// colour.
PictureObject solidPicture(QSize pixels, Qt::GlobalColor colour)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(colour);
    return PictureObject::fromImage(image);
}

// What a panel's font becomes once it has drawn: the design font with bold set.
FontObject boldDesignFont()
{
    FontObject font = bPanel::designFont();
    font.bold = true;
    return font;
}

} // namespace

// Each test builds its own Host, so no panel is shared between tests.
class TestBPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void newInstance();
    void drawnRows_data();
    void drawnRows();
    void partsOnScreen();
    void linesSolidAtEveryRatio_data();
    void linesSolidAtEveryRatio();
    void childControlsDrawnAbove();
    void captionPlacement_data();
    void captionPlacement();
    void pictureAssignment_data();
    void pictureAssignment();
    void borderColourAfterPicture();
    void setters_data();
    void setters();
    void fontBoldAfterRedraw();
    void storeLeavesOutDefaults();
    void saveOrder();
    void loadAppliesPictureLast();
    void loadWithoutStoredValues();
    void loadErrors_data();
    void loadErrors();
    void keyPress_data();
    void keyPress();
    void keyUp_data();
    void keyUp();
    void mouseEvents();
};

// Every twip figure in these tests assumes 15 twips a pixel, which this 96 dpi gives.
void TestBPanel::initTestCase()
{
    Units::overrideDpi(96);
}

void TestBPanel::cleanupTestCase()
{
    Units::overrideDpi(0);
}

// initNew leaves line1 black while the border takes its system-colour default; loading without
// stored values instead gives line1 the border colour, as loadWithoutStoredValues checks.
void TestBPanel::newInstance()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());

    QCOMPARE(panel->caption(), QStringLiteral("Kesh's Frame"));
    QCOMPARE(panel->panelEnabled(), false);
    QCOMPARE(panel->colorTop(), 0x00FFFFFFu);
    QCOMPARE(panel->colorBottom(), 0x00F3E9DAu);
    // These are the ButtonText and WindowText constants the header names as defaults, compared as
    // raw values.
    QCOMPARE(panel->foreColor(), 0x80000012u);
    QCOMPARE(panel->borderColor(), 0x80000008u);
    QCOMPARE(panel->elements().line1.color, 0x00000000u);
    QVERIFY(!panel->pictureShown());
    QVERIFY(!panel->elements().imageVisible);
    QVERIFY(!panel->elements().line2.visible);
    // The design font, made bold by the first drawing.
    QCOMPARE(panel->fontObject(), boldDesignFont());
    // A fresh panel has the size it is first placed with.
    QCOMPARE(bPanel().size(), QSize(278, 275));
}

// Band rows use a run of 18 rows (toPixelsY(270)); the body starts one row higher and wins that
// row, so row 17 shows body row 0 and row 274 shows body row 257 of 258.
void TestBPanel::drawnRows_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<OleColor>("top");
    QTest::addColumn<OleColor>("bottom");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<QRgb>>("colours");

    const OleColor top = 0x00204060;
    const OleColor bottom = 0x00E0C0A0;
    // 4170 x 4125 twips: band 278 x 18, body from row 17 to 275 (258 rows).
    QTest::newRow("band rows, then the body from the band's last row")
        << QSize(278, 275) << top << bottom << QList<int>{0, 1, 16, 17, 18, 274}
        << QList<QRgb>{gradient(top, bottom, 0, 18), gradient(top, bottom, 1, 18), gradient(top, bottom, 16, 18),
                       gradient(top, bottom, 0, 258), gradient(top, bottom, 1, 258), gradient(top, bottom, 257, 258)};
    // Row 1 worked through rowColor: red 255 + (218 - 255) * 1 / 18 = 253, green 255 + (233 - 255)
    // / 18 = 254, blue 255 + (243 - 255) / 18 = 255, each division truncated toward zero.
    QTest::newRow("default colours, band row 1")
        << QSize(278, 275) << 0x00FFFFFFu << 0x00F3E9DAu << QList<int>{0, 1, 17}
        << QList<QRgb>{qRgb(255, 255, 255), qRgb(253, 254, 255), qRgb(255, 255, 255)};
    // Only the low 24 bits are read, so the system colour 0x80000005 becomes red 5; the first row
    // of the band and the first row of the body both equal the top colour.
    QTest::newRow("system colour on top drawn as its index")
        << QSize(278, 275) << 0x80000005u << bottom << QList<int>{0, 17} << QList<QRgb>{qRgb(5, 0, 0), qRgb(5, 0, 0)};
    // 150 twips high: the body would end above where it starts, so only the band is drawn.
    QTest::newRow("panel lower than its band")
        << QSize(100, 10) << top << bottom << QList<int>{0, 9}
        << QList<QRgb>{gradient(top, bottom, 0, 18), gradient(top, bottom, 9, 18)};
}

void TestBPanel::drawnRows()
{
    QFETCH(QSize, pixels);
    QFETCH(OleColor, top);
    QFETCH(OleColor, bottom);
    QFETCH(QList<int>, rows);
    QFETCH(QList<QRgb>, colours);

    Host host(pixels);
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    panel->setColorTop(top);
    panel->setColorBottom(bottom);

    // image() is checked rather than a grab because it holds the drawn background without the
    // outline and lines painted over it, so column 0 shows the gradient, not the outline.
    const QImage &image = panel->image();
    QCOMPARE(image.size(), pixels);
    const int x = pixels.width() - 1; // clear of the caption
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Compared as hexadecimal text so that a failure prints both colours readably.
        QCOMPARE(QString::number(image.pixel(x, rows[i]), 16), QString::number(colours[i], 16));
        QCOMPARE(image.pixel(0, rows[i]), colours[i]);
    }
}

void TestBPanel::partsOnScreen()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    panel->setColorTop(0x00FFFFFF);
    // Blue is held in the third byte, so 0x00400000 shows as qRgb(0, 0, 0x40).
    panel->setBorderColor(0x00400000);
    const QRgb border = qRgb(0, 0, 0x40);

    // 270 twips down and the full 4170 twips across: pixel row 18, and because a line's end pixel
    // is not drawn it covers columns 0 to 277.
    QCOMPARE(panel->elements().line1.twips, QLineF(0, 270, 4170, 270));
    QCOMPARE(panel->elements().border, QRectF(0, 0, 4170, 4125));

    QImage shown = panel->grab().toImage();
    // The outline runs round the inside of the panel.
    for (int x : {0, 100, 277}) {
        // The outline is drawn one pixel in from the right and bottom edges of the 278 x 275
        // rectangle, so 277 and 274 are its last column and row.
        QCOMPARE(shown.pixel(x, 0), border);
        QCOMPARE(shown.pixel(x, 274), border);
    }
    for (int y : {0, 100, 274}) {
        QCOMPARE(shown.pixel(0, y), border);
        QCOMPARE(shown.pixel(277, y), border);
    }
    // The line under the band is at pixel row 18; row 17 is the body's first row.
    for (int x = 0; x < 278; ++x)
        QCOMPARE(shown.pixel(x, 18), border);
    // Body row 0 equals the top colour, white here.
    QCOMPARE(shown.pixel(270, 17), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(270, 19), panel->image().pixel(270, 19));
    // No picture: nothing at the picture's place but the band.
    QCOMPARE(shown.pixel(5, 9), panel->image().pixel(5, 9));
    QCOMPARE(shown.pixel(11, 9), panel->image().pixel(11, 9));

    // A tall red picture: shown 110 x 220 twips at 30,30, the separator at 170 twips.
    panel->setPicture(solidPicture(QSize(32, 64), Qt::red));
    shown = panel->grab().toImage();
    // Pinned so that the pixel checks below rest on a known rectangle: the picture covers columns
    // 2 to 8 and rows 2 to 16.
    const QRect picture = Units::twipsToPixels(30, 30, 110, 220);
    QCOMPARE(picture, QRect(2, 2, 7, 15));
    QCOMPARE(shown.pixel(picture.topLeft()), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(picture.bottomRight()), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(picture.right() + 1, 9), panel->image().pixel(picture.right() + 1, 9));
    // The separator sits at 170 twips, pixel column 11, and runs from the top to row 17, its end
    // pixel at row 18 not being drawn; row 0 is left out because the outline covers it.
    for (int y = 1; y < 18; ++y)
        QCOMPARE(shown.pixel(11, y), border);
    // Column 12, one past the separator, shows the background again.
    QCOMPARE(shown.pixel(12, 9), panel->image().pixel(12, 9));
}

void TestBPanel::linesSolidAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestBPanel::linesSolidAtEveryRatio()
{
    QFETCH(qreal, ratio);
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    panel->setBorderColor(0x00400000);
    panel->setPicture(solidPicture(QSize(32, 64), Qt::red));
    const QRgb border = qRgb(0, 0, 0x40);
    // The elements over the band as a screen of that ratio shows them.
    QImage screen(qCeil(278 * ratio), qCeil(275 * ratio), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    // Only the elements are painted, on white, so any pixel on the lines that is not the border
    // colour is a gap between runs.
    panel->elements().paint(painter);
    painter.end();
    // Every device pixel of the logical row 18 under the band and of the
    // logical column 11 right of the picture takes the line's colour.
    const auto device = [ratio](int logical) { return std::pair(qRound(logical * ratio), qRound((logical + 1) * ratio)); };
    const auto [top, bottom] = device(18);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < qRound(278 * ratio); ++x)
            QVERIFY2(screen.pixel(x, y) == border, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The separator is checked from logical row 1 down to the band line's first device row.
    const auto [left, right] = device(11);
    for (int x = left; x < right; ++x)
        for (int y = qRound(1 * ratio); y < top; ++y)
            QVERIFY2(screen.pixel(x, y) == border, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestBPanel::childControlsDrawnAbove()
{
    Host host;
    host.panel->initNew(ambient());
    auto *child = new QWidget(host.panel);
    // Column 50 lies inside the child's columns 40 to 59, and rows 5, 18 and 25 fall in the band,
    // on the band line and in the body.
    child->setGeometry(40, 2, 20, 30);
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, Qt::green);
    child->setPalette(palette);
    child->show();

    const QImage shown = host.panel->grab().toImage();
    // Over the band, over the line under it and over the body alike.
    for (int y : {5, 18, 25})
        QCOMPARE(shown.pixel(50, y), qRgb(0, 255, 0));
}

void TestBPanel::captionPlacement_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("captionX");

    // Caption x is 100 without a picture, 30 + 110 + 130 = 270 for the tall picture shown 110
    // wide, and 30 + 220 + 130 = 380 for the wide one shown 220 wide.
    QTest::newRow("no picture") << QSize() << 100.0;
    QTest::newRow("tall 32 x 64 picture") << QSize(32, 64) << 270.0;
    QTest::newRow("wide 64 x 32 picture") << QSize(64, 32) << 380.0;
}

void TestBPanel::captionPlacement()
{
    QFETCH(QSize, picture);
    QFETCH(double, captionX);

    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    // White on white with black text: any pixel in the band rows of image() that is not white is
    // caption ink, since the picture and lines are painted over the image, not into it.
    panel->setColorTop(0x00FFFFFF);
    panel->setColorBottom(0x00FFFFFF);
    panel->setForeColor(0x00000000);
    if (picture.isValid())
        panel->setPicture(solidPicture(picture, Qt::red));
    panel->setCaption(QStringLiteral("HHHH"));

    const QFont font = panel->fontObject().toQFont();
    QVERIFY(font.bold());
    // The font's pixel height times 15 twips a pixel; the expected y centres that height on 270 /
    // 2 = 135 and lowers it by 10.
    const double textHeight = QFontMetrics(font, &panel->image()).height() * 15.0;
    const QPointF expected(captionX, 270.0 / 2 - textHeight / 2 + 10);
    QCOMPARE(panel->captionPosition(), expected);

    // The ink of the caption starts where the position says.
    const QImage &image = panel->image();
    QRect ink;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // The position is turned back into pixels at 15 twips each; the ink may start up to two pixels
    // right of it, must start no higher, and must end inside the band's 18 rows.
    const int left = int(Units::roundHalfEven(expected.x() / 15));
    const int top = int(Units::roundHalfEven(expected.y() / 15));
    QVERIFY2(ink.left() >= left && ink.left() <= left + 2, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= top && ink.bottom() < 18, qPrintable(QString::number(ink.top())));
}

void TestBPanel::pictureAssignment_data()
{
    QTest::addColumn<QList<QSize>>("pictures");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QRectF>("image");
    QTest::addColumn<double>("separatorX");

    // The separator x is the shown picture's right edge plus 30: 30 + 110 + 30 = 170, or 30 + 220
    // + 30 = 280 for the wide and square pictures; the last two rows end with no picture, where
    // image and separator are not checked.
    QTest::newRow("tall picture") << QList<QSize>{QSize(32, 64)} << true << QRectF(30, 30, 110, 220) << 170.0;
    QTest::newRow("wide picture") << QList<QSize>{QSize(64, 32)} << true << QRectF(30, 30, 220, 110) << 280.0;
    QTest::newRow("square picture") << QList<QSize>{QSize(16, 16)} << true << QRectF(30, 30, 220, 220) << 280.0;
    QTest::newRow("no picture") << QList<QSize>{QSize()} << false << QRectF() << 0.0;
    QTest::newRow("picture taken away again") << QList<QSize>{QSize(32, 64), QSize()} << false << QRectF() << 0.0;
}

void TestBPanel::pictureAssignment()
{
    QFETCH(QList<QSize>, pictures);
    QFETCH(bool, shown);
    QFETCH(QRectF, image);
    QFETCH(double, separatorX);

    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    // Counts one change per assignment, an empty picture included.
    QSignalSpy changed(panel, &HostedControl::propertyChanged);
    PictureObject last;
    for (const QSize &size : pictures) {
        last = size.isValid() ? solidPicture(size, Qt::blue) : PictureObject();
        // Refilled before each assignment, so that each one is checked for its own redraw.
        panel->image().fill(Sentinel);
        panel->setPicture(last);
        // Every assignment, with or without a picture, redraws the panel.
        QVERIFY(panel->image().pixel(200, 100) != Sentinel);
    }

    QCOMPARE(changed.count(), pictures.size());
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("Picture"));
    QVERIFY(panel->picture() == last);
    QCOMPARE(panel->pictureShown(), shown);
    QCOMPARE(panel->elements().imageVisible, shown);
    QCOMPARE(panel->elements().line2.visible, shown);
    // QRectF::right() is left plus width, so the tall picture gives 140 + 130 = 270.
    QCOMPARE(panel->captionPosition().x(), shown ? image.right() + 130 : 100.0);
    if (shown) {
        QCOMPARE(panel->elements().image, image);
        QCOMPARE(panel->elements().line2.twips, QLineF(separatorX, 0, separatorX, 270));
        // The hidden holder takes the picture's pixel size at 15 twips a pixel: 32 x 64 gives 480
        // x 960.
        QCOMPARE(panel->elements().pictureBox.size(), QSizeF(last.sizePixels()) * 15);
    }
}

void TestBPanel::borderColourAfterPicture()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    panel->setBorderColor(0x000000FF);
    panel->setPicture(solidPicture(QSize(32, 64), Qt::blue));
    QCOMPARE(panel->elements().line2.color, 0x000000FFu);

    // The separator takes the border colour at the moment a picture is assigned; a later border
    // colour reaches line1 only.
    panel->setBorderColor(0x0000FF00);
    QCOMPARE(panel->borderColor(), 0x0000FF00u);
    QCOMPARE(panel->elements().line1.color, 0x0000FF00u);
    QCOMPARE(panel->elements().line2.color, 0x000000FFu);
    const QImage shown = panel->grab().toImage();
    // 0x000000FF has red in its low byte, so the separator column shows qRgb(255, 0, 0) while the
    // band line shows the later green.
    QCOMPARE(shown.pixel(11, 9), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(100, 18), qRgb(0, 255, 0));

    // Assigning the same picture again brings the separator up to the current border colour.
    panel->setPicture(panel->picture());
    QCOMPARE(panel->elements().line2.color, 0x0000FF00u);
}

void TestBPanel::setters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("redraws");

    // The last column says whether the panel's image is redrawn: Enabled, Font and BorderColor
    // leave it untouched, and for Font the unbolded value therefore reads back as given.
    FontObject font;
    font.name = QStringLiteral("Arial");
    font.size = 12;
    QTest::newRow("ForeColor") << QStringLiteral("ForeColor") << QVariant::fromValue(quint32(0x00C00000)) << true;
    QTest::newRow("Enabled") << QStringLiteral("Enabled") << QVariant(true) << false;
    QTest::newRow("Font") << QStringLiteral("Font") << QVariant::fromValue(font) << false;
    QTest::newRow("BorderColor") << QStringLiteral("BorderColor") << QVariant::fromValue(quint32(0x00400000)) << false;
    QTest::newRow("Caption") << QStringLiteral("Caption") << QVariant(QStringLiteral("剩餘的技能點數：3")) << true;
    QTest::newRow("ColorTop") << QStringLiteral("ColorTop") << QVariant::fromValue(quint32(0x80000005)) << true;
    QTest::newRow("ColorBottom") << QStringLiteral("ColorBottom") << QVariant::fromValue(quint32(0x00FDD7C1)) << true;
    QTest::newRow("Picture") << QStringLiteral("Picture") << QVariant::fromValue(solidPicture(QSize(8, 8), Qt::red)) << true;
}

void TestBPanel::setters()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, redraws);

    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    panel->image().fill(Sentinel);
    QSignalSpy changed(panel, &HostedControl::propertyChanged);

    // Goes through Qt's property system by the Q_PROPERTY names; setProperty returns true only
    // when such a property exists and accepts the value.
    QVERIFY(panel->setProperty(name.toLatin1().constData(), value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);
    // Pixel 200,100 lies in the body, away from the caption and the picture's place.
    QCOMPARE(panel->image().pixel(200, 100) != Sentinel, redraws);
    // What was given is what reads back.
    QCOMPARE(panel->property(name.toLatin1().constData()), value);
}

void TestBPanel::fontBoldAfterRedraw()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());

    FontObject font;
    font.name = QStringLiteral("Arial");
    font.size = 12;
    panel->setFontObject(font);
    // Setting the font does not draw, so bold stays as given until the next redraw.
    QCOMPARE(panel->fontObject().bold, false);

    panel->setCaption(QStringLiteral("HHHH"));
    // setCaption redraws, and drawing sets bold on the panel's own font while keeping its name.
    QCOMPARE(panel->fontObject().bold, true);
    QCOMPARE(panel->fontObject().name, QStringLiteral("Arial"));

    PropertyStore store;
    panel->save(store);
    // What is saved is the bolded font.
    QCOMPARE(store.readFont(QStringLiteral("Font"), FontObject()).value().bold, true);
}

void TestBPanel::storeLeavesOutDefaults()
{
    Host host;
    bPanel *panel = host.panel;
    // The host's font is what the panel's font becomes after its first drawing.
    panel->initNew(ambient(boldDesignFont()));

    // With every value at its default and the font equal to the bold design font, nothing is
    // written.
    PropertyStore store;
    panel->save(store);
    // On failure the message lists the keys that were written.
    QVERIFY2(store.isEmpty(), qPrintable(store.keys().join(u',')));

    panel->setColorTop(0x000000FF);
    panel->save(store);
    QVERIFY(store.contains(QStringLiteral("ColorTop")));
    panel->setColorTop(0x00FFFFFF);
    // Saving again into the same store drops the key once the value is back at its default.
    panel->save(store);
    QVERIFY(!store.contains(QStringLiteral("ColorTop")));
    QVERIFY(store.isEmpty());
}

void TestBPanel::saveOrder()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    // Set in the reverse of the saving order, so the keys below show an order fixed by the panel,
    // not by the calls.
    panel->setPicture(solidPicture(QSize(8, 8), Qt::red));
    panel->setColorBottom(0x00FDD7C1);
    panel->setColorTop(0x000000FF);
    panel->setCaption(QStringLiteral("剩餘的技能點數：3"));
    panel->setBorderColor(0x00400000);
    panel->setPanelEnabled(true);
    panel->setForeColor(0x00C00000);

    PropertyStore store;
    panel->save(store);
    // The same order as MemberOrder without Refresh, which is a method and is not saved.
    QCOMPARE(store.keys(), (QStringList{"ForeColor", "Enabled", "Font", "BorderColor", "Caption", "ColorTop",
                                        "ColorBottom", "Picture"}));
    QCOMPARE(store.typeOf(QStringLiteral("Enabled")), PropertyStore::Type::Boolean);
    QCOMPARE(store.typeOf(QStringLiteral("Picture")), PropertyStore::Type::Picture);
}

void TestBPanel::loadAppliesPictureLast()
{
    PropertyStore store;
    {
        // The source panel lives in its own scope and is destroyed before loading; only the store
        // carries its values over.
        Host source;
        source.panel->initNew(ambient());
        source.panel->setForeColor(0x00C00000);
        source.panel->setPanelEnabled(true);
        source.panel->setBorderColor(0x00400000);
        source.panel->setCaption(QStringLiteral("剩餘的技能點數：3"));
        source.panel->setColorTop(0x00204060);
        source.panel->setColorBottom(0x00FDD7C1);
        source.panel->setPicture(solidPicture(QSize(32, 64), Qt::red));
        source.panel->save(store);
    }
    // The store carries the colours; the file round trip must keep them.
    const auto reread = PropertyStore::fromJson(store.toJson());
    QVERIFY2(reread.ok(), qPrintable(reread.message()));

    // A panel given no initNew: everything it shows comes from load.
    Host host;
    bPanel *panel = host.panel;
    // Filled so that the redraw caused by the load can be seen.
    panel->image().fill(Sentinel);
    QSignalSpy changed(panel, &HostedControl::propertyChanged);
    const auto loaded = panel->load(reread.value(), ambient());
    QVERIFY2(loaded.ok(), qPrintable(loaded.message()));

    // Loading bypasses every setter but the picture's.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Picture"));
    QCOMPARE(panel->foreColor(), 0x00C00000u);
    QCOMPARE(panel->panelEnabled(), true);
    QCOMPARE(panel->borderColor(), 0x00400000u);
    QCOMPARE(panel->elements().line1.color, 0x00400000u);
    QCOMPARE(panel->caption(), QStringLiteral("剩餘的技能點數：3"));
    QCOMPARE(panel->colorTop(), 0x00204060u);
    QCOMPARE(panel->colorBottom(), 0x00FDD7C1u);
    QCOMPARE(panel->picture().sizePixels(), QSize(32, 64));
    // The picture came last: the drawing it caused already used everything read before it.
    QVERIFY(panel->pictureShown());
    // Band row 0 is the stored top colour 0x00204060, its low byte being red: qRgb(0x60, 0x40,
    // 0x20).
    QCOMPARE(panel->image().pixel(277, 0), qRgb(0x60, 0x40, 0x20));
    // 270 is the caption x for the 32 x 64 picture, so the caption was placed with the picture
    // known.
    QCOMPARE(panel->captionPosition().x(), 270.0);
    // The separator has the stored border colour, which it takes only when the picture is
    // assigned.
    QCOMPARE(panel->elements().line2.color, 0x00400000u);
    QCOMPARE(panel->fontObject().bold, true);
}

void TestBPanel::loadWithoutStoredValues()
{
    Host host;
    bPanel *panel = host.panel;
    // Filled so that the white at 277,0 shows the load drew the panel.
    panel->image().fill(Sentinel);
    FontObject hostFont;
    hostFont.name = QStringLiteral("Arial");
    // An empty store: each value falls back to its default, the font to the host's.
    const auto loaded = panel->load(PropertyStore(), ambient(hostFont));
    QVERIFY(loaded.ok());

    QCOMPARE(panel->foreColor(), 0x80000012u);
    QCOMPARE(panel->panelEnabled(), false);
    QCOMPARE(panel->borderColor(), 0x80000008u);
    // Unlike initNew, loading gives line1 the border colour.
    QCOMPARE(panel->elements().line1.color, 0x80000008u);
    QCOMPARE(panel->caption(), QStringLiteral("Kesh's Frame"));
    QCOMPARE(panel->fontObject().name, QStringLiteral("Arial"));
    // Always drawn, the picture's parts hidden.
    QVERIFY(!panel->pictureShown());
    QVERIFY(!panel->elements().line2.visible);
    QCOMPARE(panel->image().pixel(277, 0), qRgb(255, 255, 255));
}

void TestBPanel::loadErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<HostError>("error");

    // Each store parses, but a value's type does not fit its property, so load reports
    // TypeMismatch rather than the store failing to read.
    QTest::newRow("colour that is no number")
        << QByteArray(R"({"format":"quillora-property-store/1","properties":[{"name":"ColorTop","type":"string","value":"blue"}]})") << HostError::TypeMismatch;
    QTest::newRow("picture stored as text")
        << QByteArray(R"({"format":"quillora-property-store/1","properties":[{"name":"Picture","type":"string","value":"a.png"}]})") << HostError::TypeMismatch;
    QTest::newRow("font stored as a number")
        << QByteArray(R"({"format":"quillora-property-store/1","properties":[{"name":"Font","type":"long","value":3}]})") << HostError::TypeMismatch;
}

void TestBPanel::loadErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(HostError, error);

    const auto store = PropertyStore::fromJson(json);
    // The store must parse, so the error checked below comes from load.
    QVERIFY2(store.ok(), qPrintable(store.message()));
    Host host;
    const auto loaded = host.panel->load(store.value(), ambient());
    QCOMPARE(loaded.error(), error);
}

void TestBPanel::keyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("raised");
    QTest::addColumn<bool>("passedOn");

    // KeyAscii is 97 for a and 13 for Enter; setting it to 0 in a handler keeps the event from
    // reaching the window, while a key without text raises nothing and the event goes on.
    QTest::newRow("character kept goes on to the window") << int(Qt::Key_A) << QStringLiteral("a") << false << 97 << true;
    QTest::newRow("character cleared is swallowed") << int(Qt::Key_A) << QStringLiteral("a") << true << 97 << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << QStringLiteral("\r") << true << 13 << false;
    QTest::newRow("a key without a character raises nothing") << int(Qt::Key_Left) << QString() << true << -1 << true;
}

void TestBPanel::keyPress()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, clear);
    QFETCH(int, raised);
    QFETCH(bool, passedOn);

    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    // Stays -1 when KeyPress is not raised.
    int seen = -1;
    connect(panel, &bPanel::KeyPress, panel, [&](qint16 &keyAscii) {
        seen = keyAscii;
        if (clear)
            keyAscii = 0;
    });
    KeyEventCounter reachedWindow(QEvent::KeyPress);
    // Key events the panel leaves unaccepted go on to its parent, the window, where this filter
    // counts them.
    host.window->installEventFilter(&reachedWindow);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(panel, &press);
    QCOMPARE(seen, raised);
    QCOMPARE(reachedWindow.count(), passedOn ? 1 : 0);
}

void TestBPanel::keyUp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QList<int>>("raised");
    QTest::addColumn<bool>("passedOn");

    // Shift is 1, Ctrl and Alt together 6, and the keypad flag adds nothing; the key codes are 65
    // for A, 112 for F1, 101 for keypad 5 and 46 for Delete.
    QTest::newRow("letter with Shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << false << false << QList<int>{65, 1} << true;
    QTest::newRow("F1 with Ctrl and Alt") << int(Qt::Key_F1) << int(Qt::ControlModifier | Qt::AltModifier) << false << false
                                         << QList<int>{112, 6} << true;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << false << false << QList<int>{101, 0} << true;
    QTest::newRow("cleared key code is swallowed") << int(Qt::Key_Delete) << 0 << false << true << QList<int>{46, 0} << false;
    // An auto-repeated release raises no KeyUp, so the handler never clears the code and the event
    // passes on.
    QTest::newRow("repeated release raises nothing") << int(Qt::Key_A) << 0 << true << true << QList<int>{} << true;
}

void TestBPanel::keyUp()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, clear);
    QFETCH(QList<int>, raised);
    QFETCH(bool, passedOn);

    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    QList<int> seen;
    // Records the key code and shift state, clearing the code when the row asks; that decides
    // whether the release reaches the window.
    connect(panel, &bPanel::KeyUp, panel, [&](qint16 &keyCode, qint16 &shift) {
        seen = {keyCode, shift};
        if (clear)
            keyCode = 0;
    });
    KeyEventCounter reachedWindow(QEvent::KeyRelease);
    host.window->installEventFilter(&reachedWindow);

    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
    QApplication::sendEvent(panel, &release);
    QCOMPARE(seen, raised);
    QCOMPARE(reachedWindow.count(), passedOn ? 1 : 0);
}

void TestBPanel::mouseEvents()
{
    Host host;
    bPanel *panel = host.panel;
    panel->initNew(ambient());
    QList<QVariantList> events;
    auto record = [&](const char *name) {
        return [&events, name](qint16 &button, qint16 &shift, float &x, float &y) {
            events.append({QString::fromLatin1(name), int(button), int(shift), double(x), double(y)});
        };
    };
    connect(panel, &bPanel::MouseDown, panel, record("MouseDown"));
    connect(panel, &bPanel::MouseMove, panel, record("MouseMove"));
    connect(panel, &bPanel::MouseUp, panel, record("MouseUp"));

    // Positions are reported in twips: 10,20 pixels become 150,300 at 15 twips a pixel; left is
    // button 1 and right is 2, Shift 1 and Ctrl 2.
    QTest::mousePress(panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(panel, Qt::RightButton, Qt::ControlModifier, QPoint(2, 3));

    QCOMPARE(events.size(), 3);
    QCOMPARE(events.at(0), (QVariantList{QStringLiteral("MouseDown"), 1, 1, 150.0, 300.0}));
    QCOMPARE(events.at(1), (QVariantList{QStringLiteral("MouseUp"), 1, 0, 150.0, 300.0}));
    QCOMPARE(events.at(2), (QVariantList{QStringLiteral("MouseDown"), 2, 2, 30.0, 45.0}));

    // Moves are reported without a button held too.
    events.clear();
    // Sent directly with no button held: button and shift are both 0, and 4,6 pixels become 60,90
    // twips.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 6), panel->mapToGlobal(QPointF(4, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0), (QVariantList{QStringLiteral("MouseMove"), 0, 0, 60.0, 90.0}));
}

// The widgets need a QApplication, which QTEST_MAIN provides when the test is built against Qt
// Widgets.
QTEST_MAIN(TestBPanel)
#include "tst_bpanel.moc"
