// SPDX-License-Identifier: MIT
#include "propertystore.h"

#include <QImage>
#include <QTest>

using namespace Platform;

namespace {
// Wraps comma-separated entry objects in a store header with the expected format tag; for example,
// storeText("3") gives a properties array holding the number 3.
QByteArray storeText(const QByteArray &entries)
{
    return R"({"format":"quillora-property-store/1","properties":[)" + entries + "]}";
}
} // namespace

class TestPropertyStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Writes one value of every type, each with a default that differs from it so nothing is
    // dropped, then serialises, parses back and reads each value.
    void roundTripsEveryType()
    {
        PropertyStore store;
        // Each writer takes the value and then its default; a value equal to its default is left
        // out of the store.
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
        // writePicture takes no default, and a non-null picture is stored.
        store.writePicture(QStringLiteral("Picture"), PictureObject::fromImage(image));

        const QByteArray json = store.toJson();
        // Colours are serialised as &H...& text, so 0x00C00000 appears as "&H00C00000&" rather
        // than as a number.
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
        // Non-Latin text has to come back unchanged through the JSON encoding.
        QCOMPARE(s.readString(QStringLiteral("Caption"), {}).value(), QStringLiteral("剩餘的技能點數：3"));
        const auto picture = s.readPicture(QStringLiteral("Picture"));
        QVERIFY(picture.ok());
        QCOMPARE(picture.value().sizePixels(), QSize(32, 64));
        // A picture read back from the store has a nonzero handle and its original pixels.
        QVERIFY(picture.value().handle() != 0);
        QCOMPARE(picture.value().image().pixelColor(5, 5), QColor(Qt::red));
    }

    // Values equal to their defaults and a null picture add nothing, so the store stays empty.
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

    // Reading with "CAPTION" finds "Caption", and writing "caption" replaces that entry instead of
    // adding a second key.
    void matchesKeysWithoutCase()
    {
        PropertyStore store;
        store.writeString(QStringLiteral("Caption"), QStringLiteral("a"), QString());
        QCOMPARE(store.readString(QStringLiteral("CAPTION"), QString()).value(), QStringLiteral("a"));
        store.writeString(QStringLiteral("caption"), QStringLiteral("b"), QString());
        QCOMPARE(store.keys().size(), 1);
        QCOMPARE(store.readString(QStringLiteral("Caption"), QString()).value(), QStringLiteral("b"));
    }

    // Every row is read through readInteger, a 16-bit read; an expected value of 0 means no error.
    // 40000 and -32769 fall outside -32768..32767, the text "99999" parses but does not fit, and "
    // 12 " fits once its spaces are ignored.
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
        // A stored boolean true reads as the integer -1 without any error.
        QTest::newRow("boolean true is -1") << QByteArray(R"({"name":"X","type":"boolean","value":true})") << 0;
    }
    void reportsConversionErrors()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, expected);
        // These entries must load; the errors appear only when the value is converted at read
        // time, unlike "integer too big" below, which fromJson itself refuses.
        const auto store = PropertyStore::fromJson(storeText(entry));
        QVERIFY2(store.ok(), qPrintable(store.message()));
        // The key "x" is lower case while the entry is named "X", so this read relies on
        // case-insensitive matching; 7 is the default for a missing key.
        const auto value = store.value().readInteger(QStringLiteral("x"), 7);
        QCOMPARE(int(value.error()), expected);
    }

    // A stored true reads as integer -1, with all 16 bits set, and an integer 5 reads as boolean
    // true.
    void storedBooleansAreSixteenBit()
    {
        PropertyStore store;
        store.writeBoolean(QStringLiteral("On"), true, false);
        QCOMPARE(store.readInteger(QStringLiteral("On"), 0).value(), qint16(-1));
        const auto fromNumber = PropertyStore::fromJson(storeText(R"({"name":"On","type":"integer","value":5})"));
        QCOMPARE(fromNumber.value().readBoolean(QStringLiteral("On"), false).value(), true);
    }

    // Each malformed store is refused as a whole, with the source, the key and
    // the reason in the message.
    void rejectsMalformedStores_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<HostError>("error");
        QTest::addColumn<QString>("names");

        // The lambda turns an entry literal into a full store, so each row only spells out the
        // entry under test.
        const auto entries = [](const char *e) { return storeText(e); };
        QTest::newRow("not JSON") << QByteArray("not json") << HostError::InvalidPropertyValue << "not valid JSON";
        QTest::newRow("not an object") << QByteArray("[1]") << HostError::InvalidPropertyValue << "not a JSON object";
        QTest::newRow("format missing") << QByteArray(R"({"properties":[]})") << HostError::InvalidPropertyValue << "format: missing";
        // The format tag must match exactly; another format string is refused.
        QTest::newRow("format of another kind") << QByteArray(R"({"format":"quillora-form/1","properties":[]})")
                                                << HostError::InvalidPropertyValue << "format";
        // Unknown keys are refused at every level: the top, each entry (unit) and a font value
        // (weight).
        QTest::newRow("unknown top-level key") << QByteArray(R"({"format":"quillora-property-store/1","properties":[],"extra":1})")
                                               << HostError::InvalidPropertyValue << "extra: unknown key";
        QTest::newRow("properties not an array") << QByteArray(R"({"format":"quillora-property-store/1","properties":"oops"})")
                                                 << HostError::TypeMismatch << "properties: expected an array";
        // The message locates the fault by array index, here the first entry.
        QTest::newRow("entry not an object") << entries("3") << HostError::TypeMismatch << "properties[0]";
        QTest::newRow("unknown entry key") << entries(R"({"name":"X","type":"long","value":1,"unit":"px"})")
                                           << HostError::InvalidPropertyValue << "properties[0].unit";
        QTest::newRow("name missing") << entries(R"({"type":"long","value":1})") << HostError::InvalidPropertyValue << "name: missing";
        // A name of only whitespace counts as empty.
        QTest::newRow("empty name") << entries(R"({"name":" ","type":"long","value":1})") << HostError::InvalidPropertyValue << "name: empty";
        // Names that differ only in case are duplicates, and the fault is reported at the second
        // entry, index 1.
        QTest::newRow("name twice in two spellings")
            << entries(R"({"name":"Caption","type":"string","value":"a"},{"name":"CAPTION","type":"string","value":"b"})")
            << HostError::InvalidPropertyValue << "properties[1].name";
        QTest::newRow("unknown type") << entries(R"({"name":"X","type":"colour","value":1})") << HostError::InvalidPropertyValue << "colour";
        QTest::newRow("value missing") << entries(R"({"name":"X","type":"long"})") << HostError::InvalidPropertyValue << "value: missing";
        // A string entry must hold a JSON string; only reads convert between text and numbers.
        QTest::newRow("number for a string") << entries(R"({"name":"X","type":"string","value":12})") << HostError::TypeMismatch << "value";
        QTest::newRow("text for a boolean") << entries(R"({"name":"X","type":"boolean","value":"abc"})") << HostError::TypeMismatch << "value";
        // A boolean entry needs JSON true or false, so even 0 is refused.
        QTest::newRow("number for a boolean") << entries(R"({"name":"X","type":"boolean","value":0})") << HostError::TypeMismatch << "value";
        QTest::newRow("integer too big") << entries(R"({"name":"X","type":"integer","value":70000})") << HostError::Overflow << "value";
        // A fractional integer is refused instead of being rounded.
        QTest::newRow("integer with a fraction") << entries(R"({"name":"X","type":"integer","value":1.5})") << HostError::TypeMismatch << "value";
        QTest::newRow("long of 1e12") << entries(R"({"name":"X","type":"long","value":1e12})") << HostError::Overflow << "value";
        QTest::newRow("single beyond float") << entries(R"({"name":"X","type":"single","value":1e300})") << HostError::Overflow << "value";
        QTest::newRow("colour of 1e300") << entries(R"({"name":"X","type":"color","value":1e300})") << HostError::Overflow << "value";
        // 4294967296 is 2^32, one past the largest 32-bit value.
        QTest::newRow("colour beyond 32 bits") << entries(R"({"name":"X","type":"color","value":4294967296})") << HostError::Overflow << "value";
        // Colour text that is neither &H form nor a number is refused, and the message quotes the
        // bad text.
        QTest::newRow("colour that is no colour") << entries(R"({"name":"X","type":"color","value":"green"})") << HostError::TypeMismatch << "green";
        QTest::newRow("font as text") << entries(R"({"name":"F","type":"font","value":"Arial"})") << HostError::TypeMismatch << "value";
        QTest::newRow("font without size") << entries(R"({"name":"F","type":"font","value":{"name":"Arial"}})")
                                           << HostError::InvalidPropertyValue << "value.size: missing";
        QTest::newRow("font of 1e12 points") << entries(R"({"name":"F","type":"font","value":{"name":"Arial","size":1e12}})")
                                             << HostError::Overflow << "value.size";
        QTest::newRow("font bold as text") << entries(R"({"name":"F","type":"font","value":{"name":"Arial","size":9,"bold":"yes"}})")
                                           << HostError::TypeMismatch << "value.bold";
        QTest::newRow("font with an unknown key") << entries(R"({"name":"F","type":"font","value":{"name":"Arial","size":9,"weight":700}})")
                                                  << HostError::InvalidPropertyValue << "value.weight";
        // A picture value may hold a file or png data, not both.
        QTest::newRow("picture with file and data") << entries(R"({"name":"P","type":"picture","value":{"file":"a.png","png":""}})")
                                                    << HostError::InvalidPropertyValue << "value.file";
        QTest::newRow("picture file as a number") << entries(R"({"name":"P","type":"picture","value":{"file":3}})")
                                                  << HostError::TypeMismatch << "value.file";
    }
    // Each store is parsed under the source name frmTest.json, and the message must contain that
    // name and the expected key path.
    void rejectsMalformedStores()
    {
        QFETCH(QByteArray, json);
        QFETCH(HostError, error);
        QFETCH(QString, names);
        const auto store = PropertyStore::fromJson(json, QStringLiteral("frmTest.json"));
        QCOMPARE(store.error(), error);
        QVERIFY2(store.message().contains(QLatin1String("frmTest.json")), qPrintable(store.message()));
        QVERIFY2(store.message().contains(names), qPrintable(store.message()));
    }

    // Uses boundary values: -32768 is the 16-bit minimum and 2147483647 the 32-bit maximum; a
    // colour of -1 reads as 0xFFFFFFFF, so negative colours keep their 32-bit pattern.
    void readsEveryTypeBack()
    {
        const auto store = PropertyStore::fromJson(storeText(
            R"({"name":"B","type":"boolean","value":true},{"name":"I","type":"integer","value":-32768},)"
            R"({"name":"L","type":"long","value":2147483647},{"name":"C","type":"color","value":-1},)"
            R"({"name":"H","type":"color","value":"&H8000000F&"},)"
            R"({"name":"F","type":"font","value":{"name":"Arial","size":9,"bold":true}})"));
        QVERIFY2(store.ok(), qPrintable(store.message()));
        const PropertyStore &s = store.value();
        // The keys are read in lower case although the entries are named in upper case.
        QCOMPARE(s.readBoolean(QStringLiteral("b"), false).value(), true);
        QCOMPARE(s.readInteger(QStringLiteral("i"), 0).value(), qint16(-32768));
        QCOMPARE(s.readLong(QStringLiteral("l"), 0).value(), qint32(2147483647));
        QCOMPARE(s.readColor(QStringLiteral("c"), 0).value(), OleColor(0xFFFFFFFF));
        QCOMPARE(s.readColor(QStringLiteral("h"), 0).value(), OleColor(0x8000000F));
        QCOMPARE(s.readFont(QStringLiteral("f"), FontObject()).value().bold, true);
        // A font stored without a charset reads back with charset 136.
        QCOMPARE(s.readFont(QStringLiteral("f"), FontObject()).value().charset, 136);
    }
};

QTEST_MAIN(TestPropertyStore)
#include "tst_propertystore.moc"
