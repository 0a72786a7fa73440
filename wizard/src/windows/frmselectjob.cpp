// SPDX-License-Identifier: MIT
#include "frmselectjob.h"

#include "dispatch.h"
#include "formbuilder.h"
#include "jobcategory.h"
#include "messageservice.h"
#include "optionbutton.h"
#include "spokeplotinterface.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <array>

using Platform::Dispatch;
namespace Chart = Spokeplot::Interface;

namespace {

constexpr int PointCount = 5;
// An option for every category.
static_assert(std::tuple_size_v<decltype(Ui::FrmSelectJob::optJobCate)> == JobCategoryCount);

using Profile = std::array<float, PointCount>;

// What each category asks for, point 1 to 5: foreign language, communication,
// creativity, proficiency, computer (the axis labels of the form).
constexpr Profile abilityRates(JobCategory category)
{
    switch (category) {
    case JobCategory::ForeignTrade:
        return {0.9f, 0.6f, 0.1f, 0.2f, 0.3f};
    case JobCategory::Software:
        return {0.2f, 0.4f, 0.1f, 0.3f, 0.9f};
    case JobCategory::Administration:
        return {0.4f, 0.6f, 0.1f, 0.7f, 0.3f};
    case JobCategory::MarketingDesign:
        return {0.3f, 0.4f, 0.9f, 0.1f, 0.5f};
    case JobCategory::Service:
        break;
    }
    return {0.4f, 0.9f, 0.1f, 0.2f, 0.3f};
}

// Grey edges, one step lighter per point, whatever the category.
constexpr std::array<quint32, PointCount> EdgeColors{0x808080, 0x818181, 0x828282, 0x838383, 0x848484};

} // namespace

FrmSelectJob::FrmSelectJob(WizardRun &run, QWidget *parent)
    : QDialog(parent), m_run(run)
{
    setModal(true);
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;

    for (auto *option : ui.optJobCate)
        connect(option, &Controls::OptionButton::Click, this, &FrmSelectJob::drawProfile);
    connect(ui.cmdOK[0], &Controls::ThemedButton::Click, this, &FrmSelectJob::confirm);
    connect(ui.cmdOK[1], &Controls::ThemedButton::Click, this, &FrmSelectJob::cancel);
    // Enter on an option confirms the category it shows; on a button it
    // presses that button.
    ui.cmdOK[0]->setDefault(true);

    // Every opening starts on the first category with its profile drawn.
    drawProfile(0);
}

void FrmSelectJob::reject()
{
}

void FrmSelectJob::drawProfile(int option)
{
    const std::optional<JobCategory> category = jobCategoryAt(option);
    if (!category)
        return;
    // The chart is reached by name only; it wants a clean surface, every
    // point's colour and rate, then the one drawing call.
    // The wizard handles no error of a component: the user is told which
    // call failed, rather than left with a blank chart.
    const auto report = [this](QLatin1StringView member, const QString &message) {
        Platform::MessageService::show(ui.RadarSmall1->objectName() + u'.' + member + QStringLiteral(": ") + message,
                                       Platform::MessageIcon::Error);
    };
    if (const auto cleared = Dispatch::call(ui.RadarSmall1, Chart::ClearAll); !cleared) {
        report(Chart::ClearAll, cleared.message());
        return;
    }
    for (int k = 1; k <= PointCount; ++k) {
        const auto set = Dispatch::set(ui.RadarSmall1, Chart::POINTColorSetup,
                                       QVariant::fromValue(EdgeColors[std::size_t(k - 1)]), {QVariant::fromValue(qint16(k))});
        if (!set) {
            report(Chart::POINTColorSetup, set.message());
            return;
        }
    }
    const Profile rates = abilityRates(*category);
    for (int k = 1; k <= PointCount; ++k) {
        const auto set = Dispatch::set(ui.RadarSmall1, Chart::POINTSetup,
                                       QVariant::fromValue(rates[std::size_t(k - 1)]), {QVariant::fromValue(qint16(k))});
        if (!set) {
            report(Chart::POINTSetup, set.message());
            return;
        }
    }
    if (const auto drawn = Dispatch::call(ui.RadarSmall1, Chart::DrawRadar); !drawn)
        report(Chart::DrawRadar, drawn.message());
}

void FrmSelectJob::confirm()
{
    // The group always has exactly one selected option; the first one found wins.
    for (std::size_t i = 0; i < ui.optJobCate.size(); ++i) {
        if (ui.optJobCate[i]->isChecked()) {
            m_run.job = jobCategoryAt(int(i));
            break;
        }
    }
    // The hobbies offered depend on the category, so earlier ticks no longer apply.
    m_run.hobbyTicks = {};
    done(QDialog::Accepted);
}

void FrmSelectJob::cancel()
{
    Platform::MessageService::show(QStringLiteral("應徵職業已清除，如欲進行其他步驟，請重新設定應徵職業"),
                                   Platform::MessageIcon::Warning);
    m_run.job.reset();
    done(QDialog::Rejected);
}
