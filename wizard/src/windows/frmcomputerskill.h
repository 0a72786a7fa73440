// SPDX-License-Identifier: MIT
#pragma once

#include "computercomposer.h"
#include "formcontrols.h"
#include "frmcomputerskill_ui.h"
#include "wizardrun.h"

#include <QDialog>
#include <QList>

#include <array>
#include <utility>

// The professional step of the computer job categories: on three tab pages
// the user switches on at most three skills each, with details beside some,
// and the choices become the computer paragraph. Built anew at every
// opening, on the answers last confirmed in the run.
class FrmComputerSkill : public QDialog
{
    Q_OBJECT

public:
    explicit FrmComputerSkill(WizardRun &run, QWidget *parent = nullptr);

    // False when the window or one of its components could not be built;
    // the user has been told, and the window must not be shown.
    bool isReady() const { return m_ready; }
    const Platform::FormControls &controls() const { return m_controls; }

    // The answers as the controls show them now.
    ComputerAnswers answers() const;

public Q_SLOTS:
    // The dialog has no control box: Escape and the window manager's close
    // leave it open; only its two buttons close it.
    void reject() override;

private:
    void load();
    void tabChanged(int index);
    void toggleSkill(ComputerComposer::Page page, int skill);
    void confirm();
    // Refuses the confirmation when a typing speed that the paragraph will
    // state is not a whole number a person can type; true then.
    bool refusesTypingSpeed();
    void cancel();

    // The controls of one tab page: its panel, its skill toggles and the
    // counters beside them.
    struct PageControls
    {
        QObject *panel = nullptr;
        QList<QObject *> toggles;
        QList<Platform::LabelControl *> counters;
    };
    PageControls pageControls(ComputerComposer::Page page) const;
    // The boxes beside the document skills whose phrase names a program,
    // with the skill each stands beside.
    std::array<std::pair<int, Controls::TextInput *>, 4> documentSoftwareBoxes() const;
    // Writes a page's count into its panel's caption and each skill's state
    // into its counter.
    void showSkillPoints(ComputerComposer::Page page);

    WizardRun &m_run;
    // The skill points: what each page has left, and which of its skills
    // are on. The captions show them; they are never read back.
    std::array<int, ComputerComposer::PageCount> m_remaining{};
    std::array<QList<bool>, ComputerComposer::PageCount> m_skillOn;
    Platform::FormControls m_controls;
    Ui::FrmComputerSkill ui;
    bool m_ready = false;
};
