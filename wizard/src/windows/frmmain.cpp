#include "frmmain.h"

#include "controlgeometry.h"
#include "formbuilder.h"
#include "frmglobalstep.h"
#include "themedbutton.h"
#include "wizardcontrols.h"

#include <QTimer>

using Platform::ControlGeometry;

FrmMain::FrmMain(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    registerWizardControls();
    auto built = Platform::FormBuilder::build(this, QStringLiteral(":/forms/frmMain.json"));
    if (!built)
        qFatal("%s", qPrintable(built.message()));
    m_controls = built.value();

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
    hub->show();
    Q_EMIT hubOpened(hub);
    close();
}
