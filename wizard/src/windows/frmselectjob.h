// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmselectjob_ui.h"
#include "wizardrun.h"

#include <QDialog>

// The job step: five job categories beside a small radar chart of the
// abilities the selected one asks for. The dialog is built anew at every
// opening; its two buttons write the category into the run.
class FrmSelectJob : public QDialog
{
    Q_OBJECT

public:
    explicit FrmSelectJob(WizardRun &run, QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }

public Q_SLOTS:
    // There is no control box: Escape and the window manager's close leave
    // the choice to the two buttons.
    void reject() override;

private:
    // The profile of the category at option index option.
    void drawProfile(int option);
    void confirm();
    void cancel();

    Platform::FormControls m_controls;
    Ui::FrmSelectJob ui;
    bool m_ready = false;
    WizardRun &m_run;
};
