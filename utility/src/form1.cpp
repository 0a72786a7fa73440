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
    static QPointer<Form1> instance;
    return instance;
}

QRect primaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

Form1::Form1()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("gearbin"));
    m_tmrMove.setInterval(100);
    connect(&m_tmrMove, &QTimer::timeout, this, &Form1::tmrMove_Timer);
}

Form1::~Form1() = default;

Form1 *Form1::load(const QString &text, qint16 textSize, Platform::OleColor textColor)
{
    Form1 *form = banner();
    if (!form) {
        form = new Form1;
        banner() = form;
        form->DemoText = text;
        form->DemoTextSize = textSize;
        form->DemoTextColor = textColor;
        form->Form_Load();
        // The library owns the banner; it goes with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
        return form;
    }
    form->DemoText = text;
    form->DemoTextSize = textSize;
    form->DemoTextColor = textColor;
    return form;
}

Form1 *Form1::loaded()
{
    return banner();
}

void Form1::Form_Load()
{
    setGeometry(QRect(BannerLayout::startPosition(primaryScreen()), BannerLayout::windowSize()));
    ShapeToText();
    m_tmrMove.start();
}

void Form1::ShapeToText()
{
    m_color = Platform::OleColors::toQColor(DemoTextColor);
    const QRegion letters = BannerLayout::shape(DemoText, BannerLayout::font(DemoTextSize), size());
    // No letters give no region; the window then has nothing to show and is
    // never shown, rather than appearing as a bare rectangle.
    m_hasShape = !letters.isEmpty();
    if (m_hasShape)
        setMask(letters);
    update();
}

void Form1::tmrMove_Timer()
{
    move(BannerLayout::nextLeft(x(), primaryScreen()), y());
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace Gearbin
