// SPDX-License-Identifier: MIT
#include "frmsoftware.h"

#include "wizardcomponents.h"

FrmSoftware::FrmSoftware(QWidget *parent) : QDialog(parent)
{
    // A showcase without behaviour: it uses none of its controls.
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (m_ready) {
        setModal(true);
        WizardComponents::closeWithCloseBoxOnly(this);
    }
}

