// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmsoftware_ui.h"

#include <QDialog>

// The maker's showcase: a banner and six other programs with their names.
// Only pictures; it is closed with its close box.
class FrmSoftware : public QDialog
{
    Q_OBJECT

public:
    explicit FrmSoftware(QWidget *parent = nullptr);

    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }
    const Platform::FormControls &controls() const { return m_controls; }

private:
    Platform::FormControls m_controls;
    Ui::FrmSoftware ui;
    bool m_ready = false;
};
