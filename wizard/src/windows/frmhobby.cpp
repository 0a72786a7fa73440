#include "frmhobby.h"

#include "checkbox.h"
#include "formbuilder.h"
#include "hobbycomposer.h"
#include "modglob.h"
#include "nicelabel.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <array>

namespace {
constexpr int ItemCount = 3;
}

FrmHobby::FrmHobby(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    using Platform::FormControls;
    const QList<FormControls::Need> needs =
        FormControls::array(QStringLiteral("labTitle"), ItemCount, &Controls::NiceLabel::staticMetaObject)
        + FormControls::array(QStringLiteral("chkItem"), ItemCount, &Controls::CheckBox::staticMetaObject)
        + FormControls::array(QStringLiteral("cmdOK"), 2, &Controls::ThemedButton::staticMetaObject);
    m_ready = WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmHobby.json"), m_controls, needs);
    if (!m_ready)
        return;

    const QStringList titles = HobbyComposer::hobbyTitlesFor(modGlob::SelectedJob);
    for (int i = 0; i < ItemCount; ++i) {
        m_controls.get<Controls::NiceLabel>(QStringLiteral("labTitle"), i)->setCaption(titles.value(i));
        m_controls.get<Controls::CheckBox>(QStringLiteral("chkItem"), i)
            ->setChecked(modGlob::HobbyTicks[std::size_t(i)] == 1);
    }

    connect(m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdOK"), 0), &Controls::ThemedButton::Click,
            this, &FrmHobby::confirm);
    // Cancelling changes nothing: the ticks and the paragraph stay as they were.
    connect(m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdOK"), 1), &Controls::ThemedButton::Click,
            this, [this] { done(QDialog::Rejected); });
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
        captions[std::size_t(i)] = m_controls.get<Controls::NiceLabel>(QStringLiteral("labTitle"), i)->caption();
        ticked[std::size_t(i)] = m_controls.get<Controls::CheckBox>(QStringLiteral("chkItem"), i)->isChecked();
    }
    HobbyComposer::confirmHobbies(captions, ticked);
    done(QDialog::Accepted);
}
