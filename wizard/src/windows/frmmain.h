#pragma once

#include "formcontrols.h"

#include <QWidget>

class QTimer;
namespace Controls {
class ThemedButton;
}

// The splash window: a loading bar shrinks toward the start button, which
// then opens the step hub.
class FrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit FrmMain(QWidget *parent = nullptr);

    const Platform::FormControls &controls() const { return m_controls; }

Q_SIGNALS:
    // The hub is shown; the splash is about to go.
    void hubOpened(QWidget *hub);

private:
    void timerTick();
    void startClicked();

    Platform::FormControls m_controls;
    QTimer *m_timer = nullptr;
    Controls::ThemedButton *m_loading = nullptr;
};
