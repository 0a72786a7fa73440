// SPDX-License-Identifier: MIT
#include "frmcomputerskill.h"

#include "comboboxcontrol.h"
#include "dispatch.h"
#include "formbuilder.h"
#include "labelcontrol.h"
#include "messageservice.h"
#include "numberfieldvalidator.h"
#include "olecolor.h"
#include "panelinterface.h"
#include "presselinterface.h"
#include "tabstrip.h"
#include "textinput.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <algorithm>
#include <array>

using namespace ComputerComposer;
using Platform::ComboBoxControl;
using Platform::Dispatch;
using Platform::LabelControl;

namespace {

// How each tab page is shown on its tab.
struct PageLook
{
    QString tabCaption;
    QString tabIcon;
};

// The table lists the pages in the order of their Page values, so a page's value is its index; a
// value of PageCount or more would read past the table.
const PageLook &look(Page page)
{
    static const std::array<PageLook, PageCount> looks{{
        {QStringLiteral("文書處理"), QStringLiteral(":/pictures/tab-document.svg")},
        {QStringLiteral("程式設計"), QStringLiteral(":/pictures/tab-programming.svg")},
        {QStringLiteral("視覺設計"), QStringLiteral(":/pictures/tab-visual.svg")},
    }};
    return looks[std::size_t(page)];
}

// Copies a form's fixed array of control pointers into a QList, so pages with different skill
// counts fit the one PageControls type.
template<typename T, std::size_t N>
QList<T *> listOf(const std::array<T *, N> &array)
{
    return QList<T *>(array.begin(), array.end());
}

// Both the speed validators and the refusal message in refusesTypingSpeed read these bounds, so
// the message always names the range that is checked.
constexpr int MinTypingSpeed = 1;
constexpr int MaxTypingSpeed = 250;

// Each page's form holds a toggle and a counter for every skill of the page.
template<typename Array>
constexpr int countOf = int(std::tuple_size_v<Array>);
using Form = Ui::FrmComputerSkill;
// The build fails if the form's control arrays and the composer's skill counts part ways; load,
// answers and the counter loops index one by the other.
static_assert(countOf<decltype(Form::DocumentSkill)> == DocumentSkillCount
              && countOf<decltype(Form::labDocument)> == DocumentSkillCount);
static_assert(countOf<decltype(Form::Programming)> == ProgrammingSkillCount
              && countOf<decltype(Form::labProgramming)> == ProgrammingSkillCount);
static_assert(countOf<decltype(Form::cmdImage)> == ImageSkillCount && countOf<decltype(Form::labImage)> == ImageSkillCount
              && countOf<decltype(Form::txtImage)> == ImageSkillCount);

} // namespace

FrmComputerSkill::FrmComputerSkill(WizardRun &run, QWidget *parent) : QDialog(parent), m_run(run)
{
    // On failure this returns with m_ready still false, so nothing is connected or loaded and the
    // caller must not show the window.
    if (!WizardComponents::buildWindow(this, ui, m_controls))
        return;
    setModal(true);

    // For each page i, the tab gets its caption, icon and panel. Each toggle's click carries its
    // page and skill index, so toggleSkill knows which flag and counter it changes.
    for (int i = 0; i < PageCount; ++i) {
        const PageControls page = pageControls(Page(i));
        ui.XTab1->setTabCaption(i, look(Page(i)).tabCaption);
        ui.XTab1->setTabIcon(i, look(Page(i)).tabIcon);
        ui.XTab1->setTabPage(i, qobject_cast<QWidget *>(page.panel));

        for (int skill = 0; skill < page.toggles.size(); ++skill) {
            QObject *toggle = page.toggles.at(skill);
            const auto connected = Dispatch::connectEvent(toggle, Tactora::Interface::Click, this,
                                                          [this, i, skill](QVariantList &) {
                                                              toggleSkill(Page(i), skill);
                                                          });
            if (!connected) {
                Platform::MessageService::show(toggle->objectName() + u'.' + Tactora::Interface::Click
                                                   + QStringLiteral(": ") + connected.message(),
                                               Platform::MessageIcon::Error);
                // Leaving here skips load() and m_ready = true, so one failed connection keeps the
                // whole window from being shown.
                return;
            }
        }
    }
    connect(ui.XTab1, &Controls::TabStrip::TabChanged, this, &FrmComputerSkill::tabChanged);

    // Typing speeds take whole numbers only, from one word a minute to what
    // the fastest typists reach.
    for (Controls::TextInput *speed : {ui.txtETyping, ui.txtCTyping}) {
        // The validator takes digits only and allows 1 to 250, so "0" or "300" is not acceptable
        // input; refusal happens only on confirmation.
        auto *numbers = new NumberFieldValidator(speed, &NumberFieldValidator::digits);
        numbers->setRange(MinTypingSpeed, MaxTypingSpeed);
        speed->setValidator(numbers);
    }

    connect(ui.cmdOK[0], &Controls::ThemedButton::Click, this, &FrmComputerSkill::confirm);
    connect(ui.cmdOK[1], &Controls::ThemedButton::Click, this, &FrmComputerSkill::cancel);

    // load() reads the run, so the dialog opens on the last confirmed answers; m_ready is set only
    // after it.
    load();
    m_ready = true;
}

void FrmComputerSkill::load()
{
    // The flags are copied from the run's fixed arrays into lists of the same length, so every
    // toggle has a flag and toggleSkill's bounds check matches the form.
    const ComputerAnswers &a = m_run.computerAnswers;
    m_remaining = a.remaining;
    m_skillOn[Paperwork] = QList<bool>(a.document.cbegin(), a.document.cend());
    m_skillOn[Programming] = QList<bool>(a.programming.cbegin(), a.programming.cend());
    m_skillOn[Visual] = QList<bool>(a.image.cbegin(), a.image.cend());
    for (int page = 0; page < PageCount; ++page)
        showSkillPoints(Page(page));

    ui.txtETyping->setText(a.englishTypingSpeed);
    ui.txtCTyping->setText(a.chineseTypingSpeed);
    for (const auto &[skill, box] : documentSoftwareBoxes())
        box->setText(a.documentSoftware[std::size_t(skill)]);
    const std::pair<ComboBoxControl *, QString> lists[] = {
        {ui.cboProgHigh, a.highLevelLanguage}, {ui.cboHTML, a.webLanguage}, {ui.cboDB, a.database}};
    for (const auto &[list, entry] : lists)
        list->setCurrentIndex(std::max(0, list->findText(entry)));
    for (int i = 0; i < ImageSkillCount; ++i)
        ui.txtImage[std::size_t(i)]->setText(a.imageSoftware[std::size_t(i)]);
    ui.XTab1->setCurrentTab(Paperwork);
    // Called directly so the first tab takes its page's colour at opening, whether or not
    // setCurrentTab emits TabChanged.
    tabChanged(Paperwork);
}

std::array<std::pair<int, Controls::TextInput *>, 4> FrmComputerSkill::documentSoftwareBoxes() const
{
    // Only document skills 6 to 9 have a software box; load and answers both go through this
    // table, so documentSoftware keeps its defaults at the other indices. For example, skill 7
    // reads and writes txtPPT.
    return {{{6, ui.txtWord}, {7, ui.txtPPT}, {8, ui.txtExcel}, {9, ui.txtFrontpage}}};
}

FrmComputerSkill::PageControls FrmComputerSkill::pageControls(Page page) const
{
    // There is no default case: Paperwork, and any value outside the three pages, falls through to
    // the document page's controls.
    switch (page) {
    case Programming:
        return {ui.panelProgramming, listOf(ui.Programming), listOf(ui.labProgramming)};
    case Visual:
        return {ui.panelImage, listOf(ui.cmdImage), listOf(ui.labImage)};
    case Paperwork:
        break;
    }
    return {ui.panelDocument, listOf(ui.DocumentSkill), listOf(ui.labDocument)};
}

void FrmComputerSkill::showSkillPoints(Page page)
{
    const PageControls controls = pageControls(page);
    const QList<bool> &on = m_skillOn[std::size_t(page)];
    for (int skill = 0; skill < controls.counters.size(); ++skill)
        controls.counters.at(skill)->setCaption(counterCaption(on.value(skill)));
    const auto set = Dispatch::set(controls.panel, Panel::Interface::Caption,
                                   panelCaption(m_remaining[std::size_t(page)]));
    // A count the page does not show would leave the user guessing why a
    // click is refused.
    if (!set)
        Platform::MessageService::show(controls.panel->objectName() + u'.' + Panel::Interface::Caption + QStringLiteral(": ") + set.message(),
                                       Platform::MessageIcon::Error);
}

void FrmComputerSkill::tabChanged(int index)
{
    // Guards the index that comes from the tab strip's signal, such as -1, before it is used as a
    // Page.
    if (index < 0 || index >= PageCount)
        return;
    // The active tab runs into its page: it starts from the colour the
    // page's panel ends with.
    const auto bottom = Dispatch::get(pageControls(Page(index)).panel, Panel::Interface::ColorBottom);
    if (!bottom)
        return;
    // The panel's bottom colour comes back as a QVariant holding an OleColor; only its low bits go
    // to the tab strip.
    ui.XTab1->setActiveTabColor(Platform::OleColors::lowBits(bottom.value().value<Platform::OleColor>()));
}

void FrmComputerSkill::toggleSkill(Page page, int skill)
{
    QList<bool> &on = m_skillOn[std::size_t(page)];
    if (skill < 0 || skill >= on.size())
        return;
    int &remaining = m_remaining[std::size_t(page)];
    // The composer decides the new flag and count together. A refusal writes neither, so a page's
    // flags and its remaining count change only as a pair.
    const Toggle t = toggle(on.at(skill), remaining);
    if (t.refused) {
        Platform::MessageService::show(exhaustedMessage(page), Platform::MessageIcon::Warning);
        return;
    }
    on[skill] = t.on;
    remaining = t.remaining;
    showSkillPoints(page);
}

ComputerAnswers FrmComputerSkill::answers() const
{
    ComputerAnswers a;
    a.remaining = m_remaining;

    const QList<bool> &document = m_skillOn[Paperwork];
    for (int i = 0; i < DocumentSkillCount; ++i) {
        a.document[std::size_t(i)] = document.value(i);
        // Each document skill also carries its label's tag into the answers, next to its on flag.
        a.documentTags[std::size_t(i)] = ui.labDocument[std::size_t(i)]->tag();
    }
    for (const auto &[skill, box] : documentSoftwareBoxes())
        a.documentSoftware[std::size_t(skill)] = box->text();
    a.englishTypingSpeed = ui.txtETyping->text();
    a.chineseTypingSpeed = ui.txtCTyping->text();

    const QList<bool> &programming = m_skillOn[Programming];
    for (int i = 0; i < ProgrammingSkillCount; ++i)
        a.programming[std::size_t(i)] = programming.value(i);
    a.highLevelLanguage = ui.cboProgHigh->currentText();
    a.webLanguage = ui.cboHTML->currentText();
    a.database = ui.cboDB->currentText();

    const QList<bool> &image = m_skillOn[Visual];
    for (int i = 0; i < ImageSkillCount; ++i) {
        a.image[std::size_t(i)] = image.value(i);
        a.imageSoftware[std::size_t(i)] = ui.txtImage[std::size_t(i)]->text();
    }
    return a;
}

bool FrmComputerSkill::refusesTypingSpeed()
{
    // A speed counts only while its skill is on; an empty box stays allowed.
    const QList<bool> &on = m_skillOn[Paperwork];
    const std::pair<int, Controls::TextInput *> speeds[] = {{EnglishTyping, ui.txtETyping},
                                                            {ChineseTyping, ui.txtCTyping}};
    // English is checked before Chinese, and only the first failing box is refused. For example,
    // with English typing on and "300" in its box, the document tab is brought forward, the box
    // refuses the entry and true is returned.
    for (const auto &[skill, field] : speeds) {
        if (!on.value(skill) || field->hasAcceptableInput())
            continue;
        // The box can take the focus only on its own page.
        ui.XTab1->setCurrentTab(Paperwork);
        const QString language = skill == EnglishTyping ? QStringLiteral("英文") : QStringLiteral("中文");
        WizardComponents::refuseEntry(field, QStringLiteral("請填寫 %1 至 %2 字／分鐘的%3打字速度")
                                                 .arg(MinTypingSpeed)
                                                 .arg(MaxTypingSpeed)
                                                 .arg(language));
        return true;
    }
    return false;
}

void FrmComputerSkill::confirm()
{
    if (refusesTypingSpeed())
        return;
    // The composer gets a fresh answers() snapshot and writes into m_run.
    const ComputerOutcome outcome = ComputerComposer::confirm(m_run, answers());
    if (!outcome.succeeded())
        Platform::MessageService::show(outcome.message, Platform::MessageIcon::Error);
    // Closes even when refused: the earlier paragraph then stays as it was.
    done(Accepted);
}

void FrmComputerSkill::cancel()
{
    // The composer is told of the cancel before the dialog closes with Rejected.
    ComputerComposer::cancel(m_run);
    done(Rejected);
}

void FrmComputerSkill::reject()
{
}
