// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"
#include "frmglobalstep.h"
#include "frmpreview.h"
#include "glossview.h"
#include "hobbycomposer.h"
#include "messagerecorder.h"
#include "modaldriver.h"
#include "themedbutton.h"
#include "units.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

void clickChild(QWidget *parent, const QString &name)
{
    auto *child = parent->findChild<QWidget *>(name);
    QVERIFY2(child, qPrintable(name));
    QVERIFY2(child->isVisible(), qPrintable(name));
    QTest::mouseClick(child, Qt::LeftButton, {}, child->rect().center());
}

class HomeOverride
{
public:
    explicit HomeOverride(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

const QString emptyLine = u"\r\n\r\n"_s;

} // namespace

// A person's way through the wizard: job category, basic data, hobbies, the
// professional step of the category, then the result saved to a file.
class TestWizardRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Platform::Units::overrideDpi(96);
        QVERIFY(m_home.isValid());
    }

    void fromJobToSavedFile_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("professionalDialog");
        QTest::addColumn<QString>("professionalText");

        QTest::newRow("computer: MIS and software") << 1 << u"frmComputerSkill"_s
            << u"I would like to briefly describe my computer skills. I have spent a lot of time learning "
               u"office software.\r\nWhen it comes to office software, I am proficient in organizing and summarizing data and typing English "
               u"at about 60 words per minute."_s;
        QTest::newRow("language: foreign trade") << 0 << u"frmLanguage"_s
            << u"I scored 800 on the TOEIC."_s;
    }

    void fromJobToSavedFile()
    {
        QFETCH(int, category);
        QFETCH(QString, professionalDialog);
        QFETCH(QString, professionalText);

        MessageRecorder messages;
        HomeOverride home(m_home.path());
        const QString saved = QDir(m_home.path()).filePath(u"MyAuto.txt"_s);
        QFile::remove(saved);

        FrmGlobalStep hub;
        // The first choice every time: the runs can be compared word for word.
        hub.run().picker = [](int lo, int) { return lo; };
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        const auto step = [&hub](const char *button, ModalDriver::Action action) {
            ModalDriver driver(std::move(action));
            clickChild(&hub, QLatin1String(button));
            return driver.opened();
        };

        // 1. The job category.
        QCOMPARE(step("cmdSelectJob", [category](QDialog *d) {
                     clickChild(d, u"optJobCate(%1)"_s.arg(category));
                     clickChild(d, u"cmdOK(0)"_s);
                 }),
                 u"frmSelectJob"_s);
        QCOMPARE(hub.run().job, jobCategoryAt(category));

        // 2. Basic data: a name, the rest as offered.
        QCOMPARE(step("cmdBasicInfo", [](QDialog *d) {
                     auto *name = d->findChild<QWidget *>(u"txtName"_s);
                     QTest::keyClicks(name, u"Amy Lin"_s);
                     clickChild(d, u"cmdOK"_s);
                 }),
                 u"frmBasicInfo"_s);
        QVERIFY(hub.run().basic.text().startsWith(u"I am Amy Lin,"_s));

        // 3. The first hobby offered.
        QCOMPARE(step("cmdInterest", [](QDialog *d) {
                     clickChild(d, u"chkItem(0)"_s);
                     clickChild(d, u"cmdOK(0)"_s);
                 }),
                 u"frmHobby"_s);
        const QString hobby = HobbyComposer::hobbyTitlesFor(jobCategoryAt(category)).first();
        QCOMPARE(hub.run().hobby.text(), HobbyComposer::hobbyParagraph(hobby));

        // 4. The professional step of the category.
        QCOMPARE(step("cmdProfessional", [category](QDialog *d) {
                     if (category == 1) {
                         clickChild(d, u"DocumentSkill(0)"_s);
                         clickChild(d, u"DocumentSkill(2)"_s);
                     } else {
                         auto *certificate = d->findChild<Platform::ComboBoxControl *>(u"cboCerti(0)"_s);
                         certificate->setFocus();
                         QTest::keyClick(certificate, Qt::Key_Down);
                         QTest::keyClicks(d->findChild<QWidget *>(u"txtGrade(0)"_s), u"800"_s);
                     }
                     clickChild(d, u"cmdOK(0)"_s);
                 }),
                 professionalDialog);
        QCOMPARE(category == 1 ? hub.run().computer.text() : hub.run().language.text(), professionalText);
        QVERIFY(hub.findChild<Controls::ThemedButton *>(u"cmdResult"_s)->isEnabled());

        // 5. The result, read with 中文對照 on (every composed sentence with
        // its reading), and saved: the English alone.
        QString shown;
        QString read;
        QCOMPARE(step("cmdResult", [&shown, &read](QDialog *d) {
                     shown = qobject_cast<FrmPreview *>(d)->text();
                     clickChild(d, u"chkGloss"_s);
                     read = qobject_cast<FrmPreview *>(d)->glossView()->toPlainText();
                     clickChild(d, u"cmdFunction(1)"_s);
                 }),
                 u"frmPreview"_s);
        QVERIFY(!QApplication::activeModalWidget());

        const QString closing = hub.run().closing.text();
        QVERIFY(closing.endsWith(u"I will appreciate it if I can be given an opportunity for an interview. Thanks for your "
                                 u"consideration."_s));
        QCOMPARE(shown, hub.run().basic.text() + emptyLine + HobbyComposer::hobbyParagraph(hobby) + emptyLine
                            + professionalText + emptyLine + closing);

        QVERIFY(read.contains(u" Amy Lin，"_s)); // the name as typed
        QVERIFY(!read.contains(GlossView::changedNote()));
        for (const ComposedSentence &sentence : hub.run().autobiography().sentences())
            QVERIFY2(read.contains(sentence.english + u'\n' + sentence.gloss), qPrintable(sentence.english));

        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), shown + u"\r\n"_s);
        QCOMPARE(messages.last().text, u"已經儲存成檔案："_s + QDir::toNativeSeparators(saved));
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Information);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestWizardRun)
#include "tst_wizardrun.moc"
