// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "handletable.h"
#include "hostedcontrol.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Platform;

// Components whose class names start with Q, as Qt's do. Being Qt's is a
// matter of where a class comes from, not of its name: these keep their
// members.
class QuietProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)

public:
    // Takes and returns by value, unlike the probe plugin's Twice, which doubles its argument in
    // place.
    Q_INVOKABLE int Twice(int n) const { return 2 * n; }

Q_SIGNALS:
    // A signal, listed last by memberNames and reachable through connectEvent.
    void Changed();

private:
    QString m_caption;
};

// Derives from another class whose name starts with Q; its expected member list holds its own
// Volume as well as everything it inherits.
class HushedProbe : public QuietProbe
{
    Q_OBJECT
    Q_PROPERTY(int Volume MEMBER m_volume)

private:
    int m_volume = 0;
};

// A hosted control named like Qt's; its expected member list is only Caption, so the members the
// host provides are not listed as its own.
class QuietControl : public HostedControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)

private:
    QString m_caption;
};

// Creating components by class identifier and reaching them by name, the way
// the wizard's windows reach the chart, panel and button libraries.
class TestComponentHosting : public QObject
{
    Q_OBJECT

private:
    // Asks for the class identifier in lower case, so each test also relies on the lookup ignoring
    // case.
    QObject *createProbe(QWidget *parent)
    {
        auto created = ComponentRegistry::create(QStringLiteral("quilloratest.probe"), parent);
        // On failure the registry's message and search paths are logged, so a missing plugin shows
        // why before the caller's QVERIFY fails.
        if (!created.ok())
            qWarning() << created.message() << ComponentRegistry::searchPaths();
        return created.ok() ? created.value() : nullptr;
    }

private Q_SLOTS:
    // Runs before every test: every test that creates the probe depends on this folder being
    // searched, and the search path test expects it first.
    void initTestCase() { ComponentRegistry::addSearchPath(QStringLiteral(QUILLORA_TEST_PLUGIN_DIR)); }

    void createsByClassIdentifier()
    {
        QWidget host;
        // The identifier is written here in mixed case, while createProbe asks in lower case.
        QVERIFY(ComponentRegistry::isRegistered(QStringLiteral("QuilloraTest.Probe")));
        QObject *probe = createProbe(&host);
        QVERIFY(probe);
        // The created component is parented to the widget handed to create.
        QCOMPARE(probe->parent(), &host);
        QVERIFY(qobject_cast<HostedControl *>(probe));

        const auto missing = ComponentRegistry::create(QStringLiteral("Nobody.Nothing"), &host);
        // An identifier no plugin knows gives an error result, not a null value.
        QCOMPARE(missing.error(), HostError::CannotCreateObject);
    }

    void reachesMembersByName()
    {
        QWidget host;
        QObject *probe = createProbe(&host);
        QVERIFY(probe);

        // Member names are matched without regard to case: set as "caption", read back as
        // "CAPTION".
        QVERIFY(Dispatch::set(probe, QStringLiteral("caption"), QStringLiteral("選定")).ok());
        QCOMPARE(Dispatch::get(probe, QStringLiteral("CAPTION")).value().toString(), QStringLiteral("選定"));

        // The component's own member wins over the widget's property of the same name.
        QVERIFY(Dispatch::set(probe, QStringLiteral("enabled"), false).ok());
        QCOMPARE(Dispatch::get(probe, QStringLiteral("Enabled")).value().toBool(), false);
        // The set went to the probe's own Enabled property, backed by its m_on member, so the
        // widget's own enabled state is untouched.
        QVERIFY(qobject_cast<QWidget *>(probe)->isEnabled());
        QVERIFY(Dispatch::set(probe, QStringLiteral("Enabled"), true).ok());
        QCOMPARE(Dispatch::get(probe, QStringLiteral("ENABLED")).value().toBool(), true);

        // An indexed property: ValueAt(2) = 0.75, read back through its getter.
        QVERIFY(Dispatch::set(probe, QStringLiteral("ValueAt"), 0.75, {2}).ok());
        // With an index the read goes to the ValueAt getter, the write to setValueAt; the two
        // together act as one indexed property.
        QCOMPARE(Dispatch::get(probe, QStringLiteral("ValueAt"), {2}).value().toFloat(), 0.75f);

        // By reference: the member doubles the caller's own variable.
        QVariantList args{21};
        // Twice takes a reference, so the new value is written back into args itself: 21 becomes
        // 42.
        const auto twice = Dispatch::call(probe, QStringLiteral("Twice"), args);
        QVERIFY(twice.ok());
        QCOMPARE(args.at(0).toInt(), 42);
    }

    void returnsErrorsAsResults_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expected");
        // setValueAt accepts only indexes 0 to 2, so -1 and 3 are refused by the component itself.
        QTest::newRow("index below the array") << "set ValueAt -1" << int(HostError::SubscriptOutOfRange);
        QTest::newRow("index above the array") << "set ValueAt 3" << int(HostError::SubscriptOutOfRange);
        // Neither a property nor a method of that name exists.
        QTest::newRow("no such property") << "get Colour" << int(HostError::MemberNotFound);
        QTest::newRow("no such method") << "call Explode" << int(HostError::MemberNotFound);
        // Twice takes exactly one argument.
        QTest::newRow("wrong argument count") << "call Twice 2 args" << int(HostError::WrongArgumentCount);
        // Text that is no number cannot become Twice's qint32 argument.
        QTest::newRow("text for a number") << "call Twice text" << int(HostError::TypeMismatch);
        // Level is a qint16, whose largest value is 32767; 40000 does not fit.
        QTest::newRow("16-bit overflow") << "set Level 40000" << int(HostError::Overflow);
    }
    void returnsErrorsAsResults()
    {
        QFETCH(QString, operation);
        QFETCH(int, expected);
        QWidget host;
        QObject *probe = createProbe(&host);
        QVERIFY(probe);
        // Stays None if no branch matched, which fails the comparison against every expected
        // error.
        HostError error = HostError::None;
        if (operation == QLatin1String("set ValueAt -1"))
            error = Dispatch::set(probe, QStringLiteral("ValueAt"), 1.0, {-1}).error();
        else if (operation == QLatin1String("set ValueAt 3"))
            error = Dispatch::set(probe, QStringLiteral("ValueAt"), 1.0, {3}).error();
        else if (operation == QLatin1String("get Colour"))
            error = Dispatch::get(probe, QStringLiteral("Colour")).error();
        else if (operation == QLatin1String("call Explode"))
            error = Dispatch::call(probe, QStringLiteral("Explode")).error();
        else if (operation == QLatin1String("call Twice 2 args"))
            error = Dispatch::call(probe, QStringLiteral("Twice"), QVariantList{1, 2}).error();
        else if (operation == QLatin1String("call Twice text"))
            error = Dispatch::call(probe, QStringLiteral("Twice"), QVariantList{QStringLiteral("abc")}).error();
        else if (operation == QLatin1String("set Level 40000"))
            error = Dispatch::set(probe, QStringLiteral("Level"), 40000).error();
        QCOMPARE(int(error), expected);
        // A refused index changed nothing.
        QCOMPARE(Dispatch::get(probe, QStringLiteral("ValueAt"), {0}).value().toFloat(), 0.0f);
    }

    // Handlers get the event's arguments as a list; what they write into it reaches the raiser's
    // reference argument.
    void eventHandlersWriteBackToTheRaiser()
    {
        QWidget host;
        QObject *probe = createProbe(&host);
        QVERIFY(probe);
        QList<int> seen;
        // The event name is matched without regard to case: "keypress" finds the KeyPress signal.
        const auto connected = Dispatch::connectEvent(probe, QStringLiteral("keypress"), &host,
                                                      [&](QVariantList &args) {
                                                          seen.append(args.at(0).toInt());
                                                          if (args.at(0).toInt() == 13)
                                                              args[0] = 0; // swallow Enter
                                                      });
        QVERIFY(connected.ok());
        // No handler changes 65, so RaiseKey returns it unchanged.
        QCOMPARE(Dispatch::call(probe, QStringLiteral("RaiseKey"), QVariantList{65}).value().toInt(), 65);
        QCOMPARE(Dispatch::call(probe, QStringLiteral("RaiseKey"), QVariantList{13}).value().toInt(), 0);
        // The handler records each key before rewriting it, so it saw 13 and not 0.
        QCOMPARE(seen, (QList<int>{65, 13}));

        // An unknown event name is refused rather than ignored.
        QCOMPARE(Dispatch::connectEvent(probe, QStringLiteral("NoSuchEvent"), &host, [](QVariantList &) {}).error(),
                 HostError::MemberNotFound);
    }

    // By name a caller reaches the component's own members and the few the
    // host provides, nothing of the widget or object underneath.
    void refusesMembersOutsideTheComponent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        // Slots, signals and properties of QObject and QWidget; each name gets a get row and a
        // call row.
        for (const char *name : {"deleteLater", "close", "hide", "show", "raise", "lower", "update", "repaint",
                                 "setFocus", "grab", "destroyed", "objectName", "styleSheet", "geometry",
                                 "windowTitle", "parent", "propertyChanged", "setStyleSheet", "setGeometry"}) {
            QTest::newRow(qPrintable(QStringLiteral("get %1").arg(QLatin1String(name)))) << "get" << name;
            QTest::newRow(qPrintable(QStringLiteral("call %1").arg(QLatin1String(name)))) << "call" << name;
        }
        // Writable widget properties, each tried as a set.
        for (const char *name : {"styleSheet", "geometry", "windowTitle", "objectName", "minimumWidth", "toolTip"})
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(QLatin1String(name)))) << "set" << name;
        // Object and widget signals, and the host's own propertyChanged, each tried as an event to
        // connect.
        for (const char *name : {"destroyed", "objectNameChanged", "windowTitleChanged", "propertyChanged"})
            QTest::newRow(qPrintable(QStringLiteral("event %1").arg(QLatin1String(name)))) << "event" << name;
    }
    void refusesMembersOutsideTheComponent()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        QWidget host;
        // A QPointer becomes null if the probe is destroyed, so a deleteLater that got through
        // would show.
        QPointer<QObject> probe = createProbe(&host);
        QVERIFY(probe);
        const QString title = QStringLiteral("untouched");
        // The host's title is checked again after the attempt; it must still be this text.
        host.setWindowTitle(title);
        HostError error = HostError::None;
        if (how == QLatin1String("get"))
            error = Dispatch::get(probe, name).error();
        else if (how == QLatin1String("call"))
            error = Dispatch::call(probe, name).error();
        else if (how == QLatin1String("set"))
            error = Dispatch::set(probe, name, QStringLiteral("x")).error();
        else
            error = Dispatch::connectEvent(probe, name, &host, [](QVariantList &) {}).error();
        QCOMPARE(error, HostError::MemberNotFound);
        // Delivers pending deferred deletions now, so a deleteLater that went through would
        // already have destroyed the probe.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(probe); // not deleted behind the caller's back
        QCOMPARE(host.windowTitle(), title);
    }

    void reachesWhatTheHostProvides()
    {
        QWidget host;
        auto *probe = qobject_cast<HostedControl *>(createProbe(&host));
        QVERIFY(probe);
        // Exactly these host members, in this order.
        QCOMPARE(Dispatch::hostMemberNames(),
                 (QStringList{QStringLiteral("hwnd"), QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                              QStringLiteral("Height"), QStringLiteral("Visible"), QStringLiteral("Enabled")}));
        // HWND is matched without regard to case and reads as the control's handle.
        QCOMPARE(Dispatch::get(probe, QStringLiteral("HWND")).value().value<quint32>(), probe->handle());
        // hwnd can only be read: a write is refused as if the member did not exist.
        QCOMPARE(Dispatch::set(probe, QStringLiteral("hwnd"), 5).error(), HostError::MemberNotFound);
        // Left and top are named in different cases; both reach the host member.
        QVERIFY(Dispatch::set(probe, QStringLiteral("Left"), 300));
        QVERIFY(Dispatch::set(probe, QStringLiteral("top"), 150));
        QVERIFY(Dispatch::set(probe, QStringLiteral("Width"), 1500));
        QVERIFY(Dispatch::set(probe, QStringLiteral("Height"), 450));
        // The placement reads back as the number that was set, as a double.
        QCOMPARE(Dispatch::get(probe, QStringLiteral("Width")).value().toDouble(), 1500.0);
        // The four values together are the control's geometry in twips: 300, 150, 1500 by 450.
        QCOMPARE(ControlGeometry::twips(probe), QRectF(300, 150, 1500, 450));
        QVERIFY(Dispatch::set(probe, QStringLiteral("Visible"), false));
        // Visible false hides the widget.
        QVERIFY(probe->isHidden());
        QCOMPARE(Dispatch::get(probe, QStringLiteral("visible")).value().toBool(), false);
        // The probe declares its own Enabled, which wins over the host's.
        QVERIFY(Dispatch::set(probe, QStringLiteral("Enabled"), false));
        // The probe's Enabled wrote its own member, so the widget stays enabled.
        QVERIFY(probe->isEnabled());
        // A placement far beyond any screen is held at what a widget can take.
        QVERIFY(Dispatch::set(probe, QStringLiteral("Width"), 1e300));
        // The placement is clamped, so the widget keeps a positive width.
        QVERIFY(probe->width() > 0);

        // A plain object that is no control gets nothing from the host.
        QObject plain;
        // Neither Qt's own property nor a host member reaches an object that is no hosted control.
        QCOMPARE(Dispatch::get(&plain, QStringLiteral("objectName")).error(), HostError::MemberNotFound);
        QCOMPARE(Dispatch::get(&plain, QStringLiteral("Width")).error(), HostError::MemberNotFound);
    }

    void keepsMembersOfClassesNamedLikeQts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("plain object") << "QuietProbe" << QStringList{"Caption", "Twice", "Changed"};
        QTest::newRow("built on a class named Q...") << "HushedProbe" << QStringList{"Caption", "Volume", "Twice", "Changed"};
        QTest::newRow("hosted control") << "QuietControl" << QStringList{"Caption"};
    }
    void keepsMembersOfClassesNamedLikeQts()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, members);
        // Each kind is created without a parent and owned here, so it is destroyed when the test
        // ends.
        std::unique_ptr<QObject> component;
        if (kind == QLatin1String("QuietProbe"))
            component = std::make_unique<QuietProbe>();
        else if (kind == QLatin1String("HushedProbe"))
            component = std::make_unique<HushedProbe>();
        else
            component = std::make_unique<QuietControl>();

        // Compared as a whole list, so order matters: properties come first, base class before
        // derived, then methods, then signals.
        QCOMPARE(Dispatch::memberNames(component.get()), members);
        QVERIFY(Dispatch::set(component.get(), QStringLiteral("Caption"), QStringLiteral("靜")).ok());
        QCOMPARE(Dispatch::get(component.get(), QStringLiteral("Caption")).value().toString(), QStringLiteral("靜"));
        if (members.contains(QLatin1String("Twice"))) {
            QCOMPARE(Dispatch::call(component.get(), QStringLiteral("Twice"), QVariantList{21}).value().toInt(), 42);
            // A null receiver is accepted for the connection.
            QVERIFY(Dispatch::connectEvent(component.get(), QStringLiteral("Changed"), nullptr, [](QVariantList &) {}).ok());
        }
        // Qt's classes underneath still offer nothing.
        QCOMPARE(Dispatch::get(component.get(), QStringLiteral("objectName")).error(), HostError::MemberNotFound);
        // Qt's members stay out of reach even though the component's class name starts with Q.
        QCOMPARE(Dispatch::call(component.get(), QStringLiteral("deleteLater")).error(), HostError::MemberNotFound);
    }

    void looksOnlyWhereTheBuildOrTheInstallPutComponents()
    {
        const QStringList paths = ComponentRegistry::searchPaths();
        // The test-only folder this suite added, then the build tree's folder:
        // nothing relative to the current directory.
        QCOMPARE(paths.size(), 2);
        // The folder added in initTestCase comes first.
        QCOMPARE(paths.first(), QStringLiteral(QUILLORA_TEST_PLUGIN_DIR));
        QVERIFY(QDir::isAbsolutePath(paths.last()));
        // The build tree's folder is named plugins.
        QCOMPARE(QDir(paths.last()).dirName(), QStringLiteral("plugins"));
        // The class identifier is looked up without regard to case, and gives the file of the
        // library that provides it.
        QVERIFY(ComponentRegistry::libraryOf(QStringLiteral("quilloratest.PROBE")).contains(QLatin1String("quillora_probe")));
        // An identifier no plugin provides maps to no library.
        QVERIFY(ComponentRegistry::libraryOf(QStringLiteral("Nobody.Nothing")).isEmpty());

        // From another current directory the same components are found.
        const QString before = QDir::currentPath();
        // Moves into the temporary folder, so a path taken relative to the current directory would
        // miss the plugin.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        // Searches the folders again from the new current directory.
        ComponentRegistry::rescan();
        const bool found = ComponentRegistry::isRegistered(QStringLiteral("QuilloraTest.Probe"));
        // The directory is restored before QVERIFY, which returns early on failure and would
        // otherwise leave later tests in the temporary folder.
        QDir::setCurrent(before);
        QVERIFY(found);
    }

    void listsMembersInDeclaredOrder()
    {
        QWidget host;
        QObject *probe = createProbe(&host);
        QVERIFY(probe);
        const QStringList members = Dispatch::memberNames(probe);
        // The first three members are the properties in the order their Q_PROPERTY lines appear.
        QCOMPARE(members.mid(0, 3), (QStringList{QStringLiteral("Caption"), QStringLiteral("Level"), QStringLiteral("Enabled")}));
        QVERIFY(members.contains(QStringLiteral("KeyPress")));
        // An indexed property made of a getter and a setter is one member.
        QCOMPARE(members.count(QStringLiteral("ValueAt")), 1);
        // The setter of the indexed property is not listed on its own.
        QVERIFY(!members.contains(QStringLiteral("setValueAt")));
        // Nothing of QObject is listed.
        QVERIFY(!members.contains(QStringLiteral("objectName")));
    }

    void lifecycleUsesAmbientAndStore()
    {
        QWidget host;
        auto *probe = qobject_cast<HostedControl *>(createProbe(&host));
        QVERIFY(probe);
        // initNew passes the ambient properties to initProperties, which copies the display name
        // into the caption.
        probe->initNew(AmbientProperties{QStringLiteral("Probe1"), FontObject()});
        QCOMPARE(Dispatch::get(probe, QStringLiteral("Caption")).value().toString(), QStringLiteral("Probe1"));

        QSignalSpy changed(probe, &HostedControl::propertyChanged);
        // The write reaches setCaption, which reports the change once.
        QVERIFY(Dispatch::set(probe, QStringLiteral("Caption"), QStringLiteral("Probe")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Caption"));

        PropertyStore store;
        probe->save(store);
        // "Probe" and 0 are the defaults passed when writing, so values equal to them leave the
        // store empty.
        QVERIFY(store.isEmpty()); // "Probe" and 0 are the defaults
        QVERIFY(Dispatch::set(probe, QStringLiteral("Level"), 3));
        // Level 3 differs from its default 0, so it is the only key saved.
        probe->save(store);
        QCOMPARE(store.keys(), QStringList{QStringLiteral("Level")});

        PropertyStore broken;
        // 70000 is beyond qint16; load reports Overflow from readProperties' Level read.
        broken.writeLong(QStringLiteral("Level"), 70000, 0);
        QCOMPARE(probe->load(broken, AmbientProperties{}).error(), HostError::Overflow);
    }

    void handlesMapBackToWidgets()
    {
        QWidget host;
        auto *probe = qobject_cast<HostedControl *>(createProbe(&host));
        QVERIFY(probe);
        // A control's handle is non-zero and is the same on every call.
        const quint32 window = probe->handle();
        QVERIFY(window != 0);
        QCOMPARE(probe->handle(), window); // stable
        // The handle table maps a number back to its widget, but only for the kind it was issued
        // as.
        QCOMPARE(HandleTable::lookup(window, HandleTable::Kind::Window), probe);
        QVERIFY(!HandleTable::lookup(window, HandleTable::Kind::DrawingContext));
        // The drawing handle is a separate number from the window handle.
        QVERIFY(probe->drawingHandle() != window);
        delete probe;
        // Deleting the control removes its entry, so the old number finds nothing.
        QVERIFY(!HandleTable::lookup(window, HandleTable::Kind::Window));
    }

    void persistentImageSurvivesResize()
    {
        HostedControl control;
        control.resize(20, 20);
        // With auto-redraw the control keeps a persistent image that drawing goes into.
        control.setAutoRedraw(true);
        control.setBackColor(Qt::white);
        control.image().setPixelColor(3, 3, Qt::red);
        // Growing from 20 × 20 to 40 × 30 keeps the old pixels at their places and fills the new
        // area with the back colour.
        control.resize(40, 30);
        QCOMPARE(control.image().size(), QSize(40, 30));
        QCOMPARE(control.image().pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(control.image().pixelColor(35, 25), QColor(Qt::white));
        // clearDrawing paints the whole image in the back colour, dropping the red pixel.
        control.clearDrawing();
        QCOMPARE(control.image().pixelColor(3, 3), QColor(Qt::white));
    }
};

QTEST_MAIN(TestComponentHosting)
#include "tst_componenthosting.moc"
