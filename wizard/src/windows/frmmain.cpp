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
    using Platform::FormControls;
    const QList<FormControls::Need> needs{
        {QStringLiteral("Timer1"), -1, &QTimer::staticMetaObject},
        {QStringLiteral("cmdStart"), -1, &Controls::ThemedButton::staticMetaObject},
        {QStringLiteral("cmdLoading"), -1, &Controls::ThemedButton::staticMetaObject},
    };
    m_ready = WizardComponents::buildWindow(this, QStringLiteral(":/forms/frmMain.json"), m_controls, needs);
    if (!m_ready)
        return;

    m_timer = m_controls.get<QTimer>(QStringLiteral("Timer1"));
    m_loading = m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdLoading"));
    connect(m_timer, &QTimer::timeout, this, &FrmMain::timerTick);
    connect(m_controls.get<Controls::ThemedButton>(QStringLiteral("cmdStart")), &Controls::ThemedButton::Click,
            this, &FrmMain::startClicked);
}

void FrmMain::timerTick()
{
    // The bar keeps its right edge while it shrinks toward the start button.
    const double width = ControlGeometry::width(m_loading);
    if (width > 1600) {
        ControlGeometry::setWidth(m_loading, width - 200);
        ControlGeometry::setLeft(m_loading, ControlGeometry::left(m_loading) + 200);
    } else {
        m_loading->hide();
        m_timer->stop();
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
