// SPDX-License-Identifier: MIT
#include "form1.h"

#include "bannerlayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace Gearbin {

namespace {

QPointer<Form1> &banner()
{
    // A guarded pointer reads as null once the banner is deleted, so a later load builds a new
    // one.
    static QPointer<Form1> instance;
    return instance;
}

QRect primaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, placement and movement are computed against a 1024 by 768 rectangle
    // at the origin.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

Form1::Form1()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form1"));
    // With the no-focus flag above, this keeps showing the banner from taking focus away from the
    // window the user is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("gearbin"));
    // Every 100 ms tick moves the window one step through moveStep.
    m_moveTimer.setInterval(100);
    connect(&m_moveTimer, &QTimer::timeout, this, &Form1::moveStep);
}

Form1::~Form1() = default;

Form1 *Form1::load(const QString &text, qint16 textSize, Platform::OleColor textColor)
{
    Form1 *form = banner();
    if (!form) {
        form = new Form1;
        banner() = form;
        form->demoText = text;
        form->demoTextSize = textSize;
        form->demoTextColor = textColor;
        form->startBanner();
        // The library owns the banner; it goes with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
        return form;
    }
    // An already loaded banner only records the new values; nothing here reshapes, recolours or
    // moves it.
    form->demoText = text;
    form->demoTextSize = textSize;
    form->demoTextColor = textColor;
    return form;
}

Form1 *Form1::loaded()
{
    return banner();
}

void Form1::startBanner()
{
    // The geometry is set first because shapeToText fits the letters to size().
    setGeometry(QRect(BannerLayout::startPosition(primaryScreen()), BannerLayout::windowSize()));
    shapeToText();
    m_moveTimer.start();
}

void Form1::shapeToText()
{
    m_color = Platform::OleColors::toQColor(demoTextColor);
    const QRegion letters = BannerLayout::shape(demoText, BannerLayout::font(demoTextSize), size());
    // No letters give no region; the window then has nothing to show and is
    // never shown, rather than appearing as a bare rectangle.
    m_hasShape = !letters.isEmpty();
    if (m_hasShape)
        setMask(letters);
    update();
}

void Form1::moveStep()
{
    move(BannerLayout::nextLeft(x(), primaryScreen()), y());
}

void Form1::paintEvent(QPaintEvent *)
{
    // The whole rectangle is filled, and the mask set in shapeToText limits what appears to the
    // letters.
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace Gearbin
