// SPDX-License-Identifier: MIT
#include "checkbox.h"
#include "comboboxcontrol.h"
#include "frmbasicinfo.h"
#include "frmcomputerskill.h"
#include "frmglobalstep.h"
#include "frmhobby.h"
#include "frmlanguage.h"
#include "frmpreview.h"
#include "glossview.h"
#include "hobbycomposer.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "modaldriver.h"
#include "tabstrip.h"
#include "themedbutton.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fails with the name when the child is missing or hidden; otherwise left-clicks the centre of its
// rectangle.
void clickChild(QWidget *parent, const QString &name)
{
    auto *child = parent->findChild<QWidget *>(name);
    QVERIFY2(child, qPrintable(name));
    QVERIFY2(child->isVisible(), qPrintable(name));
    QTest::mouseClick(child, Qt::LeftButton, {}, child->rect().center());
}

// Sets HOME for as long as the object lives and restores the earlier value in its destructor, so
// the saved file lands in the test's directory only during one test.
class HomeOverride
{
public:
    explicit HomeOverride(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// Two CRLF line ends: the blank line between paragraphs in the preview text.
const QString emptyLine = u"\r\n\r\n"_s;

using StepAction = std::function<void(QDialog *)>;

// Picks an entry of a drop-down list with the keyboard, as a user does.
void choose(Platform::ComboBoxControl *combo, const QString &entry)
{
    QVERIFY2(combo && combo->findText(entry) >= 0, qPrintable(entry));
    combo->setFocus();
    // Home selects the first entry; each Down then moves one entry, at most count() times, so a
    // missing entry ends the loop and the QCOMPARE below reports it.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != entry; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), entry);
}

// Compares only the four answer sets; paragraphs and the job category are not part of it.
bool sameAnswers(const WizardRun &a, const WizardRun &b)
{
    return a.basicAnswers == b.basicAnswers && a.hobbyTicks == b.hobbyTicks && a.computerAnswers == b.computerAnswers
        && a.languageAnswers == b.languageAnswers;
}

// Whether the step dialog shows the answers the run holds for it.
bool showsAnswersOf(QDialog *dialog, const WizardRun &run)
{
    // Each known step dialog is compared through its own answers; any other dialog type gives
    // false, which fails the caller's check.
    if (auto *basic = qobject_cast<FrmBasicInfo *>(dialog))
        return basic->answers() == run.basicAnswers;
    if (auto *computer = qobject_cast<FrmComputerSkill *>(dialog)) {
        // The counters beside the skills show their state too.
        for (int i = 0; i < int(run.computerAnswers.document.size()); ++i) {
            auto *counter = dialog->findChild<Platform::LabelControl *>(u"labDocument(%1)"_s.arg(i));
            // Each counter must read "1" for a chosen document skill and "0" for one not chosen.
            if (!counter || counter->caption() != (run.computerAnswers.document[std::size_t(i)] ? u"1"_s : u"0"_s))
                return false;
        }
        return computer->answers() == run.computerAnswers;
    }
    if (auto *language = qobject_cast<FrmLanguage *>(dialog))
        return language->answers() == run.languageAnswers;
    if (qobject_cast<FrmHobby *>(dialog)) {
        // For the hobby dialog, each chkItem(i) check box must match the run's tick at index i.
        for (int i = 0; i < int(run.hobbyTicks.size()); ++i) {
            auto *tick = dialog->findChild<Controls::CheckBox *>(u"chkItem(%1)"_s.arg(i));
            if (!tick || tick->isChecked() != run.hobbyTicks[std::size_t(i)])
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

// Registers the std::function type so QTest can carry it in a data column.
Q_DECLARE_METATYPE(StepAction)

// A person's way through the wizard: job category, basic data, hobbies, the
// professional step of the category, then the result saved to a file.
class TestWizardRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the DPI at 96 before any window is created.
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
        // Removes a file left over from an earlier row, so the file read below comes from this
        // row's save.
        QFile::remove(saved);

        FrmGlobalStep hub;
        // The first choice every time: the runs can be compared word for word.
        hub.run().picker = [](int lo, int) { return lo; };
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        // The driver is built before the click so it is ready when the click opens the step's
        // modal dialog; step returns what opened() reports, which each use compares with that
        // dialog's object name.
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
        // The option index maps to the stored category through jobCategoryAt, as in the dialog's
        // own tests.
        QCOMPARE(hub.run().job, jobCategoryAt(category));

        // 2. Basic data: a name, school and major, the rest left unchosen.
        QCOMPARE(step("cmdBasicInfo", [](QDialog *d) {
                     auto *name = d->findChild<QWidget *>(u"txtName"_s);
                     QTest::keyClicks(name, u"Amy Lin"_s);
                     choose(d->findChild<Platform::ComboBoxControl *>(u"cboSchool"_s),
                            u"國立中央大學,National Central University"_s);
                     choose(d->findChild<Platform::ComboBoxControl *>(u"cboMajor"_s),
                            u"外文系,Department of Foreign Languages"_s);
                     clickChild(d, u"cmdOK"_s);
                 }),
                 u"frmBasicInfo"_s);
        // Confirming the basic data writes a composed paragraph that starts with the typed name.
        QVERIFY(hub.run().basic.text().startsWith(u"I am Amy Lin. I will soon graduate"_s));

        // 3. The first hobby offered.
        QCOMPARE(step("cmdInterest", [](QDialog *d) {
                     clickChild(d, u"chkItem(0)"_s);
                     clickChild(d, u"cmdOK(0)"_s);
                 }),
                 u"frmHobby"_s);
        // The expected hobby paragraph is composed from the first title offered for the category,
        // the one chkItem(0) ticks.
        const QString hobby = HobbyComposer::hobbyTitlesFor(jobCategoryAt(category)).first();
        QCOMPARE(hub.run().hobby.text(), HobbyComposer::hobbyParagraph(hobby));

        // 4. The professional step of the category.
        QCOMPARE(step("cmdProfessional", [category](QDialog *d) {
                     // Category 1 opens the computer-skill dialog and category 0 the language one,
                     // as professionalDialog in each row says.
                     if (category == 1) {
                         clickChild(d, u"DocumentSkill(0)"_s);
                         clickChild(d, u"DocumentSkill(2)"_s);
                     } else {
                         auto *certificate = d->findChild<Platform::ComboBoxControl *>(u"cboCerti(0)"_s);
                         certificate->setFocus();
                         // One Down press from the list's starting entry picks the certificate
                         // answer.
                         QTest::keyClick(certificate, Qt::Key_Down);
                         QTest::keyClicks(d->findChild<QWidget *>(u"txtGrade(0)"_s), u"800"_s);
                     }
                     clickChild(d, u"cmdOK(0)"_s);
                 }),
                 professionalDialog);
        // The professional paragraph goes to computer or to language, depending on which step ran.
        QCOMPARE(category == 1 ? hub.run().computer.text() : hub.run().language.text(), professionalText);
        // The result button is enabled once the professional step is confirmed.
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
        // After the preview closes, no modal dialog is left open.
        QVERIFY(!QApplication::activeModalWidget());

        const QString closing = hub.run().closing.text();
        QVERIFY(closing.endsWith(u"I would appreciate the opportunity for an interview. Thank you for your "
                                 u"consideration."_s));
        // The shown text is four paragraphs joined by emptyLine: basic data, hobby, professional,
        // closing.
        QCOMPARE(shown, hub.run().basic.text() + emptyLine + HobbyComposer::hobbyParagraph(hobby) + emptyLine
                            + professionalText + emptyLine + closing);

        QVERIFY(read.contains(u" Amy Lin。"_s)); // the name as typed
        QVERIFY(!read.contains(GlossView::changedNote()));
        for (const ComposedSentence &sentence : hub.run().autobiography().sentences())
            QVERIFY2(read.contains(sentence.english + u'\n' + sentence.gloss), qPrintable(sentence.english));

        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the shown text plus one trailing CRLF, read back as UTF-8.
        QCOMPARE(QString::fromUtf8(file.readAll()), shown + u"\r\n"_s);
        // The last message names the saved path with native separators.
        QCOMPARE(messages.last().text, u"已經儲存成檔案："_s + QDir::toNativeSeparators(saved));
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Information);
    }

    // Each step opens again on what the user last confirmed in it, and
    // confirming it unchanged keeps the answers and the paragraph.
    void stepsReopenWithTheirAnswers_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<StepAction>("change");

        // Each row gives the category set before opening, the hub button, the dialog's confirm
        // button and the changes made before confirming.
        QTest::newRow("basic data") << 0 << u"cmdBasicInfo"_s << u"cmdOK"_s << StepAction([](QDialog *d) {
            QTest::keyClicks(d->findChild<QWidget *>(u"txtName"_s), u"Amy Lin"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboSchool"_s), u"國立中央大學,National Central University"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboMajor"_s), u"外文系,Department of Foreign Languages"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboUnits"_s), u"公制：公分、公斤"_s);
            auto *height = d->findChild<QLineEdit *>(u"txtHeight"_s);
            // selectAll makes the typed value replace whatever the field starts with.
            height->selectAll();
            QTest::keyClicks(height, u"172"_s);
            clickChild(d, u"chkLeaveOutBody"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboGrad"_s), u"已畢業"_s);
            clickChild(d, u"chkPersonality"_s);
        });
        QTest::newRow("hobbies") << 2 << u"cmdInterest"_s << u"cmdOK(0)"_s << StepAction([](QDialog *d) {
            clickChild(d, u"chkItem(1)"_s);
            clickChild(d, u"chkItem(2)"_s);
        });
        QTest::newRow("computer skills") << 1 << u"cmdProfessional"_s << u"cmdOK(0)"_s << StepAction([](QDialog *d) {
            clickChild(d, u"DocumentSkill(0)"_s);
            clickChild(d, u"DocumentSkill(2)"_s);
            auto *speed = d->findChild<QLineEdit *>(u"txtETyping"_s);
            speed->selectAll();
            QTest::keyClicks(speed, u"85"_s);
            auto *tabs = d->findChild<Controls::TabStrip *>();
            // Switches to tab index 2 before clicking cmdImage(3), because clickChild only clicks
            // visible children.
            tabs->setCurrentTab(2);
            clickChild(d, u"cmdImage(3)"_s);
        });
        QTest::newRow("languages") << 0 << u"cmdProfessional"_s << u"cmdOK(0)"_s << StepAction([](QDialog *d) {
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboCerti(0)"_s), u"有"_s);
            QTest::keyClicks(d->findChild<QWidget *>(u"txtGrade(0)"_s), u"800"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboEnglish(1)"_s), u"精通"_s);
            choose(d->findChild<Platform::ComboBoxControl *>(u"cboOtherLan(0)"_s), u"平均"_s);
            QTest::keyClicks(d->findChild<QWidget *>(u"txtOtherLan"_s), u"Korean"_s);
        });
    }

    void stepsReopenWithTheirAnswers()
    {
        QFETCH(int, category);
        QFETCH(QString, button);
        QFETCH(QString, ok);
        QFETCH(StepAction, change);

        FrmGlobalStep hub;
        hub.run().picker = [](int lo, int) { return lo; };
        // The job is set directly so that the professional step opens the dialog for the row's
        // category.
        hub.run().job = jobCategoryAt(category);
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        // button is captured by reference; it lives until the end of the test, after every call to
        // step.
        const auto step = [&hub, &button](ModalDriver::Action action) {
            ModalDriver driver(std::move(action));
            clickChild(&hub, button);
            return driver.opened();
        };

        QVERIFY(!step([&](QDialog *d) {
                     change(d);
                     clickChild(d, ok);
                 }).isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        const WizardRun confirmed = hub.run();
        // A run equal to a default one would mean the changes did not register, and the reopening
        // check below would prove nothing.
        QVERIFY(!sameAnswers(confirmed, WizardRun()));

        // Open again: the dialog shows the confirmed answers; confirmed as it
        // is, nothing changes.
        bool shown = false;
        QVERIFY(!step([&](QDialog *d) {
                     // Read before confirming, while the dialog still shows what it opened with.
                     shown = showsAnswersOf(d, confirmed);
                     clickChild(d, ok);
                 }).isEmpty());
        QVERIFY(shown);
        QVERIFY(sameAnswers(hub.run(), confirmed));
        // Confirming the answers unchanged leaves the autobiography text as it was, and that text
        // is not empty.
        QCOMPARE(hub.run().autobiography().text(), confirmed.autobiography().text());
        QVERIFY(!hub.run().autobiography().text().isEmpty());
    }

private:
    // Temporary home directory for the saved file, applied through HomeOverride.
    QTemporaryDir m_home;
};

QTEST_MAIN(TestWizardRun)
#include "tst_wizardrun.moc"
