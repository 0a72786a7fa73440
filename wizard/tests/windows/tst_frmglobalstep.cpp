// SPDX-License-Identifier: MIT
#include "applicationservice.h"
#include "controlgeometry.h"
#include "frmglobalstep.h"
#include "frmpreview.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "modaldriver.h"
#include "pictureboxcontrol.h"
#include "resultpage.h"
#include "runparagraph.h"
#include "themedbutton.h"
#include "themedframe.h"
#include "units.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using Controls::ThemedButton;

namespace {

// Tests the hub window that leads through the wizard's steps. It checks that the interest and
// professional steps need a job category, that the category decides which professional dialog
// opens, when the result button becomes enabled, and how the result preview is rebuilt.
// ModalDriver objects answer the modal dialogs the hub opens, clicking cmdOK(0) to confirm or
// cmdOK(1) to cancel, and report the object name of the dialog that opened. init gives every test
// a fresh, shown hub and cleanup frees it, while a handler installed once counts requests to end
// the application. moveMouse delivers a synthetic move event straight to a widget so hover
// handling runs without a real pointer.
void moveMouse(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestFrmGlobalStep : public QObject
{
    Q_OBJECT

private:
    // Owned here so cleanup deletes each hub.
    std::unique_ptr<FrmGlobalStep> hub;
    // Incremented by the application-end handler; reset in init.
    int endRequests = 0;

    // Finds a themed button by object name; null if there is none.
    ThemedButton *button(const char *name) { return hub->findChild<ThemedButton *>(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        Platform::Units::overrideDpi(96);
        // The handler captures this, which stays alive across every test of the run.
        Platform::ApplicationService::setHandler([this] { ++endRequests; });
    }

    void init()
    {
        endRequests = 0;
        hub = std::make_unique<FrmGlobalStep>();
        // Delete-on-close is off so close() in closingTheHubEndsTheRun cannot delete the hub that
        // the unique_ptr still owns.
        hub->setAttribute(Qt::WA_DeleteOnClose, false);
        hub->show();
    }

    void cleanup() { hub.reset(); }

    void loadsItsDesign()
    {
        QCOMPARE(hub->windowTitle(), QStringLiteral("Quillora V2.0 -- Lumora"));
        // At start no job is chosen, the result button is disabled and the introduction frame is
        // hidden until an ability is hovered.
        QVERIFY(!hub->run().job);
        const QStringList captions{QStringLiteral("按此選擇欲應徵職位"), QStringLiteral("按此填寫基本資料"),
                                   QStringLiteral("按此設定興趣嗜好"), QStringLiteral("按此調整專業能力"),
                                   QStringLiteral("按此檢視英文自傳")};
        const char *names[] = {"cmdSelectJob", "cmdBasicInfo", "cmdInterest", "cmdProfessional", "cmdResult"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(button(names[i])->caption(), captions[i]);
        QVERIFY(!button("cmdResult")->isEnabled());
        QVERIFY(!hub->findChild<QWidget *>(QStringLiteral("fraIntro"))->isVisible());
        QVERIFY(!hub->windowIcon().isNull());
    }

    void gatesNeedAJobCategory_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("cancelJobFirst");
        QTest::newRow("hobby, never chosen") << "cmdInterest" << false;
        QTest::newRow("professional, never chosen") << "cmdProfessional" << false;
        QTest::newRow("hobby, job dialog cancelled") << "cmdInterest" << true;
        QTest::newRow("professional, job dialog cancelled") << "cmdProfessional" << true;
    }
    void gatesNeedAJobCategory()
    {
        QFETCH(QString, step);
        QFETCH(bool, cancelJobFirst);
        MessageRecorder messages;
        if (cancelJobFirst) {
            // Cancelling the job dialog leaves the job unset; the messages are then cleared so
            // only the gate's warning is counted.
            ModalDriver driver([](QDialog *d) {
                QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(1)")), Qt::LeftButton);
            });
            QTest::mouseClick(button("cmdSelectJob"), Qt::LeftButton);
            QCOMPARE(driver.opened(), QStringLiteral("frmSelectJob"));
            QVERIFY(!hub->run().job);
            messages.clear();
        }
        // Basic text is present, so the refusal can only come from the missing job.
        hub->run().basic = paragraphOf(QStringLiteral("I am Amy Lin."));
        // A driver with no action only records; opened() stays empty because nothing modal opens.
        ModalDriver driver;
        QTest::mouseClick(hub->findChild<ThemedButton *>(step), Qt::LeftButton);
        QCOMPARE(driver.opened(), QString()); // nothing opened
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("請先選擇欲應徵職業"));
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Warning);
        QCOMPARE(messages.last().title, QStringLiteral("Quillora"));
        QVERIFY(!button("cmdResult")->isEnabled()); // the refused step enables nothing
    }

    void jobDialogResultReachesTheState()
    {
        // Confirming the job dialog straight away sets ForeignTrade; the cancel below clears that
        // choice again.
        ModalDriver confirm([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(0)")), Qt::LeftButton);
        });
        QTest::mouseClick(button("cmdSelectJob"), Qt::LeftButton);
        QCOMPARE(confirm.opened(), QStringLiteral("frmSelectJob"));
        QCOMPARE(hub->run().job, std::optional(JobCategory::ForeignTrade));

        MessageRecorder messages;
        ModalDriver cancel([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(1)")), Qt::LeftButton);
        });
        QTest::mouseClick(button("cmdSelectJob"), Qt::LeftButton);
        QVERIFY(!hub->run().job);
    }

    void professionalStepEnablesTheResult_data()
    {
        QTest::addColumn<bool>("basicFilled");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("with basic text") << true << true;
        QTest::newRow("without basic text") << false << false;
    }
    void professionalStepEnablesTheResult()
    {
        QFETCH(bool, basicFilled);
        QFETCH(bool, enabled);
        // Administration opens the language dialog; whether the result then enables depends only
        // on basic text.
        hub->run().job = JobCategory::Administration;
        if (basicFilled)
            hub->run().basic = paragraphOf(QStringLiteral("I am Amy Lin."));
        // Cancelled or confirmed, the language dialog's close enables the result.
        ModalDriver driver([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(1)")), Qt::LeftButton);
        });
        QTest::mouseClick(button("cmdProfessional"), Qt::LeftButton);
        QCOMPARE(driver.opened(), QStringLiteral("frmLanguage"));
        QCOMPARE(button("cmdResult")->isEnabled(), enabled);
    }

    // The category decides the professional dialog; cancelling either still
    // enables the result.
    void professionalDialogFollowsTheCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("dialog");
        // Categories 1 and 3 open the computer skill dialog, while 0, 2 and 4 open the language
        // dialog.
        QTest::newRow("0 foreign trade") << 0 << QStringLiteral("frmLanguage");
        QTest::newRow("1 MIS and software") << 1 << QStringLiteral("frmComputerSkill");
        QTest::newRow("2 administration") << 2 << QStringLiteral("frmLanguage");
        QTest::newRow("3 marketing and design") << 3 << QStringLiteral("frmComputerSkill");
        QTest::newRow("4 customer service") << 4 << QStringLiteral("frmLanguage");
    }
    void professionalDialogFollowsTheCategory()
    {
        QFETCH(int, category);
        QFETCH(QString, dialog);
        hub->run().job = jobCategoryAt(category);
        hub->run().basic = paragraphOf(QStringLiteral("I am Amy Lin."));
        hub->run().computer = paragraphOf(QStringLiteral("computer"));
        hub->run().language = paragraphOf(QStringLiteral("language"));
        ModalDriver driver([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(1)")), Qt::LeftButton);
        });
        QTest::mouseClick(button("cmdProfessional"), Qt::LeftButton);
        QCOMPARE(driver.opened(), dialog);
        // Cancel empties the paragraph of the dialog that was open, only that one.
        QCOMPARE(hub->run().computer.text().isEmpty(), dialog == QLatin1String("frmComputerSkill"));
        QCOMPARE(hub->run().language.text().isEmpty(), dialog == QLatin1String("frmLanguage"));
        // The result enables after either dialog, since basic text is set.
        QVERIFY(button("cmdResult")->isEnabled());
    }

    // The result button assembles the paragraphs and shows them in the
    // result window, modally; every press draws the closing anew.
    void resultShowsTheAssembledText()
    {
        hub->run().job = JobCategory::Software;
        hub->run().basic = paragraphOf(QStringLiteral("Basic & more."));
        hub->run().language = paragraphOf(QStringLiteral("Language."));
        {
            // The inner scope ends this driver before the preview drivers below are created.
            ModalDriver driver([](QDialog *d) {
                QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("cmdOK(1)")), Qt::LeftButton);
            });
            QTest::mouseClick(button("cmdProfessional"), Qt::LeftButton);
        }
        // Cancelled: set again, as a confirmation would have.
        hub->run().computer = paragraphOf(QStringLiteral("Computer."));
        QVERIFY(button("cmdResult")->isEnabled());

        QStringList closings;
        // Picks 1 and 15 give two different closings, showing each press draws the closing again
        // from the picker.
        for (int pick : {1, 15}) {
            hub->run().picker = [pick](int, int) { return pick; };
            QString shown;
            bool modal = false;
            ModalDriver driver([&shown, &modal, this](QDialog *d) {
                // Read while the preview is still open: it must be modal and parented to the hub.
                modal = d->isModal() && d->parentWidget() == hub.get();
                shown = qobject_cast<FrmPreview *>(d)->text();
            });
            QTest::mouseClick(button("cmdResult"), Qt::LeftButton);
            QCOMPARE(driver.opened(), QStringLiteral("frmPreview"));
            QVERIFY(modal);
            // Paragraphs are joined by a blank line, CR LF twice; the language paragraph is absent
            // because the Software category uses the computer paragraph.
            QCOMPARE(shown, QStringLiteral("Basic & more.\r\n\r\nComputer.\r\n\r\n") + hub->run().closing.text());
            closings << hub->run().closing.text();
        }
        // Back at the hub, which still works.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(hub->isVisible());
        QVERIFY(closings.at(0) != closings.at(1));
    }

    // Pressing the result button again rebuilds the text; when the user had
    // changed the last one, only after asking.
    void rebuildAsksOnlyAfterAnEdit_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("rebuild");
        QTest::newRow("unchanged: rebuilt without a question") << false << true;
        QTest::newRow("changed, yes: rebuilt") << true << true;
        QTest::newRow("changed, no: the changes stay") << true << false;
    }

    void rebuildAsksOnlyAfterAnEdit()
    {
        QFETCH(bool, edit);
        QFETCH(bool, rebuild);
        hub->run().job = JobCategory::Software;
        hub->run().basic = paragraphOf(QStringLiteral("I am Amy Lin."));
        hub->run().computer = paragraphOf(QStringLiteral("Computer."));
        // Enabled directly so the test skips the professional step.
        button("cmdResult")->setEnabled(true);
        MessageRecorder messages;
        // The queued answer is used for the rebuild question, if one is asked.
        messages.queueAnswer(rebuild ? Platform::MessageAnswer::Yes : Platform::MessageAnswer::No);

        QString first;
        {
            hub->run().picker = [](int, int) { return 1; };
            // The edit is typed at the end of the result page, so the first preview text already
            // contains it.
            ModalDriver driver([&first, edit](QDialog *d) {
                auto *page = d->findChild<ResultPage *>();
                if (edit) {
                    page->setFocus();
                    page->moveCursor(QTextCursor::End);
                    QTest::keyClicks(page, QStringLiteral(" Edited."));
                }
                first = qobject_cast<FrmPreview *>(d)->text();
            });
            QTest::mouseClick(button("cmdResult"), Qt::LeftButton);
        }
        QCOMPARE(messages.count(), 0);

        QString second;
        hub->run().picker = [](int, int) { return 15; };
        ModalDriver driver([&second](QDialog *d) { second = qobject_cast<FrmPreview *>(d)->text(); });
        QTest::mouseClick(button("cmdResult"), Qt::LeftButton);
        QCOMPARE(driver.opened(), QStringLiteral("frmPreview"));
        QCOMPARE(messages.count(), edit ? 1 : 0);
        if (edit) {
            QCOMPARE(messages.last().icon, Platform::MessageIcon::Question);
            QCOMPARE(messages.last().buttons, Platform::MessageButtons::YesNo);
            QCOMPARE(messages.last().text,
                     QStringLiteral("您修改過英文自傳。重新產生英文自傳會捨棄這些修改，要重新產生嗎？"));
        }
        // A rebuild drops the edit and carries the new closing from pick 15.
        if (rebuild) {
            QVERIFY(second.endsWith(hub->run().closing.text()));
            QVERIFY(second != first);
            QVERIFY(!second.contains(QStringLiteral("Edited.")));
        } else {
            QCOMPARE(second, first);
        }

        // Kept unchanged, the edit is still there to ask about.
        ModalDriver third;
        QTest::mouseClick(button("cmdResult"), Qt::LeftButton);
        // Kept edits are asked about again on the third press, giving 2; after a rebuild the text
        // is unedited, so the count stays 1; with no edit it stays 0.
        QCOMPARE(messages.count(), edit && !rebuild ? 2 : edit ? 1 : 0);
    }

    void basicDataAfterTheProfessionalStepWaits()
    {
        // Running the professional step without basic text leaves the result disabled, and setting
        // basic text afterwards does not enable it by itself; running the step again does.
        hub->run().job = JobCategory::ForeignTrade;
        {
            ModalDriver driver;
            QTest::mouseClick(button("cmdProfessional"), Qt::LeftButton);
        }
        QVERIFY(!button("cmdResult")->isEnabled());
        hub->run().basic = paragraphOf(QStringLiteral("I am Amy Lin."));
        QVERIFY(!button("cmdResult")->isEnabled());
        ModalDriver again;
        QTest::mouseClick(button("cmdProfessional"), Qt::LeftButton);
        QVERIFY(button("cmdResult")->isEnabled());
    }

    void abilitiesExplainThemselvesOnHover_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QRectF>("place");
        // Label rectangles are given in twips.
        QTest::newRow("foreign language") << 0 << "外語" << QRectF(6900, 2280, 795, 495);
        QTest::newRow("computer") << 1 << "電腦" << QRectF(8940, 2700, 795, 495);
        QTest::newRow("communication") << 2 << "溝通" << QRectF(6480, 3060, 795, 495);
        QTest::newRow("creativity") << 3 << "創意" << QRectF(9120, 3420, 795, 435);
        QTest::newRow("proficiency") << 4 << "熟練" << QRectF(6480, 3840, 795, 435);
    }
    void abilitiesExplainThemselvesOnHover()
    {
        QFETCH(int, index);
        QFETCH(QString, tag);
        QFETCH(QRectF, place);
        auto *label = hub->findChild<Platform::LabelControl *>(QStringLiteral("labAbility(%1)").arg(index));
        QVERIFY(label);
        QCOMPARE(Platform::ControlGeometry::twips(label), place);
        auto *frame = hub->findChild<Controls::ThemedFrame *>(QStringLiteral("fraIntro"));
        // Hovering an ability label shows the frame captioned with its tag and its text from
        // AbilityIntro at the same index.
        moveMouse(label, QPoint(5, 5));
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->caption(), tag);
        QCOMPARE(hub->findChild<Platform::LabelControl *>(QStringLiteral("labInfo"))->caption(),
                 hub->AbilityIntro().at(index));
        // Onto the open picture: the introduction goes.
        moveMouse(hub->findChild<Platform::PictureBoxControl *>(QStringLiteral("Picture2")), QPoint(20, 250));
        QVERIFY(!frame->isVisible());
    }

    // The introduction wraps over several lines, and each line stands clear
    // of the next: the font's own line spacing keeps a gap between them.
    void introductionLinesKeepApart()
    {
        moveMouse(hub->findChild<Platform::LabelControl *>(QStringLiteral("labAbility(1)")), QPoint(5, 5));
        auto *info = hub->findChild<Platform::LabelControl *>(QStringLiteral("labInfo"));
        QVERIFY(info->isVisible());
        const QImage image = info->grab().toImage();

        // Each entry is a run of adjacent rows holding ink, which stands for one line of text.
        QList<std::pair<int, int>> lines; // first and last row with ink
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x) {
                const QRgb c = image.pixel(x, y);
                // A pixel counts as ink when it is mostly opaque and dark, both above or below the
                // midpoint 128.
                ink = qAlpha(c) > 128 && qGray(c) < 128;
            }
            if (!ink)
                continue;
            // A row extends the last run only when it follows it directly; a blank row in between
            // starts a new line.
            if (!lines.isEmpty() && lines.last().second == y - 1)
                lines.last().second = y;
            else
                lines.append({y, y});
        }
        // At least three separate runs show that the text wraps over several lines.
        QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
        // More than two blank rows between runs means no line touches its neighbour.
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY2(lines.at(i).first - lines.at(i - 1).second > 2,
                     qPrintable(QStringLiteral("line %1 touches the one above").arg(i)));
    }

    void closingTheHubEndsTheRun()
    {
        QCOMPARE(endRequests, 0);
        // Closing the hub calls the end handler exactly once; the hub itself survives because
        // delete-on-close is off.
        hub->close();
        QCOMPARE(endRequests, 1);
    }
};

// The moc include is needed because the Q_OBJECT test class is defined in this .cpp.
QTEST_MAIN(TestFrmGlobalStep)
#include "tst_frmglobalstep.moc"
