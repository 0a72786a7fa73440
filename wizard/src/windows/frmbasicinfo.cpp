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
    combo->setCurrentIndex(-1);
    combo->setText(design);
}

} // namespace

FrmBasicInfo::FrmBasicInfo(QWidget *parent) : QDialog(parent)
{
    using Platform::FormControls;
    const QMetaObject *comboType = &ComboBoxControl::staticMetaObject;
    const QMetaObject *textType = &Controls::TextInput::staticMetaObject;
    const QList<FormControls::Need> needs = QList<FormControls::Need>{
        {u"ExplorerBar1"_s, -1, &Controls::ExplorerBar::staticMetaObject},
        {u"txtName"_s, -1, textType},
        {u"txtHeight"_s, -1, textType},
        {u"txtWeight"_s, -1, textType},
        {u"UpDown1"_s, -1, &Controls::SpinButton::staticMetaObject},
        {u"UpDown2"_s, -1, &Controls::SpinButton::staticMetaObject},
        {u"cboSex"_s, -1, comboType},
        {u"cboSchool"_s, -1, comboType},
        {u"cboMajor"_s, -1, comboType},
        {u"cboMinor"_s, -1, comboType},
        {u"cboGrad"_s, -1, comboType},
        {u"dateBirthday"_s, -1, &Controls::DatePicker::staticMetaObject},
        {u"chkPersonality"_s, -1, &Controls::CheckBox::staticMetaObject},
        {u"cmdOK"_s, -1, &Controls::ThemedButton::staticMetaObject},
        {u"cmdNo"_s, -1, &Controls::ThemedButton::staticMetaObject},
    } + FormControls::array(u"labTitle"_s, 9, &Controls::NiceLabel::staticMetaObject);
    m_ready = WizardComponents::buildWindow(this, u":/forms/frmBasicInfo.json"_s, m_controls, needs);
    if (!m_ready)
        return;
    setModal(true);

    auto combo = [this](const char *name) { return m_controls.get<ComboBoxControl>(QLatin1String(name)); };
    auto text = [this](const char *name) { return m_controls.get<Controls::TextInput>(QLatin1String(name)); };

    fillList(combo("cboSchool"), BasicComposer::schools());
    fillList(combo("cboMajor"), BasicComposer::departments());
    fillList(combo("cboMinor"), BasicComposer::departments());

    // Height and weight take numbers only, full-width digits from an input
    // method included; a value is accepted within the range its spin button
    // steps through, so the arrows and the check never disagree.
    for (const auto &[field, spinName] : {std::pair{"txtHeight", "UpDown1"}, std::pair{"txtWeight", "UpDown2"}}) {
        auto *spin = m_controls.get<Controls::SpinButton>(QLatin1String(spinName));
        auto *numbers = new NumberFieldValidator(text(field));
        numbers->setRange(spin->minimum(), spin->maximum());
        text(field)->setValidator(numbers);
        spin->setBuddy(text(field));
    }
    // The school and department boxes are one line, as the name field is.
    for (const char *name : {"cboSchool", "cboMajor", "cboMinor"})
        combo(name)->setValidator(new Controls::SingleLineValidator(combo(name)));

    m_inputs = {
        text("txtName"),
        combo("cboSex"),
        m_controls.get<Controls::DatePicker>(u"dateBirthday"_s),
        text("txtHeight"),
        text("txtWeight"),
        combo("cboSchool"),
        combo("cboMajor"),
        combo("cboMinor"),
        combo("cboGrad"),
    };

    loadItems();

    connect(m_controls.get<Controls::ExplorerBar>(u"ExplorerBar1"_s), &Controls::ExplorerBar::ItemClick,
            this, &FrmBasicInfo::itemClick);
    connect(m_controls.get<Controls::ThemedButton>(u"cmdOK"_s), &Controls::ThemedButton::Click,
            this, &FrmBasicInfo::confirm);
    // Hiding, not unloading: QDialog::reject() only hides, and so does a
    // close request, which ends in reject() too. Without a control box or a
    // cancel button, Escape does nothing.
    connect(m_controls.get<Controls::ThemedButton>(u"cmdNo"_s), &Controls::ThemedButton::Click,
            this, &QDialog::reject);
    WizardComponents::closeWithCloseBoxOnly(this);
}

void FrmBasicInfo::loadItems()
{
    auto *bar = m_controls.get<Controls::ExplorerBar>(u"ExplorerBar1"_s);
    bar->setPicture(u"headeritem"_s, u":/pictures/headeritem.svg"_s);
    const int group = bar->addGroup(u"設定項目清單"_s, u"headeritem"_s);
    for (const QString &itemText : BasicComposer::itemTexts()) {
        const int item = bar->addItem(group, itemText);
        bar->setItemTextColor(item, ItemInk);
        bar->setItemHeight(item, ItemHeight);
        bar->setItemBold(item, ItemBold);
    }

    // Each title beside an input names it as its item does.
    const auto titles = m_controls.arrayOf<Controls::NiceLabel>(u"labTitle"_s);
    for (int i = 0; i < bar->itemCount() && i < titles.size(); ++i)
        titles[i]->setCaption(bar->itemText(i));

    m_controls.get<ComboBoxControl>(u"cboSex"_s)->setCurrentIndex(0);
    m_controls.get<ComboBoxControl>(u"cboGrad"_s)->setCurrentIndex(0);

    // The first opening starts at the name, not on the list beside it.
    m_controls.get<QWidget>(u"txtName"_s)->setFocus(Qt::OtherFocusReason);
}

BasicAnswers FrmBasicInfo::answers() const
{
    auto combo = [this](const char *name) { return m_controls.get<ComboBoxControl>(QLatin1String(name)); };
    auto text = [this](const char *name) { return m_controls.get<Controls::TextInput>(QLatin1String(name))->text(); };

    BasicAnswers a;
    a.name = text("txtName");
    a.birthYear = m_controls.get<Controls::DatePicker>(u"dateBirthday"_s)->year();
    a.sex = combo("cboSex")->text();
    a.height = text("txtHeight");
    a.weight = text("txtWeight");
    a.school = combo("cboSchool")->text();
    a.major = combo("cboMajor")->text();
    a.minor = combo("cboMinor")->text();
    a.graduation = combo("cboGrad")->currentIndex();
    a.personality = m_controls.get<Controls::CheckBox>(u"chkPersonality"_s)->isChecked();
    return a;
}

QWidget *FrmBasicInfo::inputControl(int item) const
{
    return item >= 0 && item < m_inputs.size() ? m_inputs.at(item) : nullptr;
}

void FrmBasicInfo::itemClick(int index)
{
    // The item is known by its text, as the list and the titles share it.
    const auto *bar = m_controls.get<Controls::ExplorerBar>(u"ExplorerBar1"_s);
    QWidget *input = inputControl(int(BasicComposer::itemTexts().indexOf(bar->itemText(index))));
    // A control that cannot take the focus just does not get it.
    if (input)
        input->setFocus(Qt::OtherFocusReason);
}

QWidget *FrmBasicInfo::controlFor(BasicCheck check) const
{
    switch (check) {
    case BasicCheck::Name:
        return m_controls.get<QWidget>(u"txtName"_s);
    case BasicCheck::School:
        return m_controls.get<QWidget>(u"cboSchool"_s);
    case BasicCheck::Major:
        return m_controls.get<QWidget>(u"cboMajor"_s);
    case BasicCheck::None:
        break;
    }
    return nullptr;
}

bool FrmBasicInfo::refusesNumbers() const
{
    // The weight is written only beside a height.
    auto *height = m_controls.get<Controls::TextInput>(u"txtHeight"_s);
    if (height->text().isEmpty())
        return false;
    // The spin buttons step through the range a person's values lie in.
    auto range = [this](const char *spin, const QString &message) {
        const auto *s = m_controls.get<Controls::SpinButton>(QLatin1String(spin));
        return message.arg(s->minimum()).arg(s->maximum());
    };
    return WizardComponents::refuseUnacceptable(height, range("UpDown1", u"請填寫 %1 至 %2 公分的身高"_s))
        || WizardComponents::refuseUnacceptable(m_controls.get<Controls::TextInput>(u"txtWeight"_s),
                                                range("UpDown2", u"請填寫 %1 至 %2 公斤的體重"_s));
}

void FrmBasicInfo::confirm()
{
    if (refusesNumbers())
        return;
    const BasicOutcome outcome = BasicComposer::confirm(answers());
    if (!outcome.succeeded()) {
        WizardComponents::refuseEntry(controlFor(outcome.failedCheck), outcome.message);
        return;
    }
    accept();
}
