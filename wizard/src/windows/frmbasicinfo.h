// SPDX-License-Identifier: MIT
#pragma once

#include "basiccomposer.h"
#include "formcontrols.h"
#include "frmbasicinfo_ui.h"
#include "wizardrun.h"

#include <QDialog>
#include <QList>

// The basic information step: name, sex, birth date, height, weight, school,
// major, minor and graduation state become the first paragraph. A tick
// leaves height and weight out, and a list chooses the units the English
// writes them in.
//
// It opens on the answers last confirmed in the run. Every way of closing it
// only hides it; a confirmation keeps the answers and the paragraph in the
// run, any other way leaves the run as it was.
class FrmBasicInfo : public QDialog
{
    Q_OBJECT

public:
    explicit FrmBasicInfo(WizardRun &run, QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }

    // The entries as they stand in the controls.
    BasicAnswers answers() const;

    // The input control beside item i of the list (0..8); null outside.
    QWidget *inputControl(int item) const;

private:
    void loadItems();
    // Shows the answers in the controls.
    void showAnswers(const BasicAnswers &answers);
    void itemClick(int index);
    void confirm();
    QWidget *controlFor(BasicCheck check) const;
    // Refuses the confirmation when the paragraph would state a height or
    // weight no person has, or one that is not a number; true then. An empty
    // height or weight is left out of the paragraph, not refused.
    bool refusesNumbers() const;
    // Height, weight and units can be filled in only while the paragraph
    // states them.
    void updateBodyControls();

    WizardRun &m_run;
    Platform::FormControls m_controls;
    Ui::FrmBasicInfo ui;
    bool m_ready = false;
    QList<QWidget *> m_inputs; // in the order of the list's items
};
