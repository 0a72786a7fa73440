// SPDX-License-Identifier: MIT
#include "dispatch.h"
#include "messagerecorder.h"
#include "pressel.h"
#include "pressel_p.h"
#include "presselcolor.h"
#include "units.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Platform;
using namespace Tactora;

namespace {

// How heavily a setter redraws, read from the button's draw counters: nothing, a plain repaint, a
// forced repaint, or a new layout that includes one forced repaint.
enum Strength { None, Repaint, ForcedRepaint, Relayout };

// The ambient properties passed to each new button: a fixed ambient name and a default font.
AmbientProperties ambient()
{
    return AmbientProperties{QStringLiteral("cmdPrint"), FontObject()};
}

// Builds a picture of the given pixel size filled with one colour; only its size matters to the
// layout tests.
PictureObject picture(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return PictureObject::fromImage(image);
}

// A new button on a window, with its marks and drawing counted from now on.
struct Fixture
{
    // Declared before button, so the window exists when the button is created with it as parent.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Raw pointer owned by the window through the Qt parent; the window's unique_ptr deletes it.
    Pressel *button = new Pressel(window.get());
    // Declared last, so it is destroyed first, before the window deletes the button the spy
    // watches.
    std::unique_ptr<QSignalSpy> spy;

    // Sets the style straight in the internal state, so the setter's marks and layout do not run;
    // styles outside the enum, such as -1 or 7, can be forced this way too.
    explicit Fixture(int style = WindowsPressel)
    {
        button->initNew(ambient());
        button->setGeometry(10, 10, 90, 30);
        window->resize(120, 60);
        // The style is written after initNew and setGeometry, so it replaces the style initNew
        // left.
        PresselInternals::state(*button).buttonType = sbStyle(style);
        // Anything marked or drawn during setup is dropped, so each test counts only what its own
        // calls cause.
        reset();
    }

    // Starts counting again from zero: a new spy replaces the old one, and the draw counters are
    // cleared.
    void reset()
    {
        // The old spy is freed when the new one is assigned, which drops every mark recorded so
        // far.
        spy = std::make_unique<QSignalSpy>(button, &HostedControl::propertyChanged);
        PresselInternals::resetDrawCounts(*button);
    }

    // The names of the marked properties, in order and with repeats, taken from the first argument
    // of each propertyChanged.
    QStringList marks() const
    {
        QStringList names;
        for (const QList<QVariant> &args : *spy)
            names.append(args.at(0).toString());
        return names;
    }

    // Turns the three draw counters into one Strength; any mix not listed, such as two layouts,
    // gives -1 and so fails every comparison.
    Strength strength() const
    {
        const PresselInternals::DrawCounts &c = PresselInternals::drawCounts(*button);
        // A new layout always comes with exactly one forced repaint; a layout without one does not
        // count as Relayout.
        if (c.layouts == 1 && c.forcedRepaints == 1 && c.repaints == 0)
            return Relayout;
        if (c.layouts == 0 && c.forcedRepaints == 1 && c.repaints == 0)
            return ForcedRepaint;
        if (c.layouts == 0 && c.forcedRepaints == 0 && c.repaints == 1)
            return Repaint;
        if (c.layouts == 0 && c.forcedRepaints == 0 && c.repaints == 0)
            return None;
        // Strength(-1) is not a named value; it only exists to make the test's comparison fail.
        return Strength(-1);
    }
};

// Turns a list of Latin-1 literals into a QStringList, keeping order and repeats, which the
// expected marks depend on.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *n : list)
        result.append(QString::fromLatin1(n));
    return result;
}

} // namespace

// What every setter of the button stores or refuses, which properties it
// marks changed and in which order, and how strongly it draws again.
class TestPresselSetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Same fixed DPI as the plugin tests, so the pixel metrics below do not depend on the screen.
    void initTestCase() { Units::overrideDpi(96); }
    void cleanupTestCase() { Units::overrideDpi(0); }

    void setterRules_data();
    void setterRules();
    void captionPercentRange_data();
    void captionPercentRange();
    void enabledUnchangedDoesNothing();
    void fontMembersMarkFont_data();
    void fontMembersMarkFont();
    void smoothColorsDerive();
    void backgroundGetterRecomputesSmoothColor();
    void frameSizeNeedsScalePicture();
    void buttonTypeConsequences_data();
    void buttonTypeConsequences();
    void hintsStyleNeedsRoom();
    void pointerResetAndSeparatorDisabling();
    void standardColorSet();
    void customColorSet_data();
    void customColorSet();
    void addinWidthRecomputedAndOverflow();
    void normalPictureSizesTheFrame();
    void addinPictureMetrics_data();
    void addinPictureMetrics();
    void overPictureLeavesTheFlag();
    void windowShapeFollowsStyleAndSize();
};

// Each row: fixture style, property, value set, expected read-back (invalid skips it), expected
// marks in order, and expected Strength.
void TestPresselSetters::setterRules_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("readBack");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<int>("strength");

    // The style is passed to the Fixture constructor, so it skips the Button_Type setter and its
    // side effects.
    auto row = [](const char *title, int style, const char *name, QVariant value, QVariant readBack,
                  QStringList marks, Strength strength) {
        QTest::newRow(title) << style << QString::fromLatin1(name) << value << readBack << marks << int(strength);
    };
    // The empty expected-marks list for setters that ignore the value on a given style.
    const QStringList none;

    // The first rows use style 0 and need only one mark each; the loop further down covers
    // style-dependent setters.
    row("Caption relays out", 0, "Caption", QStringLiteral("列印"), QStringLiteral("列印"), names({"Caption"}), Relayout);
    row("ButtonCaptionLayout relays out", 0, "ButtonCaptionLayout", 8, 8, names({"ButtonCaptionLayout"}), Relayout);
    // 42 is outside the layout values yet is stored and read back unchanged; this setter does not
    // check its range.
    row("out-of-range layout stored", 0, "ButtonCaptionLayout", 42, 42, names({"ButtonCaptionLayout"}), Relayout);
    row("ButtonCaptionPosition", 0, "ButtonCaptionPosition", 4, 4, names({"ButtonCaptionPosition"}), Relayout);
    row("ButtonPictureLayout", 0, "ButtonPictureLayout", 0, 0, names({"ButtonPictureLayout"}), Relayout);
    row("ButtonSound_Over silent", 0, "ButtonSound_Over", QStringLiteral("a.wav"), QStringLiteral("a.wav"),
        names({"ButtonSound_Over"}), None);
    // A number given for a sound name is stored as its text, so 12 reads back as "12".
    row("sound from a number", 0, "ButtonSound_Over", 12, QStringLiteral("12"), names({"ButtonSound_Over"}), None);
    row("ButtonSound_Click", 0, "ButtonSound_Click", QString(), QString(), names({"ButtonSound_Click"}), None);
    // Colour read-backs are unsigned; setterRules compares them as 64-bit integers, so 255 and
    // 255u are equal.
    row("CaptionBackColor_Click", 0, "CaptionBackColor_Click", 255, 255u, names({"CaptionBackColor_Click"}), None);
    row("CaptionBackColor_Over", 0, "CaptionBackColor_Over", 255, 255u, names({"CaptionBackColor_Over"}), None);
    row("CaptionMargin_Bottom", 0, "CaptionMargin_Bottom", 7, 7, names({"CaptionMargin_Bottom"}), Relayout);
    row("negative margin stored", 0, "CaptionMargin_Top", -3, -3, names({"CaptionMargin_Top"}), Relayout);
    row("CaptionMargin_Left", 0, "CaptionMargin_Left", 7, 7, names({"CaptionMargin_Left"}), Relayout);
    row("CaptionMargin_Right", 0, "CaptionMargin_Right", 7, 7, names({"CaptionMargin_Right"}), Relayout);
    row("CaptionNormalColor repaints", 0, "CaptionNormalColor", 255, 255u, names({"CaptionNormalColor"}), Repaint);
    row("CaptionClickColor", 0, "CaptionClickColor", 255, 255u, names({"CaptionClickColor"}), None);
    row("SwitchCaptionOverColor is a colour", 0, "SwitchCaptionOverColor", 0x00FF00, 0x00FF00u,
        names({"SwitchCaptionOverColor"}), None);
    row("SwitchCaptionClickColor", 0, "SwitchCaptionClickColor", false, false, names({"SwitchCaptionClickColor"}), None);
    // Any non-zero number becomes true; 5 reads back as true, compared as the string "true".
    row("Boolean from any non-zero", 0, "SwitchCaptionClickColor", 5, true, names({"SwitchCaptionClickColor"}), None);
    row("SwitchCaptionSmoothColor", 0, "SwitchCaptionSmoothColor", false, false, names({"SwitchCaptionSmoothColor"}), Repaint);
    row("Caption_MultiLines", 0, "Caption_MultiLines", true, true, names({"Caption_MultiLines"}), Relayout);
    row("SwitchShowCaption", 0, "SwitchShowCaption", false, false, names({"SwitchShowCaption"}), Relayout);
    row("Frame_Color", 0, "Frame_Color", 32768, 32768u, names({"Frame_Color"}), Repaint);
    row("SwitchBorder_Over", 0, "SwitchBorder_Over", false, false, names({"SwitchBorder_Over"}), None);
    row("FocusRectDis", 0, "FocusRectDis", 8, 8, names({"FocusRectDis"}), None);
    row("SwitchFocusRect", 0, "SwitchFocusRect", true, true, names({"SwitchFocusRect"}), None);
    row("HotKey", 0, "HotKey", QStringLiteral("p"), QStringLiteral("p"), names({"HotKey"}), None);
    row("SwitchPictureForeColor", 0, "SwitchPictureForeColor", true, true, names({"SwitchPictureForeColor"}), Repaint);
    row("PictureForeColor", 0, "PictureForeColor", 0xC0C0C0, 0xC0C0C0u, names({"PictureForeColor"}), Repaint);
    row("SwitchScalePicture", 0, "SwitchScalePicture", true, true, names({"SwitchScalePicture"}), Relayout);
    row("PictureAreaBackColor_Click", 0, "PictureAreaBackColor_Click", 1, 1u, names({"PictureAreaBackColor_Click"}), None);
    row("PictureFrameBackColor_Over", 0, "PictureFrameBackColor_Over", 1, 1u, names({"PictureFrameBackColor_Over"}), None);
    row("SwitchPictureFrameBackColor_Click", 0, "SwitchPictureFrameBackColor_Click", false, false,
        names({"SwitchPictureFrameBackColor_Click"}), None);
    row("SwitchPictureFrameBackSmoothColor", 0, "SwitchPictureFrameBackSmoothColor", false, false,
        names({"SwitchPictureFrameBackSmoothColor"}), Repaint);
    row("PictureFrameBackColor", 0, "PictureFrameBackColor", 1, 1u, names({"PictureFrameBackColor"}), Repaint);
    row("PictureFrameMargin_Bottom", 0, "PictureFrameMargin_Bottom", 1, 1, names({"PictureFrameMargin_Bottom"}), Relayout);
    row("PictureFrameMargin_Top", 0, "PictureFrameMargin_Top", 1, 1, names({"PictureFrameMargin_Top"}), Relayout);
    row("PictureFrameMargin_Left", 0, "PictureFrameMargin_Left", 1, 1, names({"PictureFrameMargin_Left"}), Relayout);
    row("PictureFrameMargin_Right", 0, "PictureFrameMargin_Right", 1, 1, names({"PictureFrameMargin_Right"}), Relayout);
    row("ShadowLength", 0, "ShadowLength", 4, 4, names({"ShadowLength"}), None);
    row("ShadowColor", 0, "ShadowColor", 4, 4u, names({"ShadowColor"}), None);
    row("Switch_ShowShadow", 0, "Switch_ShowShadow", false, false, names({"Switch_ShowShadow"}), None);
    // MouseIcon has no read-back: an invalid QVariant skips it, and only its mark and lack of
    // drawing are checked.
    row("MouseIcon", 0, "MouseIcon", QVariant::fromValue(picture(QSize(16, 16))), QVariant(),
        names({"MouseIcon"}), None);
    row("MousePointer", 0, "MousePointer", 2, 2, names({"MousePointer"}), None);

    // Refused by style: stored, put back, marked all the same.
    for (int style = -1; style <= 7; ++style) {
        // Styles 0 to 3 are the classic styles here; -1 and 7 are outside the enum and still go
        // through each setter.
        const bool classic = style >= 0 && style <= 3;
        // Styles 4 and 6 put the old value back after storing, yet still mark the property.
        const bool keeps = style == 4 || style == 6;
        // WithoutDisEnabledEffect is marked and repainted on every style, but keeps true only on
        // styles 0 to 3; on the others it reads back false.
        row(qPrintable(QStringLiteral("WithoutDisEnabledEffect on style %1").arg(style)), style,
            "WithoutDisEnabledEffect", true, classic, names({"WithoutDisEnabledEffect"}), Repaint);
        // Both properties follow one rule: classic styles store, mark and repaint; 4 and 6 mark
        // but keep the old value; -1, 5 and 7 store without a mark or a draw.
        for (const char *name : {"SwitchPictureFrameBackColor", "PictureFrameEffect"}) {
            const QVariant value = QByteArray(name) == "PictureFrameEffect" ? QVariant(2) : QVariant(true);
            const QVariant old = QByteArray(name) == "PictureFrameEffect" ? QVariant(0) : QVariant(false);
            // The read-back is the value set unless the style puts the old one back; for -1, 5 and
            // 7 the value is stored with no mark.
            row(qPrintable(QStringLiteral("%1 on style %2").arg(QLatin1String(name)).arg(style)), style, name, value,
                keeps ? old : value, classic || keeps ? names({name}) : none, classic ? Repaint : None);
        }
        // Only the handle style, 6, keeps the width and lays out again; every other style is
        // marked but reads back 3.
        row(qPrintable(QStringLiteral("ToolBarHandle_Width on style %1").arg(style)), style, "ToolBarHandle_Width", 5,
            style == 6 ? 5 : 3, names({"ToolBarHandle_Width"}), style == 6 ? Relayout : None);
        row(qPrintable(QStringLiteral("ToolBarHandle_LineSpace on style %1").arg(style)), style,
            "ToolBarHandle_LineSpace", 5, style == 6 ? 5 : 2, names({"ToolBarHandle_LineSpace"}),
            style == 6 ? Relayout : None);
        // Styles 5 and 6 keep the colour and repaint; on the rest it is marked, nothing is drawn,
        // and 0xC0C0C0 reads back.
        row(qPrintable(QStringLiteral("ToolBarForeColor on style %1").arg(style)), style, "ToolBarForeColor", 0xFF,
            style == 5 || style == 6 ? 0xFFu : 0xC0C0C0u, names({"ToolBarForeColor"}),
            style == 5 || style == 6 ? Repaint : None);
        // Styles 0 to 4 lay out after any add-in metric setter; other styles do not draw.
        const bool addin = style >= 0 && style <= 4;
        // Styles 0 to 3 without an add-in picture: the new layout puts the
        // style's own metric back, and the host hears of that change too.
        static const QMap<QString, QList<int>> StyleMetric{{QStringLiteral("PictureAddin_Width"), {0, 0, 8, 6}},
                                                           {QStringLiteral("PictureAddin_Height"), {0, 0, 15, 3}},
                                                           {QStringLiteral("PictureAddin_Margin"), {0, 0, 4, 4}}};
        // Each add-in metric is set to 5 on every style; its read-back and marks depend on whether
        // the new layout replaces it.
        for (const char *name : {"PictureAddin_Margin", "PictureAddin_Width", "PictureAddin_Height"}) {
            // Styles 0 to 3 overwrite the metric with their own value during the layout.
            const bool restored = style >= 0 && style <= 3;
            // Example: PictureAddin_Height on style 2 reads back 15 from StyleMetric, style 6
            // reads 0, and styles -1, 4, 5 and 7 keep the 5 set.
            const int readBack = restored ? StyleMetric.value(QLatin1String(name))[style] : style == 6 ? 0 : 5;
            // The fixture's other metrics are 0, so for styles 2 and 3 all three change.
            const QStringList relaid = style >= 2 ? names({name, "PictureAddin_Width", "PictureAddin_Height",
                                                           "PictureAddin_Margin"})
                                                  : names({name, name});
            // Marks: styles 0 and 1 mark the name twice (set, then put back to 0); styles 2 and 3
            // mark it, then all three metrics; 4 and 6 mark it once; the rest mark nothing.
            row(qPrintable(QStringLiteral("%1 on style %2").arg(QLatin1String(name)).arg(style)), style, name, 5, readBack,
                restored ? relaid : addin || style == 6 ? names({name}) : none, addin ? Relayout : None);
        }
    }
}

// Runs one row: sets the value through Dispatch, then checks marks, Strength and, when given, the
// read-back.
void TestPresselSetters::setterRules()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, readBack);
    QFETCH(QStringList, marks);
    QFETCH(int, strength);

    // A fresh fixture per row, so no row sees marks, counts or values left by another.
    Fixture f(style);
    const auto set = Dispatch::set(f.button, name, value);
    QVERIFY2(set.ok(), qPrintable(set.message()));
    QCOMPARE(f.marks(), marks);
    // Strength is compared as an int, so a -1 from an unexpected count mix fails plainly.
    QCOMPARE(int(f.strength()), strength);
    // An invalid read-back skips the get for properties whose value cannot be compared as a number
    // or text.
    if (readBack.isValid()) {
        const auto got = Dispatch::get(f.button, name);
        QVERIFY(got.ok());
        // Only Int and UInt read-backs compare as numbers; Booleans and strings compare as text.
        const bool numeric = readBack.typeId() == QMetaType::Int || readBack.typeId() == QMetaType::UInt;
        if (numeric)
            QCOMPARE(got.value().toLongLong(), readBack.toLongLong());
        else
            QCOMPARE(got.value().toString(), readBack.toString());
    }
}

// The percentage accepts 0 to 100 inclusive; anything outside, including infinity and NaN, is
// refused.
void TestPresselSetters::captionPercentRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("100") << 100.0 << true;
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("37.5") << 37.5 << true;
    // Just above 100 is refused, so the upper check does not round.
    QTest::newRow("100.0001") << 100.0001 << false;
    QTest::newRow("-0.5") << -0.5 << false;
    QTest::newRow("huge") << 1e300 << false;
    QTest::newRow("infinite") << qInf() << false;
    QTest::newRow("not a number") << qQNaN() << false;
}

// A refused percentage still returns ok and marks the property, but keeps 80, draws nothing and
// shows one message box.
void TestPresselSetters::captionPercentRange()
{
    QFETCH(double, value);
    QFETCH(bool, accepted);
    // The recorder is created before the fixture, so a box shown during setup would be counted
    // too.
    MessageRecorder boxes;
    Fixture f;
    const auto set = Dispatch::set(f.button, QStringLiteral("ButtonCaptionPercent"), value);
    QVERIFY(set.ok());
    // 80 is the value initNew leaves, as the comparison for refused values shows.
    QCOMPARE(f.button->buttonCaptionPercent(), accepted ? value : 80.0);
    QCOMPARE(f.marks(), names({"ButtonCaptionPercent"}));
    // Accepted values cause a new layout; refused ones draw nothing.
    QCOMPARE(int(f.strength()), int(accepted ? Relayout : None));
    // Exactly one box for a refused value; the lines below check its text, title, icon and
    // buttons.
    QCOMPARE(boxes.count(), accepted ? 0 : 1);
    if (!accepted) {
        QCOMPARE(boxes.last().text, QStringLiteral("ButtonCaptionPercent should be 0 to 100"));
        QCOMPARE(boxes.last().title, QStringLiteral("Pressel"));
        QCOMPARE(boxes.last().icon, MessageIcon::None);
        QCOMPARE(boxes.last().buttons, MessageButtons::Ok);
    }
}

// Setting Enabled to the value it already holds is a no-op, with no mark and no drawing.
void TestPresselSetters::enabledUnchangedDoesNothing()
{
    Fixture f;
    // The new button starts enabled, so this first set changes nothing.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("Enabled"), true).ok());
    QCOMPARE(f.marks(), QStringList());
    QCOMPARE(int(f.strength()), int(None));

    // A real change marks Enabled, forces a repaint and disables the widget itself.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("Enabled"), false).ok());
    QCOMPARE(f.marks(), names({"Enabled"}));
    QCOMPARE(int(f.strength()), int(ForcedRepaint));
    QVERIFY(!f.button->isEnabled());
    QCOMPARE(Dispatch::get(f.button, QStringLiteral("Enabled")).value().toBool(), false);
}

// Each row changes one font member through its own property.
void TestPresselSetters::fontMembersMarkFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("FontBold") << QStringLiteral("FontBold") << QVariant(true);
    QTest::newRow("FontItalic") << QStringLiteral("FontItalic") << QVariant(true);
    QTest::newRow("FontUnderline") << QStringLiteral("FontUnderline") << QVariant(true);
    QTest::newRow("FontStrikethru") << QStringLiteral("FontStrikethru") << QVariant(true);
    QTest::newRow("FontSize") << QStringLiteral("FontSize") << QVariant(12.0f);
    QTest::newRow("FontName") << QStringLiteral("FontName") << QVariant(QStringLiteral("Arial"));
}

// Every font member marks the Font property instead of its own name, and forces a repaint.
void TestPresselSetters::fontMembersMarkFont()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    Fixture f;
    QVERIFY(Dispatch::set(f.button, name, value).ok());
    // Only "Font" is marked, not the member's own name.
    QCOMPARE(f.marks(), names({"Font"}));
    QCOMPARE(int(f.strength()), int(ForcedRepaint));
    QCOMPARE(Dispatch::get(f.button, name).value().toString(), value.toString());
    // The surface draws with it.
    const FontObject font = f.button->buttonFont();
    // After the change, the widget's QFont matches the control's FontObject, so the drawing uses
    // the new font.
    QCOMPARE(f.button->font(), font.toQFont());
}

// Smooth colours cannot be set on their own: each is recomputed from its background colour,
// whatever value is given.
void TestPresselSetters::smoothColorsDerive()
{
    Fixture f;
    // The value given is ignored: the smooth colour follows the background.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("CaptionBackSmoothColor"), 0x123456).ok());
    // 0x123456 is ignored; the result is smoothColor of the background left by initNew.
    QCOMPARE(f.button->captionBackSmoothColor(), smoothColor(0x00F0F0F0));
    QCOMPARE(f.marks(), names({"CaptionBackSmoothColor"}));
    QCOMPARE(int(f.strength()), int(Repaint));

    f.reset();
    // Setting the background marks it, then marks the smooth colour recomputed from it.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("CaptionBackgroundColor"), 0).ok());
    QCOMPARE(f.marks(), names({"CaptionBackgroundColor", "CaptionBackSmoothColor"}));
    // Worked value: a background of 0 gives a smooth colour of 0x004C4C4C.
    QCOMPARE(f.button->captionBackSmoothColor(), OleColor(0x004C4C4C));
    QCOMPARE(int(f.strength()), int(Repaint));

    f.reset();
    // The picture area pair follows the same rule: the area colour, then its smooth colour.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureAreaBackColor"), 0x00E3DFE0).ok());
    QCOMPARE(f.marks(), names({"PictureAreaBackColor", "PictureAreaBackSmoothColor"}));
    QCOMPARE(f.button->pictureAreaBackSmoothColor(), OleColor(0x00E3F2E0));

    f.reset();
    // Setting the smooth colour alone gives the value derived from the current area colour again,
    // not 7.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureAreaBackSmoothColor"), 7).ok());
    QCOMPARE(f.button->pictureAreaBackSmoothColor(), OleColor(0x00E3F2E0));
    QCOMPARE(f.marks(), names({"PictureAreaBackSmoothColor"}));
}

// Loading keeps a stored smooth colour as it is; only reading the background colour recomputes it
// and marks it.
void TestPresselSetters::backgroundGetterRecomputesSmoothColor()
{
    PropertyStore store;
    // Only the background and the two smooth colours are written to the store.
    store.writeColor(QStringLiteral("CaptionBackgroundColor"), 0, 0x00F0F0F0);
    store.writeColor(QStringLiteral("CaptionBackSmoothColor"), 0x00ABCDEF, 0x00F0F0F0);
    store.writeColor(QStringLiteral("PictureAreaBackSmoothColor"), 0x00ABCDEF, 0x00DBE3EB);
    Pressel button;
    // The button is constructed without a parent and is given its state by load alone, not by
    // initNew.
    QVERIFY(button.load(store, ambient()).ok());
    // Right after load, the stored smooth colour is kept and not yet derived from the background.
    QCOMPARE(button.captionBackSmoothColor(), OleColor(0x00ABCDEF));

    // The spy starts after load, so only the marks caused by the getters below are counted.
    QSignalSpy marks(&button, &HostedControl::propertyChanged);
    // Reading the background returns 0 and, as a side effect, replaces the smooth colour with the
    // one derived from 0.
    QCOMPARE(Dispatch::get(&button, QStringLiteral("CaptionBackgroundColor")).value().toUInt(), 0u);
    QCOMPARE(button.captionBackSmoothColor(), OleColor(0x004C4C4C));
    QCOMPARE(marks.count(), 1);
    QCOMPARE(marks.at(0).at(0).toString(), QStringLiteral("CaptionBackSmoothColor"));

    // PictureAreaBackColor is not in the store; reading it derives its smooth colour from
    // ButtonFace and marks that smooth colour.
    QVERIFY(Dispatch::get(&button, QStringLiteral("PictureAreaBackColor")).ok());
    QCOMPARE(button.pictureAreaBackSmoothColor(), smoothColor(OleColors::ButtonFace));
    QCOMPARE(marks.count(), 2);
    QCOMPARE(marks.at(1).at(0).toString(), QStringLiteral("PictureAreaBackSmoothColor"));
}

// The frame size setters mark the property but only keep the value when SwitchScalePicture is on.
void TestPresselSetters::frameSizeNeedsScalePicture()
{
    Fixture f;
    // With scaling off, 40 is ignored, 26 stays, and nothing is drawn, though the property is
    // still marked.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureFrame_Height"), 40).ok());
    QCOMPARE(f.button->pictureFrameHeight(), 26);
    QCOMPARE(f.marks(), names({"PictureFrame_Height"}));
    QCOMPARE(int(f.strength()), int(None));

    // Set through the C++ setter, so reset follows to drop its mark and layout.
    f.button->setSwitchScalePicture(true);
    f.reset();
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureFrame_Height"), 40).ok());
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureFrame_Width"), 52).ok());
    QCOMPARE(f.button->pictureFrameHeight(), 40);
    QCOMPARE(f.button->pictureFrameWidth(), 52);
    QCOMPARE(f.marks(), names({"PictureFrame_Height", "PictureFrame_Width"}));
    // Two setters, two layouts: each accepted frame size lays out on its own.
    QCOMPARE(PresselInternals::drawCounts(*f.button).layouts, 2);
}

// Each row: the style set, the marks expected in order, and the add-in width, height, margin and
// area width left in the state.
void TestPresselSetters::buttonTypeConsequences_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QList<int>>("addin");
    const QList<int> none{0, 0, 0, 0};
    QTest::newRow("WindowsPressel") << 0 << names({"Button_Type"}) << none;
    QTest::newRow("OfficePressel") << 1 << names({"Button_Type"}) << none;
    // Example: 8 wide with a margin of 4 gives an area of 8 + 2 × 4 = 16.
    QTest::newRow("OfficePresselPro")
        << 2 << names({"PictureAddin_Width", "PictureAddin_Height", "PictureAddin_Margin", "Button_Type"})
        << QList<int>{8, 15, 4, 16};
    QTest::newRow("IEButton")
        << 3 << names({"PictureAddin_Width", "PictureAddin_Height", "PictureAddin_Margin", "Button_Type"})
        << QList<int>{6, 3, 4, 14};
    // Switching to the separator disables the button, and Enabled is marked twice before
    // Button_Type.
    QTest::newRow("OfficeXPSeparator") << 5 << names({"Enabled", "Enabled", "Button_Type"}) << none;
    QTest::newRow("OfficeXPHandle") << 6 << names({"MousePointer", "MousePointer", "Button_Type"}) << none;
    // Values outside the enum are stored without any mark, yet still cause one layout and one
    // forced repaint.
    QTest::newRow("beyond the styles") << 7 << QStringList() << none;
    QTest::newRow("negative") << -3 << QStringList() << none;
}

// Sets Button_Type through Dispatch from style 0 and checks marks, draw counts and add-in metrics.
void TestPresselSetters::buttonTypeConsequences()
{
    QFETCH(int, style);
    QFETCH(QStringList, marks);
    QFETCH(QList<int>, addin);
    Fixture f;
    QVERIFY(Dispatch::set(f.button, QStringLiteral("Button_Type"), style).ok());
    // The stored style always equals the value set, even for 7 and -3.
    QCOMPARE(int(f.button->buttonType()), style);
    QCOMPARE(f.marks(), marks);
    // The separator's disabling repaints on its own before the closing re-layout.
    QCOMPARE(PresselInternals::drawCounts(*f.button).layouts, 1);
    // The separator's extra forced repaint comes from disabling it before the closing layout.
    QCOMPARE(PresselInternals::drawCounts(*f.button).forcedRepaints, style == OfficeXPSeparator ? 2 : 1);
    QCOMPARE(PresselInternals::drawCounts(*f.button).repaints, 0);
    const PresselState &s = PresselInternals::state(*f.button);
    // Width, height, margin and area width are read straight from the internal state, not through
    // getters.
    QCOMPARE((QList<int>{s.pictureAddinWidth, s.pictureAddinHeight, s.pictureAddinMargin, s.addinAreaWidth}), addin);
}

// HintsUp_DownArrow is only kept when the current layout fits; otherwise the button keeps its
// style.
void TestPresselSetters::hintsStyleNeedsRoom()
{
    Fixture f(OfficePressel);
    // Forces the "does not fit" case without sizing the button.
    PresselInternals::state(*f.button).layout.layoutFits = false;
    f.button->setButtonType(HintsUp_DownArrow);
    // The style stays OfficePressel, yet the marks below show that the metrics and Button_Type
    // were written first.
    QCOMPARE(f.button->buttonType(), OfficePressel);
    // The metrics are written either way; the new layout of the style kept
    // then puts its own back.
    QCOMPARE(f.button->pictureAddinHeight(), qint16(0));
    QCOMPARE(f.marks(), names({"PictureAddin_Width", "PictureAddin_Height", "PictureAddin_Margin", "Button_Type",
                               "PictureAddin_Width", "PictureAddin_Height", "PictureAddin_Margin"}));

    // Once the layout fits, the same call keeps the new style.
    PresselInternals::state(*f.button).layout.layoutFits = true;
    f.button->setButtonType(HintsUp_DownArrow);
    QCOMPARE(f.button->buttonType(), HintsUp_DownArrow);
}

// The handle style sets its own pointer and cursor; leaving it resets the pointer, while leaving
// the separator does not re-enable the button.
void TestPresselSetters::pointerResetAndSeparatorDisabling()
{
    Fixture f;
    f.button->setButtonType(OfficeXPHandle);
    // The handle style sets the pointer to 15, which shows as a SizeAllCursor on the widget.
    QCOMPARE(f.button->mousePointer(), qint16(15));
    QCOMPARE(f.button->cursor().shape(), Qt::SizeAllCursor);
    f.reset();
    // Switching away from the handle resets the pointer to 0, marked after Button_Type.
    f.button->setButtonType(OfficePressel);
    QCOMPARE(f.button->mousePointer(), qint16(0));
    QCOMPARE(f.marks(), names({"Button_Type", "MousePointer"}));

    // Uses the C++ setter, so no Dispatch result is checked.
    f.button->setButtonType(OfficeXPSeparator);
    QVERIFY(!f.button->buttonEnabled());
    // Leaving the separator leaves the button disabled.
    f.button->setButtonType(IEButton);
    QVERIFY(!f.button->buttonEnabled());
}

// The standard colour set writes every colour property again and marks each one, in a fixed order,
// even when the value already matches.
void TestPresselSetters::standardColorSet()
{
    const QStringList standard = names({
        "ButtonColorSet", "Frame_Color", "Switch_ShowShadow", "ShadowColor", "ShadowLength", "SwitchBorder_Over",
        "SwitchFocusRect", "FocusRectDis", "CaptionBackgroundColor", "CaptionBackColor_Over",
        "CaptionBackColor_Click", "SwitchCaptionClickColor", "CaptionBackSmoothColor", "SwitchCaptionSmoothColor",
        "CaptionNormalColor", "SwitchCaptionOverColor", "CaptionClickColor", "PictureFrameBackColor",
        "SwitchPictureFrameBackColor", "PictureAreaBackColor", "PictureFrameBackColor_Over",
        "PictureAreaBackColor_Click", "SwitchPictureFrameBackColor_Click", "PictureAreaBackSmoothColor",
        "SwitchPictureFrameBackSmoothColor", "SwitchPictureForeColor", "PictureForeColor", "ToolBarForeColor",
        "PictureFrameEffect"});
    // OfficePressel is used here; on WindowsPressel the custom set shows a message instead, as
    // customColorSet checks.
    Fixture f(OfficePressel);
    PresselState &s = PresselInternals::state(*f.button);
    // Direct writes to the state make a few values differ from the standard set without any marks.
    s.frameColor = 1;
    s.shadowLength = 9;
    s.captionBackSmoothColor = 5;
    s.pictureAreaBackColor = 0x123;
    s.pictureFrameEffect = Heave;
    s.toolBarForeColor = 0;

    // Two rounds: the second finds every value already standard and must still mark the same list
    // and force one repaint.
    for (int round = 0; round < 2; ++round) {
        f.reset();
        QVERIFY(Dispatch::set(f.button, QStringLiteral("ButtonColorSet"), 0).ok());
        QCOMPARE(f.marks(), standard);
        QCOMPARE(int(f.strength()), int(ForcedRepaint));
    }
    // Each value tampered with above is back to its standard value after the rounds.
    QCOMPARE(s.frameColor, OleColor(0x00800000));
    QCOMPARE(s.shadowLength, qint16(2));
    QCOMPARE(s.captionBackSmoothColor, OleColor(0x00F0F0F0));
    QCOMPARE(s.pictureAreaBackColor, OleColor(0x8000000F));
    QCOMPARE(s.pictureAreaBackSmoothColor, OleColor(0x00DBE3EB));
    QCOMPARE(s.pictureForeColor, OleColor(0x00C0C0C0));
    QCOMPARE(s.pictureFrameEffect, Normal);
}

// Each row: the style, and whether choosing the custom set shows a message.
void TestPresselSetters::customColorSet_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("message");
    QTest::newRow("WindowsPressel shows the message") << 0 << true;
    QTest::newRow("OfficePressel keeps its colours") << 1 << false;
    QTest::newRow("OfficeXPHandle") << 6 << false;
}

// Choosing the custom set keeps the current colours, marks only ButtonColorSet and draws nothing.
void TestPresselSetters::customColorSet()
{
    QFETCH(int, style);
    QFETCH(bool, message);
    MessageRecorder boxes;
    Fixture f(style);
    // A colour outside the standard set, so a reset to standard would show up.
    PresselInternals::state(*f.button).frameColor = 7;
    QVERIFY(Dispatch::set(f.button, QStringLiteral("ButtonColorSet"), 1).ok());
    QCOMPARE(f.button->buttonColorSet(), CustomColorSet);
    // The custom set leaves the frame colour at 7.
    QCOMPARE(f.button->frameColor(), OleColor(7));
    QCOMPARE(f.marks(), names({"ButtonColorSet"}));
    QCOMPARE(int(f.strength()), int(None));
    // On WindowsPressel the custom set is still stored and the call returns ok; only an
    // information box is added.
    QCOMPARE(boxes.count(), message ? 1 : 0);
    if (message) {
        QCOMPARE(boxes.last().text, QStringLiteral("WindowsPressel Do Not Support CustomColorSet"));
        QCOMPARE(boxes.last().icon, MessageIcon::Information);
        QCOMPARE(boxes.last().title, QStringLiteral("Pressel"));
    }
}

// Add-in metric setters recompute the area width and lay out, but a margin that makes it overflow
// stops before the layout.
void TestPresselSetters::addinWidthRecomputedAndOverflow()
{
    Fixture f(IEButton);
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureAddin_Width"), 10).ok());
    QVERIFY(Dispatch::set(f.button, QStringLiteral("PictureAddin_Margin"), 3).ok());
    // Recomputed by each setter, then the style's own metrics come back with its layout.
    QCOMPARE(PresselInternals::state(*f.button).addinAreaWidth, qint16(14));

    // Stored and marked, then the overflow reaches the caller; nothing is laid out.
    f.reset();
    // With the IEButton width, a margin of 20000 makes the area width overflow its 16-bit range.
    const auto set = Dispatch::set(f.button, QStringLiteral("PictureAddin_Margin"), 20000);
    QCOMPARE(set.error(), HostError::Overflow);
    // The margin is stored and marked even though the call fails.
    QCOMPARE(f.button->pictureAddinMargin(), qint16(20000));
    // The area width keeps its last value, 14, because nothing is recomputed or laid out.
    QCOMPARE(PresselInternals::state(*f.button).addinAreaWidth, qint16(14));
    QCOMPARE(f.marks(), names({"PictureAddin_Margin"}));
    QCOMPARE(int(f.strength()), int(None));

    // On the separator the value is stored silently and nothing is computed.
    Fixture g(OfficeXPSeparator);
    QVERIFY(Dispatch::set(g.button, QStringLiteral("PictureAddin_Margin"), 20000).ok());
    QCOMPARE(g.button->pictureAddinMargin(), qint16(20000));
    // No marks on the separator, matching the "none" marks for style 5 in setterRules.
    QCOMPARE(g.marks(), QStringList());
}

// A new normal picture sizes the frame to the picture plus its margins, unless scaling is on or
// the picture is removed.
void TestPresselSetters::normalPictureSizesTheFrame()
{
    Fixture f;
    // All four frame margins are set to 2, then reset clears their marks and layouts.
    for (const char *margin : {"PictureFrameMargin_Left", "PictureFrameMargin_Right", "PictureFrameMargin_Top",
                               "PictureFrameMargin_Bottom"})
        QVERIFY(Dispatch::set(f.button, QLatin1String(margin), 2).ok());
    f.reset();
    // A 32 × 30 picture: the frame becomes 32 + 2 + 2 = 36 wide and 30 + 2 + 2 = 34 high.
    QVERIFY(Dispatch::set(f.button, QStringLiteral("ButtonPicture_Normal"), QVariant::fromValue(picture(QSize(32, 30)))).ok());
    QCOMPARE(f.button->pictureFrameWidth(), 36);
    QCOMPARE(f.button->pictureFrameHeight(), 34);
    QCOMPARE(f.marks(), names({"ButtonPicture_Normal", "PictureFrame_Width", "PictureFrame_Height"}));
    QCOMPARE(int(f.strength()), int(Relayout));
    // Setting the normal picture leaves the over picture empty.
    QVERIFY(f.button->buttonPictureOver().isNull());

    // Sized by hand, the frame keeps its size.
    f.button->setSwitchScalePicture(true);
    f.reset();
    // A 48 × 48 picture leaves the width at 36 and marks only the picture.
    f.button->setButtonPictureNormal(picture(QSize(48, 48)));
    QCOMPARE(f.button->pictureFrameWidth(), 36);
    QCOMPARE(f.marks(), names({"ButtonPicture_Normal"}));

    // Removing the picture leaves the frame alone.
    f.reset();
    // An empty PictureObject removes the picture; the frame properties are not marked.
    f.button->setButtonPictureNormal(PictureObject());
    QCOMPARE(f.marks(), names({"ButtonPicture_Normal"}));
}

// Each row: the style, whether a 12 × 10 picture is set, the add-in metrics expected, and the
// marks expected.
void TestPresselSetters::addinPictureMetrics_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QList<int>>("addin");
    QTest::addColumn<QStringList>("marks");
    const QStringList metrics = names({"ButtonPicture_Addin", "PictureAddin_Width", "PictureAddin_Height",
                                       "PictureAddin_Margin"});
    // With no picture, styles 1 to 3 fall back to their own metrics, the same ones
    // buttonTypeConsequences expects.
    QTest::newRow("none on OfficePressel") << 1 << false << QList<int>{0, 0, 0, 0} << metrics;
    QTest::newRow("none on OfficePresselPro") << 2 << false << QList<int>{8, 15, 4, 16} << metrics;
    QTest::newRow("none on IEButton") << 3 << false << QList<int>{6, 3, 4, 14} << metrics;
    // The glyph and toolbar styles lay out without an add-in area.
    QTest::newRow("none on HintsUp_DownArrow") << 4 << false << QList<int>{8, 14, 4, 0} << metrics;
    // On the handle only the picture is marked; the seeded 1s stay, but the area width becomes 0
    // in the new layout.
    QTest::newRow("none on the handle") << 6 << false << QList<int>{1, 1, 1, 0} << names({"ButtonPicture_Addin"});
    QTest::newRow("picture on WindowsPressel") << 0 << true << QList<int>{12, 10, 4, 20} << metrics;
    // On the separator the width and height stay 1, while the margin and area width become 0.
    QTest::newRow("picture on the separator") << 5 << true << QList<int>{1, 1, 0, 0} << names({"ButtonPicture_Addin"});
}

// Seeds every add-in metric with 1 so that any value the setter writes shows up, then sets the
// picture through Dispatch.
void TestPresselSetters::addinPictureMetrics()
{
    QFETCH(int, style);
    QFETCH(bool, withPicture);
    QFETCH(QList<int>, addin);
    QFETCH(QStringList, marks);
    Fixture f(style);
    PresselState &s = PresselInternals::state(*f.button);
    // Seeding with 1 separates values the setter wrote from values it left alone.
    s.pictureAddinWidth = s.pictureAddinHeight = s.pictureAddinMargin = s.addinAreaWidth = 1;
    // With a picture the margin starts at 0, so the 4 in the WindowsPressel row was filled in by
    // the setter.
    if (withPicture)
        s.pictureAddinMargin = 0;
    const PictureObject pic = withPicture ? picture(QSize(12, 10)) : PictureObject();
    const auto set = Dispatch::set(f.button, QStringLiteral("ButtonPicture_Addin"), QVariant::fromValue(pic));
    QVERIFY2(set.ok(), qPrintable(set.message()));
    // Example: a 12 × 10 picture on WindowsPressel gives 12, 10, a margin of 4, and an area of 12
    // + 2 × 4 = 20.
    QCOMPARE((QList<int>{s.pictureAddinWidth, s.pictureAddinHeight, s.pictureAddinMargin, s.addinAreaWidth}), addin);
    QCOMPARE(f.marks(), marks);
    QCOMPARE(int(f.strength()), int(Relayout));
    QCOMPARE(f.button->buttonPictureAddin(), pic);
}

// Setting the over picture marks it but neither clears overPictureIsNormal nor draws.
void TestPresselSetters::overPictureLeavesTheFlag()
{
    Fixture f;
    // A new button starts with the flag set.
    QVERIFY(PresselInternals::state(*f.button).overPictureIsNormal);
    f.button->setButtonPictureOver(picture(QSize(8, 8)));
    QVERIFY(PresselInternals::state(*f.button).overPictureIsNormal);
    QCOMPARE(f.marks(), names({"ButtonPicture_Over"}));
    QCOMPARE(int(f.strength()), int(None));
}

// The window mask follows the style: rounded corners for WindowsPressel, the full rectangle for
// OfficePressel, rebuilt when the button is resized.
void TestPresselSetters::windowShapeFollowsStyleAndSize()
{
    Fixture f;
    f.window->show();
    // The window must be exposed before the mask is read, since it is checked after showing.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The rounded mask leaves out the corner point but covers the centre of the 90 × 30 button.
    const QRegion rounded = f.button->mask();
    QVERIFY(!rounded.contains(QPoint(0, 0)));
    QVERIFY(rounded.contains(QPoint(45, 15)));

    // OfficePressel's mask is exactly the widget's rectangle.
    f.button->setButtonType(OfficePressel);
    QCOMPARE(f.button->mask(), QRegion(0, 0, 90, 30));
    // Going back to WindowsPressel gives the same region as before.
    f.button->setButtonType(WindowsPressel);
    QCOMPARE(f.button->mask(), rounded);

    // After resizing to 60 × 20 the mask must be rebuilt and rounded again.
    f.button->resize(60, 20);
    // QTRY_VERIFY polls until the condition holds or the timeout runs out, since the mask may be
    // rebuilt only once the resize has been handled; a width of at most 61 shows it follows the
    // new size.
    QTRY_VERIFY(f.button->mask().boundingRect().width() <= 61);
    QVERIFY(!f.button->mask().contains(QPoint(0, 0)));
}

QTEST_MAIN(TestPresselSetters)
#include "tst_presselsetters.moc"
