#include "propertystore.h"

#include <QImage>
#include <QTest>

using namespace Platform;

class TestPropertyStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripsEveryType()
    {
        PropertyStore store;
        store.writeColor(QStringLiteral("ForeColor"), 0x00C00000, 0x80000012);
        store.writeBoolean(QStringLiteral("Enabled"), true, false);
        FontObject font;
        font.name = QStringLiteral("Tahoma");
        font.size = 8.25;
        font.bold = true;
        store.writeFont(QStringLiteral("Font"), font, FontObject());
        store.writeInteger(QStringLiteral("ShadowLength"), 4, 0);
        store.writeLong(QStringLiteral("Big"), 100000, 0);
        store.writeSingle(QStringLiteral("Rate"), 0.25f, 0);
        store.writeDouble(QStringLiteral("Ratio"), 1.0 / 3.0, 0);
        store.writeString(QStringLiteral("Caption"), QStringLiteral("剩餘的技能點數：3"), QStringLiteral("Kesh's Frame"));
        QImage image(32, 64, QImage::Format_ARGB32);
        image.fill(Qt::red);
        store.writePicture(QStringLiteral("Picture"), PictureObject::fromImage(image));

        const QByteArray json = store.toJson();
        QVERIFY(json.contains("\"&H00C00000&\"")); // readable colours
        const auto back = PropertyStore::fromJson(json);
        QVERIFY2(back.ok(), qPrintable(back.message()));
        const PropertyStore &s = back.value();
        QCOMPARE(s.keys(), store.keys()); // the order of writing is kept
        QCOMPARE(s.readColor(QStringLiteral("ForeColor"), 0).value(), OleColor(0x00C00000));
        QCOMPARE(s.readBoolean(QStringLiteral("Enabled"), false).value(), true);
        QCOMPARE(s.readFont(QStringLiteral("Font"), FontObject()).value(), font);
        QCOMPARE(s.readInteger(QStringLiteral("ShadowLength"), 0).value(), qint16(4));
        QCOMPARE(s.readLong(QStringLiteral("Big"), 0).value(), 100000);
        QCOMPARE(s.readSingle(QStringLiteral("Rate"), 0).value(), 0.25f);
        QCOMPARE(s.readDouble(QStringLiteral("Ratio"), 0).value(), 1.0 / 3.0);
        QCOMPARE(s.readString(QStringLiteral("Caption"), {}).value(), QStringLiteral("剩餘的技能點數：3"));
        const auto picture = s.readPicture(QStringLiteral("Picture"));
        QVERIFY(picture.ok());
        QCOMPARE(picture.value().sizePixels(), QSize(32, 64));
        QVERIFY(picture.value().handle() != 0);
        QCOMPARE(picture.value().image().pixelColor(5, 5), QColor(Qt::red));
    }

    void leavesOutDefaults()
    {
        PropertyStore store;
        store.writeColor(QStringLiteral("ColorTop"), 0x00FFFFFF, 0x00FFFFFF);
        store.writeString(QStringLiteral("Caption"), QStringLiteral("Kesh's Frame"), QStringLiteral("Kesh's Frame"));
        store.writePicture(QStringLiteral("Picture"), PictureObject());
        QVERIFY(store.isEmpty());
        // A value that goes back to its default disappears from the store.
        store.writeInteger(QStringLiteral("Level"), 3, 0);
        QVERIFY(store.contains(QStringLiteral("Level")));
        store.writeInteger(QStringLiteral("Level"), 0, 0);
        QVERIFY(!store.contains(QStringLiteral("Level")));
        // A missing key reads as the default the reader gives.
        QCOMPARE(store.readColor(QStringLiteral("ColorBottom"), 0x00F3E9DA).value(), OleColor(0x00F3E9DA));
    }

    void matchesKeysWithoutCase()
    {
        PropertyStore store;
        store.writeString(QStringLiteral("Caption"), QStringLiteral("a"), QString());
        QCOMPARE(store.readString(QStringLiteral("CAPTION"), QString()).value(), QStringLiteral("a"));
        store.writeString(QStringLiteral("caption"), QStringLiteral("b"), QString());
        QCOMPARE(store.keys().size(), 1);
        QCOMPARE(store.readString(QStringLiteral("Caption"), QString()).value(), QStringLiteral("b"));
    }

    void reportsConversionErrors_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("expected");
        QTest::newRow("long into 16 bits") << QByteArray(R"({"name":"X","type":"long","value":40000})") << int(HostError::Overflow);
        QTest::newRow("negative long into 16 bits") << QByteArray(R"({"name":"X","type":"long","value":-32769})") << int(HostError::Overflow);
        QTest::newRow("text that is no number") << QByteArray(R"({"name":"X","type":"string","value":"abc"})") << int(HostError::TypeMismatch);
        QTest::newRow("text number too big") << QByteArray(R"({"name":"X","type":"string","value":"99999"})") << int(HostError::Overflow);
        QTest::newRow("font into a number") << QByteArray(R"({"name":"X","type":"font","value":{"name":"Arial","size":9}})") << int(HostError::TypeMismatch);
        QTest::newRow("text number fits") << QByteArray(R"({"name":"X","type":"string","value":" 12 "})") << 0;
        QTest::newRow("boolean true is -1") << QByteArray(R"({"name":"X","type":"boolean","value":true})") << 0;
    }
    void reportsConversionErrors()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, expected);
        const auto store = PropertyStore::fromJson("{\"properties\":[" + entry + "]}");
        QVERIFY(store.ok());
        const auto value = store.value().readInteger(QStringLiteral("x"), 7);
        QCOMPARE(int(value.error()), expected);
    }

    void storedBooleansAreSixteenBit()
    {
        PropertyStore store;
        store.writeBoolean(QStringLiteral("On"), true, false);
        QCOMPARE(store.readInteger(QStringLiteral("On"), 0).value(), qint16(-1));
        const auto fromNumber = PropertyStore::fromJson(R"({"properties":[{"name":"On","type":"integer","value":5}]})");
        QCOMPARE(fromNumber.value().readBoolean(QStringLiteral("On"), false).value(), true);
    }

    void rejectsMalformedText()
    {
        QVERIFY(!PropertyStore::fromJson("not json").ok());
        QVERIFY(!PropertyStore::fromJson(R"({"properties":[{"name":"X","type":"colour","value":1}]})").ok());
        QVERIFY(!PropertyStore::fromJson(R"({"properties":[{"name":"X","type":"integer","value":70000}]})").ok());
        QVERIFY(!PropertyStore::fromJson(R"({"properties":[{"name":"X","type":"color","value":"green"}]})").ok());
    }
};

QTEST_MAIN(TestPropertyStore)
#include "tst_propertystore.moc"
