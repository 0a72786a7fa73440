// SPDX-License-Identifier: MIT
#include "frmbasicinfo.h"

#include "checkbox.h"
#include "comboboxcontrol.h"
#include "datepicker.h"
#include "explorerbar.h"
#include "formbuilder.h"
#include "nicelabel.h"
#include "numberfieldvalidator.h"
#include "singlelinevalidator.h"
#include "spinbutton.h"
#include "textinput.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

using namespace Qt::Literals::StringLiterals;
using Platform::ComboBoxControl;

namespace {

// The look of the items of the list: calm ink, room for a click, plain weight.
const QColor ItemInk(0x1D, 0x5C, 0x78);
constexpr int ItemHeight = 26;
constexpr bool ItemBold = false;

// The long lists live with the composer. A combo box keeps the text of its
// design and opens its list on that entry; a text that is not in the list
// ("無,none") selects none, so stepping down starts at the first entry.
void fillList(ComboBoxControl *combo, const QStringList &entries)
{
    const QString design = combo->text();
    combo->setList(entries);
    combo->setCurrentIndex(int(entries.indexOf(design)));
    combo->setText(design);
}

// The text of a list the user must choose in, empty while it still shows
// the unchosen entry.
QString chosenText(const ComboBoxControl *combo)
{
    const QString text = combo->text();
    return text == BasicComposer::unchosenText() ? QString() : text;
}

} // namespace

FrmBasicInfo::FrmBasicInfo(WizardRun &run, QWidget *parent) : QDialog(parent), m_run(run)
{
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;
    setModal(true);

    // School and major start unchosen, as sex and birth date do: nothing the
    // user did not choose is written as a fact about them.
    const QStringList unchosen{BasicComposer::unchosenText()};
    fillList(ui.cboSchool, unchosen + BasicComposer::schools());
    fillList(ui.cboMajor, unchosen + BasicComposer::departments());
    fillList(ui.cboMinor, BasicComposer::departments());

    // The birth date shows 「請選擇」 on the day before the earliest one, and
    // its calendar opens on the years a job seeker is born in.
    ui.dateBirthday->setMinimumDate(BasicComposer::earliestBirthday().addDays(-1));
    ui.dateBirthday->setSpecialValueText(BasicComposer::unchosenText());
    ui.dateBirthday->setDate(ui.dateBirthday->minimumDate());
    ui.dateBirthday->setUnchosenPage(QDate(QDate::currentDate().year() - 22, 1, 1));

    connect(ui.chkLeaveOutBody, &QAbstractButton::toggled, this, &FrmBasicInfo::updateBodyControls);

    // Height and weight take numbers only, full-width digits from an input
    // method included; a value is accepted within the range its spin button
    // steps through, so the arrows and the check never disagree.
    for (const auto &[field, spin] : {std::pair{ui.txtHeight, ui.UpDown1}, std::pair{ui.txtWeight, ui.UpDown2}}) {
        auto *numbers = new NumberFieldValidator(field);
        numbers->setRange(spin->minimum(), spin->maximum());
        field->setValidator(numbers);
        spin->setBuddy(field);
    }
    // The school and department boxes are one line, as the name field is.
    for (ComboBoxControl *combo : {ui.cboSchool, ui.cboMajor, ui.cboMinor})
        combo->setValidator(new Controls::SingleLineValidator(combo));

    m_inputs = {
        ui.txtName, ui.cboSex, ui.dateBirthday, ui.txtHeight, ui.txtWeight,
        ui.cboSchool, ui.cboMajor, ui.cboMinor, ui.cboGrad,
    };

    loadItems();
    showAnswers(m_run.basicAnswers);

    connect(ui.ExplorerBar1, &Controls::ExplorerBar::ItemClick, this, &FrmBasicInfo::itemClick);
    connect(ui.cmdOK, &Controls::ThemedButton::Click, this, &FrmBasicInfo::confirm);
    // Hiding, not unloading: QDialog::reject() only hides, and so does a
    // close request, which ends in reject() too. Without a control box or a
    // cancel button, Escape does nothing.
    connect(ui.cmdNo, &Controls::ThemedButton::Click, this, &QDialog::reject);
    WizardComponents::closeWithCloseBoxOnly(this);
}

void FrmBasicInfo::loadItems()
{
    auto *bar = ui.ExplorerBar1;
    bar->setPicture(u"headeritem"_s, u":/pictures/headeritem.svg"_s);
    const int group = bar->addGroup(u"設定項目清單"_s, u"headeritem"_s);
    for (const QString &itemText : BasicComposer::itemTexts()) {
        const int item = bar->addItem(group, itemText);
        bar->setItemTextColor(item, ItemInk);
        bar->setItemHeight(item, ItemHeight);
        bar->setItemBold(item, ItemBold);
    }

    // Each title beside an input names it as its item does.
    for (int i = 0; i < bar->itemCount() && i < int(ui.labTitle.size()); ++i)
        ui.labTitle[std::size_t(i)]->setCaption(bar->itemText(i));

    ui.cboSex->setCurrentIndex(0);
    ui.cboGrad->setCurrentIndex(0);
    ui.cboUnits->setCurrentIndex(0);
    updateBodyControls();

    // The first opening starts at the name, not on the list beside it.
    ui.txtName->setFocus(Qt::OtherFocusReason);
}

void FrmBasicInfo::showAnswers(const BasicAnswers &answers)
{
    // What is not chosen shows 「請選擇」, as at the first opening.
    const auto orUnchosen = [](const QString &text) {
        return text.isEmpty() ? BasicComposer::unchosenText() : text;
    };
    ui.txtName->setText(answers.name);
    ui.dateBirthday->setDate(answers.birthday.isValid() ? answers.birthday : ui.dateBirthday->minimumDate());
    ui.cboSex->setText(orUnchosen(answers.sex));
    ui.txtHeight->setText(answers.height);
    ui.txtWeight->setText(answers.weight);
    ui.cboSchool->setText(orUnchosen(answers.school));
    ui.cboMajor->setText(orUnchosen(answers.major));
    ui.cboMinor->setText(answers.minor);
    ui.cboGrad->setCurrentIndex(answers.graduation);
    ui.chkPersonality->setChecked(answers.personality);
    ui.chkLeaveOutBody->setChecked(answers.leaveOutBody);
    ui.cboUnits->setCurrentIndex(answers.units == BasicAnswers::Units::Metric ? 1 : 0);
    updateBodyControls();
}

BasicAnswers FrmBasicInfo::answers() const
{
    BasicAnswers a;
    a.name = ui.txtName->text();
    if (ui.dateBirthday->date() != ui.dateBirthday->minimumDate())
        a.birthday = ui.dateBirthday->date();
    a.sex = chosenText(ui.cboSex);
    a.height = ui.txtHeight->text();
    a.weight = ui.txtWeight->text();
    a.school = chosenText(ui.cboSchool);
    a.major = chosenText(ui.cboMajor);
    a.minor = ui.cboMinor->text();
    a.graduation = ui.cboGrad->currentIndex();
    a.personality = ui.chkPersonality->isChecked();
    a.leaveOutBody = ui.chkLeaveOutBody->isChecked();
    a.units = ui.cboUnits->currentIndex() == 1 ? BasicAnswers::Units::Metric : BasicAnswers::Units::Imperial;
    return a;
}

QWidget *FrmBasicInfo::inputControl(int item) const
{
    return item >= 0 && item < m_inputs.size() ? m_inputs.at(item) : nullptr;
}

void FrmBasicInfo::itemClick(int index)
{
    // The item is known by its text, as the list and the titles share it.
    QWidget *input = inputControl(int(BasicComposer::itemTexts().indexOf(ui.ExplorerBar1->itemText(index))));
    // A control that cannot take the focus just does not get it.
    if (input)
        input->setFocus(Qt::OtherFocusReason);
}

QWidget *FrmBasicInfo::controlFor(BasicCheck check) const
{
    switch (check) {
    case BasicCheck::Name:
    case BasicCheck::NameChinese:
    case BasicCheck::NameSymbols:
        return ui.txtName;
    case BasicCheck::School:
    case BasicCheck::SchoolEnglish:
        return ui.cboSchool;
    case BasicCheck::Major:
    case BasicCheck::MajorEnglish:
        return ui.cboMajor;
    case BasicCheck::None:
        break;
    }
    return nullptr;
}

bool FrmBasicInfo::refusesNumbers() const
{
    // Left out, or left empty, a height or weight is not written at all.
    if (ui.chkLeaveOutBody->isChecked())
        return false;
    // The spin buttons step through the range a person's values lie in.
    auto refuses = [](Controls::TextInput *field, const Controls::SpinButton *spin, const QString &message) {
        return !field->text().trimmed().isEmpty()
            && WizardComponents::refuseUnacceptable(field, message.arg(spin->minimum()).arg(spin->maximum()));
    };
    return refuses(ui.txtHeight, ui.UpDown1, u"請填寫 %1 至 %2 公分的身高"_s)
        || refuses(ui.txtWeight, ui.UpDown2, u"請填寫 %1 至 %2 公斤的體重"_s);
}

void FrmBasicInfo::updateBodyControls()
{
    // What the paragraph leaves out cannot be filled in.
    const bool stated = !ui.chkLeaveOutBody->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{ui.txtHeight, ui.UpDown1, ui.labHeightUnit, ui.txtWeight,
                                                             ui.UpDown2, ui.labWeightUnit, ui.cboUnits})
        control->setEnabled(stated);
}

void FrmBasicInfo::confirm()
{
    if (refusesNumbers())
        return;
    const BasicOutcome outcome = BasicComposer::confirm(m_run, answers());
    if (!outcome.succeeded()) {
        WizardComponents::refuseEntry(controlFor(outcome.failedCheck), outcome.message);
        return;
    }
    accept();
}
