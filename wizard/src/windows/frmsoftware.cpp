#include "frmsoftware.h"

#include "wizardcomponents.h"

FrmSoftware::FrmSoftware(QWidget *parent) : QDialog(parent)
{
    // A showcase without behaviour: it needs no particular control.
    m_ready = WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmSoftware.json"), m_controls, {});
    if (m_ready) {
        setModal(true);
        WizardComponents::closeWithCloseBoxOnly(this);
    }
}

