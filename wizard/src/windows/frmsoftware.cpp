// SPDX-License-Identifier: MIT
#include "frmsoftware.h"

#include "wizardcomponents.h"

FrmSoftware::FrmSoftware(QWidget *parent) : QDialog(parent)
{
    // A showcase to look at: Escape closes it as its close box does.
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (m_ready)
        setModal(true);
}

