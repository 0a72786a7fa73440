#include "frmselectjob.h"

#include "dispatch.h"
#include "formbuilder.h"
#include "messageservice.h"
#include "modglob.h"
#include "optionbutton.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <array>

using Platform::Dispatch;

namespace {

constexpr int CategoryCount = 5;
constexpr int PointCount = 5;

// What each category asks for, point 1 to 5: foreign language, communication,
// creativity, proficiency, computer (the axis labels of the form).
constexpr std::array<std::array<float, PointCount>, CategoryCount> AbilityRates{{
    {0.9f, 0.6f, 0.1f, 0.2f, 0.3f},
    {0.2f, 0.4f, 0.1f, 0.3f, 0.9f},
    {0.4f, 0.6f, 0.1f, 0.7f, 0.3f},
    {0.3f, 0.4f, 0.9f, 0.1f, 0.5f},
    {0.4f, 0.9f, 0.1f, 0.2f, 0.3f},
}};

// Grey edges, one step lighter per point, whatever the category.
constexpr std::array<quint32, PointCount> EdgeColors{0x808080, 0x818181, 0x828282, 0x838383, 0x848484};

} // namespace

FrmSelectJob::FrmSelectJob(qint16 jobSelected, QWidget *parent)
    : QDialog(parent), m_jobSelected(jobSelected)
{
    setModal(true);
    using Platform::FormControls;
    const QList<FormControls::Need> needs = QList<FormControls::Need>{
        {QStringLiteral("RadarSmall1")},
    } + FormControls::array(QStringLiteral("optJobCate"), CategoryCount, &Controls::OptionButton::staticMetaObject)
      + FormControls::array(QStringLiteral("cmdOK"), 2, &Controls::ThemedButton::staticMetaObject);
    m_ready = WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmSelectJob.json"), m_controls, needs);
    if (!m_ready)
        return;

    m_radar = m_controls.object(QStringLiteral("RadarSmall1"));
    for (auto *option : m_controls.arrayOf<Controls::OptionButton>(QStringLiteral("optJobCate")))
        connect(option, &Controls::OptionButton::Click, this, &FrmSelectJob::drawProfile);
    connect(m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdOK"), 0), &Controls::ThemedButton::Click,
            this, &FrmSelectJob::confirm);
    connect(m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdOK"), 1), &Controls::ThemedButton::Click,
            this, &FrmSelectJob::cancel);
    // Enter on an option confirms the category it shows; on a button it
    // presses that button.
    m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdOK"), 0)->setDefault(true);

    // Every opening starts on the first category with its profile drawn.
    drawProfile(0);
}

void FrmSelectJob::reject()
{
}

void FrmSelectJob::drawProfile(int category)
{
    if (category < 0 || category >= CategoryCount)
        return;
    // The chart is reached by name only; it wants a clean surface, every
    // point's colour and rate, then the one drawing call.
    // The wizard handles no error of a component: the user is told which
    // call failed, rather than left with a blank chart.
    const auto report = [](const QString &member, const QString &message) {
        Platform::MessageService::show(QStringLiteral("RadarSmall1.") + member + QStringLiteral(": ") + message,
                                       Platform::MessageIcon::Error);
    };
    if (const auto cleared = Dispatch::call(m_radar, QStringLiteral("ClearAll")); !cleared) {
        report(QStringLiteral("ClearAll"), cleared.message());
        return;
    }
    for (int k = 1; k <= PointCount; ++k) {
        const auto set = Dispatch::set(m_radar, QStringLiteral("POINTColorSetup"),
                                       QVariant::fromValue(EdgeColors[std::size_t(k - 1)]), {QVariant::fromValue(qint16(k))});
        if (!set) {
            report(QStringLiteral("POINTColorSetup"), set.message());
            return;
        }
    }
    const auto &rates = AbilityRates[std::size_t(category)];
    for (int k = 1; k <= PointCount; ++k) {
        const auto set = Dispatch::set(m_radar, QStringLiteral("POINTSetup"),
                                       QVariant::fromValue(rates[std::size_t(k - 1)]), {QVariant::fromValue(qint16(k))});
        if (!set) {
            report(QStringLiteral("POINTSetup"), set.message());
            return;
        }
    }
    if (const auto drawn = Dispatch::call(m_radar, QStringLiteral("DrawRadar")); !drawn)
        report(QStringLiteral("DrawRadar"), drawn.message());
}

void FrmSelectJob::confirm()
{
    // The group always has exactly one selected option; the first one found wins.
    const auto options = m_controls.arrayOf<Controls::OptionButton>(QStringLiteral("optJobCate"));
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i)->isChecked()) {
            m_jobSelected = qint16(i);
            break;
        }
    }
    // The hobbies offered depend on the category, so earlier ticks no longer apply.
    modGlob::HobbyTicks = {0, 0, 0};
    done(QDialog::Accepted);
}

void FrmSelectJob::cancel()
{
    Platform::MessageService::show(QStringLiteral("應徵職業已清除，如欲進行其他步驟，請重新設定應徵職業"),
                                   Platform::MessageIcon::Warning);
    m_jobSelected = -1;
    done(QDialog::Rejected);
}
