// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "dispatch.h"
#include "fontobject.h"
#include "hostedcontrol.h"
#include "keyeventcounter.h"
#include "pictureobject.h"
#include "propertystore.h"
#include "units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Platform;

// The panel as a host sees it: created by class identifier from the component
// library and reached by member name only.
class TestPanelPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once for the whole suite: pins the unit conversion at 96 dpi and stops early if no
    // library declares bPanel, listing every directory the registry searched.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void createdByClassId_data();
    void createdByClassId();
    void membersInInterfaceOrder();
    void captionByName();
    void keyPressWriteBack_data();
    void keyPressWriteBack();
    void mouseDownByName();
    void hostLifecycle();

private:
    // Owns the window and, through Qt parenting, the panel inside it.
    std::unique_ptr<QWidget> m_window;
    // Not owned. It is valid only between init and cleanup.
    QWidget *m_panel = nullptr;
};

void TestPanelPlugin::initTestCase()
{
    Units::overrideDpi(96);
    QVERIFY2(ComponentRegistry::isRegistered(QStringLiteral("bPanel")),
             qPrintable(ComponentRegistry::searchPaths().join(u';')));
}

void TestPanelPlugin::cleanupTestCase()
{
    Units::overrideDpi(0);
}

// Each test gets a fresh 320 x 300 window holding one panel, created through the registry as a
// host would create it, with the window as its parent.
void TestPanelPlugin::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(320, 300);
    auto created = ComponentRegistry::create(QStringLiteral("bPanel"), m_window.get());
    QVERIFY2(created.ok(), qPrintable(created.message()));
    m_panel = qobject_cast<QWidget *>(created.value());
    QVERIFY(m_panel);
    m_panel->setGeometry(10, 10, 278, 275);
    m_window->show();
}

void TestPanelPlugin::cleanup()
{
    // Deleting the window deletes the panel with it, so the raw pointer is only cleared and never
    // deleted.
    m_window.reset();
    m_panel = nullptr;
}

// Class identifiers match without regard to case, so both spellings must create the same class.
void TestPanelPlugin::createdByClassId_data()
{
    QTest::addColumn<QString>("classId");
    QTest::newRow("as declared") << QStringLiteral("bPanel");
    QTest::newRow("in other case") << QStringLiteral("BPANEL");
}

void TestPanelPlugin::createdByClassId()
{
    QFETCH(QString, classId);
    auto created = ComponentRegistry::create(classId, m_window.get());
    QVERIFY2(created.ok(), qPrintable(created.message()));
    // The meta-object's class name, not the identifier passed in, shows which class was built.
    QCOMPARE(created.value()->metaObject()->className(), "Panel::bPanel");
    QVERIFY(qobject_cast<HostedControl *>(created.value()));
    QCOMPARE(created.value()->parent(), m_window.get());
}

// QStringList equality compares element by element, so the exact order of the member names is
// checked, not just the set.
void TestPanelPlugin::membersInInterfaceOrder()
{
    const QStringList expected{
        "ForeColor", "Enabled", "Font", "Refresh", "BorderColor", "Caption", "ColorTop", "ColorBottom", "Picture",
        "Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseUp", "MouseLeave"};
    QCOMPARE(Dispatch::memberNames(m_panel), expected);
}

void TestPanelPlugin::captionByName()
{
    auto *hosted = qobject_cast<HostedControl *>(m_panel);
    QSignalSpy changed(hosted, &HostedControl::propertyChanged);
    const QString caption = QStringLiteral("剩餘的技能點數：3");
    QVERIFY(Dispatch::set(m_panel, QStringLiteral("Caption"), caption).ok());
    // Reading back through the lower-case name shows that member lookup ignores case.
    QCOMPARE(Dispatch::get(m_panel, QStringLiteral("caption")).value().toString(), caption);
    // One write emits propertyChanged once, and it carries the declared spelling Caption.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Caption"));

    // The wizard keeps a count in the caption's last character and writes it back.
    QString text = Dispatch::get(m_panel, QStringLiteral("Caption")).value().toString();
    // Drops the last character, the 3, so that appending 2 writes the count back lowered by one.
    text.chop(1);
    QVERIFY(Dispatch::set(m_panel, QStringLiteral("Caption"), text + QLatin1Char('2')).ok());
    QCOMPARE(Dispatch::get(m_panel, QStringLiteral("Caption")).value().toString(), QStringLiteral("剩餘的技能點數：2"));

    // Colours pass through as quint32 values and must read back unchanged. Refresh only has to
    // succeed.
    QVERIFY(Dispatch::set(m_panel, QStringLiteral("ColorTop"), 0x00204060).ok());
    QCOMPARE(Dispatch::get(m_panel, QStringLiteral("ColorTop")).value().value<quint32>(), 0x00204060u);
    QVERIFY(Dispatch::call(m_panel, QStringLiteral("Refresh")).ok());
}

void TestPanelPlugin::keyPressWriteBack_data()
{
    // writtenBack is what the handler stores into the event's single argument. passedOn says
    // whether the press should then reach the window.
    QTest::addColumn<int>("writtenBack");
    QTest::addColumn<bool>("passedOn");

    QTest::newRow("handler clears the character") << 0 << false;
    QTest::newRow("handler leaves the character") << 97 << true;
}

void TestPanelPlugin::keyPressWriteBack()
{
    QFETCH(int, writtenBack);
    QFETCH(bool, passedOn);

    QVariantList received;
    const auto connected = Dispatch::connectEvent(m_panel, QStringLiteral("KeyPress"), this,
                                                  [&](QVariantList &arguments) {
                                                      received = arguments;
                                                      arguments[0] = writtenBack;
                                                  });
    QVERIFY2(connected.ok(), qPrintable(connected.message()));

    // Installed on the window, the counter sees the press only if the panel lets it go on to its
    // parent.
    KeyEventCounter reachedWindow(QEvent::KeyPress);
    m_window->installEventFilter(&reachedWindow);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(m_panel, &press);
    QCOMPARE(received.size(), 1);
    // 97 is the code of the "a" that was sent, whatever the row writes back afterwards.
    QCOMPARE(received.at(0).toInt(), 97);
    // Writing back 0 swallows the press, while leaving 97 lets it through to the window.
    QCOMPARE(reachedWindow.count(), passedOn ? 1 : 0);
    m_window->removeEventFilter(&reachedWindow);
}

void TestPanelPlugin::mouseDownByName()
{
    QVariantList received;
    QVERIFY(Dispatch::connectEvent(m_panel, QStringLiteral("MouseDown"), this,
                                   [&](QVariantList &arguments) { received = arguments; })
                .ok());
    // A left press at pixel (20, 6) with no modifier must arrive as Button 1, Shift 0, X 300 and Y
    // 90, that is 20 x 15 and 6 x 15, at fifteen twips a pixel under the 96 dpi set in
    // initTestCase.
    QTest::mousePress(m_panel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
    QCOMPARE(received, (QVariantList{QVariant::fromValue(qint16(1)), QVariant::fromValue(qint16(0)),
                                     QVariant::fromValue(300.0f), QVariant::fromValue(90.0f)}));
}

void TestPanelPlugin::hostLifecycle()
{
    auto *hosted = qobject_cast<HostedControl *>(m_panel);
    FontObject formFont;
    formFont.name = QStringLiteral("Arial");
    // The form's font is Arial, yet the check below expects Tahoma, so the panel does not take the
    // ambient font.
    hosted->initNew(AmbientProperties{QStringLiteral("bPanel1"), formFont});

    // The first drawing made the design font bold; a saved panel keeps it that way.
    const auto font = m_panel->property("Font").value<FontObject>();
    QCOMPARE(font.name, QStringLiteral("Tahoma"));
    QVERIFY(font.bold);

    PropertyStore store;
    // At this point save writes the Font key and nothing else.
    hosted->save(store);
    QCOMPARE(store.keys(), QStringList{QStringLiteral("Font")});

    QVERIFY(Dispatch::set(m_panel, QStringLiteral("Caption"), QStringLiteral("語言能力")).ok());
    // Saving again into the same store is expected to list Caption after Font.
    hosted->save(store);
    QCOMPARE(store.keys(), (QStringList{QStringLiteral("Font"), QStringLiteral("Caption")}));

    // A second panel, loaded from that store under another ambient name, must come back with the
    // saved caption and font, and with Enabled reading false.
    auto created = ComponentRegistry::create(QStringLiteral("bPanel"), m_window.get());
    QVERIFY(created.ok());
    auto *copy = qobject_cast<HostedControl *>(created.value());
    QVERIFY(copy->load(store, AmbientProperties{QStringLiteral("bPanel2"), formFont}).ok());
    QCOMPARE(copy->property("Caption").toString(), QStringLiteral("語言能力"));
    QCOMPARE(copy->property("Font").value<FontObject>(), font);
    QCOMPARE(copy->property("Enabled").toBool(), false);
}

// QTEST_MAIN creates a QApplication because QtWidgets is included, and the panel widget needs one.
QTEST_MAIN(TestPanelPlugin)
#include "tst_panelplugin.moc"
