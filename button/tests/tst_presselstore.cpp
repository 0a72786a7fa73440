// SPDX-License-Identifier: MIT
#include "messagerecorder.h"
#include "pressel.h"
#include "pressel_p.h"
#include "propertystore.h"
#include "units.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Platform;
using namespace Tactora;

namespace {

// The ambient font the tests hand to the button; both initNew and a load from an empty store
// report exactly this font through buttonFont().
FontObject formFont()
{
    FontObject font;
    font.name = QStringLiteral("新細明體");
    font.size = 9;
    return font;
}

// The display name "cmdSave" and the form font; the tests show that a button's caption defaults to
// this display name.
AmbientProperties ambient()
{
    return AmbientProperties{QStringLiteral("cmdSave"), formFont()};
}

// Builds a solid-colour picture of the given size; two pictures of the same size but different
// colours compare unequal, which storedOverPictureIsKept relies on.
PictureObject picture(QSize pixels, Qt::GlobalColor colour = Qt::red)
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(colour);
    return PictureObject::fromImage(image);
}

// What the computer step's skill toggles keep in their store.
PropertyStore skillToggleStore()
{
    // Each write takes the value and then its default, and every value here differs from its
    // default, so every key stays in the store; saveLoadSaveRoundTrips checks that each one
    // survives a save.
    PropertyStore store;
    store.writeString(QStringLiteral("Caption"), QStringLiteral("Word"), QString());
    store.writeDouble(QStringLiteral("ButtonCaptionPercent"), 100, 80);
    store.writeColor(QStringLiteral("Frame_Color"), 32768, 0x00800000);
    store.writeInteger(QStringLiteral("ShadowLength"), 4, 2);
    store.writeInteger(QStringLiteral("FocusRectDis"), 8, 4);
    store.writeColor(QStringLiteral("PictureForeColor"), 0, 0x00C0C0C0);
    store.writeColor(QStringLiteral("PictureAreaBackSmoothColor"), 0x00E3F2E0, 0x00DBE3EB);
    store.writeLong(QStringLiteral("PictureFrameEffect"), 1, 0);
    return store;
}

} // namespace

// The button's settings in its host's property store: what a new button
// holds, what loading applies and in which order, and what saving writes.
class TestPresselStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The DPI is pinned to 96 so that any unit conversion the button does gives the same numbers
    // on every machine, and cleanupTestCase sets it back to 0.
    void initTestCase() { Units::overrideDpi(96); }
    void cleanupTestCase() { Units::overrideDpi(0); }

    void newControlValues();
    void newControlSavedAtOnce();
    void emptyStoreGivesDefaults();
    void normalPictureIsTakenOverForHover();
    void storedOverPictureIsKept();
    void addinAreaWidthBoundary_data();
    void addinAreaWidthBoundary();
    void badValueStopsTheLoad_data();
    void badValueStopsTheLoad();
    void storedValuesBypassTheSetters();
    void lowerCaseKeys();
    void sixteenBitDefaultsMatchLongValues();
    void saveLoadSaveRoundTrips();
    void accessKeysFromHotKey_data();
    void accessKeysFromHotKey();
    void loadMarksOnlyMouseIconAndDrawsNothing();
};

// initNew with the ambient properties sets the defaults; the caption comes from the display name
// and the font from the form font.
void TestPresselStore::newControlValues()
{
    Pressel button;
    // The spy is attached before initNew so that any mark raised while the button is set up is
    // counted; none is expected.
    QSignalSpy marks(&button, &HostedControl::propertyChanged);
    button.initNew(ambient());
    // PresselInternals::state reads the internal state directly, so fields with no public getter
    // can be checked too.
    const PresselState &s = PresselInternals::state(button);
    QCOMPARE(s.caption, QStringLiteral("cmdSave"));
    QCOMPARE(button.buttonFont(), formFont());
    QCOMPARE(s.buttonType, WindowsPressel);
    QCOMPARE(s.buttonCaptionPosition, LayoutRight);
    QCOMPARE(s.buttonCaptionPercent, 80.0);
    QCOMPARE(s.buttonCaptionLayout, CenterCenter);
    QCOMPARE(s.buttonPictureLayout, CenterCenter);
    QCOMPARE(s.buttonSoundOver, QStringLiteral(".\\media\\over.wav"));
    QCOMPARE(s.buttonSoundClick, QStringLiteral(".\\media\\click.wav"));
    QVERIFY(s.overPictureIsNormal);
    QCOMPARE(s.frameColor, OleColor(0x00800000));
    QCOMPARE(s.pictureAreaBackColor, OleColor(0x8000000F));
    QCOMPARE(s.pictureAreaBackSmoothColor, OleColor(0x00DBE3EB));
    QCOMPARE(s.pictureFrameHeight, 26);
    QCOMPARE(s.toolBarHandleWidth, qint16(3));
    // Left unset: they keep the zero the button was created with.
    QCOMPARE(s.pictureForeColor, OleColor(0));
    QCOMPARE(s.switchPictureForeColor, false);
    QCOMPARE(s.pictureAddinMargin, qint16(0));
    QCOMPARE(s.pictureAddinWidth, qint16(0));
    QCOMPARE(s.pictureAddinHeight, qint16(0));
    QCOMPARE(s.addinAreaWidth, qint16(0));
    QCOMPARE(s.hotKey, QString());
    QVERIFY(button.buttonEnabled());
    QCOMPARE(button.mousePointer(), qint16(0));
    // A new button raises no propertyChanged and runs no layout pass.
    QCOMPARE(marks.count(), 0);
    QCOMPARE(PresselInternals::drawCounts(button).layouts, 0);
}

// After initNew, saving writes only PictureForeColor: initNew leaves it at 0, while its saving
// default is 0x00C0C0C0. The caption equals the display name, so it is not written.
void TestPresselStore::newControlSavedAtOnce()
{
    Pressel button;
    button.initNew(ambient());
    PropertyStore store;
    button.save(store);
    QCOMPARE(store.keys(), QStringList{QStringLiteral("PictureForeColor")});
    // The fallback of 1 makes sure the 0 that comes back was really stored and was not filled in
    // by readColor.
    QCOMPARE(store.readColor(QStringLiteral("PictureForeColor"), 1).value(), OleColor(0));

    // A caption other than the display name is kept.
    button.setCaption(QStringLiteral("存檔"));
    // Saving again into the same store adds Caption after the key already there; keys() keeps that
    // order.
    button.save(store);
    QCOMPARE(store.keys(), (QStringList{QStringLiteral("PictureForeColor"), QStringLiteral("Caption")}));
}

// Loading an empty store succeeds and applies the load defaults. These differ from initNew in
// places: pictureForeColor is 0x00C0C0C0 here but 0 there, and overPictureIsNormal is false here
// but true there.
void TestPresselStore::emptyStoreGivesDefaults()
{
    Pressel button;
    QVERIFY(button.load(PropertyStore(), ambient()).ok());
    const PresselState &s = PresselInternals::state(button);
    QCOMPARE(s.pictureForeColor, OleColor(0x00C0C0C0));
    QCOMPARE(s.caption, QStringLiteral("cmdSave"));
    QCOMPARE(button.buttonFont(), formFont());
    QCOMPARE(s.buttonCaptionPercent, 80.0);
    QCOMPARE(s.buttonSoundClick, QStringLiteral(".\\media\\click.wav"));
    QCOMPARE(s.captionBackSmoothColor, OleColor(0x00F0F0F0));
    // Neither picture stored: the flag keeps the False of a fresh button.
    QVERIFY(!s.overPictureIsNormal);

    // Saving it writes nothing at all: every value is its default.
    PropertyStore saved;
    button.save(saved);
    // If the store is not empty, the failure message lists the keys that were written.
    QVERIFY2(saved.isEmpty(), qPrintable(saved.keys().join(u',')));
}

// When only the normal picture is stored, load sets overPictureIsNormal and uses the normal
// picture as the hover picture too.
void TestPresselStore::normalPictureIsTakenOverForHover()
{
    const PictureObject normal = picture(QSize(16, 16));
    PropertyStore store;
    store.writePicture(QStringLiteral("ButtonPicture_Normal"), normal);

    Pressel button;
    QVERIFY(button.load(store, ambient()).ok());
    QVERIFY(PresselInternals::state(button).overPictureIsNormal);
    QCOMPARE(button.buttonPictureOver(), button.buttonPictureNormal());
    QCOMPARE(button.buttonPictureOver(), normal);

    // Saving writes both pictures, so the hover picture taken over from the normal one gets a key
    // of its own.
    PropertyStore saved;
    button.save(saved);
    QVERIFY(saved.contains(QStringLiteral("ButtonPicture_Normal")));
    QVERIFY(saved.contains(QStringLiteral("ButtonPicture_Over")));
}

// With both pictures stored, the flag stays false and each picture keeps its own content; the red
// and blue fills make them unequal.
void TestPresselStore::storedOverPictureIsKept()
{
    PropertyStore store;
    store.writePicture(QStringLiteral("ButtonPicture_Normal"), picture(QSize(16, 16), Qt::red));
    store.writePicture(QStringLiteral("ButtonPicture_Over"), picture(QSize(16, 16), Qt::blue));
    Pressel button;
    QVERIFY(button.load(store, ambient()).ok());
    QVERIFY(!PresselInternals::state(button).overPictureIsNormal);
    QVERIFY(!(button.buttonPictureOver() == button.buttonPictureNormal()));
}

// addinAreaWidth is 2 × margin + width and must fit in qint16. Ordinary: 2×4+8 = 16. 2×16383+1 =
// 32767 loads, while +2 gives 32768 and fails. 2×16384 is already 32768, so that row fails even
// though adding -100 would give 32668: the doubling is checked on its own. 2×(-16384)+0 = -32768
// loads, while -1 more fails.
void TestPresselStore::addinAreaWidthBoundary_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("areaWidth");
    QTest::newRow("sum exactly 32767") << 16383 << 1 << true << 32767;
    QTest::newRow("sum 32768") << 16383 << 2 << false << 0;
    QTest::newRow("double of the margin alone overflows") << 16384 << -100 << false << 0;
    QTest::newRow("sum exactly -32768") << -16384 << 0 << true << -32768;
    QTest::newRow("sum -32769") << -16384 << -1 << false << 0;
    QTest::newRow("ordinary") << 4 << 8 << true << 16;
}

// HotKey and PictureFrameEffect are read after the area width is computed. On overflow they keep
// the fresh empty string and Normal, no access keys are built, and addinAreaWidth stays 0.
void TestPresselStore::addinAreaWidthBoundary()
{
    QFETCH(int, margin);
    QFETCH(int, width);
    QFETCH(bool, loads);
    QFETCH(int, areaWidth);
    PropertyStore store;
    // Every margin and width in the table fits in 16 bits by itself; only the computed sum can
    // overflow.
    store.writeInteger(QStringLiteral("PictureAddin_Margin"), qint16(margin), 0);
    store.writeInteger(QStringLiteral("PictureAddin_Width"), qint16(width), 0);
    store.writeString(QStringLiteral("HotKey"), QStringLiteral("q"), QString());
    store.writeLong(QStringLiteral("PictureFrameEffect"), Heave, Normal);

    Pressel button;
    const auto loaded = button.load(store, ambient());
    QCOMPARE(loaded.ok(), loads);
    QCOMPARE(PresselInternals::state(button).addinAreaWidth, qint16(areaWidth));
    // The keys read before the failing step keep their values.
    QCOMPARE(PresselInternals::state(button).pictureAddinMargin, qint16(margin));
    if (loads) {
        QCOMPARE(PresselInternals::state(button).hotKey, QStringLiteral("q"));
        QCOMPARE(PresselInternals::state(button).pictureFrameEffect, Heave);
        // The hot key "q" gives the access key "Q".
        QCOMPARE(PresselInternals::accessKeys(button), QStringLiteral("Q"));
    } else {
        // A failed load reports why it failed through error().
        QCOMPARE(loaded.error(), HostError::Overflow);
        QCOMPARE(PresselInternals::state(button).hotKey, QString());
        QCOMPARE(PresselInternals::state(button).pictureFrameEffect, Normal);
        QCOMPARE(PresselInternals::accessKeys(button), QString());
    }
}

// Each row stops the load at a single key: text in a 16-bit or Boolean key gives TypeMismatch, and
// 40000, above the qint16 limit of 32767, gives Overflow.
void TestPresselStore::badValueStopsTheLoad_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<HostError>("error");
    QTest::newRow("text in a 16-bit key") << QStringLiteral("ShadowLength") << QVariant(QStringLiteral("long"))
                                          << HostError::TypeMismatch;
    QTest::newRow("beyond 16 bits") << QStringLiteral("ShadowLength") << QVariant(40000) << HostError::Overflow;
    QTest::newRow("text in a Boolean") << QStringLiteral("Switch_ShowShadow") << QVariant(QStringLiteral("maybe"))
                                       << HostError::TypeMismatch;
}

// Frame_Color is read before the bad key and keeps the stored 32768. CaptionMargin_Left,
// switchShowCaption and HotKey come after it, and the checks below show their step never ran.
void TestPresselStore::badValueStopsTheLoad()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(HostError, error);
    PropertyStore store;
    // Read before the bad key...
    store.writeColor(QStringLiteral("Frame_Color"), 32768, 0x00800000);
    // ...and after it.
    store.writeInteger(QStringLiteral("CaptionMargin_Left"), 9, 2);
    store.writeString(QStringLiteral("HotKey"), QStringLiteral("x"), QString());
    // Text goes through writeString and numbers through writeLong with a default of 0; each bad
    // value differs from its default, so it stays in the store.
    if (value.typeId() == QMetaType::QString)
        store.writeString(key, value.toString(), QString());
    else
        store.writeLong(key, value.toInt(), 0);

    Pressel button;
    const auto loaded = button.load(store, ambient());
    QCOMPARE(loaded.error(), error);
    QCOMPARE(PresselInternals::state(button).frameColor, OleColor(32768));
    // Not reached: the fresh zeros stay, not the stored value or the default.
    QCOMPARE(PresselInternals::state(button).captionMarginLeft, qint16(0));
    QVERIFY(!PresselInternals::state(button).switchShowCaption);
    QCOMPARE(PresselInternals::state(button).hotKey, QString());
    QCOMPARE(PresselInternals::accessKeys(button), QString());
}

// The stored values reach the state just as read: a percent of 150, a frame height of 40 and a
// button type of 9 all come back unchanged, and the MessageRecorder sees no message box while the
// load runs.
void TestPresselStore::storedValuesBypassTheSetters()
{
    MessageRecorder boxes;
    PropertyStore store;
    store.writeDouble(QStringLiteral("ButtonCaptionPercent"), 150, 80);
    store.writeBoolean(QStringLiteral("SwitchScalePicture"), false, false);
    store.writeLong(QStringLiteral("PictureFrame_Height"), 40, 26);
    store.writeLong(QStringLiteral("Button_Type"), 9, 0);
    store.writeColor(QStringLiteral("CaptionBackgroundColor"), 0, 0x00F0F0F0);

    Pressel button;
    QVERIFY(button.load(store, ambient()).ok());
    QCOMPARE(button.buttonCaptionPercent(), 150.0);
    QCOMPARE(button.pictureFrameHeight(), 40);
    QCOMPARE(int(button.buttonType()), 9);
    // The smooth colour is restored as stored, not derived.
    QCOMPARE(button.captionBackSmoothColor(), OleColor(0x00F0F0F0));
    QCOMPARE(boxes.count(), 0);
}

// Load matches keys whatever their case: every key here is written in lower case and still takes
// effect.
void TestPresselStore::lowerCaseKeys()
{
    PropertyStore store;
    store.writeDouble(QStringLiteral("buttoncaptionpercent"), 100, 80);
    store.writeColor(QStringLiteral("frame_color"), 32768, 0x00800000);
    store.writeInteger(QStringLiteral("shadowlength"), 4, 2);
    // An empty click sound stored against a default of "x" replaces the ".\\media\\click.wav"
    // default with an empty string.
    store.writeString(QStringLiteral("buttonsound_click"), QString(), QStringLiteral("x"));
    // A stored 1 for buttoncolorset loads as CustomColorSet.
    store.writeLong(QStringLiteral("buttoncolorset"), 1, 0);

    Pressel button;
    QVERIFY(button.load(store, ambient()).ok());
    QCOMPARE(button.buttonCaptionPercent(), 100.0);
    QCOMPARE(button.frameColor(), OleColor(32768));
    QCOMPARE(button.shadowLength(), qint16(4));
    QCOMPARE(button.buttonSoundClick(), QString());
    QCOMPARE(button.buttonColorSet(), CustomColorSet);
}

void TestPresselStore::sixteenBitDefaultsMatchLongValues()
{
    Pressel button;
    button.initNew(ambient());
    QCOMPARE(button.pictureFrameHeight(), 26);
    PropertyStore store;
    // The store already holds 40 for this key, so the save has to overwrite it, and because 26
    // equals the default the key is then dropped.
    store.writeLong(QStringLiteral("PictureFrame_Height"), 40, 26);
    button.save(store);
    // Saved as a 32-bit 26, the value equals its default and is left out.
    QVERIFY(!store.contains(QStringLiteral("PictureFrame_Height")));
    // ButtonCaptionPercent is still at its default of 80, so it is not written either.
    QVERIFY(!store.contains(QStringLiteral("ButtonCaptionPercent")));
}

// Load, then save, then load and save again: the second save must match the first in key order and
// in JSON text.
void TestPresselStore::saveLoadSaveRoundTrips()
{
    PropertyStore stored = skillToggleStore();
    stored.writePicture(QStringLiteral("ButtonPicture_Normal"), picture(QSize(20, 18)));
    stored.writeString(QStringLiteral("HotKey"), QStringLiteral("w"), QString());
    // Enabled, MousePointer and Font are checked through the public getters after the second load.
    stored.writeBoolean(QStringLiteral("Enabled"), false, true);
    stored.writeInteger(QStringLiteral("MousePointer"), 15, 0);
    FontObject bold = formFont();
    bold.bold = true;
    stored.writeFont(QStringLiteral("Font"), bold, formFont());

    Pressel first;
    QVERIFY(first.load(stored, ambient()).ok());
    PropertyStore saved;
    first.save(saved);

    Pressel second;
    QVERIFY(second.load(saved, ambient()).ok());
    PropertyStore savedAgain;
    second.save(savedAgain);
    // The same keys in the same order show that saving writes in a fixed order.
    QCOMPARE(savedAgain.keys(), saved.keys());
    QCOMPARE(savedAgain.toJson(), saved.toJson());

    // Every stored value survives, and the taken-over hover picture is written too.
    for (const QString &key : stored.keys())
        QVERIFY2(saved.contains(key), qPrintable(key));
    QVERIFY(saved.contains(QStringLiteral("ButtonPicture_Over")));
    QCOMPARE(PresselInternals::state(second).pictureAreaBackSmoothColor, OleColor(0x00E3F2E0));
    QVERIFY(!second.buttonEnabled());
    QCOMPARE(second.mousePointer(), qint16(15));
    QVERIFY(second.fontBold());

    // Through the store's text form as well.
    const auto reread = PropertyStore::fromJson(saved.toJson());
    QVERIFY(reread.ok());
    Pressel third;
    QVERIFY(third.load(reread.value(), ambient()).ok());
    PropertyStore savedThird;
    third.save(savedThird);
    QCOMPARE(savedThird.toJson(), saved.toJson());
}

// Access keys skip '&', are upper-cased, and list each character once in the order first seen:
// "&seas" gives S, E, A with the repeated S dropped, so "SEA"; "a1A1" gives "A1".
void TestPresselStore::accessKeysFromHotKey_data()
{
    QTest::addColumn<QString>("hotKey");
    QTest::addColumn<QString>("accessKeys");
    QTest::newRow("ampersand skipped, case folded, repeats once") << QStringLiteral("&seas") << QStringLiteral("SEA");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("digits kept") << QStringLiteral("a1A1") << QStringLiteral("A1");
}

void TestPresselStore::accessKeysFromHotKey()
{
    QFETCH(QString, hotKey);
    QFETCH(QString, accessKeys);
    PropertyStore store;
    store.writeString(QStringLiteral("HotKey"), hotKey, QString());
    Pressel button;
    QVERIFY(button.load(store, ambient()).ok());
    QCOMPARE(PresselInternals::accessKeys(button), accessKeys);

    // Changing HotKey later changes no access key.
    button.setHotKey(QStringLiteral("z"));
    QCOMPARE(PresselInternals::accessKeys(button), accessKeys);
}

// A load raises exactly one propertyChanged, named MouseIcon, and runs no layout, repaint or
// forced repaint.
void TestPresselStore::loadMarksOnlyMouseIconAndDrawsNothing()
{
    Pressel button;
    QSignalSpy marks(&button, &HostedControl::propertyChanged);
    QVERIFY(button.load(skillToggleStore(), ambient()).ok());
    // Every other value in the store is applied without a mark, so MouseIcon is the only property
    // reported as changed.
    QCOMPARE(marks.count(), 1);
    QCOMPARE(marks.at(0).at(0).toString(), QStringLiteral("MouseIcon"));
    QCOMPARE(PresselInternals::drawCounts(button).layouts, 0);
    QCOMPARE(PresselInternals::drawCounts(button).repaints + PresselInternals::drawCounts(button).forcedRepaints, 0);
}

QTEST_MAIN(TestPresselStore)
#include "tst_presselstore.moc"
