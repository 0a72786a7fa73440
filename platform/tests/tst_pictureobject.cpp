// SPDX-License-Identifier: MIT
#include "pictureobject.h"
#include "units.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Platform;

// Every test here runs with the DPI pinned to 96, so pixel-to-HiMetric conversions have fixed
// expected values.
class TestPictureObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the DPI at 96 so that one pixel is 2540 / 96 HiMetric; cleanupTestCase passes 0 once
    // every test has run.
    void initTestCase() { Units::overrideDpi(96); }
    void cleanupTestCase() { Units::overrideDpi(0); }

    // Each Type is pinned to a fixed integer, so reordering or renumbering the enum fails here.
    void typesKeepTheirStoredCodes()
    {
        QCOMPARE(int(PictureObject::Type::None), 0);
        QCOMPARE(int(PictureObject::Type::Bitmap), 1);
        QCOMPARE(int(PictureObject::Type::Metafile), 2);
        QCOMPARE(int(PictureObject::Type::Icon), 3);
    }

    void sizeInHiMetric()
    {
        QImage image(32, 48, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const PictureObject picture = PictureObject::fromImage(image, PictureObject::Type::Icon);
        // 32 pixels at 96 an inch are a third of an inch: 846.67 HiMetric.
        QCOMPARE(picture.sizeHimetric().width(), 32 * 2540.0 / 96);
        // 48 pixels at 96 an inch are half an inch, so 48 * 2540 / 96 = 1270 HiMetric.
        QCOMPARE(picture.sizeHimetric().height(), 48 * 2540.0 / 96);
        QCOMPARE(picture.sizePixels(), QSize(32, 48));
        // A picture made from an image gets a nonzero handle, while a default-constructed one has
        // handle 0 and Type None.
        QVERIFY(picture.handle() != 0);
        QCOMPARE(PictureObject().handle(), quint32(0));
        QCOMPARE(PictureObject().type(), PictureObject::Type::None);
    }

    // One row for each Type other than None, so every real kind goes through the JSON round trip.
    void savedPicturesKeepTheirType_data()
    {
        QTest::addColumn<PictureObject::Type>("type");
        QTest::newRow("bitmap") << PictureObject::Type::Bitmap;
        QTest::newRow("icon") << PictureObject::Type::Icon;
        QTest::newRow("metafile") << PictureObject::Type::Metafile;
    }
    // A 5x3 transparent image with one opaque pixel is written to JSON, its base64 "png" field is
    // checked for the standard PNG signature, and then fromJson must rebuild the same type and
    // pixels.
    void savedPicturesKeepTheirType()
    {
        QFETCH(PictureObject::Type, type);
        QImage image(5, 3, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixelColor(1, 1, QColor(10, 20, 30));
        const QJsonObject json = PictureObject::fromImage(image, type).toJson();
        // The pixels are plain PNG data.
        const QByteArray png = QByteArray::fromBase64(json.value(QStringLiteral("png")).toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        PictureObject back;
        QVERIFY(PictureObject::fromJson(json, &back));
        QCOMPARE(back.type(), type);
        QCOMPARE(back.image().pixelColor(1, 1), QColor(10, 20, 30));
        // An alpha of 0 after the round trip shows that transparency is not flattened onto an
        // opaque background.
        QCOMPARE(back.image().pixelColor(0, 0).alpha(), 0);
    }

    // A 10x8 drawing loaded at logical size 20x16 with ratio 2.0 renders to a 40x32 image while
    // sizePixels still reports 20x16.
    void densePicturesKeepTheirLogicalSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mark.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='8'>"
                   "<rect x='1' y='1' width='8' height='6' fill='#2a7ab0'/></svg>");
        file.close();
        const PictureObject svg = PictureObject::load(path, QSize(20, 16), 2.0);
        QVERIFY(!svg.isNull());
        QCOMPARE(svg.image().size(), QSize(40, 32));
        QCOMPARE(svg.sizePixels(), QSize(20, 16));
        PictureObject back;
        // After fromImage and JSON, back keeps both the 20x16 logical size and the 40x32 pixels,
        // so the density travels with the stored picture.
        QVERIFY(PictureObject::fromJson(PictureObject::fromImage(svg.image(), PictureObject::Type::Icon).toJson(), &back));
        QCOMPARE(back.sizePixels(), QSize(20, 16));
        QCOMPARE(back.image().size(), QSize(40, 32));
    }

    // The third row asks for 9000 per side at ratio 2.0, which is 18000 x 18000 device pixels, and
    // expects a refusal.
    void oversizedDrawingsAreRefused_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("loads");
        QTest::newRow("ordinary") << 64 << 1.0 << true;
        QTest::newRow("20000 square") << 20000 << 1.0 << false;
        QTest::newRow("too large once made dense") << 9000 << 2.0 << false;
    }
    void oversizedDrawingsAreRefused()
    {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1'>"
                                  "<rect width='10' height='10' fill='#2a7ab0'/></svg>")
                       .arg(side)
                       .toLatin1());
        file.close();
        // With an empty size the drawing takes its size from its width and height attributes,
        // which the check below shows when it loads.
        const PictureObject svg = PictureObject::load(path, {}, ratio);
        QCOMPARE(!svg.isNull(), loads);
        if (loads)
            QCOMPARE(svg.sizePixels(), QSize(side, side));
    }

    // First a "png" value that fromJson cannot turn into a picture, then a valid picture whose
    // type name is unknown; both must fail.
    void unreadablePicturesAreRefused()
    {
        PictureObject picture;
        QVERIFY(!PictureObject::fromJson(QJsonObject{{QStringLiteral("png"), QStringLiteral("bm90IGEgcGljdHVyZQ==")}}, &picture));
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QJsonObject json = PictureObject::fromImage(image).toJson();
        json.insert(QStringLiteral("type"), QStringLiteral("sculpture"));
        QVERIFY(!PictureObject::fromJson(json, &picture));
        // After two failed reads the target is still null.
        QVERIFY(picture.isNull());
    }
};

QTEST_MAIN(TestPictureObject)
#include "tst_pictureobject.moc"
