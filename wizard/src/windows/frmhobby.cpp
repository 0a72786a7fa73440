// SPDX-License-Identifier: MIT
#include "frmhobby.h"

#include "checkbox.h"
#include "formbuilder.h"
#include "hobbycomposer.h"
#include "nicelabel.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <array>

namespace {
constexpr int ItemCount = 3;
// A title and a tick box for every hobby offered.
static_assert(ItemCount == WizardRun::HobbyCount);
static_assert(std::tuple_size_v<decltype(Ui::FrmHobby::labTitle)> == ItemCount
              && std::tuple_size_v<decltype(Ui::FrmHobby::chkItem)> == ItemCount);
}

FrmHobby::FrmHobby(WizardRun &run, QWidget *parent)
    : QDialog(parent), m_run(run)
{
    setModal(true);
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;

    const QStringList titles = HobbyComposer::hobbyTitlesFor(m_run.job);
    for (int i = 0; i < ItemCount; ++i) {
        ui.labTitle[std::size_t(i)]->setCaption(titles.value(i));
        ui.chkItem[std::size_t(i)]->setChecked(m_run.hobbyTicks[std::size_t(i)]);
    }

    connect(ui.cmdOK[0], &Controls::ThemedButton::Click, this, &FrmHobby::confirm);
    // Cancelling changes nothing: the ticks and the paragraph stay as they were.
    connect(ui.cmdOK[1], &Controls::ThemedButton::Click, this, [this] { done(QDialog::Rejected); });
}

void FrmHobby::reject()
{
}

void FrmHobby::confirm()
{
    // The paragraphs are looked up by the titles as shown, not by the category.
    std::array<QString, ItemCount> captions;
    std::array<bool, ItemCount> ticked{};
    for (int i = 0; i < ItemCount; ++i) {
        captions[std::size_t(i)] = ui.labTitle[std::size_t(i)]->caption();
        ticked[std::size_t(i)] = ui.chkItem[std::size_t(i)]->isChecked();
    }
    HobbyComposer::confirm(m_run, captions, ticked);
    done(QDialog::Accepted);
}
