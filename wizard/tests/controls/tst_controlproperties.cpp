// SPDX-License-Identifier: MIT
// The form loader writes design-time settings by property name and the
// windows call members by name; these names are the contract.
#include "checkbox.h"
#include "datepicker.h"
#include "explorerbar.h"
#include "nicelabel.h"
#include "optionbutton.h"
#include "spinbutton.h"
#include "tabstrip.h"
#include "textinput.h"
#include "themedbutton.h"
#include "themedframe.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<QWidget *()>;

// Makes a control by class name without the namespace prefix; the caller owns the widget. TabStrip
// gets three tabs so that writing CurrentTab 2 names an existing tab.
QWidget *create(const QString &kind)
{
    static const QHash<QString, Factory> factories = {
        {QStringLiteral("ThemedButton"), [] { return new Controls::ThemedButton; }},
        {QStringLiteral("ThemedFrame"), [] { return new Controls::ThemedFrame; }},
        {QStringLiteral("ExplorerBar"), [] { return new Controls::ExplorerBar; }},
        {QStringLiteral("NiceLabel"), [] { return new Controls::NiceLabel; }},
        {QStringLiteral("TabStrip"),
         [] {
             auto *t = new Controls::TabStrip;
             t->setTabCount(3);
             return t;
         }},
        {QStringLiteral("TextInput"), [] { return new Controls::TextInput; }},
        {QStringLiteral("DatePicker"), [] { return new Controls::DatePicker; }},
        {QStringLiteral("SpinButton"), [] { return new Controls::SpinButton; }},
        {QStringLiteral("CheckBox"), [] { return new Controls::CheckBox; }},
        {QStringLiteral("OptionButton"), [] { return new Controls::OptionButton; }},
    };
    // An unknown kind yields an empty std::function, and calling it throws std::bad_function_call.
    return factories.value(kind)();
}

} // namespace

class TestControlProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeAndRead_data();
    void writeAndRead();
    void invokableByName();
    void yearIsReadOnly();
    void niceLabelCaptionIsPlainText();
    void frameHeaderLeavesRoomForChildren();
    void textInputLength();
};

void TestControlProperties::writeAndRead_data()
{
    // Each row gives the control kind, the property name, the value written and the value expected
    // when it is read back.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");

    const QString path = QStringLiteral(":/pictures/step.svg");
    QTest::newRow("ThemedButton.Caption") << "ThemedButton" << QByteArray("Caption") << QVariant(QStringLiteral("按此開始")) << QVariant(QStringLiteral("按此開始"));
    QTest::newRow("ThemedButton.ButtonStyle") << "ThemedButton" << QByteArray("ButtonStyle") << QVariant(7) << QVariant(7);
    QTest::newRow("ThemedButton.Icon") << "ThemedButton" << QByteArray("Icon") << QVariant(path) << QVariant(path);
    QTest::newRow("ThemedButton.FontSize") << "ThemedButton" << QByteArray("FontSize") << QVariant(12.0) << QVariant(12.0);
    // An int written to FontSize reads back as the equal double.
    QTest::newRow("ThemedButton.FontSize, whole number") << "ThemedButton" << QByteArray("FontSize") << QVariant(9) << QVariant(9.0);
    QTest::newRow("ThemedButton.enabled") << "ThemedButton" << QByteArray("enabled") << QVariant(false) << QVariant(false);
    QTest::newRow("ThemedFrame.Caption") << "ThemedFrame" << QByteArray("Caption") << QVariant(QStringLiteral("輸入資料")) << QVariant(QStringLiteral("輸入資料"));
    QTest::newRow("ExplorerBar.Align") << "ExplorerBar" << QByteArray("Align") << QVariant(0) << QVariant(0);
    // An enum property also accepts its key name as a string, reading back the key's numeric
    // value.
    QTest::newRow("ExplorerBar.Align by key") << "ExplorerBar" << QByteArray("Align") << QVariant(QStringLiteral("DockRight")) << QVariant(4);
    QTest::newRow("NiceLabel.Caption") << "NiceLabel" << QByteArray("Caption") << QVariant(QStringLiteral("姓　　名")) << QVariant(QStringLiteral("姓　　名"));
    QTest::newRow("NiceLabel.FontSize") << "NiceLabel" << QByteArray("FontSize") << QVariant(11.25) << QVariant(11.25);
    QTest::newRow("NiceLabel.Bold") << "NiceLabel" << QByteArray("Bold") << QVariant(true) << QVariant(true);
    QTest::newRow("TabStrip.TabCount") << "TabStrip" << QByteArray("TabCount") << QVariant(5) << QVariant(5);
    QTest::newRow("TabStrip.CurrentTab") << "TabStrip" << QByteArray("CurrentTab") << QVariant(2) << QVariant(2);
    QTest::newRow("TabStrip.ActiveTabColor") << "TabStrip" << QByteArray("ActiveTabColor") << QVariant(QColor(0xC1, 0xD7, 0xFD)) << QVariant(QColor(0xC1, 0xD7, 0xFD));
    // A colour given as "#rrggbb" text is converted and reads back as a QColor with those
    // components.
    QTest::newRow("TabStrip.ActiveTabColor from text") << "TabStrip" << QByteArray("ActiveTabColor") << QVariant(QStringLiteral("#ffffc0")) << QVariant(QColor(0xFF, 0xFF, 0xC0));
    QTest::newRow("TextInput.Text") << "TextInput" << QByteArray("Text") << QVariant(QStringLiteral("Amy Lin")) << QVariant(QStringLiteral("Amy Lin"));
    QTest::newRow("TextInput.MaxLength") << "TextInput" << QByteArray("MaxLength") << QVariant(3) << QVariant(3);
    QTest::newRow("TextInput.Alignment") << "TextInput" << QByteArray("Alignment") << QVariant(1) << QVariant(1);
    QTest::newRow("TextInput.Alignment by key") << "TextInput" << QByteArray("Alignment") << QVariant(QStringLiteral("Center")) << QVariant(2);
    QTest::newRow("TextInput.BackColor") << "TextInput" << QByteArray("BackColor") << QVariant(QColor(0xFF, 0xFF, 0xC0)) << QVariant(QColor(0xFF, 0xFF, 0xC0));
    QTest::newRow("DatePicker.Value") << "DatePicker" << QByteArray("Value") << QVariant(QDate(2007, 2, 27)) << QVariant(QDate(2007, 2, 27));
    QTest::newRow("DatePicker.MinDate") << "DatePicker" << QByteArray("MinDate") << QVariant(QDate(1900, 1, 1)) << QVariant(QDate(1900, 1, 1));
    QTest::newRow("DatePicker.MaxDate") << "DatePicker" << QByteArray("MaxDate") << QVariant(QDate(9999, 12, 31)) << QVariant(QDate(9999, 12, 31));
    QTest::newRow("SpinButton.Increment") << "SpinButton" << QByteArray("Increment") << QVariant(5) << QVariant(5);
    QTest::newRow("SpinButton.Min") << "SpinButton" << QByteArray("Min") << QVariant(30) << QVariant(30);
    QTest::newRow("SpinButton.Max") << "SpinButton" << QByteArray("Max") << QVariant(250) << QVariant(250);
    QTest::newRow("CheckBox.Value") << "CheckBox" << QByteArray("Value") << QVariant(true) << QVariant(true);
    QTest::newRow("CheckBox.Caption") << "CheckBox" << QByteArray("Caption") << QVariant(QStringLiteral("選擇此項目")) << QVariant(QStringLiteral("選擇此項目"));
    QTest::newRow("CheckBox.FontSize") << "CheckBox" << QByteArray("FontSize") << QVariant(11.25) << QVariant(11.25);
    QTest::newRow("OptionButton.Value") << "OptionButton" << QByteArray("Value") << QVariant(true) << QVariant(true);
    QTest::newRow("OptionButton.Caption") << "OptionButton" << QByteArray("Caption") << QVariant(QStringLiteral("行銷、企劃、廣告、設計、藝術")) << QVariant(QStringLiteral("行銷、企劃、廣告、設計、藝術"));
    QTest::newRow("OptionButton.Index") << "OptionButton" << QByteArray("Index") << QVariant(3) << QVariant(3);
}

void TestControlProperties::writeAndRead()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);

    std::unique_ptr<QWidget> w(create(kind));
    const QMetaObject *mo = w->metaObject();
    // The meta class name must be the namespace plus the kind, since controls are found by that
    // name.
    QCOMPARE(QString::fromLatin1(mo->className()), QStringLiteral("Controls::") + kind);
    const int index = mo->indexOfProperty(name.constData());
    QVERIFY2(index >= 0, name.constData());
    // The property must be writable before the write is tried, so a read-only one fails here
    // rather than at setProperty.
    QVERIFY(mo->property(index).isWritable());
    if (name == "Icon") // the picture itself is not there; only the name matters here
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open file")));
    QVERIFY(w->setProperty(name.constData(), written));
    const QVariant back = w->property(name.constData());
    // Enum properties come back typed as the enum and are compared as ints; doubles are compared
    // numerically so an int written reads equal; all else is compared as QVariant.
    if (read.typeId() == QMetaType::Int && mo->property(index).isEnumType())
        QCOMPARE(back.toInt(), read.toInt());
    else if (read.typeId() == QMetaType::Double)
        QCOMPARE(back.toDouble(), read.toDouble());
    else
        QCOMPARE(back, read);
}

void TestControlProperties::invokableByName()
{
    Controls::ExplorerBar bar;
    int group = -1;
    // These members must be reachable through the meta-object by name; the first group and the
    // first item each get index 0.
    QVERIFY(QMetaObject::invokeMethod(&bar, "addGroup", Q_RETURN_ARG(int, group),
                                      Q_ARG(QString, QStringLiteral("設定項目清單")), Q_ARG(QString, QStringLiteral("headeritem"))));
    QCOMPARE(group, 0);
    int item = -1;
    QVERIFY(QMetaObject::invokeMethod(&bar, "addItem", Q_RETURN_ARG(int, item), Q_ARG(int, group),
                                      Q_ARG(QString, QStringLiteral("姓　　名"))));
    QCOMPARE(item, 0);
    // Item index 0 is the item just added, and the call by name must make it bold.
    QVERIFY(QMetaObject::invokeMethod(&bar, "setItemBold", Q_ARG(int, 0), Q_ARG(bool, true)));
    QVERIFY(bar.isItemBold(0));

    Controls::TabStrip tabs;
    QVERIFY(QMetaObject::invokeMethod(&tabs, "setTabCount", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(&tabs, "setTabCaption", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("程式設計"))));
    QCOMPARE(tabs.tabCaption(1), QStringLiteral("程式設計"));

    Controls::TextInput field;
    Controls::SpinButton spin;
    // Passing a TextInput pointer by name requires that pointer type to be known to the meta
    // system.
    QVERIFY(QMetaObject::invokeMethod(&spin, "setBuddy", Q_ARG(Controls::TextInput *, &field)));
    QCOMPARE(spin.buddy(), &field);
    // SetFocus is called by this capitalised name.
    QVERIFY(QMetaObject::invokeMethod(&field, "SetFocus"));
}

// Year is derived from the date: it has no setter, so setProperty returns false and the value
// stays at the date's year.
void TestControlProperties::yearIsReadOnly()
{
    Controls::DatePicker picker;
    picker.setDate(QDate(1985, 6, 1));
    const QMetaProperty year = picker.metaObject()->property(picker.metaObject()->indexOfProperty("Year"));
    QVERIFY(year.isValid());
    QVERIFY(!year.isWritable());
    QVERIFY(!picker.setProperty("Year", 2000));
    QCOMPARE(picker.property("Year").toInt(), 1985);
}

// Markup and the ampersand are shown literally: the caption is stored unchanged and the label uses
// plain text.
void TestControlProperties::niceLabelCaptionIsPlainText()
{
    Controls::NiceLabel label;
    const QString caption = QStringLiteral("<b>主　　修</b> & 副修");
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

void TestControlProperties::frameHeaderLeavesRoomForChildren()
{
    // Every window puts the frame's first children 40 pixels or more below its top.
    Controls::ThemedFrame frame;
    // The header band must be more than 0 and at most 40 pixels tall.
    frame.resize(445, 409);
    frame.setCaption(QStringLiteral("輸入資料"));
    QVERIFY(frame.headerHeight() > 0);
    QVERIFY(frame.headerHeight() <= 40);
    // The band is measured when the frame is first shown, and again when its font changes.
    frame.show();
    // The contents area starts right below the band, and it follows the band again after the font
    // is doubled.
    QCOMPARE(frame.contentsRect().top(), frame.headerHeight());
    QFont larger = frame.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    frame.setFont(larger);
    QCOMPARE(frame.contentsRect().top(), frame.headerHeight());

    QWidget child(&frame);
    // A child placed at y 44 keeps its geometry and lies inside the contents area.
    child.setGeometry(36, 44, 81, 21);
    QCOMPARE(child.geometry(), QRect(36, 44, 81, 21));
    QVERIFY(frame.contentsRect().contains(child.geometry()));
}

void TestControlProperties::textInputLength()
{
    Controls::TextInput field;
    field.setProperty("MaxLength", 3);
    field.setProperty("Alignment", int(Controls::TextInput::Right));
    // With MaxLength 3 typing "12345" leaves "123", and the Right value sets the Qt::AlignRight
    // flag.
    QTest::keyClicks(&field, QStringLiteral("12345"));
    QCOMPARE(field.property("Text").toString(), QStringLiteral("123"));
    QVERIFY(field.alignment() & Qt::AlignRight);
}

QTEST_MAIN(TestControlProperties)
#include "tst_controlproperties.moc"
