// SPDX-License-Identifier: MIT
#include "drawingcontext.h"
#include "dispatch.h"
#include "handletable.h"
#include "hostedcontrol.h"
#include "hostform.h"
#include "pictureobject.h"
#include "units.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Platform;

// The persistent image of a control on a screen of pixel ratio 2: kept at
// device resolution, drawn on in the control's own pixels.
class TestPersistentImage : public QObject
{
    Q_OBJECT

public:
    // Called before QTEST_MAIN builds the application, which reads QT_SCALE_FACTOR. So every test
    // here runs at a pixel ratio of 2.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private Q_SLOTS:
    void imageIsKeptAtDeviceResolution()
    {
        HostedControl control;
        control.resize(30, 20);
        control.setAutoRedraw(true);
        QCOMPARE(control.devicePixelRatioF(), 2.0);
        // A 30x20 logical control has a 60x40 image, while its drawing context still measures
        // 30x20.
        QCOMPARE(control.image().size(), QSize(60, 40));
        QCOMPARE(control.image().devicePixelRatio(), 2.0);
        QCOMPARE(control.drawingContext()->size(), QSize(30, 20));

        control.setBackColor(Qt::white);
        DrawingContext *dc = control.drawingContext();
        // Logical pixel (29,19) covers device pixels 58 to 59 and 38 to 39. Device pixel (57,38)
        // stays white.
        dc->setPixel(QPoint(29, 19), Qt::red);
        // Logical row 5 covers device rows 10 and 11. Device column 20, that is logical x 10,
        // stays white, so the end point is not drawn.
        dc->line(QPoint(0, 5), QPoint(10, 5), Qt::blue);
        const QImage &image = control.image();
        QCOMPARE(image.pixelColor(58, 38), QColor(Qt::red));
        QCOMPARE(image.pixelColor(59, 39), QColor(Qt::red));
        QCOMPARE(image.pixelColor(57, 38), QColor(Qt::white));
        QCOMPARE(image.pixelColor(19, 11), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::white));

        // Shown one to one: the screen gets the device pixels themselves.
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        const QImage shown = control.grab().toImage();
        QCOMPARE(shown.size(), QSize(60, 40));
        QCOMPARE(shown.pixelColor(19, 11), QColor(Qt::blue));
        // Device row 12 is logical row 6, just below the line.
        QCOMPARE(shown.pixelColor(19, 12), QColor(Qt::white));
    }

    void textIsDrawnAtDeviceResolution()
    {
        HostedControl control;
        control.resize(60, 24);
        control.setAutoRedraw(true);
        control.setBackColor(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QRect box(0, 0, 60, 24);
        control.drawingContext()->drawText(box, QStringLiteral("/"), font, Qt::black, DrawingContext::TextSingleLine);
        // A slash at device resolution moves by one device pixel per step, so
        // some pair of neighbouring rows differs within a logical pixel.
        const QImage &image = control.image();
        bool finer = false;
        // Rows y and y+1 with even y lie in the same logical row. An image drawn at logical
        // resolution and scaled up would repeat each row, so any difference shows that drawing
        // happened at device resolution.
        for (int y = 0; y + 1 < image.height() && !finer; y += 2)
            finer = image.copy(0, y, image.width(), 1) != image.copy(0, y + 1, image.width(), 1);
        QVERIFY(finer);
    }

    // A drawn picture of a stored design: rendered for the screen's density,
    // the same size in logical pixels and HiMetric, and stretched one to one.
    void storedDrawingIsRenderedForTheScreen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stripe.svg"));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        // The drawing is 10x6 white, with a red stripe one unit wide at x 3.
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'>"
                  "<rect width='10' height='6' fill='#ffffff'/><rect x='3' width='1' height='6' fill='#ff0000'/></svg>");
        svg.close();

        PictureObject picture;
        QVERIFY(PictureObject::fromJson(QJsonObject{{QStringLiteral("file"), path}}, &picture));
        QCOMPARE(picture.image().devicePixelRatio(), 2.0);
        // The picture is rendered at 20x12 device pixels with ratio 2, while its logical size
        // stays 10x6.
        QCOMPARE(picture.image().size(), QSize(20, 12));
        QCOMPARE(picture.sizePixels(), QSize(10, 6));
        // The HiMetric size equals that of a plain 10x6 image, so screen density does not change
        // it.
        QCOMPARE(picture.sizeHimetric(), PictureObject::fromImage(QImage(10, 6, QImage::Format_RGB32)).sizeHimetric());

        HostedControl control;
        control.resize(10, 6);
        control.setAutoRedraw(true);
        // The 20x12 source fills 10x6 logical, which is 20x12 device pixels, so the copy is one to
        // one. The stripe lands on device columns 6 and 7.
        control.drawingContext()->stretchImage(QRect(0, 0, 10, 6), picture.image(), picture.image().rect());
        const QImage &image = control.image();
        QCOMPARE(image.pixelColor(5, 4), QColor(Qt::white));
        QCOMPARE(image.pixelColor(6, 4), QColor(Qt::red));
        QCOMPARE(image.pixelColor(7, 4), QColor(Qt::red));
        QCOMPARE(image.pixelColor(8, 4), QColor(Qt::white));
    }

    // A window drawn on by name keeps its background and its surface at
    // device resolution too: a one-pixel line is two device pixels wide.
    void windowDrawingIsKeptAtDeviceResolution()
    {
        HostForm form;
        form.resize(40, 30);
        form.setBackColor(Qt::white);
        form.setAutoRedraw(true);
        const auto context = [&form] {
            const quint32 hdc = Dispatch::get(&form, QStringLiteral("hdc")).value().toUInt();
            return HandleTable::lookupAs<DrawingContext>(hdc, HandleTable::Kind::DrawingContext);
        };
        // With AutoRedraw on, "hdc" names the context of the persistent background.
        DrawingContext *background = context();
        QVERIFY(background);
        QCOMPARE(background->size(), QSize(40, 30));
        background->line(QPoint(0, 5), QPoint(20, 5), Qt::blue);
        QCOMPARE(form.persistentImage().size(), QSize(80, 60));
        QCOMPARE(form.persistentImage().pixelColor(30, 10), QColor(Qt::blue));
        // The one-pixel line at logical row 5 fills device rows 10 and 11, and row 12 stays white.
        QCOMPARE(form.persistentImage().pixelColor(30, 11), QColor(Qt::blue));
        QCOMPARE(form.persistentImage().pixelColor(30, 12), QColor(Qt::white));

        form.setAutoRedraw(false);
        // Turning AutoRedraw off makes "hdc" name a different context, the surface.
        DrawingContext *surface = context();
        QVERIFY(surface && surface != background);
        // Logical (30,20) is device (60,40). Device (59,39) lies just outside the square.
        surface->fillRect(QRect(30, 20, 5, 5), Qt::red);
        const QImage shown = form.composed();
        QCOMPARE(shown.size(), QSize(80, 60));
        QCOMPARE(shown.pixelColor(60, 40), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(59, 39), QColor(Qt::white));
        // The composed image still shows the background line under the surface drawing.
        QCOMPARE(shown.pixelColor(30, 11), QColor(Qt::blue));
    }

    void grownControlKeepsItsDrawing()
    {
        HostedControl control;
        control.resize(10, 10);
        control.setAutoRedraw(true);
        control.setBackColor(Qt::white);
        control.drawingContext()->fillRect(QRect(0, 0, 5, 5), Qt::green);
        // Growing keeps the old pixels. The 5x5 green square still covers device 0 to 9, and the
        // new area takes the back colour.
        control.resize(20, 12);
        QCOMPARE(control.image().size(), QSize(40, 24));
        QCOMPARE(control.image().pixelColor(9, 9), QColor(Qt::green));
        QCOMPARE(control.image().pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(control.image().pixelColor(39, 23), QColor(Qt::white));
    }
};

QTEST_MAIN(TestPersistentImage)
#include "tst_persistentimage.moc"
