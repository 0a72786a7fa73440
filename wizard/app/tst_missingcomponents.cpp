// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "frmglobalstep.h"
#include "messagerecorder.h"
#include "units.h"
#include "wizardcomponents.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextStream>

// This suite runs from a folder outside the build's program folder, laid out
// like an installation without any component installed: what a user sees
// when a component library is missing.
class TestMissingComponents : public QObject
{
    Q_OBJECT

private:
    static void click(FrmGlobalStep &hub, const char *button)
    {
        QWidget *target = hub.findChild<QWidget *>(QLatin1String(button));
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    }

private Q_SLOTS:
    // Fixing the dpi at 96 makes sizes independent of the screen the test runs on.
    void initTestCase() { Platform::Units::overrideDpi(96); }

    void looksOnlyInTheInstalledFolder()
    {
        const QStringList paths = Platform::ComponentRegistry::searchPaths();
        // Exactly one search folder is expected, under the parent of the program's folder and
        // ending in quillora/plugins, like an installation.
        QCOMPARE(paths.size(), 1);
        QVERIFY2(paths.first().startsWith(QDir(QCoreApplication::applicationDirPath() + QLatin1String("/..")).canonicalPath()),
                 qPrintable(paths.first()));
        QVERIFY(paths.first().endsWith(QLatin1String("/quillora/plugins")));
        // No component is installed in that folder, so no class id is registered.
        QVERIFY(Platform::ComponentRegistry::classIds().isEmpty());
    }

    void aStepWithoutItsComponentDoesNotOpen_data()
    {
        // Each row gives a job index for jobCategoryAt, the objectName of the hub button to click,
        // and the component name the error must mention.
        QTest::addColumn<int>("job");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("component");
        QTest::newRow("job step without the chart") << -1 << QByteArray("cmdSelectJob") << "Spokeplot.RadarSmall";
        QTest::newRow("language step without the panel") << 0 << QByteArray("cmdProfessional") << "bPanel";
    }
    void aStepWithoutItsComponentDoesNotOpen()
    {
        QFETCH(int, job);
        QFETCH(QByteArray, button);
        QFETCH(QString, component);
        FrmGlobalStep hub;
        // The hub is on the stack, so being closed must not delete it.
        hub.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(hub.isReady());
        hub.show();
        hub.run().job = jobCategoryAt(job);

        // Records the messages raised from here on; exactly one is expected from the click.
        MessageRecorder messages;
        click(hub, button.constData());
        // The click returns at once: no dialog ran, and the user was told which component is missing.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Error);
        QVERIFY2(messages.last().text.contains(component), qPrintable(messages.last().text));
        QVERIFY(!QApplication::activeModalWidget());
        // The job chosen before the click is unchanged, and the hub stays shown.
        QCOMPARE(hub.run().job, jobCategoryAt(job));
        QVERIFY(hub.isVisible());
    }

    void selfCheckNamesEveryMissingComponent()
    {
        QString report;
        QTextStream out(&report);
        // With nothing installed the check fails and reports one non-empty line per class id, each
        // saying that class id was not created.
        QVERIFY(!WizardComponents::selfCheck(out));
        const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), WizardComponents::classIds().size());
        for (const QString &classId : WizardComponents::classIds())
            QVERIFY2(report.contains(classId + QLatin1String(": NOT created: ")), qPrintable(report));
    }
};

QTEST_MAIN(TestMissingComponents)
#include "tst_missingcomponents.moc"
