// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmlanguage_ui.h"
#include "languagecomposer.h"
#include "wizardrun.h"

#include <QDialog>

// The professional step of the language job categories: English skills,
// certificates and other languages become the language paragraph. Built anew
// at every opening, on the answers last confirmed in the run.
class FrmLanguage : public QDialog
{
    Q_OBJECT

public:
    explicit FrmLanguage(WizardRun &run, QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }

    // The answers as the controls show them now.
    LanguageAnswers answers() const;

public Q_SLOTS:
    // The dialog has no control box: Escape and the window manager's close
    // leave it open; only its two buttons close it.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void confirm();
    // Refuses the confirmation when a score the paragraph will state is not
    // a number ("8.5.0", a lone point) or lies outside what its test
    // reports; true then, with the focus back in the box.
    bool refusesScore();
    void cancel();

    WizardRun &m_run;
    Platform::FormControls m_controls;
    Ui::FrmLanguage ui;
    bool m_ready = false;
};
