// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "dispatch.h"
#include "handletable.h"
#include "hostedcontrol.h"
#include "messagerecorder.h"
#include "pictureobject.h"
#include "propertystore.h"
#include "units.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Platform;

namespace {

// Property names in the exact order the host's member list must start with; interfaceInOrder
// compares the first entries of Dispatch::memberNames against this array one for one.
const char *const InterfaceOrder[] = {
    "Button_Type", "ButtonCaptionPercent", "ButtonCaptionLayout", "ButtonCaptionPosition", "ButtonColorSet",
    "ButtonSound_Over", "ButtonSound_Click", "ButtonPicture_Normal", "ButtonPicture_Addin", "ButtonPicture_Over",
    "ButtonPictureLayout", "Caption", "Enabled", "Font", "FontUnderline", "FontStrikethru", "FontSize", "FontName",
    "FontItalic", "FontBold", "hdc", "hwnd", "MouseIcon", "MousePointer", "CaptionBackgroundColor",
    "CaptionBackColor_Click", "CaptionBackSmoothColor", "CaptionBackColor_Over", "CaptionMargin_Bottom",
    "CaptionMargin_Top", "CaptionMargin_Left", "CaptionMargin_Right", "CaptionNormalColor", "CaptionClickColor",
    "SwitchCaptionOverColor", "SwitchCaptionClickColor", "SwitchCaptionSmoothColor", "Caption_MultiLines",
    "SwitchShowCaption", "Frame_Color", "SwitchBorder_Over", "WithoutDisEnabledEffect", "PictureAddin_Margin",
    "PictureAddin_Width", "PictureAddin_Height", "ToolBarHandle_LineSpace", "ToolBarHandle_Width",
    "ToolBarForeColor", "FocusRectDis", "SwitchFocusRect", "HotKey", "SwitchPictureForeColor", "PictureForeColor",
    "SwitchScalePicture", "PictureAreaBackColor", "PictureAreaBackColor_Click", "PictureAreaBackSmoothColor",
    "PictureFrameBackColor_Over", "SwitchPictureFrameBackColor_Click", "SwitchPictureFrameBackSmoothColor",
    "PictureFrameBackColor", "SwitchPictureFrameBackColor", "PictureFrame_Height", "PictureFrame_Width",
    "PictureFrameMargin_Bottom", "PictureFrameMargin_Top", "PictureFrameMargin_Left", "PictureFrameMargin_Right",
    "PictureFrameEffect", "ShadowLength", "ShadowColor", "Switch_ShowShadow"};

// Event names in the order expected right after the Refresh and ReDraw methods in the member list.
const char *const EventOrder[] = {"Click", "KeyDown", "KeyPress", "KeyUp", "MouseOut", "MouseDown", "MouseMove",
                                  "MouseUp", "Resize", "MouseHold", "MouseExit", "DropDownClick"};

} // namespace

// The button as a host sees it: created by class identifier from the
// component library and reached by member name only.
class TestPresselPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test: fixes the DPI at 96 and stops the whole run early if the class
    // identifier cannot be found.
    void initTestCase();
    // Runs once after the last test and passes 0 to Units::overrideDpi, paired with the 96 set in
    // initTestCase.
    void cleanupTestCase() { Units::overrideDpi(0); }
    void init();
    void cleanup();

    void createdByClassId_data();
    void createdByClassId();
    void interfaceInOrder();
    void enumerations();
    void roundTripThroughTheHost();
    void readableStore();
    void badInput_data();
    void badInput();
    void hwndIsTheButtonsOwnWindow();

private:
    // A fresh top-level window for each test; it parents every button created in that test, so
    // resetting it in cleanup destroys them all.
    std::unique_ptr<QWidget> m_window;
    // Non-owning pointer to the button created in init; the window owns it through the Qt parent
    // chain.
    QObject *m_button = nullptr;
};

void TestPresselPlugin::initTestCase()
{
    // The 96 DPI override is set before any button exists, so every test sees the same unit
    // conversions.
    Units::overrideDpi(96);
    // On failure the message lists the registry's search paths joined by ';', which shows where
    // the component library was looked for.
    QVERIFY2(ComponentRegistry::isRegistered(QStringLiteral("Tactora.Pressel")),
             qPrintable(ComponentRegistry::searchPaths().join(u';')));
}

// Runs before each test: builds a window and a button created through the registry by class
// identifier, not by constructing the type directly.
void TestPresselPlugin::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 80);
    // The button's parent is m_window, so the button is deleted together with the window.
    auto created = ComponentRegistry::create(QStringLiteral("Tactora.Pressel"), m_window.get());
    QVERIFY2(created.ok(), qPrintable(created.message()));
    m_button = created.value();
    // The registry returns a QObject; the casts assume it is both a QWidget and a HostedControl,
    // which createdByClassId checks separately.
    qobject_cast<QWidget *>(m_button)->setGeometry(10, 10, 110, 32);
    // initNew is called with the same ambient name and a default FontObject as the round-trip test
    // uses on load, so both buttons start from the same ambient state.
    qobject_cast<HostedControl *>(m_button)->initNew(AmbientProperties{QStringLiteral("cmdPrint"), FontObject()});
    m_window->show();
}

// Runs after each test, successful or not.
void TestPresselPlugin::cleanup()
{
    // Deleting the window also deletes the button and any extra controls a test created with
    // m_window as their parent.
    m_window.reset();
    // Cleared so no test can reach the deleted button through a stale pointer.
    m_button = nullptr;
}

// Two spellings of one identifier: the registry lookup must ignore case.
void TestPresselPlugin::createdByClassId_data()
{
    QTest::addColumn<QString>("classId");
    QTest::newRow("as declared") << QStringLiteral("Tactora.Pressel");
    QTest::newRow("in other case") << QStringLiteral("tactora.pressel");
}

void TestPresselPlugin::createdByClassId()
{
    QFETCH(QString, classId);
    // The second control is parented to m_window as well, so cleanup frees it with the rest.
    auto created = ComponentRegistry::create(classId, m_window.get());
    QVERIFY2(created.ok(), qPrintable(created.message()));
    QVERIFY(qobject_cast<HostedControl *>(created.value()));
    // Whatever case was used in the lookup, the object created is of the Tactora::Pressel class.
    QCOMPARE(QByteArray(created.value()->metaObject()->className()), QByteArray("Tactora::Pressel"));
}

// Checks that the member list is the property names, then the two methods, then the events, with
// no gaps between the groups.
void TestPresselPlugin::interfaceInOrder()
{
    // memberNames returns names in interface order, not sorted.
    const QStringList members = Dispatch::memberNames(m_button);
    QStringList properties;
    for (const char *name : InterfaceOrder)
        properties.append(QString::fromLatin1(name));
    // Only the first properties.size() entries are compared, so the methods and events that follow
    // do not affect this check.
    QCOMPARE(members.mid(0, properties.size()), properties);

    // The two methods close the interface; the events follow in the order of
    // the event interface.
    QCOMPARE(members.mid(properties.size(), 2), (QStringList{QStringLiteral("Refresh"), QStringLiteral("ReDraw")}));
    // Events start at properties.size() + 2, right after Refresh and ReDraw.
    QStringList events;
    for (const char *name : EventOrder)
        events.append(QString::fromLatin1(name));
    QCOMPARE(members.mid(properties.size() + 2, events.size()), events);

    // The events pass their parameters by reference, under their interface names.
    const QMetaObject *meta = m_button->metaObject();
    // The signal is looked up by its normalized signature; if its parameters were taken by value
    // instead of by reference, indexOfSignal would return -1 and isValid would fail.
    const QMetaMethod mouseDown = meta->method(meta->indexOfSignal("MouseDown(qint16&,qint16&,float&,float&)"));
    QVERIFY(mouseDown.isValid());
    // The parameter names come from the signal's declaration and must match the host's event names
    // exactly.
    QCOMPARE(mouseDown.parameterNames(), (QList<QByteArray>{"Button", "Shift", "X", "Y"}));

    // Every member is reachable by name, whatever its case.
    for (const QString &name : std::as_const(properties))
        QVERIFY2(Dispatch::get(m_button, name.toLower()).ok(), qPrintable(name));
    // Methods are reached through Dispatch::call just as properties are reached through get.
    QVERIFY(Dispatch::call(m_button, QStringLiteral("Refresh")).ok());
    QVERIFY(Dispatch::call(m_button, QStringLiteral("ReDraw")).ok());
    // ReDraw is accepted both with no arguments and with one Boolean argument.
    QVERIFY(Dispatch::call(m_button, QStringLiteral("ReDraw"), {true}).ok());
}

// Checks the enum behind Button_Type, then every enum declared next to it in the same enclosing
// meta-object, by key count and one sample key.
void TestPresselPlugin::enumerations()
{
    // Button_Type is found by its exact property name through the meta-object, not through
    // Dispatch.
    const QMetaProperty style = m_button->metaObject()->property(m_button->metaObject()->indexOfProperty("Button_Type"));
    QVERIFY(style.isEnumType());
    const QMetaEnum e = style.enumerator();
    // Seven keys, with OfficeXPHandle as value 6, so the style values run from 0 to 6.
    QCOMPARE(e.keyCount(), 7);
    QCOMPARE(e.keyToValue("OfficeXPHandle"), 6);
    // The enclosing meta-object is the one that declares the enum; the other enums are looked up
    // in that same scope.
    const QMetaObject *ns = e.enclosingMetaObject();
    QVERIFY(ns);
    // Each entry holds an enum name, its expected key count, and one key with its expected value.
    const struct { const char *name; int count; const char *key; int value; } enums[] = {
        {"sbStyle", 7, "IEButton", 3},          {"ColorSets", 2, "CustomColorSet", 1},
        {"sbAreaLayout", 6, "PictureOverCaption", 5}, {"sbLayout", 9, "TopRight", 8},
        {"PicFrameStyles", 3, "Heave", 2},     {"InterfaceColors", 8, "icDodgerBlue", 16748574},
        {"IconStates", 3, "Icon_Disabled", 2}};
    // A missing enum fails with its name as the message, before the key count is compared.
    for (const auto &expected : enums) {
        const int index = ns->indexOfEnumerator(expected.name);
        QVERIFY2(index >= 0, expected.name);
        QCOMPARE(ns->enumerator(index).keyCount(), expected.count);
        QCOMPARE(ns->enumerator(index).keyToValue(expected.key), expected.value);
    }
}

// Sets several properties, saves, loads the store into a second button and saves again; the two
// stores must produce identical JSON.
void TestPresselPlugin::roundTripThroughTheHost()
{
    auto *host = qobject_cast<HostedControl *>(m_button);
    QVERIFY(Dispatch::set(m_button, QStringLiteral("Button_Type"), 1).ok());
    QVERIFY(Dispatch::set(m_button, QStringLiteral("ButtonColorSet"), 1).ok());
    // An empty string is saved and must read back as an empty string, not as a missing value.
    QVERIFY(Dispatch::set(m_button, QStringLiteral("ButtonSound_Over"), QString()).ok());
    // A non-Latin caption checks that text survives the save and load without changing.
    QVERIFY(Dispatch::set(m_button, QStringLiteral("Caption"), QStringLiteral("列印")).ok());
    QVERIFY(Dispatch::set(m_button, QStringLiteral("CaptionBackgroundColor"), 0x00E3DFE0).ok());
    PropertyStore saved;
    // save writes the button's current values into the store passed to it.
    host->save(saved);

    // The second button is never given initNew; load plays that role and takes the same ambient
    // properties.
    auto created = ComponentRegistry::create(QStringLiteral("Tactora.Pressel"), m_window.get());
    QVERIFY(created.ok());
    auto *again = qobject_cast<HostedControl *>(created.value());
    // load returns a result that must be ok; this assumes the store written by save is accepted as
    // it is.
    QVERIFY(again->load(saved, AmbientProperties{QStringLiteral("cmdPrint"), FontObject()}).ok());
    PropertyStore savedAgain;
    again->save(savedAgain);
    // Comparing the JSON of the second save against the first catches any property that load
    // drops, changes or adds.
    QCOMPARE(savedAgain.toJson(), saved.toJson());
    QCOMPARE(Dispatch::get(again, QStringLiteral("Caption")).value().toString(), QStringLiteral("列印"));
    // The empty sound name set earlier comes back empty from the reloaded button.
    QCOMPARE(Dispatch::get(again, QStringLiteral("ButtonSound_Over")).value().toString(), QString());
}

// Checks the keys and text of a saved store: only values that differ from their defaults, written
// in a readable form.
void TestPresselPlugin::readableStore()
{
    auto *host = qobject_cast<HostedControl *>(m_button);
    QVERIFY(Dispatch::set(m_button, QStringLiteral("Frame_Color"), 32768).ok());
    QVERIFY(Dispatch::set(m_button, QStringLiteral("ShadowLength"), 4).ok());
    QVERIFY(Dispatch::set(m_button, QStringLiteral("SwitchFocusRect"), true).ok());
    PropertyStore saved;
    // Only three properties are set here, yet PictureForeColor is saved too, so its value after
    // initNew already differs from its default.
    host->save(saved);
    // Keys by their property names, in save order, and nothing that is still its default.
    QCOMPARE(saved.keys(), (QStringList{QStringLiteral("Frame_Color"), QStringLiteral("ShadowLength"),
                                        QStringLiteral("SwitchFocusRect"), QStringLiteral("PictureForeColor")}));
    // The JSON is searched as raw bytes, and on failure the whole text is printed.
    const QByteArray json = saved.toJson();
    // Colours are written as hexadecimal text: 32768 is 0x8000, written as "&H00008000&".
    QVERIFY2(json.contains("\"&H00008000&\""), json.constData());
    // A Boolean is written as a JSON true, not as a number.
    QVERIFY2(json.contains("\"value\": true"), json.constData());
}

// Each row holds a member name, a bad value, the error expected, and the value the member must
// still hold afterwards; an invalid QVariant in the last column skips the read-back.
void TestPresselPlugin::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    // HostError is used as a test column, so it must be registered as a metatype.
    QTest::addColumn<HostError>("error");
    QTest::addColumn<QVariant>("unchanged");

    // A string that cannot become a number is refused with TypeMismatch, and the earlier value, 2,
    // stays.
    QTest::newRow("text for a 16-bit number") << QStringLiteral("ShadowLength") << QVariant(QStringLiteral("abc"))
                                              << HostError::TypeMismatch << QVariant(2);
    QTest::newRow("beyond 16 bits") << QStringLiteral("CaptionMargin_Left") << QVariant(70000) << HostError::Overflow
                                    << QVariant(2);
    // Very large doubles, positive or negative, are refused with Overflow instead of being cut
    // down to fit.
    QTest::newRow("huge negative") << QStringLiteral("FocusRectDis") << QVariant(-1e12) << HostError::Overflow
                                   << QVariant(4);
    QTest::newRow("pointer beyond 16 bits") << QStringLiteral("MousePointer") << QVariant(65536) << HostError::Overflow
                                            << QVariant(0);
    // 42 fits in 16 bits but is not one of the pointer values, so it is refused as an invalid
    // value rather than an overflow.
    QTest::newRow("pointer without a shape") << QStringLiteral("MousePointer") << QVariant(42)
                                             << HostError::InvalidPropertyValue << QVariant(0);
    QTest::newRow("style beyond 32 bits") << QStringLiteral("Button_Type") << QVariant(1e10) << HostError::Overflow
                                          << QVariant(0);
    QTest::newRow("style as text") << QStringLiteral("Button_Type") << QVariant(QStringLiteral("round"))
                                   << HostError::TypeMismatch << QVariant(0);
    QTest::newRow("percent as text") << QStringLiteral("ButtonCaptionPercent") << QVariant(QStringLiteral("half"))
                                     << HostError::TypeMismatch << QVariant(80);
    QTest::newRow("colour beyond 32 bits") << QStringLiteral("Frame_Color") << QVariant(1e12) << HostError::Overflow
                                           << QVariant(0x00800000);
    QTest::newRow("frame height beyond 32 bits") << QStringLiteral("PictureFrame_Height") << QVariant(3e9)
                                                 << HostError::Overflow << QVariant(26);
    QTest::newRow("font size zero") << QStringLiteral("FontSize") << QVariant(0) << HostError::InvalidPropertyValue
                                    << QVariant(9);
    QTest::newRow("font size negative") << QStringLiteral("FontSize") << QVariant(-12)
                                        << HostError::InvalidPropertyValue << QVariant(9);
    // A file name is not a picture object, so it is refused with a type error; no read-back is
    // done for pictures.
    QTest::newRow("a picture that is no picture") << QStringLiteral("ButtonPicture_Addin")
                                                  << QVariant(QStringLiteral("arrow.png")) << HostError::TypeMismatch
                                                  << QVariant();
    // hwnd can be read but not written, and writing it reports MemberNotFound, the same error as a
    // name that does not exist.
    QTest::newRow("read-only handle") << QStringLiteral("hwnd") << QVariant(5) << HostError::MemberNotFound
                                      << QVariant();
    QTest::newRow("no such member") << QStringLiteral("Colour") << QVariant(5) << HostError::MemberNotFound
                                    << QVariant();
}

// Applies one bad assignment and checks the error, the unchanged value and that no message box
// appeared.
void TestPresselPlugin::badInput()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(HostError, error);
    QFETCH(QVariant, unchanged);
    // MessageRecorder collects the message boxes shown while it exists; bad input through Dispatch
    // must only report an error code, never show a box.
    MessageRecorder boxes;
    const auto set = Dispatch::set(m_button, name, value);
    QCOMPARE(set.error(), error);
    // Read-backs are compared as doubles, so integer, unsigned and colour defaults all compare the
    // same way.
    if (unchanged.isValid())
        QCOMPARE(Dispatch::get(m_button, name).value().toDouble(), unchanged.toDouble());
    QCOMPARE(boxes.count(), 0);
}

// The button's hwnd is a handle that HandleTable maps back to the same button as a window.
void TestPresselPlugin::hwndIsTheButtonsOwnWindow()
{
    const auto hwnd = Dispatch::get(m_button, QStringLiteral("hwnd"));
    QVERIFY(hwnd.ok());
    // A zero handle would mean the button has no window of its own.
    QVERIFY(hwnd.value().toUInt() != 0);
    // The lookup uses the Window kind; the returned pointer must be the same object created in
    // init.
    QCOMPARE(HandleTable::lookup(hwnd.value().toUInt(), HandleTable::Kind::Window), m_button);
    // hdc is only checked to be non-zero; whether it points back to the button is not tested.
    QVERIFY(Dispatch::get(m_button, QStringLiteral("hdc")).value().toUInt() != 0);
}

QTEST_MAIN(TestPresselPlugin)
#include "tst_presselplugin.moc"
