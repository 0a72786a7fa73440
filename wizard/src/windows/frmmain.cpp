// SPDX-License-Identifier: MIT
#include "frmmain.h"

#include "controlgeometry.h"
#include "formbuilder.h"
#include "frmglobalstep.h"
#include "themedbutton.h"
#include "wizardcomponents.h"

#include <QTimer>

using Platform::ControlGeometry;

FrmMain::FrmMain(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ready = WizardComponents::buildWindow(this, ui, m_controls);
    if (!m_ready)
        return;

    connect(ui.Timer1, &QTimer::timeout, this, &FrmMain::timerTick);
    connect(ui.cmdStart, &Controls::ThemedButton::Click, this, &FrmMain::startClicked);
}

void FrmMain::timerTick()
{
    // The bar keeps its right edge while it shrinks toward the start button.
    const double width = ControlGeometry::width(ui.cmdLoading);
    if (width > 1600) {
        ControlGeometry::setWidth(ui.cmdLoading, width - 200);
        ControlGeometry::setLeft(ui.cmdLoading, ControlGeometry::left(ui.cmdLoading) + 200);
    } else {
        ui.cmdLoading->hide();
        ui.Timer1->stop();
    }
}

void FrmMain::startClicked()
{
    auto *hub = new FrmGlobalStep;
    if (!hub->isReady()) {
        // The splash window stays, so the run can still be ended normally.
        delete hub;
        return;
    }
    hub->show();
    Q_EMIT hubOpened(hub);
    close();
}
