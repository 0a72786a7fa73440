// SPDX-License-Identifier: MIT
#include "checkbox.h"
#include "controlgeometry.h"
#include "designchecks.h"
#include "frmhobby.h"
#include "frmselectjob.h"
#include "hobbycomposer.h"
#include "messagerecorder.h"
#include "nicelabel.h"
#include "runparagraph.h"
#include "themedbutton.h"
#include "themedframe.h"
#include "typesetting.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <array>

using Platform::ControlGeometry;
using Ticks = std::array<bool, 3>;

namespace {

// Builds a QString from a UTF-16 literal, so the CJK titles and captions compare exactly with what
// the dialog shows.
QString tr16(const char16_t *text) { return QString::fromUtf16(text); }

// Hobby titles as the labels show them. Each category's data row picks three of these, so one
// title can appear under several categories: Travel under 0 and 2, Collecting under 2, 3 and 4.
const QString Language = tr16(u"語　　言");
const QString Travel = tr16(u"旅　　遊");
const QString Friends = tr16(u"交　　友");
const QString Computer = tr16(u"電　　腦");
const QString Performing = tr16(u"表　　演");
const QString Games = tr16(u"遊　　戲");
const QString Collecting = tr16(u"收　　集");
const QString Learning = tr16(u"學　　習");

// The complete paragraph for the computer hobby, spelled out so that one test checks the
// composer's actual wording rather than only agreeing with HobbyComposer.
const QString ComputerParagraph = QStringLiteral(
    "I like working with computers and finding out what they can do. I am also good at searching online for the "
    "information I need.");

} // namespace

// Each private slot is a separate Qt Test function run by QTEST_MAIN. The data slots feed their
// same-named test once per row, and init() runs before every one of them.
class TestFrmHobby : public QObject
{
    Q_OBJECT

private:
    // Looks a child up by object name and type; it returns null when no child of that name has
    // type T, and callers check for that.
    template<typename T = QWidget>
    static T *find(const QWidget *dialog, const QString &name)
    {
        return dialog->findChild<T *>(name);
    }
    // QVERIFY2 in a void helper returns from the helper only. A missing widget therefore marks the
    // test failed with its name, but the calling test carries on.
    static void click(const QWidget *dialog, const QString &name)
    {
        auto *widget = find(dialog, name);
        QVERIFY2(widget, qPrintable(name));
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Object names of the check box and title label in row i; the dialog's three rows are indexed
    // 0 to 2.
    static QString box(int i) { return QStringLiteral("chkItem(%1)").arg(i); }
    static QString title(int i) { return QStringLiteral("labTitle(%1)").arg(i); }

    // A missing label becomes a placeholder string, so QCOMPARE reports which row is absent
    // instead of dereferencing null.
    static QStringList titlesShown(const QWidget *dialog)
    {
        QStringList titles;
        for (int i = 0; i < 3; ++i) {
            auto *label = find<Controls::NiceLabel>(dialog, title(i));
            titles.append(label ? label->caption() : QStringLiteral("<missing>"));
        }
        return titles;
    }
    // QTest::qVerify is called directly because QVERIFY returns without a value, which a function
    // returning Ticks cannot do. A missing box records a failure and counts as unticked.
    static Ticks ticksShown(const QWidget *dialog)
    {
        Ticks ticks{};
        for (int i = 0; i < 3; ++i) {
            auto *check = find<Controls::CheckBox>(dialog, box(i));
            QTest::qVerify(check, "check", qPrintable(box(i)), __FILE__, __LINE__);
            ticks[std::size_t(i)] = check && check->isChecked();
        }
        return ticks;
    }
    // Tests that click first show the dialog and wait until it is exposed, so the mouse clicks
    // reach visible widgets.
    static void openShown(QDialog &dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fixing the DPI at 96 makes one pixel 15 twips (1440 twips per inch), so the pixel and
        // twip geometry checked below is the same on every machine.
        Platform::Units::overrideDpi(96);
    }

    void init()
    {
        // Every test starts from an empty run: no job, no stored ticks, no paragraph.
        m_run = WizardRun();
    }

    void window()
    {
        m_run.job = JobCategory::ForeignTrade;
        FrmHobby dialog(m_run);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmHobby"));
        QCOMPARE(dialog.windowTitle(), tr16(u"設定興趣嗜好"));
        // Neither a close button nor minimise or maximise buttons are offered, so only the
        // dialog's own buttons end it.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.isModal());
        // 5535 x 2775 twips of room, which the frame fills.
        QCOMPARE(dialog.size(), QSize(369, 185));

        // At 15 twips per pixel, the 5535 x 2775 twips of room are 369 x 185 pixels, and the frame
        // must cover exactly that whole rectangle.
        auto *frame = find<Controls::ThemedFrame>(&dialog, QStringLiteral("XPFrame1"));
        QVERIFY(frame);
        QCOMPARE(frame->caption(), tr16(u"興趣嗜好會和應徵職業相呼應"));
        QCOMPARE(frame->geometry(), dialog.rect());

        // Rows are 600 twips (40 pixels) apart. Label and box of one row share a top, with the
        // label starting at 360 twips and the box at 1800.
        const std::array<int, 3> tops{660, 1260, 1860};
        for (int i = 0; i < 3; ++i) {
            auto *label = find<Controls::NiceLabel>(&dialog, title(i));
            auto *check = find<Controls::CheckBox>(&dialog, box(i));
            QVERIFY(label && check);
            QCOMPARE(label->parentWidget(), frame);
            QCOMPARE(check->parentWidget(), frame);
            QCOMPARE(ControlGeometry::twips(label), QRectF(360, tops[std::size_t(i)], 1215, 315));
            QCOMPARE(ControlGeometry::twips(check), QRectF(1800, tops[std::size_t(i)], 1575, 315));
            QVERIFY(label->isBold());
            QCOMPARE(label->fontSize(), 11.25);
            QCOMPARE(check->caption(), tr16(u"選擇此項目"));
            // Title and caption show whole.
            QVERIFY(label->fontMetrics().horizontalAdvance(label->caption()) <= label->contentsRect().width());
            QVERIFY(label->fontMetrics().height() <= label->height());
            QVERIFY(check->sizeHint().width() <= check->width());
        }

        // Both buttons sit in the right-hand column at 3960 twips and are 1395 twips wide; the
        // second starts 540 twips below the first.
        verifyConfirmButtons(&dialog, tr16(u"選定"), QRectF(3960, 1620, 1395, 435), QRectF(3960, 2160, 1395, 435));
        verifyNothingCutOff(&dialog);
    }

    // Categories are given as indexes and turned into a JobCategory by jobCategoryAt, so the rows
    // follow that function's order.
    void titlesFollowTheCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("0 foreign trade and travel") << 0 << QStringList{Language, Travel, Friends};
        QTest::newRow("1 computing") << 1 << QStringList{Computer, Performing, Games};
        QTest::newRow("2 administration and production") << 2 << QStringList{Collecting, Learning, Travel};
        QTest::newRow("3 marketing and design") << 3 << QStringList{Language, Collecting, Computer};
        QTest::newRow("4 service and management") << 4 << QStringList{Collecting, Performing, Learning};
    }

    void titlesFollowTheCategory()
    {
        QFETCH(int, category);
        QFETCH(QStringList, titles);
        m_run.job = jobCategoryAt(category);
        FrmHobby dialog(m_run);
        QCOMPARE(titlesShown(&dialog), titles);
        // A first opening shows no ticks, whichever category chose the titles.
        QCOMPARE(ticksShown(&dialog), (Ticks{false, false, false}));
    }

    void ticksAreRestored_data()
    {
        QTest::addColumn<Ticks>("stored");
        QTest::newRow("none") << Ticks{false, false, false};
        QTest::newRow("first and last") << Ticks{true, false, true};
        QTest::newRow("middle") << Ticks{false, true, false};
        QTest::newRow("all") << Ticks{true, true, true};
    }

    // Stored ticks go to the boxes by position, whatever titles the category puts beside them.
    void ticksAreRestored()
    {
        QFETCH(Ticks, stored);
        m_run.job = JobCategory::Administration;
        m_run.hobbyTicks = stored;
        FrmHobby dialog(m_run);
        QCOMPARE(ticksShown(&dialog), stored);
    }

    // Each ticked hobby adds its paragraph, in box order; a bare full stop
    // gets one space before the next paragraph.
    void confirmComposesTheTickedHobbies_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<Ticks>("stored");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QStringList>("hobbies");

        // clicks lists box indexes in click order, ticks is the run's state expected afterwards,
        // and hobbies lists the titles expected in box order. The second row clicks 1 then 0, yet
        // still expects Language before Travel.
        QTest::newRow("3, third box: computer") << 3 << Ticks{false, false, false} << QList<int>{2} << Ticks{false, false, true}
                                                << QStringList{Computer};
        QTest::newRow("0, first two") << 0 << Ticks{false, false, false} << QList<int>{1, 0} << Ticks{true, true, false}
                                      << QStringList{Language, Travel};
        QTest::newRow("4, all three") << 4 << Ticks{false, false, false} << QList<int>{0, 1, 2} << Ticks{true, true, true}
                                      << QStringList{Collecting, Performing, Learning};
        QTest::newRow("1, restored ticks kept") << 1 << Ticks{true, false, true} << QList<int>{} << Ticks{true, false, true}
                                                << QStringList{Computer, Games};
        // Clicking a restored tick takes it off, so with category 2 only the middle box, Learning,
        // is composed.
        QTest::newRow("2, one restored tick taken off") << 2 << Ticks{true, true, false} << QList<int>{0} << Ticks{false, true, false}
                                                        << QStringList{Learning};
    }

    void confirmComposesTheTickedHobbies()
    {
        QFETCH(int, category);
        QFETCH(Ticks, stored);
        QFETCH(QList<int>, clicks);
        QFETCH(Ticks, ticks);
        QFETCH(QStringList, hobbies);
        m_run.job = jobCategoryAt(category);
        m_run.hobbyTicks = stored;
        // The earlier paragraph must be replaced, not extended, since the expectation below is
        // built from the hobby paragraphs alone.
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));

        FrmHobby dialog(m_run);
        openShown(dialog);
        for (int i : std::as_const(clicks))
            click(&dialog, box(i));
        // cmdOK(0) confirms; in later tests cmdOK(1) cancels.
        click(&dialog, QStringLiteral("cmdOK(0)"));

        // A paragraph ending in a full stop gets one space before the next; one that already ends
        // in a space is joined as it stands.
        QString expected;
        for (const QString &hobby : std::as_const(hobbies)) {
            if (expected.endsWith(u'.'))
                expected += u' ';
            expected += HobbyComposer::hobbyParagraph(hobby);
        }
        // The space that ends some paragraphs does not end the text.
        if (expected.endsWith(u' '))
            expected.chop(1);
        // Guards against a data row whose hobbies list is empty, which would make the comparison
        // below meaningless.
        QVERIFY(!expected.isEmpty());
        // The run holds typeset text, so the expectation is passed through Typesetting::text
        // before comparing.
        QCOMPARE(m_run.hobby.text(), Typesetting::text(expected));
        QCOMPARE(m_run.hobbyTicks, ticks);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // The one paragraph given in full, and the join of two.
    void composedTextAsWritten()
    {
        // In category 3 the third box is Computer, so the run's paragraph must equal
        // ComputerParagraph word for word.
        m_run.job = JobCategory::MarketingDesign;
        {
            FrmHobby dialog(m_run);
            openShown(dialog);
            click(&dialog, box(2));
            click(&dialog, QStringLiteral("cmdOK(0)"));
        }
        // The dialog is destroyed at the closing brace above, so this reads what confirming wrote
        // into m_run.
        QCOMPARE(m_run.hobby.text(), ComputerParagraph);

        m_run.job = JobCategory::ForeignTrade;
        // Ticks are restored without any clicks: confirming category 0 with its first two boxes
        // joins Language and Travel.
        m_run.hobbyTicks = {true, true, false};
        {
            FrmHobby dialog(m_run);
            openShown(dialog);
            click(&dialog, QStringLiteral("cmdOK(0)"));
        }
        // Two sentences, not the run-together "differences.Traveling" (mended).
        QVERIFY(m_run.hobby.text().contains(QStringLiteral("cultural differences. Traveling is")));
    }

    void confirmWithoutTickKeepsTheParagraph()
    {
        m_run.job = JobCategory::Software;
        m_run.hobbyTicks = {true, false, true};
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));
        FrmHobby dialog(m_run);
        openShown(dialog);
        // Both restored ticks are taken off, so confirm sees no tick. The earlier paragraph stays,
        // while the stored ticks become all false.
        click(&dialog, box(0));
        click(&dialog, box(2));
        click(&dialog, QStringLiteral("cmdOK(0)"));

        QCOMPARE(m_run.hobby.text(), QStringLiteral("Earlier hobbies."));
        QCOMPARE(m_run.hobbyTicks, (Ticks{false, false, false}));
        QVERIFY(!dialog.isVisible());
    }

    void cancelKeepsEverything()
    {
        m_run.job = JobCategory::Service;
        m_run.hobbyTicks = {false, true, false};
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));
        {
            // MessageRecorder collects the message boxes raised while it lives; cancelling must
            // raise none.
            MessageRecorder messages;
            FrmHobby dialog(m_run);
            openShown(dialog);
            click(&dialog, box(0));
            click(&dialog, box(1));
            // Box 0 goes on and box 1 goes off, starting from the restored {false, true, false}.
            QCOMPARE(ticksShown(&dialog), (Ticks{true, false, false}));
            click(&dialog, QStringLiteral("cmdOK(1)"));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(!dialog.isVisible());
            QCOMPARE(messages.count(), 0);
        }
        // After cancel, neither the paragraph nor the stored ticks change, although the boxes were
        // toggled.
        QCOMPARE(m_run.hobby.text(), QStringLiteral("Earlier hobbies."));
        QCOMPARE(m_run.hobbyTicks, (Ticks{false, true, false}));

        // The next opening shows the ticks of the last confirmation.
        FrmHobby again(m_run);
        QCOMPARE(ticksShown(&again), (Ticks{false, true, false}));
    }

    void escapeAndCloseDoNothing()
    {
        m_run.job = JobCategory::ForeignTrade;
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));
        FrmHobby dialog(m_run);
        openShown(dialog);
        click(&dialog, box(1));
        // Escape is swallowed and close() is refused, returning false. The toggled box is never
        // written back to the run.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_run.hobbyTicks, (Ticks{false, false, false}));
        QCOMPARE(m_run.hobby.text(), QStringLiteral("Earlier hobbies."));
    }

    // Ticks of one category mean nothing for the next: a confirmed job
    // category clears them, but the paragraph stays until the hobby step is
    // confirmed again with a tick.
    void newJobCategoryClearsTheTicks()
    {
        m_run.job = JobCategory::ForeignTrade;
        {
            FrmHobby dialog(m_run);
            openShown(dialog);
            click(&dialog, box(0));
            click(&dialog, box(2));
            click(&dialog, QStringLiteral("cmdOK(0)"));
        }
        const QString written = m_run.hobby.text();
        // The paragraphs of boxes 0 and 2 of category 0 are joined by a single space.
        QCOMPARE(written, HobbyComposer::hobbyParagraph(Language) + u' ' + HobbyComposer::hobbyParagraph(Friends));
        QCOMPARE(m_run.hobbyTicks, (Ticks{true, false, true}));

        {
            FrmSelectJob job(m_run);
            job.show();
            QVERIFY(QTest::qWaitForWindowExposed(&job));
            // optJobCate(0) re-confirms the same category, as the titles checked below show, yet
            // the ticks are still cleared.
            click(&job, QStringLiteral("optJobCate(0)"));
            click(&job, QStringLiteral("cmdOK(0)"));
        }
        QCOMPARE(m_run.hobbyTicks, (Ticks{false, false, false}));
        QCOMPARE(m_run.hobby.text(), written);

        FrmHobby dialog(m_run);
        QCOMPARE(titlesShown(&dialog), (QStringList{Language, Travel, Friends}));
        QCOMPARE(ticksShown(&dialog), (Ticks{false, false, false}));
    }

    // The hub's way: a modal run ended by the confirm button.
    void modalRunAsTheHubDoes()
    {
        m_run.job = JobCategory::MarketingDesign;
        FrmHobby dialog(m_run);
        QPointer<QWidget> seen;
        // A zero-delay timer fires once exec() has started its event loop. The callback therefore
        // sees the dialog as the active modal widget and can click it from inside.
        QTimer::singleShot(0, this, [&seen, &dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal;
            QWidget *third = modal ? find(modal, box(2)) : nullptr;
            QWidget *ok = modal ? find(modal, QStringLiteral("cmdOK(0)")) : nullptr;
            if (!third || !ok) {
                dialog.done(-2); // ends the run so that the comparisons below report it
                return;
            }
            QTest::mouseClick(third, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // exec() blocks until the callback's confirm click ends the run. It returns Accepted, or
        // -2 when the widgets were not found.
        const int code = dialog.exec();
        // seen is a QPointer, so it turns null rather than dangling if the modal widget is
        // destroyed.
        QCOMPARE(seen.data(), &dialog);
        QCOMPARE(code, int(QDialog::Accepted));
        QCOMPARE(m_run.hobby.text(), ComputerParagraph);
        QCOMPARE(m_run.hobbyTicks, (Ticks{false, false, true}));
    }

private:
    // The run state the dialogs read when constructed and write when confirmed; init() resets it
    // before every test.
    WizardRun m_run;
};

QTEST_MAIN(TestFrmHobby)
#include "tst_frmhobby.moc"
