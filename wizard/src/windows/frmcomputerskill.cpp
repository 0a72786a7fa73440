#include "frmcomputerskill.h"

#include "comboboxcontrol.h"
#include "dispatch.h"
#include "formbuilder.h"
#include "labelcontrol.h"
#include "messageservice.h"
#include "numberfieldvalidator.h"
#include "olecolor.h"
#include "tabstrip.h"
#include "textinput.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <array>

using namespace ComputerComposer;
using Platform::ComboBoxControl;
using Platform::Dispatch;
using Platform::LabelControl;

namespace {

// The controls of one tab page: its panel, its skill toggles and the
// counters beside them.
struct PageDesign
{
    QString panel;
    QString toggles;
    QString counters;
    int skills;
    QString tabCaption;
    QString tabIcon;
};

const std::array<PageDesign, PageCount> &pages()
{
    static const std::array<PageDesign, PageCount> designs{{
        {QStringLiteral("panelDocument"), QStringLiteral("DocumentSkill"), QStringLiteral("labDocument"),
         DocumentSkillCount, QStringLiteral("文書處理"), QStringLiteral(":/pictures/tab-document.svg")},
        {QStringLiteral("panelProgramming"), QStringLiteral("Programming"), QStringLiteral("labProgramming"),
         ProgrammingSkillCount, QStringLiteral("程式設計"), QStringLiteral(":/pictures/tab-programming.svg")},
        {QStringLiteral("panelImage"), QStringLiteral("cmdImage"), QStringLiteral("labImage"), ImageSkillCount,
         QStringLiteral("視覺設計"), QStringLiteral(":/pictures/tab-visual.svg")},
    }};
    return designs;
}

const PageDesign &design(Page page)
{
    return pages()[std::size_t(page)];
}

constexpr int MinTypingSpeed = 1;
constexpr int MaxTypingSpeed = 250;

} // namespace

FrmComputerSkill::FrmComputerSkill(QWidget *parent) : QDialog(parent)
{
    using Platform::FormControls;
    const QMetaObject *comboType = &ComboBoxControl::staticMetaObject;
    QList<FormControls::Need> needs{
        {QStringLiteral("XTab1"), -1, &Controls::TabStrip::staticMetaObject},
        {QStringLiteral("cboProgHigh"), -1, comboType},
        {QStringLiteral("cboHTML"), -1, comboType},
        {QStringLiteral("cboDB"), -1, comboType},
    };
    needs += FormControls::array(QStringLiteral("cmdOK"), 2, &Controls::ThemedButton::staticMetaObject);
    for (const PageDesign &page : pages()) {
        needs.append({page.panel});
        needs += FormControls::array(page.toggles, page.skills);
        needs += FormControls::array(page.counters, page.skills, &LabelControl::staticMetaObject);
    }
    // The details the paragraph is written from.
    const QMetaObject *textType = &Controls::TextInput::staticMetaObject;
    needs += {{QStringLiteral("txtETyping"), -1, textType}, {QStringLiteral("txtCTyping"), -1, textType}};
    needs += FormControls::array(QStringLiteral("txtImage"), ImageSkillCount, textType);
    if (!WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmComputerSkill.json"), m_controls, needs))
        return;
    setModal(true);

    auto *tabs = m_controls.get<Controls::TabStrip>(QStringLiteral("XTab1"));
    for (int i = 0; i < PageCount; ++i) {
        const PageDesign &page = design(Page(i));
        tabs->setTabCaption(i, page.tabCaption);
        tabs->setTabIcon(i, page.tabIcon);
        tabs->setTabPage(i, qobject_cast<QWidget *>(m_controls.object(page.panel)));

        const QList<QObject *> toggles = m_controls.array(page.toggles);
        for (int skill = 0; skill < toggles.size(); ++skill) {
            const auto connected = Dispatch::connectEvent(toggles.at(skill), QStringLiteral("Click"), this,
                                                          [this, i, skill](QVariantList &) {
                                                              toggleSkill(Page(i), skill);
                                                          });
            if (!connected) {
                Platform::MessageService::show(toggles.at(skill)->objectName() + QStringLiteral(".Click: ")
                                                   + connected.message(),
                                               Platform::MessageIcon::Error);
                return;
            }
        }
    }
    connect(tabs, &Controls::TabStrip::TabChanged, this, &FrmComputerSkill::tabChanged);

    // Typing speeds take whole numbers only, from one word a minute to what
    // the fastest typists reach.
    for (const char *field : {"txtETyping", "txtCTyping"}) {
        auto *speed = m_controls.get<Controls::TextInput>(QLatin1String(field));
        auto *numbers = new NumberFieldValidator(speed, &NumberFieldValidator::digits);
        numbers->setRange(MinTypingSpeed, MaxTypingSpeed);
        speed->setValidator(numbers);
    }

    const auto buttons = m_controls.arrayOf<Controls::ThemedButton>(QStringLiteral("cmdOK"));
    connect(buttons.at(0), &Controls::ThemedButton::Click, this, &FrmComputerSkill::confirm);
    connect(buttons.at(1), &Controls::ThemedButton::Click, this, &FrmComputerSkill::cancel);

    load();
    m_ready = true;
}

void FrmComputerSkill::load()
{
    for (const char *list : {"cboProgHigh", "cboHTML", "cboDB"})
        m_controls.get<ComboBoxControl>(QLatin1String(list))->setCurrentIndex(0);
    auto *tabs = m_controls.get<Controls::TabStrip>(QStringLiteral("XTab1"));
    tabs->setCurrentTab(Paperwork);
    tabChanged(Paperwork);
}

QObject *FrmComputerSkill::panel(Page page) const
{
    return m_controls.object(design(page).panel);
}

int FrmComputerSkill::remaining(Page page) const
{
    const auto caption = Dispatch::get(panel(page), QStringLiteral("Caption"));
    return caption ? remainingCount(caption.value().toString()) : 0;
}

QList<bool> FrmComputerSkill::countersOn(Page page) const
{
    QList<bool> on;
    for (const auto *counter : m_controls.arrayOf<LabelControl>(design(page).counters))
        on.append(counterOn(counter->caption()));
    return on;
}

void FrmComputerSkill::tabChanged(int index)
{
    if (index < 0 || index >= PageCount)
        return;
    // The active tab runs into its page: it starts from the colour the
    // page's panel ends with.
    const auto bottom = Dispatch::get(panel(Page(index)), QStringLiteral("ColorBottom"));
    if (!bottom)
        return;
    m_controls.get<Controls::TabStrip>(QStringLiteral("XTab1"))
        ->setActiveTabColor(Platform::OleColors::lowBits(bottom.value().value<Platform::OleColor>()));
}

void FrmComputerSkill::toggleSkill(Page page, int skill)
{
    // The page's panel caption is the only place that keeps its count.
    auto *counter = m_controls.get<LabelControl>(design(page).counters, skill);
    if (!counter)
        return;
    const Toggle t = toggle(counterOn(counter->caption()), remaining(page));
    if (t.refused)
        Platform::MessageService::show(exhaustedMessage(page), Platform::MessageIcon::Warning);
    else
        counter->setCaption(counterCaption(t.on));
    const auto set = Dispatch::set(panel(page), QStringLiteral("Caption"), panelCaption(t.remaining));
    // The panel's caption is the only record of the count: a failure to
    // write it is the user's to know, not a line in a log.
    if (!set)
        Platform::MessageService::show(design(page).panel + QStringLiteral(".Caption: ") + set.message(),
                                       Platform::MessageIcon::Error);
}

ComputerAnswers FrmComputerSkill::answers() const
{
    const auto text = [this](const char *name, int index = -1) {
        return m_controls.get<Controls::TextInput>(QLatin1String(name), index)->text();
    };
    const auto selected = [this](const char *name) {
        return m_controls.get<ComboBoxControl>(QLatin1String(name))->currentText();
    };

    ComputerAnswers a;
    for (int page = 0; page < PageCount; ++page)
        a.remaining[std::size_t(page)] = remaining(Page(page));

    const QList<bool> document = countersOn(Paperwork);
    const auto documentCounters = m_controls.arrayOf<LabelControl>(design(Paperwork).counters);
    for (int i = 0; i < DocumentSkillCount; ++i) {
        a.document[std::size_t(i)] = document.value(i);
        a.documentTags[std::size_t(i)] = documentCounters.at(i)->tag();
    }
    a.englishTypingSpeed = text("txtETyping");
    a.chineseTypingSpeed = text("txtCTyping");

    const QList<bool> programming = countersOn(Programming);
    for (int i = 0; i < ProgrammingSkillCount; ++i)
        a.programming[std::size_t(i)] = programming.value(i);
    a.highLevelLanguage = selected("cboProgHigh");
    a.webLanguage = selected("cboHTML");
    a.database = selected("cboDB");

    const QList<bool> image = countersOn(Visual);
    for (int i = 0; i < ImageSkillCount; ++i) {
        a.image[std::size_t(i)] = image.value(i);
        a.imageSoftware[std::size_t(i)] = text("txtImage", i);
    }
    return a;
}

bool FrmComputerSkill::refusesTypingSpeed()
{
    // A speed counts only while its skill is on; an empty box stays allowed.
    const QList<bool> on = countersOn(Paperwork);
    const std::pair<int, const char *> speeds[] = {{EnglishTyping, "txtETyping"}, {ChineseTyping, "txtCTyping"}};
    for (const auto &[skill, name] : speeds) {
        auto *field = m_controls.get<Controls::TextInput>(QLatin1String(name));
        if (!on.value(skill) || field->hasAcceptableInput())
            continue;
        // The box can take the focus only on its own page.
        m_controls.get<Controls::TabStrip>(QStringLiteral("XTab1"))->setCurrentTab(Paperwork);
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
    const ComputerOutcome outcome = ComputerComposer::confirm(answers());
    if (!outcome.succeeded())
        Platform::MessageService::show(outcome.message, Platform::MessageIcon::Error);
    // Closes even when refused: the earlier paragraph then stays as it was.
    done(Accepted);
}

void FrmComputerSkill::cancel()
{
    ComputerComposer::cancel();
    done(Rejected);
}

void FrmComputerSkill::reject()
{
}
