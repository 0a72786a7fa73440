// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"
#include "componentregistry.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "formbuilder.h"
#include "hostedcontrol.h"
#include "labelcontrol.h"
#include "pictureboxcontrol.h"
#include "units.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace Platform;

namespace {
// Sample design shared by several tests. Sizes are in twips, and at 96 DPI one pixel is 15 twips,
// so the 4590 by 3420 window becomes 306 by 228 pixels. The two "labItem" entries share a name and
// differ by index, so they form a control array inside Picture1. Probe1 carries a property store,
// while Probe2 has none.
const QByteArray Design = R"({
  "name": "frmSample", "caption": "填寫基本資料", "width": 4590, "height": 3420,
  "settings": { "ControlBox": false, "FontName": "新細明體", "FontSize": 9 },
  "controls": [
    { "kind": "Timer", "name": "Timer1", "settings": { "Interval": 100, "Enabled": false } },
    { "kind": "PictureBox", "name": "Picture1", "left": 0, "top": 0, "width": 3000, "height": 1500,
      "settings": { "BackColor": "&H00F3E9DA&" },
      "controls": [
        { "kind": "Label", "name": "labItem", "index": 0, "left": 150, "top": 150, "width": 900, "height": 300,
          "settings": { "Caption": "姓　　名", "Tag": "a", "Transparent": true } },
        { "kind": "Label", "name": "labItem", "index": 1, "left": 150, "top": 600, "width": 900, "height": 300,
          "settings": { "Caption": "性　　別", "Tag": "b", "Visible": false } }
      ] },
    { "kind": "ComboBox", "name": "cboSex", "left": 1800, "top": 1800, "width": 2115, "height": 345,
      "settings": { "Style": 2, "List": ["女", "男"], "ListIndex": 1 } },
    { "kind": "QuilloraTest.Probe", "name": "Probe1", "left": 150, "top": 2400, "width": 1500, "height": 450,
      "properties": [ { "name": "Caption", "type": "string", "value": "由設計載入" },
                      { "name": "Level", "type": "integer", "value": 2 } ] },
    { "kind": "QuilloraTest.Probe", "name": "Probe2", "left": 1800, "top": 2400, "width": 1500, "height": 450 }
  ]
})";
} // namespace

// Each slot builds a form from JSON or from FormData made in code, then checks the widgets, flags,
// geometry or errors that FormBuilder and FormData produce.
class TestFormBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixing the DPI makes each twip-to-pixel value below exact, since 1440 twips per inch
        // over 96 pixels gives 15 twips per pixel.
        Units::overrideDpi(96);
        // Without this path the "QuilloraTest.Probe" kind could not be created, and the hosting
        // tests would fail with CannotCreateObject.
        ComponentRegistry::addSearchPath(QStringLiteral(QUILLORA_TEST_PLUGIN_DIR));
    }

    void buildsWindowAndControls()
    {
        QDialog window;
        // The reader checks the whole design first; a failed result carries a message that
        // QVERIFY2 shows.
        const auto form = FormData::fromJson(Design);
        QVERIFY2(form.ok(), qPrintable(form.message()));
        // The builder fills the given window and returns the lookup table of the created controls
        // by name and index.
        const auto built = FormBuilder::build(&window, form.value());
        QVERIFY2(built.ok(), qPrintable(built.message()));
        const FormControls &c = built.value();

        QCOMPARE(window.objectName(), QStringLiteral("frmSample"));
        QCOMPARE(window.windowTitle(), QStringLiteral("填寫基本資料"));
        // 4590 / 15 = 306 and 3420 / 15 = 228.
        QCOMPARE(window.size(), QSize(306, 228));
        // ControlBox false in the window settings removes the close button hint.
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));

        // A Timer entry becomes a plain QTimer, reachable by name even though it is not a widget.
        auto *timer = c.get<QTimer>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 100);
        // Enabled false in the design leaves the timer stopped, even with an interval set.
        QVERIFY(!timer->isActive());

        // Children sit in their container, at their place in twips.
        auto *second = c.get<LabelControl>(QStringLiteral("labItem"), 1);
        // A control array member is fetched by its name plus its index.
        QVERIFY(second);
        // Array members carry the index in their Qt object name, so the two labels do not share
        // one object name.
        QCOMPARE(second->objectName(), QStringLiteral("labItem(1)"));
        QCOMPARE(second->parentWidget(), c.object(QStringLiteral("Picture1")));
        // The place is relative to Picture1, not the window: 150/15 = 10, 600/15 = 40, 900/15 =
        // 60, 300/15 = 20.
        QCOMPARE(second->geometry(), QRect(10, 40, 60, 20));
        // Visible false in the settings leaves the widget explicitly hidden.
        QVERIFY(second->isHidden());
        // arrayOf collects all members of the array, here indexes 0 and 1.
        QCOMPARE(c.arrayOf<LabelControl>(QStringLiteral("labItem")).size(), 2);
        QCOMPARE(c.arrayOf<LabelControl>(QStringLiteral("labItem")).at(0)->caption(), QStringLiteral("姓　　名"));
        // findChild searches recursively, so the label is found through Picture1 under its indexed
        // object name.
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("labItem(0)")), c.object(QStringLiteral("labItem"), 0));

        auto *combo = c.get<ComboBoxControl>(QStringLiteral("cboSex"));
        // The List setting fills the items in the given order.
        QCOMPARE(combo->list(), (QStringList{QStringLiteral("女"), QStringLiteral("男")}));
        // ListIndex 1 selects the second item.
        QCOMPARE(combo->currentText(), QStringLiteral("男"));
        // Style 2 gives a combo box the user cannot type into.
        QVERIFY(!combo->isEditable());
        // The "&H...&" text is read as a hexadecimal OLE colour value.
        QCOMPARE(c.get<PictureBoxControl>(QStringLiteral("Picture1"))->backColor(), OleColor(0x00F3E9DA));
    }

    // Components loaded through the registry get their property stores applied and stay linked to
    // them.
    void hostsComponentsFromTheirStore()
    {
        QWidget window;
        // The same Design is used here, and it is read without checking the result, as the first
        // test covers its parsing.
        const auto built = FormBuilder::build(&window, FormData::fromJson(Design).value());
        QVERIFY(built.ok());
        const FormControls &c = built.value();
        // object returns the control as a plain QObject, which is what Dispatch works on.
        QObject *loaded = c.object(QStringLiteral("Probe1"));
        // Dispatch reads a member by name, and the value comes from Probe1's store entry.
        QCOMPARE(Dispatch::get(loaded, QStringLiteral("Caption")).value().toString(), QStringLiteral("由設計載入"));
        // The integer store entry arrives as an int.
        QCOMPARE(Dispatch::get(loaded, QStringLiteral("Level")).value().toInt(), 2);
        // A control without a store is a new instance: it takes the ambient display name.
        QCOMPARE(Dispatch::get(c.object(QStringLiteral("Probe2")), QStringLiteral("Caption")).value().toString(),
                 QStringLiteral("Probe2"));

        // The host keeps the store current when the control reports a change.
        QVERIFY(Dispatch::set(loaded, QStringLiteral("Caption"), QStringLiteral("改過")));
        // The host writes the new value back into Probe1's store, so the store shows the change
        // right after Dispatch::set.
        QCOMPARE(c.store(QStringLiteral("Probe1")).readString(QStringLiteral("Caption"), {}).value(), QStringLiteral("改過"));
    }

    // Each row holds one control and the HostError the builder should give for it, stored as int
    // so the success row can use 0.
    void reportsDesignErrors_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("expected");
        // A kind the registry cannot find cannot be created.
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"Nobody.Nothing","name":"x"})") << int(HostError::CannotCreateObject);
        // Settings are matched against known members, so a misspelt name fails rather than being
        // ignored.
        QTest::newRow("unknown setting") << QByteArray(R"({"kind":"Label","name":"x","settings":{"Colour":1}})") << int(HostError::MemberNotFound);
        QTest::newRow("wrong setting type") << QByteArray(R"({"kind":"ComboBox","name":"x","settings":{"ListIndex":"abc"}})") << int(HostError::TypeMismatch);
        // The store value is read fine, but 99999 does not fit the Level member it is loaded into.
        QTest::newRow("store that does not fit") << QByteArray(R"({"kind":"QuilloraTest.Probe","name":"x","properties":[{"name":"Level","type":"long","value":99999}]})") << int(HostError::Overflow);
        // Form data reaches a control's own members and the host's, never Qt's.
        QTest::newRow("Qt's styleSheet") << QByteArray(R"({"kind":"Label","name":"x","settings":{"styleSheet":"color: red"}})") << int(HostError::MemberNotFound);
        // geometry is a Qt property of every widget, yet the builder reports it as unknown.
        QTest::newRow("Qt's geometry") << QByteArray(R"({"kind":"QuilloraTest.Probe","name":"x","settings":{"geometry":"0,0,9,9"}})") << int(HostError::MemberNotFound);
        // deleteLater is a Qt slot and cannot be reached through settings either.
        QTest::newRow("Qt's deleteLater") << QByteArray(R"({"kind":"QuilloraTest.Probe","name":"x","settings":{"deleteLater":1}})") << int(HostError::MemberNotFound);
        QTest::newRow("Visible as text") << QByteArray(R"({"kind":"Label","name":"x","settings":{"Visible":"abc"}})") << int(HostError::TypeMismatch);
        // Booleans must be JSON true or false; the number 0 is not taken as false.
        QTest::newRow("Enabled as a number") << QByteArray(R"({"kind":"Label","name":"x","settings":{"Enabled":0}})") << int(HostError::TypeMismatch);
        QTest::newRow("font size as text") << QByteArray(R"({"kind":"Label","name":"x","settings":{"FontSize":"big"}})") << int(HostError::TypeMismatch);
        // Numbers far outside a member's range give Overflow rather than being clipped.
        QTest::newRow("font size of 1e12") << QByteArray(R"({"kind":"Label","name":"x","settings":{"FontSize":1e12}})") << int(HostError::Overflow);
        // The same range check covers the timer's Interval.
        QTest::newRow("timer interval of 1e12") << QByteArray(R"({"kind":"Timer","name":"x","settings":{"Interval":1e12}})") << int(HostError::Overflow);
        QTest::newRow("timer switched by text") << QByteArray(R"({"kind":"Timer","name":"x","settings":{"Enabled":"abc"}})") << int(HostError::TypeMismatch);
        // A colour string must hold hexadecimal digits between "&H" and "&".
        QTest::newRow("colour that is no colour") << QByteArray(R"({"kind":"PictureBox","name":"x","settings":{"BackColor":"&Hgreen&"}})") << int(HostError::TypeMismatch);
        // Left and Visible belong to the host, not the component, so they are accepted and Left is
        // taken in twips; the expected 0 marks a build with no error.
        QTest::newRow("host placement in twips") << QByteArray(R"({"kind":"QuilloraTest.Probe","name":"x","settings":{"Left":150,"Visible":false}})") << 0;
    }
    void reportsDesignErrors()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, expected);
        QWidget window;
        // The control is wrapped in a minimal valid form, so the reader accepts it and any error
        // comes from the builder.
        const auto form = FormData::fromJson("{\"name\":\"f\",\"width\":3000,\"height\":3000,\"controls\":[" + control + "]}");
        QVERIFY2(form.ok(), qPrintable(form.message()));
        const auto built = FormBuilder::build(&window, form.value());
        // error() is compared as int to match the table's column type.
        QCOMPARE(int(built.error()), expected);
    }

    // The reader refuses a malformed design as a whole and says where and why.
    void rejectsMalformedForms_data()
    {
        // Columns: the design text, the error kind, and a piece of text the message must contain,
        // mostly the path to the faulty key.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<HostError>("error");
        QTest::addColumn<QString>("names");

        // Builds a 3000 by 3000 window; extra is spliced in before the "controls" key and controls
        // fills the array.
        const auto form = [](const char *controls, const char *extra = "") {
            return QByteArray(R"({"name":"f","width":3000,"height":3000)") + extra + R"(,"controls":[)" + controls + "]}";
        };
        // Builds a form with a single Label named "a"; more is appended inside that control's
        // object.
        const auto label = [](const char *more) {
            return QByteArray(R"({"name":"f","width":3000,"height":3000,"controls":[{"kind":"Label","name":"a")") + more + "}]}";
        };
        // Text that cannot be parsed is reported as an invalid value, not a type mismatch.
        QTest::newRow("not JSON") << QByteArray("{") << HostError::InvalidPropertyValue << "not valid JSON";
        QTest::newRow("controls not an array") << QByteArray(R"({"name":"f","width":1,"height":1,"controls":"oops"})")
                                               << HostError::TypeMismatch << "controls: expected an array";
        QTest::newRow("unknown window key") << form("", R"(,"colour":1)") << HostError::InvalidPropertyValue << "colour: unknown key";
        // A document whose format names something else is refused as a form.
        QTest::newRow("format of another kind") << form("", R"(,"format":"quillora-property-store/1")")
                                                << HostError::InvalidPropertyValue << "format";
        QTest::newRow("name missing") << QByteArray(R"({"width":1,"height":1})") << HostError::InvalidPropertyValue << "name: missing";
        QTest::newRow("width as text") << QByteArray(R"({"name":"f","width":"wide","height":1})") << HostError::TypeMismatch << "width";
        // Window size goes through the same range check as control sizes.
        QTest::newRow("window of 1e12 twips") << QByteArray(R"({"name":"f","width":1e12,"height":1})") << HostError::Overflow << "width";
        QTest::newRow("unknown window setting") << form("", R"(,"settings":{"BordrStyle":"None"})")
                                                << HostError::InvalidPropertyValue << "settings.BordrStyle";
        QTest::newRow("unknown border style") << form("", R"(,"settings":{"BorderStyle":"Thick"})")
                                              << HostError::InvalidPropertyValue << "settings.BorderStyle";
        QTest::newRow("control box as text") << form("", R"(,"settings":{"ControlBox":"no"})")
                                             << HostError::TypeMismatch << "settings.ControlBox";
        QTest::newRow("back colour as a number") << form("", R"(,"settings":{"BackColor":1e300})")
                                                 << HostError::TypeMismatch << "settings.BackColor";
        // Setting names match without regard to case, so FontSize and fontsize name the same
        // setting twice.
        QTest::newRow("window setting twice") << form("", R"(,"settings":{"FontSize":9,"fontsize":10})")
                                              << HostError::InvalidPropertyValue << "given more than once";
        // The bare number 3 stands where a control object belongs.
        QTest::newRow("control not an object") << form("3") << HostError::TypeMismatch << "controls[0]";
        QTest::newRow("unknown control key") << label(R"(,"colour":1)") << HostError::InvalidPropertyValue << "controls[0].colour";
        QTest::newRow("kind missing") << form(R"({"name":"a"})") << HostError::InvalidPropertyValue << "controls[0].kind: missing";
        QTest::newRow("name as a number") << form(R"({"kind":"Label","name":1})") << HostError::TypeMismatch << "controls[0].name";
        QTest::newRow("left as text") << label(R"(,"left":"abc","top":0,"width":1,"height":1)") << HostError::TypeMismatch << "controls[0].left";
        // Placement keys must come together: giving left alone makes top the first one reported
        // missing.
        QTest::newRow("left without a size") << label(R"(,"left":0)") << HostError::InvalidPropertyValue << "controls[0].top";
        QTest::newRow("width of 1e12") << label(R"(,"left":0,"top":0,"width":1e12,"height":1)") << HostError::Overflow << "controls[0].width";
        // A negative size is out of range, so it counts as Overflow, not TypeMismatch.
        QTest::newRow("negative height") << label(R"(,"left":0,"top":0,"width":1,"height":-1)") << HostError::Overflow << "controls[0].height";
        // Indexes must be whole numbers; 1.5 is a type error.
        QTest::newRow("index with a fraction") << label(R"(,"index":1.5)") << HostError::TypeMismatch << "controls[0].index";
        // A negative index is out of range.
        QTest::newRow("negative index") << label(R"(,"index":-2)") << HostError::Overflow << "controls[0].index";
        QTest::newRow("settings not an object") << label(R"(,"settings":[1])") << HostError::TypeMismatch << "controls[0].settings";
        QTest::newRow("setting twice") << label(R"(,"settings":{"Caption":"x","caption":"y"})")
                                       << HostError::InvalidPropertyValue << "caption";
        // Control names match without regard to case, so "A" clashes with "a", and the second
        // control is the one reported.
        QTest::newRow("names differing in case only") << form(R"({"kind":"Label","name":"a"},{"kind":"Label","name":"A"})")
                                                      << HostError::InvalidPropertyValue << "controls[1].name";
        // The clash message names the member as name(index).
        QTest::newRow("same index twice") << form(R"({"kind":"Label","name":"a","index":0},{"kind":"Label","name":"a","index":0})")
                                          << HostError::InvalidPropertyValue << "a(0)";
        // One name cannot be both an array and a single control.
        QTest::newRow("name with and without index") << form(R"({"kind":"Label","name":"a","index":0},{"kind":"Label","name":"a"})")
                                                     << HostError::InvalidPropertyValue << "with and without an index";
        // Names are checked across the whole form, not per container, so Label "p" inside
        // PictureBox "p" clashes; the path shows the nesting.
        QTest::newRow("duplicate inside a container")
            << form(R"({"kind":"PictureBox","name":"p","controls":[{"kind":"Label","name":"a"},{"kind":"Label","name":"p"}]})")
            << HostError::InvalidPropertyValue << "controls[0].controls[1].name";
        // A store entry typed string must hold a JSON string.
        QTest::newRow("bad store entry") << label(R"(,"properties":[{"name":"X","type":"string","value":3}])")
                                         << HostError::TypeMismatch << "controls[0].properties[0].value";
    }
    void rejectsMalformedForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(HostError, error);
        QFETCH(QString, names);
        // The second argument names the source, and it starts each error message.
        const auto form = FormData::fromJson(json, QStringLiteral("frmBad.json"));
        QCOMPARE(form.error(), error);
        QVERIFY2(form.message().contains(QLatin1String("frmBad.json: ")), qPrintable(form.message()));
        QVERIFY2(form.message().contains(names), qPrintable(form.message()));
    }

    // fixedSize is shown by equal minimum and maximum sizes, frameless by the frameless hint, and
    // tool by the Qt::Tool window type.
    void borderStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("tool");
        // None is the only style that removes the frame; it also fixes the size.
        QTest::newRow("none") << "None" << true << true << false;
        QTest::newRow("fixed single") << "FixedSingle" << true << false << false;
        QTest::newRow("sizable") << "Sizable" << false << false << false;
        QTest::newRow("fixed dialog") << "FixedDialog" << true << false << false;
        // The tool window styles differ only in whether the size is fixed.
        QTest::newRow("fixed tool window") << "FixedToolWindow" << true << false << true;
        QTest::newRow("sizable tool window") << "SizableToolWindow" << false << false << true;
    }
    void borderStyles()
    {
        QFETCH(QString, style);
        QFETCH(bool, fixedSize);
        QFETCH(bool, frameless);
        QFETCH(bool, tool);
        // Window settings match without regard to case, like everything else named in a design.
        const QByteArray json = QStringLiteral(R"({"name":"f","width":1500,"height":1500,)"
                                               R"("settings":{"borderstyle":"%1","BACKCOLOR":"&H00FF0000&"}})")
                                    .arg(style)
                                    .toUtf8();
        // The style name is placed into a lower-case "borderstyle" key to show that setting names
        // are read regardless of case.
        const auto form = FormData::fromJson(json);
        QVERIFY2(form.ok(), qPrintable(form.message()));
        QWidget window;
        QVERIFY(FormBuilder::build(&window, form.value()).ok());
        // 1500 / 15 = 100 pixels each way.
        QCOMPARE(window.size(), QSize(100, 100));
        QCOMPARE(window.minimumSize() == window.maximumSize(), fixedSize);
        QCOMPARE(bool(window.windowFlags() & Qt::FramelessWindowHint), frameless);
        // The window type bits are masked out, since Qt::Tool shares bits with other flags.
        QCOMPARE((window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool, tool);
        // OLE colours hold blue in the high byte, so 0x00FF0000 becomes pure blue.
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 0, 255));
    }

    // Form data made in code skips the reader; the builder still refuses a
    // name that would make one control hide another.
    void refusesDuplicateControls()
    {
        // Only name and controls are set, so the check below comes from the builder alone.
        FormData form;
        form.name = QStringLiteral("f");
        ControlData a;
        a.kind = QStringLiteral("Label");
        a.name = QStringLiteral("a");
        // b copies a and then takes a name that differs only in case.
        ControlData b = a;
        b.name = QStringLiteral("A");
        form.controls = {a, b};
        QWidget window;
        const auto built = FormBuilder::build(&window, form);
        // The builder refuses the clash with the same error kind as the reader.
        QCOMPARE(built.error(), HostError::InvalidPropertyValue);
        QVERIFY2(built.message().contains(QLatin1String("A: the name is given more than once")), qPrintable(built.message()));
    }

    void checksTheControlsAWindowNeeds()
    {
        QDialog window;
        const auto built = FormBuilder::build(&window, FormData::fromJson(Design).value());
        QVERIFY(built.ok());
        const FormControls &c = built.value();
        // require checks a list of needs: labItem with two members of type LabelControl, TIMER1
        // found regardless of case as a QTimer, and Probe1 of any type. -1 is used for controls
        // that are not in an array.
        QVERIFY(c.require(FormControls::array(QStringLiteral("labItem"), 2, &LabelControl::staticMetaObject)
                          + QList<FormControls::Need>{{QStringLiteral("TIMER1"), -1, &QTimer::staticMetaObject},
                                                      {QStringLiteral("Probe1")}})
                    .ok());
        // Asking for three members finds indexes 0 and 1 only, so index 2 is reported missing.
        const auto missing = c.require(FormControls::array(QStringLiteral("labItem"), 3));
        QCOMPARE(missing.error(), HostError::ObjectRequired);
        QVERIFY2(missing.message().contains(QLatin1String("labItem(2) is missing")), qPrintable(missing.message()));
        // A need with a type fails when the control is of another class, and the message names the
        // actual class with its namespace.
        const auto wrongKind = c.require({{QStringLiteral("cboSex"), -1, &LabelControl::staticMetaObject}});
        QCOMPARE(wrongKind.error(), HostError::TypeMismatch);
        QVERIFY2(wrongKind.message().contains(QLatin1String("cboSex is a Platform::ComboBoxControl")), qPrintable(wrongKind.message()));
    }

    // A window that cannot be moved stays centred on the screen whatever
    // moves it once shown; any other window goes where it is moved.
    void windowThatCannotBeMoved_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("pinned");
        // Only an explicit Moveable false pins the window.
        QTest::newRow("cannot be moved") << QByteArray(R"({"Moveable": false})") << true;
        QTest::newRow("movable by default") << QByteArray("{}") << false;
        QTest::newRow("movable") << QByteArray(R"({"Moveable": true})") << false;
    }

    void windowThatCannotBeMoved()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, pinned);
        // Width 3000 and height 2000 twips give a 200 by 133 pixel window to centre.
        const auto form = FormData::fromJson(R"({"name": "frmPinned", "caption": "電腦技能", "width": 3000,
                                                "height": 2000, "settings": )" + settings + "}");
        QVERIFY2(form.ok(), qPrintable(form.message()));
        QDialog window;
        const auto built = FormBuilder::build(&window, form.value());
        QVERIFY2(built.ok(), qPrintable(built.message()));
        // The build has already placed the window, so its position before show is the centred one.
        const QPoint centred = window.pos();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window must not shift it from where the build placed it.
        QCOMPARE(window.pos(), centred);
        window.move(centred + QPoint(40, 30));
        // A pinned window is back at its centre right after move returns; a movable one keeps the
        // offset of 40 by 30.
        QCOMPARE(window.pos(), pinned ? centred : centred + QPoint(40, 30));
    }

    // ControlGeometry keeps the place in twips as doubles, and the pixel geometry follows from
    // them, so repeated small steps do not gather rounding errors.
    void movesInTwipsWithoutDrift()
    {
        // A bar shrinking by 200 twips a tick keeps its right edge exactly.
        QWidget parent;
        QWidget bar(&parent);
        // The right edge is 2820 + 5295 = 8115 twips.
        ControlGeometry::place(&bar, QRectF(2820, 4320, 5295, 375));
        // Each tick moves the left edge 200 twips right and takes 200 twips off the width, so the
        // right edge stays put.
        for (int tick = 0; tick < 19; ++tick) {
            ControlGeometry::setWidth(&bar, ControlGeometry::width(&bar) - 200);
            ControlGeometry::setLeft(&bar, ControlGeometry::left(&bar) + 200);
            QCOMPARE(ControlGeometry::left(&bar) + ControlGeometry::width(&bar), 8115.0);
            // The pixel right edge is derived from 8115 twips, 8115 / 15 = 541, and is not summed
            // from rounded steps.
            QCOMPARE(bar.geometry().right() + 1, Units::twipsToPixelsX(8115));
        }
        // 5295 - 19 * 200 = 1495.
        QCOMPARE(ControlGeometry::width(&bar), 1495.0);
        // Moved in pixels by someone else: the pixels win.
        bar.move(0, 0);
        // Moving the widget directly replaces the stored twips with values read back from the new
        // pixels.
        QCOMPARE(ControlGeometry::left(&bar), 0.0);
    }
};

// QTEST_MAIN supplies main; the moc include below is needed because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
