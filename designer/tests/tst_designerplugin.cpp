// SPDX-License-Identifier: MIT
#include "componentregistry.h"

#include <QFile>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

namespace {

// What a widget box entry's XML says: the name shown, the class and object
// name a new control gets on a form.
struct EntryXml
{
    QString displayName;
    QString className;
    QString objectName;
};

// Reads at most the first two start elements: the ui element's displayname, then the widget
// element's class and name; any other element first stops reading, leaving the fields that were
// not reached empty.
EntryXml parseEntryXml(const QString &xml)
{
    EntryXml entry;
    QXmlStreamReader reader(xml);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"ui") {
            entry.displayName = reader.attributes().value(QLatin1String("displayname")).toString();
            continue; // into the widget
        }
        if (reader.name() == u"widget") {
            entry.className = reader.attributes().value(QLatin1String("class")).toString();
            entry.objectName = reader.attributes().value(QLatin1String("name")).toString();
        }
        break;
    }
    return entry;
}

// The class the host's registry creates for a class identifier.
QString classCreatedFor(const QString &classId)
{
    // A throwaway parent, as the registry is given one when Designer creates a control.
    QWidget parent;
    const auto created = Platform::ComponentRegistry::create(classId, &parent);
    // An empty result when creation fails, which the tests reject with an isEmpty check.
    return created ? QString::fromLatin1(created.value()->metaObject()->className()) : QString();
}

} // namespace

// QTest runs these slots in the order they are declared, initTestCase first, so m_entries and
// m_form are filled before any test uses them.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void offersTheFourControlsInItsGroup();
    void entryCreatesItsControl_data();
    void entryCreatesItsControl();
    void savedFormLoadsAgain_data();
    void savedFormLoadsAgain();
    void propertiesAreOnesDesignerEdits_data();
    void propertiesAreOnesDesignerEdits();
    void newPanelIsCaptionedWithItsName();

private:
    QDesignerCustomWidgetInterface *entryFor(const QString &classId) const;

    // Loads the plugin file the build names, not one found along Qt's plugin paths.
    QPluginLoader m_plugin{QStringLiteral(QUILLORA_DESIGNER_PLUGIN_FILE)};
    QList<QDesignerCustomWidgetInterface *> m_entries;
    // The form loaded once in initTestCase and read by savedFormLoadsAgain for each of its rows.
    std::unique_ptr<QWidget> m_form;
};

void TestDesignerPlugin::initTestCase()
{
    // Loads the plugin on first use; a null result means loading failed, and errorString says why.
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_plugin.instance());
    QVERIFY2(collection, qPrintable(m_plugin.errorString()));
    m_entries = collection->customWidgets();

    // As a program that uses the form would: only the given plugin path.
    QUiLoader loader;
    // Clears the default paths so that only the plugin under test can supply the form's controls.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(QUILLORA_DESIGNER_PLUGIN_DIR));
    QFile form(QStringLiteral(QUILLORA_DESIGNER_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    // load returns null when the form cannot be read, which the check below reports.
    m_form.reset(loader.load(&form));
    QVERIFY2(m_form, qPrintable(loader.errorString()));
}

// Matches on the displayname attribute of each entry's XML, which ComponentWidget fills with the
// class identifier; null when none matches, which callers turn into a failed check.
QDesignerCustomWidgetInterface *TestDesignerPlugin::entryFor(const QString &classId) const
{
    for (QDesignerCustomWidgetInterface *entry : m_entries) {
        if (parseEntryXml(entry->domXml()).displayName == classId)
            return entry;
    }
    return nullptr;
}

// Besides group, icon, tip and description for each entry, the list comparison at the end also
// fails on a missing, extra or reordered entry.
void TestDesignerPlugin::offersTheFourControlsInItsGroup()
{
    QStringList shown;
    for (QDesignerCustomWidgetInterface *entry : std::as_const(m_entries)) {
        shown.append(parseEntryXml(entry->domXml()).displayName);
        QCOMPARE(entry->group(), QStringLiteral("Quillora"));
        // The widget box leaves out an icon that lists no sizes.
        QVERIFY2(!entry->icon().availableSizes().isEmpty(), qPrintable(shown.last()));
        // The tip must begin with the identifier and a colon, as DesignerEntry builds it.
        QVERIFY2(entry->toolTip().startsWith(shown.last() + u':'), qPrintable(entry->toolTip()));
        QVERIFY(!entry->whatsThis().isEmpty());
    }
    const QStringList expected{QStringLiteral("Tactora.Pressel"), QStringLiteral("bPanel"),
                               QStringLiteral("Spokeplot.Radar"), QStringLiteral("Spokeplot.RadarSmall")};
    QCOMPARE(shown, expected);
}

void TestDesignerPlugin::entryCreatesItsControl_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<bool>("isContainer");
    QTest::newRow("button") << QStringLiteral("Tactora.Pressel") << false;
    QTest::newRow("panel holds other widgets") << QStringLiteral("bPanel") << true;
    QTest::newRow("radar chart") << QStringLiteral("Spokeplot.Radar") << false;
    QTest::newRow("small radar chart") << QStringLiteral("Spokeplot.RadarSmall") << false;
}

void TestDesignerPlugin::entryCreatesItsControl()
{
    QFETCH(QString, classId);
    QFETCH(bool, isContainer);
    QDesignerCustomWidgetInterface *entry = entryFor(classId);
    QVERIFY(entry);
    QCOMPARE(entry->isContainer(), isContainer);

    // Designer warns and saves a broken form when the widget created is not
    // of the class the entry names; the class is the registry's for the identifier.
    const QString className = classCreatedFor(classId);
    QVERIFY(!className.isEmpty());
    QCOMPARE(entry->name(), className);
    const EntryXml xml = parseEntryXml(entry->domXml());
    QCOMPARE(xml.className, className);
    QVERIFY(!xml.objectName.isEmpty());

    QWidget form;
    // Declared after form, so the control is deleted first and leaves its parent before the form
    // itself is destroyed.
    std::unique_ptr<QWidget> control(entry->createWidget(&form));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &form);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
}

void TestDesignerPlugin::savedFormLoadsAgain_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");
    // Each row names a control in the saved form by object name and a property value the form
    // stored for it.
    QTest::newRow("button caption") << "pressel" << "Tactora.Pressel" << QByteArray("Caption") << "確定";
    QTest::newRow("button look, an enumeration") << "pressel" << "Tactora.Pressel" << QByteArray("Button_Type")
                                                 << "OfficePresselPro";
    QTest::newRow("panel caption") << "panel" << "bPanel" << QByteArray("Caption") << "語言能力";
    QTest::newRow("panel colour, unsigned") << "panel" << "bPanel" << QByteArray("ColorTop") << "15395562";
    QTest::newRow("radar switched off") << "radar" << "Spokeplot.Radar" << QByteArray("Enabled") << "false";
    QTest::newRow("small radar tip") << "radarSmall" << "Spokeplot.RadarSmall" << QByteArray("toolTip")
                                     << "能力分布";
}

void TestDesignerPlugin::savedFormLoadsAgain()
{
    QFETCH(QString, objectName);
    QFETCH(QString, classId);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);
    auto *control = m_form->findChild<QWidget *>(objectName);
    QVERIFY(control);
    // A loader without the plugin puts a plain widget in its place.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), classCreatedFor(classId));
    // Compares as text, so the unsigned colour and the boolean are checked by their string form.
    QCOMPARE(control->property(property.constData()).toString(), expected);
}

void TestDesignerPlugin::propertiesAreOnesDesignerEdits_data()
{
    // Reuses the identifier rows; the isContainer column is left unread here.
    entryCreatesItsControl_data();
}

// Designer's property editor shows only some types and reports every other
// property as "not supported yet": a control offers it only what it edits.
void TestDesignerPlugin::propertiesAreOnesDesignerEdits()
{
    QFETCH(QString, classId);
    QDesignerCustomWidgetInterface *entry = entryFor(classId);
    QVERIFY(entry);
    QWidget form;
    std::unique_ptr<QWidget> control(entry->createWidget(&form));
    QVERIFY(control);
    const QList<int> edited{QMetaType::Bool, QMetaType::Int, QMetaType::UInt, QMetaType::LongLong,
                            QMetaType::ULongLong, QMetaType::Double, QMetaType::QString, QMetaType::QColor,
                            QMetaType::QFont, QMetaType::QPixmap, QMetaType::QIcon, QMetaType::QSize,
                            QMetaType::QRect, QMetaType::QPoint, QMetaType::QSizePolicy, QMetaType::QCursor,
                            QMetaType::QPalette, QMetaType::QLocale, QMetaType::QKeySequence,
                            QMetaType::QStringList, QMetaType::QUrl, QMetaType::QDate, QMetaType::QTime,
                            QMetaType::QDateTime, QMetaType::QChar, QMetaType::QByteArray};
    const QMetaObject *meta = control->metaObject();
    QStringList unsupported;
    // Starts past QWidget's own properties, so only those the control's classes add below QWidget
    // are checked.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Enumerations and flags are skipped, as Designer edits those through the meta-object's
        // enumerators.
        if (!property.isDesignable() || property.isEnumType() || property.isFlagType())
            continue;
        if (!edited.contains(property.metaType().id()))
            unsupported << QString::fromLatin1(property.name()) + u' ' + QString::fromLatin1(property.typeName());
    }
    QVERIFY2(unsupported.isEmpty(), qPrintable(unsupported.join(u", ")));
}

// A new panel on a form shows its own name, not a text of its own.
void TestDesignerPlugin::newPanelIsCaptionedWithItsName()
{
    QDesignerCustomWidgetInterface *entry = entryFor(QStringLiteral("bPanel"));
    QVERIFY(entry);
    QWidget form;
    std::unique_ptr<QWidget> panel(entry->createWidget(&form));
    QVERIFY(panel);
    // createWidget sets Caption to the entry's object name, which domXml also gives as the
    // widget's name.
    QCOMPARE(panel->property("Caption").toString(), parseEntryXml(entry->domXml()).objectName);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
