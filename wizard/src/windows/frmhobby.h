// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmhobby_ui.h"
#include "wizardrun.h"

#include <QDialog>

// The hobby step: three hobbies that suit the chosen job category, each with
// a tick box. The ticks live on in the run between openings.
class FrmHobby : public QDialog
{
    Q_OBJECT

public:
    explicit FrmHobby(WizardRun &run, QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }

public Q_SLOTS:
    // There is no control box: Escape and the window manager's close leave
    // the choice to the two buttons.
    void reject() override;

private:
    void confirm();

    WizardRun &m_run;
    Platform::FormControls m_controls;
    Ui::FrmHobby ui;
    bool m_ready = false;
};
