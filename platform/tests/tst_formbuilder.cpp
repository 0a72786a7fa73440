#include "comboboxcontrol.h"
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

class TestFormBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Units::overrideDpi(96); }

    void buildsWindowAndControls()
    {
        QDialog window;
        const auto form = FormData::fromJson(Design);
        QVERIFY2(form.ok(), qPrintable(form.message()));
        const auto built = FormBuilder::build(&window, form.value());
        QVERIFY2(built.ok(), qPrintable(built.message()));
        const FormControls &c = built.value();

        QCOMPARE(window.objectName(), QStringLiteral("frmSample"));
        QCOMPARE(window.windowTitle(), QStringLiteral("填寫基本資料"));
        QCOMPARE(window.size(), QSize(306, 228));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));

        auto *timer = c.get<QTimer>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(!timer->isActive());

        // Children sit in their container, at their place in twips.
        auto *second = c.get<LabelControl>(QStringLiteral("labItem"), 1);
        QVERIFY(second);
        QCOMPARE(second->objectName(), QStringLiteral("labItem(1)"));
        QCOMPARE(second->parentWidget(), c.object(QStringLiteral("Picture1")));
        QCOMPARE(second->geometry(), QRect(10, 40, 60, 20));
        QVERIFY(second->isHidden());
        QCOMPARE(c.arrayOf<LabelControl>(QStringLiteral("labItem")).size(), 2);
        QCOMPARE(c.arrayOf<LabelControl>(QStringLiteral("labItem")).at(0)->caption(), QStringLiteral("姓　　名"));
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("labItem(0)")), c.object(QStringLiteral("labItem"), 0));

        auto *combo = c.get<ComboBoxControl>(QStringLiteral("cboSex"));
        QCOMPARE(combo->list(), (QStringList{QStringLiteral("女"), QStringLiteral("男")}));
        QCOMPARE(combo->currentText(), QStringLiteral("男"));
        QVERIFY(!combo->isEditable());
        QCOMPARE(c.get<PictureBoxControl>(QStringLiteral("Picture1"))->backColor(), OleColor(0x00F3E9DA));
    }

    void hostsComponentsFromTheirStore()
    {
        QWidget window;
        const auto built = FormBuilder::build(&window, FormData::fromJson(Design).value());
        QVERIFY(built.ok());
        const FormControls &c = built.value();
        QObject *loaded = c.object(QStringLiteral("Probe1"));
        QCOMPARE(Dispatch::get(loaded, QStringLiteral("Caption")).value().toString(), QStringLiteral("由設計載入"));
        QCOMPARE(Dispatch::get(loaded, QStringLiteral("Level")).value().toInt(), 2);
        // A control without a store is a new instance: it takes the ambient display name.
        QCOMPARE(Dispatch::get(c.object(QStringLiteral("Probe2")), QStringLiteral("Caption")).value().toString(),
                 QStringLiteral("Probe2"));

        // The host keeps the store current when the control reports a change.
        Dispatch::set(loaded, QStringLiteral("Caption"), QStringLiteral("改過"));
        QCOMPARE(c.store(QStringLiteral("Probe1")).readString(QStringLiteral("Caption"), {}).value(), QStringLiteral("改過"));
    }

    void reportsDesignErrors_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("expected");
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"Nobody.Nothing","name":"x"})") << int(HostError::CannotCreateObject);
        QTest::newRow("unknown setting") << QByteArray(R"({"kind":"Label","name":"x","settings":{"Colour":1}})") << int(HostError::MemberNotFound);
        QTest::newRow("wrong setting type") << QByteArray(R"({"kind":"ComboBox","name":"x","settings":{"ListIndex":"abc"}})") << int(HostError::TypeMismatch);
        QTest::newRow("store that does not fit") << QByteArray(R"({"kind":"QuilloraTest.Probe","name":"x","properties":[{"name":"Level","type":"long","value":99999}]})") << int(HostError::Overflow);
    }
    void reportsDesignErrors()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, expected);
        QWidget window;
        const auto form = FormData::fromJson("{\"name\":\"f\",\"width\":3000,\"height\":3000,\"controls\":[" + control + "]}");
        QVERIFY(form.ok());
        const auto built = FormBuilder::build(&window, form.value());
        QCOMPARE(int(built.error()), expected);
    }

    void movesInTwipsWithoutDrift()
    {
        // A bar shrinking by 200 twips a tick keeps its right edge exactly.
        QWidget parent;
        QWidget bar(&parent);
        ControlGeometry::place(&bar, QRectF(2820, 4320, 5295, 375));
        for (int tick = 0; tick < 19; ++tick) {
            ControlGeometry::setWidth(&bar, ControlGeometry::width(&bar) - 200);
            ControlGeometry::setLeft(&bar, ControlGeometry::left(&bar) + 200);
            QCOMPARE(ControlGeometry::left(&bar) + ControlGeometry::width(&bar), 8115.0);
            QCOMPARE(bar.geometry().right() + 1, Units::twipsToPixelsX(8115));
        }
        QCOMPARE(ControlGeometry::width(&bar), 1495.0);
        // Moved in pixels by someone else: the pixels win.
        bar.move(0, 0);
        QCOMPARE(ControlGeometry::left(&bar), 0.0);
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
