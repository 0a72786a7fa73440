// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmglobalstep_ui.h"
#include "wizardrun.h"

#include <QStringList>
#include <QWidget>

#include <optional>

// The step hub: five step buttons, the gates on the chosen job category, and
// the ability picture that explains each ability under the mouse.
class FrmGlobalStep : public QWidget
{
    Q_OBJECT

public:
    explicit FrmGlobalStep(QWidget *parent = nullptr);
    ~FrmGlobalStep() override;

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }
    const QStringList &AbilityIntro() const { return m_abilityIntro; }
    // The run the steps write into.
    WizardRun &run() { return m_run; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showIntro(int index);
    void hideIntro();
    void selectJob();
    void basicInfo();
    void interest();
    void professional();
    void result();
    // Refuses a step while no job category is chosen; true when it may go on.
    bool jobChosen() const;

    Platform::FormControls m_controls;
    Ui::FrmGlobalStep ui;
    bool m_ready = false;
    QStringList m_abilityIntro;
    WizardRun m_run;
    // The result as the user left it, when they had changed it.
    std::optional<QString> m_editedResult;
};
