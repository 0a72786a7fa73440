// SPDX-License-Identifier: MIT
#include "frmbasicinfo.h"

#include "basiccomposer.h"
#include "checkbox.h"
#include "closingcomposer.h"
#include "comboboxcontrol.h"
#include "datepicker.h"
#include "explorerbar.h"
#include "messagerecorder.h"
#include "nicelabel.h"
#include "runparagraph.h"
#include "spinbutton.h"
#include "textinput.h"
#include "themedbutton.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using Platform::ComboBoxControl;
using Platform::MessageIcon;

namespace {

// Opening words "I am " (any pick below 6) and trait group 0 unless a test
// says otherwise; everything else takes its lowest value.
int fixedPicks(int lo, int hi, int opening, int trait)
{
    // Only the two ranges named in the comment above get the chosen values. For example,
    // picksOf(7) answers 7 on (1, 10), which gives the "My name is" opening seen in
    // everyEntryReachesTheParagraph. Any other range gets its low end.
    if (lo == 1 && hi == 10)
        return opening;
    if (lo == 0 && hi == 11)
        return trait;
    return lo;
}

// The lambda captures both numbers by value, so the returned picker outlives this call and can be
// stored in WizardRun.
Picker picksOf(int opening, int trait = 0)
{
    return [opening, trait](int lo, int hi) { return fixedPicks(lo, hi, opening, trait); };
}

// Looks a child up by object name and type. It returns nullptr when either does not match, and the
// warning names the control so the failure can be traced in the output.
template<typename T = QWidget>
T *control(const QWidget &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Where the keys go: the line of an editable combo box, the field itself otherwise.
QWidget *typingTarget(QWidget *field)
{
    // qobject_cast yields null for a field that is not a combo, and lineEdit() is null for a combo
    // that cannot be edited. Both cases fall through to the field itself.
    if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        return combo->lineEdit();
    return field;
}

// Clears a field as a user does (select all, delete) and types the new text.
void retype(QWidget *field, const QString &text)
{
    // Resolved first, so the select-all, the delete and the typing all go to the combo's line edit
    // and not to the list.
    QWidget *target = typingTarget(field);
    target->setFocus(Qt::MouseFocusReason);
    // Ctrl+A then Backspace empties the field whatever it held, including text the dialog kept
    // from an earlier opening.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    // An empty text stops after the clear; the failure tests use this to leave a field blank.
    if (text.isEmpty())
        return;
    // Only characters below 0x80 count here, whatever the variable's name says. Any other
    // character, whether Chinese, full-width or an emoji, sends the whole string the commit way
    // below.
    bool latin1 = true;
    for (QChar c : text)
        latin1 = latin1 && c.unicode() < 0x80;
    if (latin1) {
        QTest::keyClicks(target, text);
    } else {
        // Chinese arrives from the input method as committed text.
        QInputMethodEvent commit;
        // The commit string lands at the cursor of the field just emptied, replacing nothing.
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
    }
}

void click(QWidget *button)
{
    // Without a position, QTest clicks the centre of the widget.
    QTest::mouseClick(button, Qt::LeftButton);
}

// True while the keyboard focus is in the control (or in the editor inside it).
bool holdsFocus(const QWidget *control)
{
    // isAncestorOf covers controls whose focus sits in an inner editor, such as a combo's line
    // edit. Focus can arrive after an event loop turn, so callers poll this with QTRY_VERIFY.
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The year of the date picker, typed over its year section as a user who
// tabbed into the field does.
void typeYear(const QWidget &dialog, int year)
{
    // Like every caller of control(), this dereferences the result directly, so a renamed picker
    // makes the test stop here.
    auto *date = control<Controls::DatePicker>(dialog, u"dateBirthday"_s);
    // Keys reach the field only once its window is the active one.
    if (!QTest::qWaitForWindowActive(date->window()))
        qWarning("the dialog never became active");
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(date, QString::number(year));
}

// Chooses the school and major from their lists, as a user who types the
// start of an entry does.
void chooseStudies(const QWidget &dialog)
{
    // Both entries hold Chinese, so retype sends each as one committed string. They are the same
    // "Chinese,English" form the dialog's checks ask for.
    retype(control(dialog, u"cboSchool"_s), u"國立中央大學,National Central University"_s);
    retype(control(dialog, u"cboMajor"_s), u"外文系,Department of Foreign Languages"_s);
}

// The paragraph expected from "Amy Lin", one Down on sex, 1985, the studies from chooseStudies,
// one Down on graduation and opening pick 3. confirmingStoresTheParagraph and
// reopeningShowsTheEntriesTypedBefore must enter exactly these answers to reach it.
const QString AmyLin =
    u"I am Amy Lin, and I was born in 1985. I am female. I graduated from National Central University "
    u"with a degree in Foreign Languages."_s;

} // namespace

// Drives FrmBasicInfo through its controls, found by object name, and checks the paragraph it
// writes into the run, the messages it raises and where focus goes. Most cases show the dialog and
// wait until it is active, because the key events they send reach a field only in the active
// window.
class TstFrmBasicInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void firstOpeningShowsTheDesign();
    void everyControlLiesInsideTheWindow();
    void firstOpeningStartsAtTheName();
    void confirmingStoresTheParagraph();
    void everyEntryReachesTheParagraph();
    void unchosenEntriesAreNotStated();
    void heightAndWeightCanBeLeftOutOrMetric_data();
    void heightAndWeightCanBeLeftOutOrMetric();
    void failedCheckKeepsTheDialogOpen_data();
    void failedCheckKeepsTheDialogOpen();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void enterConfirms();
    void reopeningShowsTheEntriesTypedBefore();
    void itemClickFocusesItsField_data();
    void itemClickFocusesItsField();
    void personalityAddsASecondParagraph();
    void spinButtonsStepTheirFields();
    void fullWidthDigitsCountAsDigits_data();
    void fullWidthDigitsCountAsDigits();
    void numbersOutsideAPersonsRangeAreRefused_data();
    void numbersOutsideAPersonsRangeAreRefused();
    void pastedLinesBecomeOneLine_data();
    void pastedLinesBecomeOneLine();

private:
    // The run the dialog reads and writes. init replaces it before every case, so a paragraph or
    // picker set by one test never reaches the next.
    WizardRun m_run;
};

void TstFrmBasicInfo::init()
{
    m_run = WizardRun();
}

void TstFrmBasicInfo::firstOpeningShowsTheDesign()
{
    FrmBasicInfo dialog(m_run);

    QCOMPARE(dialog.windowTitle(), u"填寫基本資料"_s);
    // No close button in the title bar, and no minimise or maximise button either.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // What the controls show is exactly what the composer takes as untouched answers.
    const BasicAnswers shown = dialog.answers();
    const BasicAnswers design;
    // Comparing field by field first makes a failure name the field that differs. The whole-struct
    // compare after it also catches any field not listed here.
    QCOMPARE(shown.name, design.name);
    QCOMPARE(shown.birthday, design.birthday);
    QCOMPARE(shown.sex, design.sex);
    QCOMPARE(shown.height, design.height);
    QCOMPARE(shown.weight, design.weight);
    QCOMPARE(shown.school, design.school);
    QCOMPARE(shown.major, design.major);
    QCOMPARE(shown.minor, design.minor);
    QCOMPARE(shown.graduation, design.graduation);
    QCOMPARE(shown.personality, design.personality);
    QCOMPARE(shown.leaveOutBody, design.leaveOutBody);
    QCOMPARE(shown.units, design.units);
    QCOMPARE(shown, design);

    // Nothing the paragraph would state is chosen yet: each shows 「請選擇」.
    const QString unchosen = BasicComposer::unchosenText();
    auto *date = control<Controls::DatePicker>(dialog, u"dateBirthday"_s);
    QCOMPARE(date->text(), unchosen);
    QCOMPARE(date->minimumDate(), BasicComposer::earliestBirthday().addDays(-1));
    QCOMPARE(date->maximumDate(), BasicComposer::latestBirthday());

    auto *sex = control<ComboBoxControl>(dialog, u"cboSex"_s);
    // Sex starts on an added unchosen entry at index 0. Graduation has no such entry, so its index
    // 0 is already a real state, as the paragraphs of the other tests show.
    QCOMPARE(sex->list(), QStringList{unchosen} + BasicComposer::sexes());
    QCOMPARE(sex->text(), unchosen);
    QCOMPARE(sex->style(), 2);
    QCOMPARE(sex->currentIndex(), 0);
    auto *grad = control<ComboBoxControl>(dialog, u"cboGrad"_s);
    QCOMPARE(grad->list(), BasicComposer::graduationStates());
    QCOMPARE(grad->style(), 2);
    QCOMPARE(grad->currentIndex(), 0);

    auto *school = control<ComboBoxControl>(dialog, u"cboSchool"_s);
    QCOMPARE(school->style(), 0);
    QCOMPARE(school->list(), QStringList{unchosen} + BasicComposer::schools());
    QCOMPARE(school->currentIndex(), 0);
    QCOMPARE(school->currentText(), unchosen);
    auto *major = control<ComboBoxControl>(dialog, u"cboMajor"_s);
    QCOMPARE(major->style(), 0);
    QCOMPARE(major->list(), QStringList{unchosen} + BasicComposer::departments());
    QCOMPARE(major->currentText(), unchosen);
    auto *minor = control<ComboBoxControl>(dialog, u"cboMinor"_s);
    QCOMPARE(minor->style(), 0);
    // The minor's list has no unchosen entry, unlike school and major. This is why, in
    // everyEntryReachesTheParagraph, its first Down lands on the first department.
    QCOMPARE(minor->list(), BasicComposer::departments());
    QCOMPARE(control<Controls::TextInput>(dialog, u"txtHeight"_s)->text(), QString());
    QCOMPARE(control<Controls::TextInput>(dialog, u"txtWeight"_s)->text(), QString());

    // Height and weight are stated by default, in feet and pounds.
    auto *units = control<ComboBoxControl>(dialog, u"cboUnits"_s);
    QCOMPARE(units->list(), BasicComposer::unitChoices());
    QCOMPARE(units->list(), (QStringList{u"英制：英尺、磅"_s, u"公制：公分、公斤"_s}));
    QCOMPARE(units->style(), 2);
    // Index 0 is feet and pounds, which the paragraph uses unless the user switches.
    QCOMPARE(units->currentIndex(), 0);
    auto *leaveOut = control<Controls::CheckBox>(dialog, u"chkLeaveOutBody"_s);
    QCOMPARE(leaveOut->caption(), u"不寫身高體重(&L)"_s);
    QVERIFY(!leaveOut->isChecked());

    auto *check = control<Controls::CheckBox>(dialog, u"chkPersonality"_s);
    QCOMPARE(check->caption(), u"要加入「個性」段落(&P)"_s);
    QCOMPARE(control<Controls::ThemedButton>(dialog, u"cmdOK"_s)->caption(), u"確定(&O)"_s);
    QCOMPARE(control<Controls::ThemedButton>(dialog, u"cmdNo"_s)->caption(), u"取消(&C)"_s);

    auto *bar = control<Controls::ExplorerBar>(dialog, u"ExplorerBar1"_s);
    QCOMPARE(bar->groupCount(), 1);
    QCOMPARE(bar->groupTitle(0), u"設定項目清單"_s);
    QVERIFY(bar->hasPicture(u"headeritem"_s));
    const QStringList items = BasicComposer::itemTexts();
    QCOMPARE(bar->itemCount(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(bar->itemText(i), items.at(i));
        QCOMPARE(bar->itemGroup(i), 0);
        // The item's text with the access key that reaches its field.
        auto *title = control<Controls::NiceLabel>(dialog, u"labTitle(%1)"_s.arg(i));
        QCOMPARE(title->caption(), items.at(i) + u"(&"_s + u"NXDHWSMIG"_s.at(i) + u')');
        // With the buddy set to the item's input control, Alt plus the letter moves focus to that
        // field.
        QCOMPARE(title->buddy(), dialog.inputControl(i));
        // The whole title shows.
        QVERIFY(title->fontMetrics().size(Qt::TextShowMnemonic, title->caption()).width()
                <= title->contentsRect().width());
    }
    QCOMPARE(items.at(0), u"姓\u3000\u3000名"_s);
}

void TstFrmBasicInfo::everyControlLiesInsideTheWindow()
{
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The list keeps to the left edge over the whole height; the frame beside it.
    auto *bar = control(dialog, u"ExplorerBar1"_s);
    // The bar runs from the top-left corner down the full client height; its width is a design
    // value in twips, turned into pixels at the current DPI.
    QCOMPARE(bar->geometry(), QRect(0, 0, Platform::Units::twipsToPixelsX(2955), dialog.height()));
    auto *frame = control(dialog, u"XPFrame1"_s);
    // The frame begins at 2940 twips, 15 twips before the bar's right edge at 2955, so the two
    // meet without a gap.
    QCOMPARE(frame->x(), Platform::Units::twipsToPixelsX(2940));

    const QRect client = dialog.rect();
    const QStringList names{u"labTitle(0)"_s, u"labTitle(8)"_s, u"txtName"_s, u"cboSex"_s, u"dateBirthday"_s,
                            u"txtHeight"_s, u"UpDown1"_s, u"labHeightUnit"_s, u"txtWeight"_s, u"UpDown2"_s,
                            u"labWeightUnit"_s, u"cboSchool"_s, u"cboMajor"_s, u"cboMinor"_s, u"cboGrad"_s,
                            u"chkPersonality"_s, u"cmdOK"_s, u"cmdNo"_s, u"cboUnits"_s, u"chkLeaveOutBody"_s};
    for (const QString &name : names) {
        QWidget *w = control(dialog, name);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        // Geometry is relative to each control's parent, and many of these controls sit inside the
        // frame. Mapping the origin to the dialog puts every rectangle in one coordinate space
        // before the containment check.
        const QRect inWindow(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        QVERIFY2(client.contains(inWindow), qPrintable(name));
    }

    // Each spin button sits between its field and the unit after it.
    for (const auto &[field, spin, unit] : {std::tuple{u"txtHeight"_s, u"UpDown1"_s, u"labHeightUnit"_s},
                                            std::tuple{u"txtWeight"_s, u"UpDown2"_s, u"labWeightUnit"_s}}) {
        const QRect f = control(dialog, field)->geometry();
        const QRect s = control(dialog, spin)->geometry();
        const QRect u = control(dialog, unit)->geometry();
        QVERIFY(f.right() < s.left());
        QVERIFY(s.right() < u.left());
        // The spin button's top lies above the field's vertical centre and its bottom below it, so
        // the button straddles the field's middle.
        QVERIFY(s.top() < f.center().y() && s.bottom() > f.center().y());
    }
    QCOMPARE(control<QLabel>(dialog, u"labHeightUnit"_s)->text(), u"公分"_s);
    QCOMPARE(control<QLabel>(dialog, u"labWeightUnit"_s)->text(), u"公斤"_s);

    // The units and the tick stand after the units of their rows, clear of
    // each other, and show their whole text.
    const QRect units = control(dialog, u"cboUnits"_s)->geometry();
    const QRect leaveOut = control(dialog, u"chkLeaveOutBody"_s)->geometry();
    QVERIFY(control(dialog, u"labHeightUnit"_s)->geometry().right() < units.left());
    QVERIFY(control(dialog, u"labWeightUnit"_s)->geometry().right() < leaveOut.left());
    QVERIFY(!units.intersects(leaveOut));
    // Each control is at least as wide as its size hint, so its text is not cut.
    QVERIFY(units.width() >= control(dialog, u"cboUnits"_s)->minimumSizeHint().width());
    QVERIFY(leaveOut.width() >= control(dialog, u"chkLeaveOutBody"_s)->sizeHint().width());
}

void TstFrmBasicInfo::firstOpeningStartsAtTheName()
{
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus arrives after the window is activated, so this polls.
    QTRY_VERIFY(holdsFocus(control(dialog, u"txtName"_s)));
}

void TstFrmBasicInfo::confirmingStoresTheParagraph()
{
    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    MessageRecorder messages;
    bool wasModal = false;

    // exec() runs its own event loop. The zero-delay timer fires inside that loop once the dialog
    // is up, so the lambda drives the dialog while it is modal and checks that it is.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        retype(control(dialog, u"txtName"_s), u"Amy Lin"_s);
        // One Down from the unchosen entry gives the first sex, which AmyLin states as "female".
        QTest::keyClick(control(dialog, u"cboSex"_s), Qt::Key_Down);
        typeYear(dialog, 1985);
        chooseStudies(dialog);
        QTest::keyClick(control(dialog, u"cboGrad"_s), Qt::Key_Down);
        click(control(dialog, u"cmdOK"_s));
    });
    // Blocks until the lambda's click on 確定 ends the loop, and returns Accepted.
    const int result = dialog.exec();

    QVERIFY(wasModal);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(dialog.isHidden());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(dialog.answers().birthday.year(), 1985);
    QCOMPARE(m_run.basic.text(), AmyLin);
}

void TstFrmBasicInfo::everyEntryReachesTheParagraph()
{
    m_run.picker = picksOf(7);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The name is written as "Bo Chen": surrounding spaces and the trailing point are dropped and
    // each word is capitalised.
    retype(control(dialog, u"txtName"_s), u"  bo chen. "_s);
    QTest::keyClick(control(dialog, u"cboSex"_s), Qt::Key_Down);
    // Two Downs from the unchosen entry give the second sex, "male".
    QTest::keyClick(control(dialog, u"cboSex"_s), Qt::Key_Down);
    typeYear(dialog, 2003);
    retype(control(dialog, u"txtHeight"_s), u"160"_s);
    retype(control(dialog, u"txtWeight"_s), u"60"_s);
    auto *height = control<Controls::SpinButton>(dialog, u"UpDown1"_s);
    // One Up takes the height from 160 to 161 cm and one Down the weight from 60 to 59 kg. In feet
    // and pounds these are 63.4 inches, written as 5 feet 3 inches, and 130.07 pounds, written as
    // 130.
    QTest::mouseClick(height, Qt::LeftButton, {}, Controls::SpinButton::partRect(height->rect(), Controls::SpinButton::Part::Up).center());
    auto *weight = control<Controls::SpinButton>(dialog, u"UpDown2"_s);
    QTest::mouseClick(weight, Qt::LeftButton, {}, Controls::SpinButton::partRect(weight->rect(), Controls::SpinButton::Part::Down).center());
    // A school typed outside the list is written as typed.
    retype(control(dialog, u"cboSchool"_s), u"Harvard"_s);
    // From 「請選擇」 the first step lands on the first department.
    QTest::keyClick(control(dialog, u"cboMajor"_s), Qt::Key_Down);
    // The minor shows a text that is not in its list, so the first step lands on the first entry.
    QTest::keyClick(control(dialog, u"cboMinor"_s), Qt::Key_Down);
    QTest::keyClick(control(dialog, u"cboMinor"_s), Qt::Key_Down);
    QTest::keyClick(control(dialog, u"cboGrad"_s), Qt::Key_Down);
    QTest::keyClick(control(dialog, u"cboGrad"_s), Qt::Key_Down);
    click(control(dialog, u"cmdOK"_s));

    QVERIFY(dialog.isHidden());
    QCOMPARE(m_run.basic.text(),
             u"My name is Bo Chen, and I was born in 2003. I am male. I am 5 feet 3 inches tall and weigh 130 pounds."
             u" I will graduate from Harvard with a degree in Chinese Literature. "
             u"I am also minoring in Foreign Languages."_s);
}

void TstFrmBasicInfo::failedCheckKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");

    const QString school = u"國立中央大學,National Central University"_s;
    const QString major = u"外文系,Department of Foreign Languages"_s;
    // Rows cover blank entries, the order of the checks (name, then school, then major) and
    // entries that lack their English part. Each expects exactly one message, and focus on the
    // field it names.
    QTest::newRow("no name") << QString() << school << major << u"請填寫英文姓名"_s << u"txtName"_s;
    QTest::newRow("name of spaces only") << u"   "_s << school << major << u"請填寫英文姓名"_s << u"txtName"_s;
    QTest::newRow("name checked before school") << QString() << QString() << QString() << u"請填寫英文姓名"_s << u"txtName"_s;
    QTest::newRow("no school") << u"Amy"_s << QString() << major << u"請填寫畢業學校"_s << u"cboSchool"_s;
    QTest::newRow("school checked before major") << u"Amy"_s << u"  "_s << QString() << u"請填寫畢業學校"_s << u"cboSchool"_s;
    QTest::newRow("no major") << u"Amy"_s << school << u"   "_s << u"請填寫主修科系"_s << u"cboMajor"_s;
    // Typing the unchosen text literally counts as leaving the school empty.
    QTest::newRow("school left unchosen") << u"Amy"_s << u"請選擇"_s << major << u"請填寫畢業學校"_s << u"cboSchool"_s;
    QTest::newRow("major left unchosen") << u"Amy"_s << school << u"請選擇"_s << u"請填寫主修科系"_s << u"cboMajor"_s;
    QTest::newRow("name in Chinese only") << u"陳怡玲"_s << school << major << u"請輸入英文姓名，例如 Chen Yi-Ling"_s
                                          << u"txtName"_s;
    const QString symbols = u"英文姓名只能有字母、空格和 - ' . 這幾個符號，例如 Chen Yi-Ling"_s;
    QTest::newRow("name with an emoji") << u"Amy Lin 😀"_s << school << major << symbols << u"txtName"_s;
    QTest::newRow("name with a digit") << u"Amy 2"_s << school << major << symbols << u"txtName"_s;
    QTest::newRow("school in Chinese only") << u"Amy"_s << u"輔仁大學"_s << major
                                            << u"請輸入學校的英文名稱，例如 國立臺灣大學,National Taiwan University"_s
                                            << u"cboSchool"_s;
    QTest::newRow("major without its English") << u"Amy"_s << school << u"資工系,"_s
                                               << u"請輸入科系的英文名稱，例如 外文系,Department of Foreign Languages"_s
                                               << u"cboMajor"_s;
}

void TstFrmBasicInfo::failedCheckKeepsTheDialogOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, school);
    QFETCH(QString, major);
    QFETCH(QString, message);
    QFETCH(QString, field);

    // A paragraph from an earlier confirmation, so the test can show that a refused confirmation
    // leaves it untouched.
    m_run.basic = paragraphOf(u"the paragraph confirmed before"_s);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    MessageRecorder messages;

    retype(control(dialog, u"txtName"_s), name);
    retype(control(dialog, u"cboSchool"_s), school);
    retype(control(dialog, u"cboMajor"_s), major);
    auto *ok = control(dialog, u"cmdOK"_s);
    click(ok);

    // Exactly one error message, titled with the application's title; the dialog stays open.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, message);
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    QCOMPARE(messages.last().title, Platform::MessageService::applicationTitle());
    QTRY_VERIFY(holdsFocus(control(dialog, field)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_run.basic.text(), u"the paragraph confirmed before"_s);

    // Mending the entry and confirming again goes through.
    retype(control(dialog, u"txtName"_s), u"Amy"_s);
    retype(control(dialog, u"cboSchool"_s), u"Harvard"_s);
    retype(control(dialog, u"cboMajor"_s), u"Law"_s);
    click(ok);
    // The count is still 1: the second confirmation raised no message.
    QCOMPARE(messages.count(), 1);
    QVERIFY(dialog.isHidden());
    QVERIFY(m_run.basic.text().contains(u"from Harvard with a degree in Law."_s));
}

// A user who types only a name and chooses the studies gets no sex, year,
// height or weight the dialog chose for them.
void TstFrmBasicInfo::unchosenEntriesAreNotStated()
{
    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    MessageRecorder messages;

    retype(control(dialog, u"txtName"_s), u"amy lin"_s);
    // The name alone passes the name check, so the first refusal is for the school.
    click(control(dialog, u"cmdOK"_s));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, u"請填寫畢業學校"_s);
    QTRY_VERIFY(holdsFocus(control(dialog, u"cboSchool"_s)));

    chooseStudies(dialog);
    click(control(dialog, u"cmdOK"_s));
    QCOMPARE(messages.count(), 1);
    QVERIFY(dialog.isHidden());
    // "amy lin" is capitalised. With sex, birthday and graduation left as opened, there is no sex,
    // year or body sentence, and the "will soon graduate" wording of index 0 is used.
    QCOMPARE(m_run.basic.text(),
             u"I am Amy Lin. I will soon graduate from National Central University with a degree in Foreign Languages."_s);
    // The stored answers keep sex empty and the birthday null; the dialog does not fill in
    // defaults.
    QCOMPARE(m_run.basicAnswers.sex, QString());
    QVERIFY(m_run.basicAnswers.birthday.isNull());
}

void TstFrmBasicInfo::heightAndWeightCanBeLeftOutOrMetric_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("leaveOut");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("body"); // the sentence between name and studies

    // 160 cm is 62.99 inches, written as 5 feet 3 inches, and 58 kg is 127.87 pounds, written as
    // 128. Metric writes the typed numbers as they stand.
    QTest::newRow("feet and pounds, as by default") << false << false << u"160"_s
                                                    << u" I am 5 feet 3 inches tall and weigh 128 pounds."_s;
    QTest::newRow("centimetres and kilograms") << true << false << u"160"_s << u" I am 160 cm tall and weigh 58 kg."_s;
    QTest::newRow("left out") << false << true << u"160"_s << QString();
    // 999 cm is out of the height range, but a left-out height is not checked at all.
    QTest::newRow("left out, a height out of range is not refused") << true << true << u"999"_s << QString();
}

void TstFrmBasicInfo::heightAndWeightCanBeLeftOutOrMetric()
{
    QFETCH(bool, metric);
    QFETCH(bool, leaveOut);
    QFETCH(QString, height);
    QFETCH(QString, body);

    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    MessageRecorder messages;

    retype(control(dialog, u"txtName"_s), u"Amy Lin"_s);
    chooseStudies(dialog);
    retype(control(dialog, u"txtHeight"_s), height);
    retype(control(dialog, u"txtWeight"_s), u"58"_s);
    auto *units = control<ComboBoxControl>(dialog, u"cboUnits"_s);
    // One Down moves the units from index 0, feet and pounds, to metric.
    if (metric)
        QTest::keyClick(units, Qt::Key_Down);
    auto *tick = control<Controls::CheckBox>(dialog, u"chkLeaveOutBody"_s);
    if (leaveOut)
        QTest::mouseClick(tick, Qt::LeftButton);
    QCOMPARE(tick->isChecked(), leaveOut);
    // What the paragraph leaves out cannot be filled in.
    for (const QString &name : {u"txtHeight"_s, u"txtWeight"_s, u"UpDown1"_s, u"UpDown2"_s, u"cboUnits"_s})
        QCOMPARE(control(dialog, name)->isEnabled(), !leaveOut);

    click(control(dialog, u"cmdOK"_s));
    QCOMPARE(messages.count(), 0);
    QVERIFY(dialog.isHidden());
    QCOMPARE(m_run.basic.text(), u"I am Amy Lin."_s + body
                                     + u" I will soon graduate from National Central University with a degree in "
                                       u"Foreign Languages."_s);
    QCOMPARE(m_run.basicAnswers.leaveOutBody, leaveOut);
    // The units choice is stored even when height and weight are left out.
    QCOMPARE(m_run.basicAnswers.units, metric ? BasicAnswers::Units::Metric : BasicAnswers::Units::Imperial);

    // Unticked again, the fields take input again.
    if (leaveOut) {
        QTest::mouseClick(tick, Qt::LeftButton);
        QVERIFY(control(dialog, u"txtHeight"_s)->isEnabled());
    }
}

void TstFrmBasicInfo::closingOnlyHides_data()
{
    QTest::addColumn<std::function<void(FrmBasicInfo &)>>("closeIt");

    // Three ways of closing: the cancel button, a close request, and Escape inside a field. None
    // may discard what was typed.
    QTest::newRow("cancel button") << std::function<void(FrmBasicInfo &)>(
        [](FrmBasicInfo &d) { click(control(d, u"cmdNo"_s)); });
    QTest::newRow("close request") << std::function<void(FrmBasicInfo &)>([](FrmBasicInfo &d) { d.close(); });
    QTest::newRow("Escape in a field") << std::function<void(FrmBasicInfo &)>(
        [](FrmBasicInfo &d) { QTest::keyClick(control(d, u"txtName"_s), Qt::Key_Escape); });
}

void TstFrmBasicInfo::closingOnlyHides()
{
    QFETCH(std::function<void(FrmBasicInfo &)>, closeIt);

    m_run.basic = paragraphOf(u"kept"_s);
    // Made on the heap and watched through a QPointer, so a dialog that deleted itself on closing
    // would show up as a null pointer.
    QPointer<FrmBasicInfo> dialog = new FrmBasicInfo(m_run);
    MessageRecorder messages;
    QTimer::singleShot(0, dialog, [&] {
        retype(control(*dialog, u"txtName"_s), u"Amy Lin"_s);
        closeIt(*dialog);
    });
    const int result = dialog->exec();
    // Runs any pending deleteLater before the checks, so a dialog that scheduled its own deletion
    // is gone by the QVERIFY below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(dialog);
    QVERIFY(dialog->isHidden());
    // The typed name survives the close.
    QCOMPARE(control<Controls::TextInput>(*dialog, u"txtName"_s)->text(), u"Amy Lin"_s);
    QCOMPARE(m_run.basic.text(), u"kept"_s);
    QCOMPARE(messages.count(), 0);
    // The dialog has no parent, so the test deletes it.
    delete dialog;
}

// Enter in a field confirms, as 確定 does.
void TstFrmBasicInfo::enterConfirms()
{
    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    MessageRecorder messages;
    QTimer::singleShot(0, &dialog, [&] {
        retype(control(dialog, u"txtName"_s), u"Amy"_s);
        retype(control(dialog, u"cboSchool"_s), u"Harvard"_s);
        retype(control(dialog, u"cboMajor"_s), u"Law"_s);
        // Return is sent to the name field itself, not to the 確定 button.
        QTest::keyClick(control(dialog, u"txtName"_s), Qt::Key_Return);
    });
    // Return ends exec() as Accepted, just as a click on 確定 does.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(messages.count(), 0);
    QVERIFY2(m_run.basic.text().contains(u"from Harvard with a degree in Law."_s), qPrintable(m_run.basic.text()));
}

void TstFrmBasicInfo::reopeningShowsTheEntriesTypedBefore()
{
    m_run.picker = picksOf(3);
    QWidget hub;
    // Parented to hub, so the same dialog is opened twice and is deleted with hub when the test
    // ends.
    auto *dialog = new FrmBasicInfo(m_run, &hub);

    // First opening: the user fills in the form and cancels.
    QTimer::singleShot(0, dialog, [&] {
        retype(control(*dialog, u"txtName"_s), u"Amy Lin"_s);
        QTest::keyClick(control(*dialog, u"cboSex"_s), Qt::Key_Down);
        typeYear(*dialog, 1985);
        chooseStudies(*dialog);
        // "無" is not ASCII, so it arrives as a committed string, not as key presses.
        retype(control(*dialog, u"cboMinor"_s), u"無"_s);
        QTest::keyClick(control(*dialog, u"cboGrad"_s), Qt::Key_Down);
        // Ticked on the first opening, read back as true on the second, and unticked before
        // confirming, so the paragraph stays the single AmyLin one.
        QTest::mouseClick(control(*dialog, u"chkPersonality"_s), Qt::LeftButton);
        click(control(*dialog, u"cmdNo"_s));
    });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // Cancelling the first opening wrote nothing to the run.
    QVERIFY(m_run.basic.text().isEmpty());

    // Second opening of the same dialog: everything is still there.
    BasicAnswers seen;
    bool labelsKept = false;
    QTimer::singleShot(0, dialog, [&] {
        seen = dialog->answers();
        // The title caption and the nine items must be as on the first opening. Reopening must not
        // rebuild them with other text or a second set of items.
        labelsKept = control<Controls::NiceLabel>(*dialog, u"labTitle(8)"_s)->caption() == u"應屆畢業(&G)"_s
            && control<Controls::ExplorerBar>(*dialog, u"ExplorerBar1"_s)->itemCount() == 9;
        // Untick the personality box and confirm what was typed the first time.
        QTest::mouseClick(control(*dialog, u"chkPersonality"_s), Qt::LeftButton);
        click(control(*dialog, u"cmdOK"_s));
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));

    QCOMPARE(seen.name, u"Amy Lin"_s);
    QCOMPARE(seen.birthday.year(), 1985);
    // The height was never typed, so it stays empty.
    QCOMPARE(seen.height, QString());
    QCOMPARE(seen.minor, u"無"_s);
    QCOMPARE(seen.graduation, 1);
    QCOMPARE(seen.personality, true);
    QVERIFY(labelsKept);
    QCOMPARE(m_run.basic.text(), AmyLin);
}

void TstFrmBasicInfo::itemClickFocusesItsField_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("field");

    // Same order as the explorer bar's items, so row i clicks item i and expects field i.
    const QStringList fields{u"txtName"_s, u"cboSex"_s, u"dateBirthday"_s, u"txtHeight"_s, u"txtWeight"_s,
                             u"cboSchool"_s, u"cboMajor"_s, u"cboMinor"_s, u"cboGrad"_s};
    const char *rows[] = {"name", "sex", "birthday", "height", "weight", "school", "major", "minor", "graduation"};
    for (int i = 0; i < fields.size(); ++i)
        QTest::newRow(rows[i]) << i << fields.at(i);
}

void TstFrmBasicInfo::itemClickFocusesItsField()
{
    QFETCH(int, item);
    QFETCH(QString, field);

    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *elsewhere = control(dialog, u"chkPersonality"_s);
    // Focus is moved away first, so focus on the field afterwards can only come from the click.
    elsewhere->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());

    auto *bar = control<Controls::ExplorerBar>(dialog, u"ExplorerBar1"_s);
    // itemRect is in viewport coordinates. The item must be non-empty and wholly visible before
    // its centre is clicked.
    const QRect place = bar->itemRect(item);
    QVERIFY(!place.isEmpty());
    QVERIFY(bar->viewport()->rect().contains(place));
    QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, place.center());

    QWidget *input = control(dialog, field);
    QCOMPARE(dialog.inputControl(item), input);
    QTRY_VERIFY(holdsFocus(input));
}

void TstFrmBasicInfo::personalityAddsASecondParagraph()
{
    // Trait group 5 for the personality paragraph; the opening pick stays 3.
    m_run.picker = picksOf(3, 5);
    const QString first =
        u"I am Amy Lin. I will soon graduate from National Central University with a degree in Foreign Languages."_s;

    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    retype(control(dialog, u"txtName"_s), u"Amy Lin"_s);
    chooseStudies(dialog);
    auto *tick = control<Controls::CheckBox>(dialog, u"chkPersonality"_s);
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(tick->isChecked());
    click(control(dialog, u"cmdOK"_s));

    QVERIFY(dialog.isHidden());
    // The same picker and trait give the same text again, so the test can rebuild what the dialog
    // drew. It must not be empty, or the join below would prove nothing.
    const QString personality = ClosingComposer::personality(5, m_run.picker).text();
    QVERIFY(!personality.isEmpty());
    // The personality paragraph follows the first after a blank line written as two CR LF pairs.
    QCOMPARE(m_run.basic.text(), first + u"\r\n\r\n"_s + personality);

    // Each confirmation draws the personality anew and overwrites the text.
    m_run.picker = picksOf(3, 9);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    click(control(dialog, u"cmdOK"_s));
    QCOMPARE(m_run.basic.text(), first + u"\r\n\r\n"_s + ClosingComposer::personality(9, m_run.picker).text());
    // Groups 5 and 9 must give different texts; if they were equal, the overwrite check above
    // would pass without showing anything.
    QVERIFY(ClosingComposer::personality(9, m_run.picker).text() != personality);
}

void TstFrmBasicInfo::spinButtonsStepTheirFields()
{
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    using Part = Controls::SpinButton::Part;
    auto press = [&dialog](const QString &name, Part part, int times) {
        auto *spin = control<Controls::SpinButton>(dialog, name);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(spin, Qt::LeftButton, {}, Controls::SpinButton::partRect(spin->rect(), part).center());
    };
    auto text = [&dialog](const QString &name) { return control<Controls::TextInput>(dialog, name)->text(); };

    // An empty field steps from the lowest value of its range.
    press(u"UpDown1"_s, Part::Up, 1);
    // The height range is 50 to 250 cm, so one Up on the empty field gives 50.
    QCOMPARE(text(u"txtHeight"_s), u"50"_s);
    retype(control(dialog, u"txtHeight"_s), u"160"_s);
    retype(control(dialog, u"txtWeight"_s), u"60"_s);
    // Two Ups from 160 give 162.
    press(u"UpDown1"_s, Part::Up, 2);
    QCOMPARE(text(u"txtHeight"_s), u"162"_s);
    press(u"UpDown2"_s, Part::Down, 3);
    // Three Downs from 60 give 57, and the height keeps its 162: each button steps only its own
    // field.
    QCOMPARE(text(u"txtWeight"_s), u"57"_s);
    QCOMPARE(text(u"txtHeight"_s), u"162"_s);

    // A sensible range: a typed height beyond it is brought back at the first step.
    retype(control(dialog, u"txtHeight"_s), u"400"_s);
    press(u"UpDown1"_s, Part::Up, 1);
    // A typed 400 is pulled back to the top of the range, 250, not stepped to 401.
    QCOMPARE(text(u"txtHeight"_s), u"250"_s);
    retype(control(dialog, u"txtWeight"_s), u"abc"_s);
    press(u"UpDown2"_s, Part::Down, 1);
    // "abc" holds no number, so a step down starts from the lowest weight, 20.
    QCOMPARE(text(u"txtWeight"_s), u"20"_s);
}

void TstFrmBasicInfo::fullWidthDigitsCountAsDigits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("committed"); // by an input method's commit, or key by key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sentence");

    // 170 cm is 66.93 inches, written as 5 feet 7 inches. 60.5 kg is 133.38 pounds and 63 kg is
    // 138.89, written as 133 and 139.
    QTest::newRow("height key by key") << u"txtHeight"_s << false << u"１７０"_s << u"170"_s
                                       << u" I am 5 feet 7 inches tall. "_s;
    QTest::newRow("height committed, with its unit") << u"txtHeight"_s << true << u"１７０公分"_s << u"170"_s
                                                     << u" I am 5 feet 7 inches tall. "_s;
    QTest::newRow("weight with a full-width point") << u"txtWeight"_s << true << u"６０．５"_s << u"60.5"_s
                                                    << u" I weigh 133 pounds. "_s;
    QTest::newRow("weight key by key, mixed forms") << u"txtWeight"_s << false << u"6３"_s << u"63"_s
                                                    << u" I weigh 139 pounds. "_s;
    // Numbers only: letters, signs and a second point never get in.
    QTest::newRow("height with letters around") << u"txtHeight"_s << false << u"ab17x0cm"_s << u"170"_s
                                                << u" I am 5 feet 7 inches tall. "_s;
    QTest::newRow("weight with a minus sign") << u"txtWeight"_s << false << u"-63"_s << u"63"_s
                                              << u" I weigh 139 pounds. "_s;
    // The second point is dropped but the digit after it is kept, giving 60.51 kg, still 133
    // pounds.
    QTest::newRow("weight with a second point") << u"txtWeight"_s << true << u"60.5.1"_s << u"60.51"_s
                                                 << u" I weigh 133 pounds. "_s;
}

void TstFrmBasicInfo::fullWidthDigitsCountAsDigits()
{
    QFETCH(QString, field);
    QFETCH(bool, committed);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, sentence);

    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    retype(control(dialog, u"txtName"_s), u"Amy"_s);
    chooseStudies(dialog);
    auto *input = control<Controls::TextInput>(dialog, field);
    // Empties the field through the usual select-all and delete; with no text, nothing is typed.
    retype(input, QString());
    if (committed) {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(input, &commit);
    } else {
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(input->text(), shown);
    // The cursor ends after the last character shown, even when characters were dropped or turned
    // into half-width ones.
    QCOMPARE(input->cursorPosition(), int(shown.size()));

    click(control(dialog, u"cmdOK"_s));
    QVERIFY(dialog.isHidden());
    QVERIFY2(m_run.basic.text().contains(sentence), qPrintable(m_run.basic.text()));
}

void TstFrmBasicInfo::numbersOutsideAPersonsRangeAreRefused_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("refusedField"); // empty: accepted
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("written"); // what the accepted paragraph says of them

    const QString tall = u"請填寫 50 至 250 公分的身高"_s;
    const QString heavy = u"請填寫 20 至 300 公斤的體重"_s;
    const QString height = u"txtHeight"_s;
    const QString weight = u"txtWeight"_s;
    // Both ends of each range are accepted: 50 cm is 19.69 inches, written as 1 foot 8 inches; 250
    // cm is 98.43 inches, written as 8 feet 2 inches. 20 kg and 300 kg are written as 44 and 661
    // pounds.
    QTest::newRow("lowest height and weight")
        << u"50"_s << u"20"_s << QString() << QString()
        << QStringList{u" I am 1 foot 8 inches tall and weigh 44 pounds."_s};
    QTest::newRow("highest height and weight")
        << u"250"_s << u"300"_s << QString() << QString()
        << QStringList{u" I am 8 feet 2 inches tall and weigh 661 pounds."_s};
    QTest::newRow("height with a fraction")
        << u"170.5"_s << u"60"_s << QString() << QString()
        << QStringList{u" I am 5 feet 7 inches tall and weigh 132 pounds."_s};
    QTest::newRow("height just below") << u"49.9"_s << u"60"_s << height << tall << QStringList();
    QTest::newRow("height of nothing") << u"0"_s << u"60"_s << height << tall << QStringList();
    QTest::newRow("height just above") << u"250.5"_s << u"60"_s << height << tall << QStringList();
    QTest::newRow("height far above") << u"99999"_s << u"60"_s << height << tall << QStringList();
    QTest::newRow("height a lone point") << u"."_s << u"60"_s << height << tall << QStringList();
    QTest::newRow("weight just below") << u"160"_s << u"19"_s << weight << heavy << QStringList();
    QTest::newRow("weight just above") << u"160"_s << u"300.1"_s << weight << heavy << QStringList();
    QTest::newRow("weight far above") << u"160"_s << u"99999"_s << weight << heavy << QStringList();
    QTest::newRow("weight a lone point") << u"160"_s << u"."_s << weight << heavy << QStringList();
    // Both numbers are out of range, but only the height is reported: the height is checked first.
    QTest::newRow("height checked before weight") << u"300"_s << u"0"_s << height << tall << QStringList();
    // Fields that may stay empty still may; one filled in is checked alone.
    QTest::newRow("no height: the weight is still checked") << QString() << u"0"_s << weight << heavy << QStringList();
    // The weight sentence written alone ends in a space, since more text follows it.
    QTest::newRow("no height: the weight alone")
        << QString() << u"58"_s << QString() << QString() << QStringList{u" I weigh 128 pounds. "_s};
    QTest::newRow("height without a weight")
        << u"160"_s << QString() << QString() << QString() << QStringList{u" I am 5 feet 3 inches tall. "_s};
    QTest::newRow("neither") << QString() << QString() << QString() << QString() << QStringList();
}

void TstFrmBasicInfo::numbersOutsideAPersonsRangeAreRefused()
{
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QString, refusedField);
    QFETCH(QString, message);
    QFETCH(QStringList, written);

    m_run.picker = picksOf(3);
    m_run.basic = paragraphOf(u"the paragraph confirmed before"_s);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    MessageRecorder messages;

    // With the name missing too, the numbers are refused first.
    chooseStudies(dialog);
    // A refusal is expected only when refusedField is set, so the name is left blank exactly then.
    retype(control(dialog, u"txtName"_s), refusedField.isEmpty() ? u"Amy"_s : QString());
    retype(control(dialog, u"txtHeight"_s), height);
    retype(control(dialog, u"txtWeight"_s), weight);
    QCOMPARE(control<Controls::TextInput>(dialog, u"txtHeight"_s)->text(), height);
    QCOMPARE(control<Controls::TextInput>(dialog, u"txtWeight"_s)->text(), weight);
    // The user leaves the field before confirming.
    control(dialog, u"chkPersonality"_s)->setFocus(Qt::TabFocusReason);
    click(control(dialog, u"cmdOK"_s));

    if (refusedField.isEmpty()) {
        QCOMPARE(messages.count(), 0);
        QVERIFY(dialog.isHidden());
        for (const QString &part : written)
            QVERIFY2(m_run.basic.text().contains(part), qPrintable(m_run.basic.text()));
        if (height.isEmpty())
            QVERIFY(!m_run.basic.text().contains(u"tall"_s));
        if (weight.isEmpty())
            QVERIFY(!m_run.basic.text().contains(u"weigh"_s) && !m_run.basic.text().contains(u"pounds"_s));
        return;
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, message);
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    QTRY_VERIFY(holdsFocus(control(dialog, refusedField)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_run.basic.text(), u"the paragraph confirmed before"_s);

    // The spin buttons step into the range; mended so, it goes through.
    for (const QString &name : {u"UpDown1"_s, u"UpDown2"_s}) {
        auto *spin = control<Controls::SpinButton>(dialog, name);
        QTest::mouseClick(spin, Qt::LeftButton, {},
                          Controls::SpinButton::partRect(spin->rect(), Controls::SpinButton::Part::Up).center());
    }
    retype(control(dialog, u"txtName"_s), u"Amy"_s);
    click(control(dialog, u"cmdOK"_s));
    // Still the single message from the first attempt; the mended entries went through.
    QCOMPARE(messages.count(), 1);
    QVERIFY(dialog.isHidden());
    QVERIFY(m_run.basic.text().startsWith(u"I am Amy. I am "_s));
}

void TstFrmBasicInfo::pastedLinesBecomeOneLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("written"); // what the paragraph holds of it

    // Line breaks and tabs become single spaces. A line end at the very end of the pasted text
    // does not leave a trailing word break in the paragraph.
    QTest::newRow("name over three lines") << u"txtName"_s << u"Amy\r\nLin\nChen"_s << u"I am Amy Lin Chen."_s;
    QTest::newRow("name with a tab") << u"txtName"_s << u"Amy\tLin"_s << u"I am Amy Lin."_s;
    QTest::newRow("school over two lines") << u"cboSchool"_s << u"Harvard\nUniversity"_s
                                           << u" from Harvard University with a degree"_s;
    QTest::newRow("major with a tab") << u"cboMajor"_s << u"法律系,Department\tof Law"_s
                                      << u" with a degree in Law."_s;
    QTest::newRow("minor copied with its line end") << u"cboMinor"_s << u"音樂系,Department of Music\r\n"_s
                                                    << u" I am also minoring in Music."_s;
}

void TstFrmBasicInfo::pastedLinesBecomeOneLine()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, written);

    m_run.picker = picksOf(3);
    FrmBasicInfo dialog(m_run);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    retype(control(dialog, u"txtName"_s), u"Amy"_s);
    chooseStudies(dialog);
    // For the combos, the paste goes to their line edit, the same target retype uses.
    QWidget *target = typingTarget(control(dialog, field));
    retype(target, QString());
    // The system clipboard is overwritten; every row sets it before pasting.
    QGuiApplication::clipboard()->setText(pasted);
    // The platform's standard paste shortcut, not a hard-coded Ctrl+V.
    QTest::keySequence(target, QKeySequence(QKeySequence::Paste));
    click(control(dialog, u"cmdOK"_s));

    QVERIFY(dialog.isHidden());
    QVERIFY2(m_run.basic.text().contains(written), qPrintable(m_run.basic.text()));
    // Saved as it stands, the text must hold no line break but CR LF, and no tab.
    QVERIFY(!m_run.basic.text().contains(u'\n'));
    QVERIFY(!m_run.basic.text().contains(u'\r'));
    QVERIFY(!m_run.basic.text().contains(u'\t'));
}

QTEST_MAIN(TstFrmBasicInfo)
#include "tst_frmbasicinfo.moc"
