// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmglobalstep_ui.h"
#include "wizardrun.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace Controls {
class StepMark;
class ThemedButton;
}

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

    // The steps that can be finished, in the order of their buttons.
    enum class Step { SelectJob, BasicInfo, Interest, Professional };
    // What the result still waits for, as the grey result button's tip says
    // it; empty when nothing is missing.
    static QString resultWaitsFor(bool basicInfoFinished, bool professionalFinished);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a step has given the autobiography what it asks for: the only
    // place that reads the run's answers to show the progress.
    bool stepFinished(Step step) const;
    // Marks the finished steps and says on the result button what is missing.
    void showProgress();
    void showIntro(int index);
    void hideIntro();
    // Shows the explanation of the ability under the pointer, else of the
    // one with the keyboard focus, else none.
    void followIntro();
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
    QHash<const Controls::ThemedButton *, Controls::StepMark *> m_marks;
    // The result as the user left it, when they had changed it.
    std::optional<QString> m_editedResult;
};
