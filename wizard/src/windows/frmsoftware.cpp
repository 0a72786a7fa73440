#include "frmsoftware.h"

#include "formbuilder.h"
#include "messageservice.h"
#include "wizardcontrols.h"

FrmSoftware::FrmSoftware(QWidget *parent) : QDialog(parent)
{
    registerWizardControls();
    auto built = Platform::FormBuilder::build(this, QStringLiteral(":/forms/frmSoftware.json"));
    if (!built) {
        Platform::MessageService::show(built.message(), Platform::MessageIcon::Error);
        return;
    }
    m_controls = built.value();
    setModal(true);
    m_ready = true;
}
