#include "componentregistry.h"
#include "dispatch.h"
#include "handletable.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Platform;

// The library as a host sees it: classes created by identifier and reached by
// member name only.
class TestGearbinPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tooltipCreatedByClassId_data();
    void tooltipCreatedByClassId();
    void tooltipMembersInInterfaceOrder();
    void tooltipConfiguredByName();
    void unknownClass();
};

void TestGearbinPlugin::initTestCase()
{
    QVERIFY2(ComponentRegistry::isRegistered(QStringLiteral("gearbin.VellTooltip")),
             qPrintable(ComponentRegistry::searchPaths().join(u';')));
}

void TestGearbinPlugin::tooltipCreatedByClassId_data()
{
    QTest::addColumn<QString>("classId");
    QTest::newRow("as declared") << QStringLiteral("gearbin.VellTooltip");
    QTest::newRow("in other case") << QStringLiteral("GEARBIN.velltooltip");
}

void TestGearbinPlugin::tooltipCreatedByClassId()
{
    QFETCH(QString, classId);
    auto created = ComponentRegistry::create(classId);
    QVERIFY2(created.ok(), qPrintable(created.message()));
    std::unique_ptr<QObject> tooltip(created.value());
    QVERIFY(!tooltip->isWidgetType());
    QCOMPARE(Dispatch::get(tooltip.get(), QStringLiteral("Style")).value().toInt(), 1);
    QCOMPARE(Dispatch::get(tooltip.get(), QStringLiteral("Icon")).value().toInt(), 1);
    QCOMPARE(Dispatch::get(tooltip.get(), QStringLiteral("DelayTime")).value().toInt(), 500);
    QCOMPARE(Dispatch::get(tooltip.get(), QStringLiteral("VisibleTime")).value().toInt(), 8000);
}

void TestGearbinPlugin::tooltipMembersInInterfaceOrder()
{
    auto created = ComponentRegistry::create(QStringLiteral("gearbin.VellTooltip"));
    QVERIFY(created.ok());
    std::unique_ptr<QObject> tooltip(created.value());
    const QStringList expected{
        QStringLiteral("Style"),    QStringLiteral("Centered"),  QStringLiteral("Icon"),
        QStringLiteral("ForeColor"), QStringLiteral("Title"),    QStringLiteral("BackColor"),
        QStringLiteral("TipText"),  QStringLiteral("VisibleTime"), QStringLiteral("DelayTime"),
        QStringLiteral("Create"),   QStringLiteral("SetWidth"),  QStringLiteral("Destroy"),
    };
    const QStringList names = Dispatch::memberNames(tooltip.get());
    QCOMPARE(names.mid(0, expected.size()), expected);
}

// What the result window does for each of its buttons.
void TestGearbinPlugin::tooltipConfiguredByName()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("存檔"), &window);
    button->setGeometry(10, 10, 100, 30);
    window.show();
    const quint32 hwnd = HandleTable::handleOf(button, HandleTable::Kind::Window);

    auto created = ComponentRegistry::create(QStringLiteral("gearbin.VellTooltip"));
    QVERIFY(created.ok());
    std::unique_ptr<QObject> tooltip(created.value());
    QObject *t = tooltip.get();
    QVERIFY(Dispatch::set(t, QStringLiteral("Title"), QStringLiteral("英文自傳精靈")));
    QVERIFY(Dispatch::set(t, QStringLiteral("Icon"), 1));
    QVERIFY(Dispatch::set(t, QStringLiteral("Style"), 1));
    QVERIFY(Dispatch::call(t, QStringLiteral("SetWidth"), {320}));
    QVERIFY(Dispatch::set(t, QStringLiteral("DelayTime"), 30));
    QVERIFY(Dispatch::set(t, QStringLiteral("VisibleTime"), 10000));
    QVERIFY(Dispatch::set(t, QStringLiteral("TipText"), QStringLiteral("把自傳存成文字檔")));
    QCOMPARE(Dispatch::get(t, QStringLiteral("TipText")).value().toString(), QStringLiteral("把自傳存成文字檔"));
    QVERIFY(!button->findChild<QWidget *>(QStringLiteral("gearbinTip")));

    const auto attached = Dispatch::call(t, QStringLiteral("Create"), {hwnd});
    QVERIFY2(attached.ok(), qPrintable(attached.message()));
    QCOMPARE(attached.value().toBool(), true);
    QWidget *tip = button->findChild<QWidget *>(QStringLiteral("gearbinTip"));
    QVERIFY(tip);

    QTest::mouseMove(&window, QPoint(150, 80));
    QTest::mouseMove(button, QPoint(20, 10));
    QTRY_VERIFY(tip->isVisible());

    // A width beyond the 16-bit range is refused like any other overflow.
    QCOMPARE(Dispatch::call(t, QStringLiteral("SetWidth"), {70000}).error(), HostError::Overflow);

    QVERIFY(Dispatch::call(t, QStringLiteral("Destroy")));
    QVERIFY(!button->findChild<QWidget *>(QStringLiteral("gearbinTip")));
}

void TestGearbinPlugin::unknownClass()
{
    QVERIFY(!ComponentRegistry::create(QStringLiteral("gearbin.VellNothing")).ok());
}

QTEST_MAIN(TestGearbinPlugin)
#include "tst_gearbinplugin.moc"
