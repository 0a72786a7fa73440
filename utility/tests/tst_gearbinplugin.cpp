// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "dispatch.h"
#include "handletable.h"
#include "shellrecorder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Platform;

// The library as a host sees it: classes created by identifier and reached by
// member name only.
class TestGearbinPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other test, so a missing registration fails the whole run up front.
    void initTestCase();
    void tooltipCreatedByClassId_data();
    void tooltipCreatedByClassId();
    void tooltipMembersInInterfaceOrder();
    void tooltipConfiguredByName();
    void utilitiesByName();
    void idCheckByName_data();
    void idCheckByName();
    void unknownClass();
};

void TestGearbinPlugin::initTestCase()
{
    // On failure the message lists the search paths joined by semicolons, showing where the class
    // was looked for.
    QVERIFY2(ComponentRegistry::isRegistered(QStringLiteral("gearbin.VellTooltip")),
             qPrintable(ComponentRegistry::searchPaths().join(u';')));
}

void TestGearbinPlugin::tooltipCreatedByClassId_data()
{
    QTest::addColumn<QString>("classId");
    QTest::newRow("as declared") << QStringLiteral("gearbin.VellTooltip");
    // Class identifiers are matched without regard to case.
    QTest::newRow("in other case") << QStringLiteral("GEARBIN.velltooltip");
}

void TestGearbinPlugin::tooltipCreatedByClassId()
{
    QFETCH(QString, classId);
    auto created = ComponentRegistry::create(classId);
    QVERIFY2(created.ok(), qPrintable(created.message()));
    // The caller owns the created object, and the unique_ptr deletes it when the test ends.
    std::unique_ptr<QObject> tooltip(created.value());
    // The tooltip object is not itself a widget; its visible tip appears later as a child of the
    // widget it is attached to.
    QVERIFY(!tooltip->isWidgetType());
    // These are the defaults as read through the host interface: Style 1, Icon 1, DelayTime 500
    // and VisibleTime 8000.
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
        QStringLiteral("Style"),       QStringLiteral("Centered"),    QStringLiteral("Create"),
        QStringLiteral("SetWidth"),    QStringLiteral("Icon"),        QStringLiteral("ForeColor"),
        QStringLiteral("Title"),       QStringLiteral("BackColor"),   QStringLiteral("TipText"),
        QStringLiteral("Destroy"),     QStringLiteral("VisibleTime"), QStringLiteral("DelayTime"),
        QStringLiteral("GetStrokes"),  QStringLiteral("DesktopText"), QStringLiteral("SetAutoStart"),
        QStringLiteral("DrawObjEdge"), QStringLiteral("GetNumber"),   QStringLiteral("VisitWeb"),
        QStringLiteral("GetSystemDir"), QStringLiteral("GetWindowsDir"), QStringLiteral("GetScreenR"),
        QStringLiteral("IDCheck"),
    };
    const QStringList names = Dispatch::memberNames(tooltip.get());
    // Only the first 22 names are checked, in order, so members after IDCheck do not break the
    // test.
    QCOMPARE(names.mid(0, expected.size()), expected);
}

// What the result window does for each of its buttons.
void TestGearbinPlugin::tooltipConfiguredByName()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("存檔"), &window);
    button->setGeometry(10, 10, 100, 30);
    // The window is shown so that the mouse moves below deliver enter events to the button.
    window.show();
    // The host reaches the button by a numeric handle, not a pointer.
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
    // Setting properties alone creates no tip; the tip exists only after Create.
    QVERIFY(!button->findChild<QWidget *>(QStringLiteral("gearbinTip")));

    // Create takes the handle, attaches a child named gearbinTip to that button and returns true.
    const auto attached = Dispatch::call(t, QStringLiteral("Create"), {hwnd});
    QVERIFY2(attached.ok(), qPrintable(attached.message()));
    QCOMPARE(attached.value().toBool(), true);
    QWidget *tip = button->findChild<QWidget *>(QStringLiteral("gearbinTip"));
    QVERIFY(tip);

    // Moving first to a point outside the button and then onto it gives the button an enter.
    // QTRY_VERIFY then polls until the tip, with DelayTime set to 30 above, is visible.
    QTest::mouseMove(&window, QPoint(150, 80));
    QTest::mouseMove(button, QPoint(20, 10));
    QTRY_VERIFY(tip->isVisible());

    // A width beyond the 16-bit range is refused like any other overflow.
    QCOMPARE(Dispatch::call(t, QStringLiteral("SetWidth"), {70000}).error(), HostError::Overflow);

    // Destroy removes the tip child from the button again.
    QVERIFY(Dispatch::call(t, QStringLiteral("Destroy")));
    QVERIFY(!button->findChild<QWidget *>(QStringLiteral("gearbinTip")));
}

// The utilities as a client program calls them, optional and by-reference
// arguments included.
void TestGearbinPlugin::utilitiesByName()
{
    auto created = ComponentRegistry::create(QStringLiteral("gearbin.VellTooltip"));
    QVERIFY(created.ok());
    std::unique_ptr<QObject> tooltip(created.value());
    QObject *t = tooltip.get();

    // The string is passed with its leading spaces, and 3 is expected back.
    QCOMPARE(Dispatch::call(t, QStringLiteral("GetStrokes"), {QStringLiteral("  三人")}).value().toInt(), 3);

    // range is passed by reference. After the call its two integers come back as doubles, and the
    // result lies between them, inclusive.
    QVariantList range{100, 999};
    const double n = Dispatch::call(t, QStringLiteral("GetNumber"), range).value().toDouble();
    QVERIFY(n >= 100 && n <= 999);
    QCOMPARE(range, (QVariantList{100.0, 999.0}));

    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(Dispatch::call(t, QStringLiteral("GetScreenR")).value().toString(),
             QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height()));
    QCOMPARE(Dispatch::call(t, QStringLiteral("GetWindowsDir")).value().toString(), QStringLiteral("/usr"));
    const QString systemDir = Dispatch::call(t, QStringLiteral("GetSystemDir")).value().toString();
    // The system directory must hold the C library and must not end in a slash, so a caller can
    // append a slash and a file name.
    QVERIFY2(QFileInfo::exists(systemDir + QLatin1String("/libc.so.6")), qPrintable(systemDir));
    QVERIFY(!systemDir.endsWith(QLatin1Char('/')));

    {
        // The recorder captures the URL that VisitWeb opens, and it does so only within this
        // block.
        ShellRecorder shell;
        QVERIFY(Dispatch::call(t, QStringLiteral("VisitWeb"), {QStringLiteral("https://example.org/forum")}));
        QCOMPARE(shell.opened(), QStringList{QStringLiteral("https://example.org/forum")});
    }

    // Without TurnON the entry is written; with False it goes.
    QTemporaryDir config;
    // XDG_CONFIG_HOME is pointed at a temporary directory so the autostart entry is written there;
    // afterwards it is restored, or unset if it was empty.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QVERIFY(Dispatch::call(t, QStringLiteral("SetAutoStart"), {QStringLiteral("/usr/bin/quillora"), QStringLiteral("Quillora")}));
    QVERIFY(QFileInfo::exists(config.filePath(QStringLiteral("autostart/Quillora.desktop"))));
    // A third argument of false removes the entry that the two-argument call wrote.
    QVERIFY(Dispatch::call(t, QStringLiteral("SetAutoStart"),
                           {QStringLiteral("/usr/bin/quillora"), QStringLiteral("Quillora"), false}));
    QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("autostart/Quillora.desktop"))));
    if (saved.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);

    // A size that is no number reaches the caller as an error, and no banner appears.
    const auto refused = Dispatch::call(t, QStringLiteral("DesktopText"),
                                        {QStringLiteral("abc"), QStringLiteral("abc"), 255});
    // The size is passed as a string, and text that is not a number gives TypeMismatch.
    QCOMPARE(refused.error(), HostError::TypeMismatch);
    // 32768 is one past the largest signed 16-bit value, so it overflows.
    QCOMPARE(Dispatch::call(t, QStringLiteral("DesktopText"), {QStringLiteral("abc"), QStringLiteral("32768"), 255}).error(),
             HostError::Overflow);
    // Neither refused call may have left a top-level window visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void TestGearbinPlugin::idCheckByName_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("reason");
    QTest::newRow("valid") << QStringLiteral("a123456789") << true << QStringLiteral("輸入正確");
    QTest::newRow("wrong sum") << QStringLiteral("A123456788") << false << QStringLiteral("輸入錯誤，請再檢查。");
}

void TestGearbinPlugin::idCheckByName()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QFETCH(QString, reason);
    auto created = ComponentRegistry::create(QStringLiteral("gearbin.VellTooltip"));
    QVERIFY(created.ok());
    std::unique_ptr<QObject> tooltip(created.value());

    // The second element is a by-reference output that receives the reason text.
    QVariantList arguments{number, QString()};
    QCOMPARE(Dispatch::call(tooltip.get(), QStringLiteral("IDCheck"), arguments).value().toBool(), valid);
    QCOMPARE(arguments.at(1).toString(), reason);
    // The reason is optional.
    QCOMPARE(Dispatch::call(tooltip.get(), QStringLiteral("IDCheck"), {number}).value().toBool(), valid);
}

void TestGearbinPlugin::unknownClass()
{
    // An identifier that is not registered fails to create, rather than giving back an empty
    // object.
    QVERIFY(!ComponentRegistry::create(QStringLiteral("gearbin.VellNothing")).ok());
}

// QTEST_MAIN creates a full QApplication, which the widget and screen checks need.
QTEST_MAIN(TestGearbinPlugin)
#include "tst_gearbinplugin.moc"
