// SPDX-License-Identifier: MIT
#include "componentregistry.h"
#include "controlgeometry.h"
#include "designchecks.h"
#include "dispatch.h"
#include "frmselectjob.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "optionbutton.h"
#include "runparagraph.h"
#include "theme.h"
#include "themedbutton.h"
#include "themedframe.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <memory>

using Platform::ControlGeometry;
using Platform::Dispatch;

namespace {

// Builds a QString from a UTF-16 literal, so the Chinese captions and titles below are compared
// code unit for code unit.
QString tr16(const char16_t *text) { return QString::fromUtf16(text); }

// The captions of optJobCate(0) to optJobCate(4), in that order; window() compares each option
// with the entry at its index.
const QStringList Captions{
    tr16(u"外商公司、航空公司、國際貿易、國外業務、導遊、採訪記者"),
    tr16(u"MIS人員、軟體工程、硬體維修"),
    tr16(u"行政總務、作業技術、生產線操作、品質管理"),
    tr16(u"行銷、企劃、廣告、設計、藝術"),
    tr16(u"客戶服務、人力資源、秘書助理幕僚、專案管理、輔導諮商"),
};

// The ability profile of each category, point 1 (top) to point 5 (upper right).
const std::array<std::array<float, 5>, 5> Rates{{
    {0.9f, 0.6f, 0.1f, 0.2f, 0.3f},
    {0.2f, 0.4f, 0.1f, 0.3f, 0.9f},
    {0.4f, 0.6f, 0.1f, 0.7f, 0.3f},
    {0.3f, 0.4f, 0.9f, 0.1f, 0.5f},
    {0.4f, 0.9f, 0.1f, 0.2f, 0.3f},
}};
// The colour of each point, given to the chart as POINTColorSetup; each entry differs from the
// next by one, so the pixel checks in verifyProfile can tell the five edges apart.
const std::array<quint32, 5> Greys{0x808080, 0x818181, 0x828282, 0x838383, 0x848484};

// The small chart's axes in twips: a common centre and one end per point.
const QPointF Centre(1110, 1170);
// Axis ends for points 1 to 5 in order; a rate of 0 puts a point on Centre and a rate of 1 on its
// axis end.
const std::array<QPointF, 5> AxisEnds{QPointF(900, 0), QPointF(0, 1080), QPointF(750, 2310),
                                      QPointF(2160, 1950), QPointF(2220, 510)};

// Where point k (1..5) of a category lies on the chart, in pixels at 96 DPI.
QPointF pointPx(int category, int k)
{
    const double rate = Rates[std::size_t(category)][std::size_t(k - 1)];
    // Interpolates between the centre and the axis end by the category's rate, then divides by 15
    // twips per pixel (1440 per inch at 96 DPI). Category 0, point 1: rate 0.9 gives (900·0.9 +
    // 1110·0.1, 0·0.9 + 1170·0.1) = (921, 117) twips, that is (61.4, 7.8) px.
    return (AxisEnds[std::size_t(k - 1)] * rate + Centre * (1 - rate)) / 15.0;
}

// The middle pixel of the edge that starts at point k, and the colour it is drawn in.
QPoint edgeMiddle(int category, int k)
{
    // k % 5 + 1 is the next point, and 5 wraps back to 1 to close the pentagon. Category 0, k = 1:
    // the midpoint of (61.4, 7.8) and point 2 at (29.6, 74.4) is (45.5, 41.1).
    const QPointF middle = (pointPx(category, k) + pointPx(category, k % 5 + 1)) / 2;
    // Floors each coordinate to the pixel that contains it, so (45.5, 41.1) becomes (45, 41).
    return QPoint(int(std::floor(middle.x())), int(std::floor(middle.y())));
}

QColor grey(int k)
{
    // All three channels of an entry are equal, so the low byte is enough: 0x818181 for k = 2
    // gives 129, so QColor(129, 129, 129).
    const int v = int(Greys[std::size_t(k - 1)] & 0xFF);
    return QColor(v, v, v);
}

QImage shot(QWidget *widget)
{
    // Converts to RGB32 so that pixel reads and the whole-image comparison with reference() do not
    // depend on the format grab() returns.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A chart of the same component drawn with one category only, from a new
// control: what the dialog's chart must look like after choosing it.
QImage reference(int category)
{
    // A fresh control of the same registered component, not the dialog's chart, so the expected
    // picture has nothing drawn on it beforehand.
    auto created = Platform::ComponentRegistry::create(QStringLiteral("Spokeplot.RadarSmall"));
    if (!created)
        return {};
    // The unique_ptr deletes the control on every return path, including the early returns below.
    std::unique_ptr<QObject> chart(created.value());
    // A call that fails leaves no picture, which no chart matches.
    if (!Dispatch::call(chart.get(), QStringLiteral("ClearAll")))
        return {};
    // For each point k, sets its colour and then the category's rate, with k passed as the index
    // argument.
    for (int k = 1; k <= 5; ++k) {
        if (!Dispatch::set(chart.get(), QStringLiteral("POINTColorSetup"), Greys[std::size_t(k - 1)], {k})
            || !Dispatch::set(chart.get(), QStringLiteral("POINTSetup"), Rates[std::size_t(category)][std::size_t(k - 1)], {k}))
            return {};
    }
    // DrawRadar comes only after all five points are set, so the picture holds the whole profile.
    if (!Dispatch::call(chart.get(), QStringLiteral("DrawRadar")))
        return {};
    auto *widget = qobject_cast<QWidget *>(chart.get());
    // Gives the fresh chart the same 2295 x 2355 twips as the dialog's chart, so the two grabs
    // have equal sizes and can match pixel for pixel.
    ControlGeometry::place(widget, QRectF(0, 0, 2295, 2355));
    return shot(widget);
}

} // namespace

// Tests the job-category dialog against a fresh WizardRun in each test: its layout, the profile
// the chart draws, what confirming and cancelling write to the run, and how keys, Escape and a
// modal exec behave.
class TestFrmSelectJob : public QObject
{
    Q_OBJECT

private:
    // Finds a child by object name and type, or null when there is none; callers check the result
    // with QVERIFY.
    template<typename T = QWidget>
    static T *find(const QWidget *dialog, const QString &name)
    {
        return dialog->findChild<T *>(name);
    }
    // A missing control fails the test with its object name; otherwise the control is left-clicked
    // at its centre.
    static void click(const QWidget *dialog, const QString &name)
    {
        auto *widget = find(dialog, name);
        QVERIFY2(widget, qPrintable(name));
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Object name of option i, for i from 0 to 4, e.g. optJobCate(3).
    static QString option(int i) { return QStringLiteral("optJobCate(%1)").arg(i); }
    static QWidget *chart(const QWidget *dialog) { return find(dialog, QStringLiteral("RadarSmall1")); }

    // Waits for exposure so that later grabs and clicks act on a painted, visible window.
    static void openShown(FrmSelectJob &dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // The chart shows exactly the profile of one category, edges in their greys.
    static void verifyProfile(QWidget *dialog, int category)
    {
        QWidget *radar = chart(dialog);
        QVERIFY(radar);
        const QImage image = shot(radar);
        // The midpoint of each edge is checked first, so a failure names the edge; the whole-image
        // comparison after the loop also catches marks anywhere else.
        for (int k = 1; k <= 5; ++k) {
            const QPoint at = edgeMiddle(category, k);
            QCOMPARE(image.pixelColor(at), grey(k));
        }
        QCOMPARE(image, reference(category));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes 96 DPI so that twips convert at 15 per pixel, as the expected sizes and chart
        // points assume.
        Platform::Units::overrideDpi(96);
        // Stops the run at once when the chart component cannot be created, instead of letting
        // every chart test fail on its own.
        QVERIFY2(Platform::ComponentRegistry::isRegistered(QStringLiteral("Spokeplot.RadarSmall")),
                 "the chart component library is not built next to the tests");
    }

    void init()
    {
        // Runs before each test function and each data row, so no job category or answers carry
        // over between them.
        m_run = WizardRun();
    }

    // The window as designed: caption, room, the five options in their frame,
    // the chart with its axis names, and no way out but the two buttons.
    void window()
    {
        FrmSelectJob dialog(m_run);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmSelectJob"));
        QCOMPARE(dialog.windowTitle(), tr16(u"選擇欲應徵的職位"));
        // No close box and no minimize or maximize buttons; escapeAndCloseDoNothing checks what
        // that means at run time.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.isModal());
        // 8955 x 4920 twips of room: the buttons end 105 twips above the bottom edge.
        QCOMPARE(dialog.size(), QSize(597, 328));

        auto *frame = find<Controls::ThemedFrame>(&dialog, QStringLiteral("XPFrame1"));
        QVERIFY(frame);
        QCOMPARE(frame->caption(), tr16(u"請選擇您欲應徵的職位"));
        QCOMPARE(ControlGeometry::twips(frame), QRectF(4080, 120, 4755, 4035));

        const std::array<int, 5> tops{600, 1320, 1920, 2520, 3180};
        for (int i = 0; i < 5; ++i) {
            auto *opt = find<Controls::OptionButton>(&dialog, option(i));
            QVERIFY2(opt, qPrintable(option(i)));
            QCOMPARE(opt->parentWidget(), frame);
            QCOMPARE(opt->caption(), Captions.at(i));
            // Only the first option is checked when the dialog opens.
            QCOMPARE(opt->isChecked(), i == 0);
            // Only the last option is narrower and shorter than the other four.
            const QRectF place = i < 4 ? QRectF(300, tops[std::size_t(i)], 3975, 675)
                                       : QRectF(300, tops[std::size_t(i)], 3915, 615);
            QCOMPARE(ControlGeometry::twips(opt), place);
            // The caption, wrapped beside the indicator, fits its box.
            const QFontMetricsF fm(opt->font());
            const QRectF box = opt->rect();
            // Asks the theme where the text goes beside an indicator of the option's size, then
            // measures the caption wrapped with the same flags; it must fit both the height of the
            // box and the width of the text area.
            const QRectF text = Controls::Theme::choiceLayout(box, Controls::OptionButton::IndicatorSize,
                                                              fm.height(), 0).text;
            const QRectF needed = fm.boundingRect(text, Controls::Theme::choiceTextFlags(), opt->caption());
            QVERIFY2(needed.height() <= box.height() && needed.width() <= text.width(),
                     qPrintable(opt->caption()));
        }

        QWidget *radar = chart(&dialog);
        QVERIFY(radar);
        // Compared by meta-object class name, so the chart must be the registered component class
        // itself.
        QCOMPARE(radar->metaObject()->className(), "Spokeplot::RadarSmall");
        QCOMPARE(radar->parentWidget(), &dialog);
        QCOMPARE(ControlGeometry::twips(radar), QRectF(780, 900, 2295, 2355));

        // Axis names of Label1(0) to Label1(4), each expected at the matching top-left in places.
        const QStringList axes{tr16(u"外語"), tr16(u"溝通"), tr16(u"創意"), tr16(u"熟練"), tr16(u"電腦")};
        const std::array<QPointF, 5> places{QPointF(1440, 600), QPointF(180, 1920), QPointF(1320, 3360),
                                           QPointF(3060, 2880), QPointF(3120, 1320)};
        for (int i = 0; i < 5; ++i) {
            const QString name = QStringLiteral("Label1(%1)").arg(i);
            auto *label = find<Platform::LabelControl>(&dialog, name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->caption(), axes.at(i));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QCOMPARE(ControlGeometry::twips(label).topLeft(), places[std::size_t(i)]);
            // The whole name shows.
            QVERIFY(label->fontMetrics().horizontalAdvance(label->caption()) <= label->width());
            QVERIFY(label->fontMetrics().height() <= label->height());
        }

        // The caption and twip rectangles passed here are what this dialog's two buttons are
        // checked against, followed by a check that nothing in the window is cut off.
        verifyConfirmButtons(&dialog, tr16(u"選定"), QRectF(7080, 4320, 1755, 495), QRectF(5220, 4320, 1755, 495));
        verifyNothingCutOff(&dialog);
    }

    // Every opening shows the first category's profile, whatever was kept before.
    void loadDrawsFirstCategory_data()
    {
        // kept is passed to jobCategoryAt; -1 is the value a cancel leaves, as
        // cancelClearsTheChoice shows.
        QTest::addColumn<int>("kept");
        QTest::newRow("first opening") << 0;
        QTest::newRow("after category 3") << 3;
        QTest::newRow("after a cancel") << -1;
    }

    void loadDrawsFirstCategory()
    {
        QFETCH(int, kept);
        m_run.job = jobCategoryAt(kept);
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        // Opening writes nothing to the run: the kept category stays until a button is pressed.
        QCOMPARE(m_run.job, jobCategoryAt(kept));
        verifyProfile(&dialog, 0);
    }

    void confirmAtOnceGivesFirstCategory_data()
    {
        QTest::addColumn<int>("kept");
        QTest::newRow("first opening") << 0;
        QTest::newRow("after category 3") << 3;
        QTest::newRow("after a cancel") << -1;
    }

    void confirmAtOnceGivesFirstCategory()
    {
        QFETCH(int, kept);
        // The ticks and the paragraph are filled beforehand, so the test can tell which of them a
        // confirm resets.
        m_run.hobbyTicks = {true, false, true};
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));
        MessageRecorder messages;

        m_run.job = jobCategoryAt(kept);
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        click(&dialog, QStringLiteral("cmdOK(0)"));

        QCOMPARE(m_run.job, jobCategoryAt(0));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // Confirming shows no message box; among these tests, only cancelling does.
        QCOMPARE(messages.count(), 0);
        // The ticks belong to the old category's hobbies; the paragraph stays.
        QCOMPARE(m_run.hobbyTicks, (std::array<bool, 3>{false, false, false}));
        QCOMPARE(m_run.hobby.text(), QStringLiteral("Earlier hobbies."));
    }

    // Choosing a category draws its profile; confirming gives its index.
    void chooseAndConfirm_data()
    {
        QTest::addColumn<int>("category");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("category %d", i) << i;
    }

    void chooseAndConfirm()
    {
        QFETCH(int, category);
        m_run.hobbyTicks = {true, true, true};
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        // Start from another option so that every category is a change.
        click(&dialog, option((category + 2) % 5));
        click(&dialog, option(category));
        // Exactly one option is checked after the two clicks: the one clicked last.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(find<Controls::OptionButton>(&dialog, option(i))->isChecked(), i == category);
        verifyProfile(&dialog, category);

        click(&dialog, QStringLiteral("cmdOK(0)"));
        QCOMPARE(m_run.job, jobCategoryAt(category));
        // Confirming clears the hobby ticks, whatever category is chosen.
        QCOMPARE(m_run.hobbyTicks, (std::array<bool, 3>{false, false, false}));
        QVERIFY(!dialog.isVisible());
    }

    // The keyboard alone: arrows move among the options, Enter on an option
    // confirms the category it shows, Enter on a button presses that button.
    void keyboardOnly_data()
    {
        // focused is the control given focus, downs the number of Down presses, result the dialog
        // code, jobSelected the index passed to jobCategoryAt (-1 after a cancel), messages the
        // expected number of message boxes.
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("jobSelected");
        QTest::addColumn<int>("messages");

        QTest::newRow("Enter on the first option") << option(0) << 0 << int(QDialog::Accepted) << 0 << 0;
        // Two Down presses from option 0 move the check to option 2, and Enter then confirms
        // category 2.
        QTest::newRow("two down, Enter") << option(0) << 2 << int(QDialog::Accepted) << 2 << 0;
        QTest::newRow("Enter on 選定") << QStringLiteral("cmdOK(0)") << 0 << int(QDialog::Accepted) << 0 << 0;
        QTest::newRow("Enter on 取消") << QStringLiteral("cmdOK(1)") << 0 << int(QDialog::Rejected) << -1 << 1;
    }

    void keyboardOnly()
    {
        QFETCH(QString, focused);
        QFETCH(int, downs);
        QFETCH(int, result);
        QFETCH(int, jobSelected);
        QFETCH(int, messages);

        MessageRecorder recorder;
        // The run starts on category 4 so that the expected job of every row differs from the one
        // kept.
        m_run.job = jobCategoryAt(4);
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        // Also waits for activation, because the key presses go to the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget *start = find(&dialog, focused);
        QVERIFY2(start, qPrintable(focused));
        start->setFocus(Qt::TabFocusReason);
        QVERIFY(start->hasFocus());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        if (downs > 0) {
            QVERIFY(find<Controls::OptionButton>(&dialog, option(jobSelected))->isChecked());
            verifyProfile(&dialog, jobSelected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(m_run.job, jobCategoryAt(jobSelected));
        QCOMPARE(recorder.count(), messages);
    }

    // No pentagon of an earlier choice survives a switch.
    void switchingRedrawsFromScratch()
    {
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        QWidget *radar = chart(&dialog);
        // The edge from point 1 to point 2 of category 0, at pixel (45, 41) in grey(1).
        const QPoint firstEdge = edgeMiddle(0, 1);
        QCOMPARE(shot(radar).pixelColor(firstEdge), grey(1));

        click(&dialog, option(3));
        verifyProfile(&dialog, 3);
        // grey(1) no longer at this pixel shows that category 0's pentagon was erased, not just
        // drawn over.
        QVERIFY(shot(radar).pixelColor(firstEdge) != grey(1));

        const QPoint creativeEdge = edgeMiddle(3, 3);
        click(&dialog, option(1));
        verifyProfile(&dialog, 1);
        // The same check one switch later, for the edge that starts at point 3 of category 3.
        QVERIFY(shot(radar).pixelColor(creativeEdge) != grey(3));

        // Back to the first: the same picture as at load.
        click(&dialog, option(0));
        verifyProfile(&dialog, 0);
    }

    // A category chosen and confirmed is not preselected at the next opening.
    void reopeningStartsOnFirstCategory()
    {
        {
            FrmSelectJob dialog(m_run);
            openShown(dialog);
            click(&dialog, option(3));
            click(&dialog, QStringLiteral("cmdOK(0)"));
        }
        // Option 3, once confirmed, is stored as MarketingDesign.
        QCOMPARE(m_run.job, std::optional(JobCategory::MarketingDesign));

        FrmSelectJob dialog(m_run);
        openShown(dialog);
        // Opening leaves the stored category alone, although option 0 is shown checked.
        QCOMPARE(m_run.job, std::optional(JobCategory::MarketingDesign));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(find<Controls::OptionButton>(&dialog, option(i))->isChecked(), i == 0);
        verifyProfile(&dialog, 0);
        click(&dialog, QStringLiteral("cmdOK(0)"));
        // Confirming without a change replaces the stored category with the first one.
        QCOMPARE(m_run.job, jobCategoryAt(0));
    }

    void cancelClearsTheChoice_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("chosen"); // -1: nothing clicked
        QTest::newRow("first opening, nothing chosen") << 0 << -1;
        QTest::newRow("first opening, category 4 chosen") << 0 << 4;
        QTest::newRow("after category 3, category 2 chosen") << 3 << 2;
        QTest::newRow("after a cancel, category 1 chosen") << -1 << 1;
    }

    void cancelClearsTheChoice()
    {
        QFETCH(int, kept);
        QFETCH(int, chosen);
        m_run.hobbyTicks = {false, true, true};
        m_run.hobby = paragraphOf(QStringLiteral("Earlier hobbies."));
        MessageRecorder messages;

        m_run.job = jobCategoryAt(kept);
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        // Rows with chosen -1 press cancel without touching any option.
        if (chosen >= 0)
            click(&dialog, option(chosen));
        click(&dialog, QStringLiteral("cmdOK(1)"));

        // Cancel shows one warning with an OK button and clears the job category, whether or not
        // an option was clicked.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, tr16(u"應徵職業已清除，如欲進行其他步驟，請重新設定應徵職業"));
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Warning);
        QCOMPARE(messages.last().buttons, Platform::MessageButtons::Ok);
        QCOMPARE(m_run.job, jobCategoryAt(-1));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Unlike confirming, cancelling leaves the hobby ticks and the paragraph as they were.
        QCOMPARE(m_run.hobbyTicks, (std::array<bool, 3>{false, true, true}));
        QCOMPARE(m_run.hobby.text(), QStringLiteral("Earlier hobbies."));
    }

    // Without a control box only the buttons end the dialog; choosing alone
    // does not change the result.
    void escapeAndCloseDoNothing()
    {
        m_run.hobbyTicks = {true, false, false};
        MessageRecorder messages;
        m_run.job = jobCategoryAt(3);
        FrmSelectJob dialog(m_run);
        openShown(dialog);
        click(&dialog, option(2));

        // Escape would reject a plain QDialog; here the dialog has to stay open.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // close() returns false when the close event is refused, and the window stays shown.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());

        // The click on option 2 is not written to the run while no button is pressed.
        QCOMPARE(m_run.job, jobCategoryAt(3));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(m_run.hobbyTicks, (std::array<bool, 3>{true, false, false}));
        QVERIFY(find<Controls::OptionButton>(&dialog, option(2))->isChecked());
    }

    // The hub's way: a modal run, the result read once it returns.
    void modalRunAsTheHubDoes()
    {
        FrmSelectJob dialog(m_run);
        QPointer<QWidget> seen;
        // A zero timer fires only once exec() below has started its event loop, so by then the
        // dialog is the active modal widget.
        QTimer::singleShot(0, this, [&seen, &dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            // seen is a QPointer, so it becomes null if the widget is deleted before the
            // comparison.
            seen = modal;
            QWidget *choice = modal ? find(modal, option(1)) : nullptr;
            QWidget *ok = modal ? find(modal, QStringLiteral("cmdOK(0)")) : nullptr;
            if (!choice || !ok) {
                dialog.done(-2); // ends the run so that the comparisons below report it
                return;
            }
            QTest::mouseClick(choice, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        const int code = dialog.exec();
        // The modal widget found from inside the loop must be this dialog itself.
        QCOMPARE(seen.data(), &dialog);
        QCOMPARE(code, int(QDialog::Accepted));
        QCOMPARE(m_run.job, jobCategoryAt(1));
    }

private:
    // The run handed to every dialog; init() resets it.
    WizardRun m_run;
};

QTEST_MAIN(TestFrmSelectJob)
#include "tst_frmselectjob.moc"
