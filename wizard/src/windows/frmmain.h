// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"
#include "frmmain_ui.h"

#include <QWidget>

// The splash window: a loading bar shrinks toward the start button, which
// then opens the step hub.
class FrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit FrmMain(QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }
    // False when the window could not be built; the user has been told, and
    // the window must not be shown.
    bool isReady() const { return m_ready; }

Q_SIGNALS:
    // The hub is shown; the splash is about to go.
    void hubOpened(QWidget *hub);

private:
    void timerTick();
    void startClicked();

    Platform::FormControls m_controls;
    Ui::FrmMain ui;
    bool m_ready = false;
};
