// SPDX-License-Identifier: MIT
#include "balloontip.h"

#include "tipcontent.h"

#include "messageiconengine.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QToolTip>

#include <algorithm>

namespace Gearbin {

namespace {

// A rectangular tip that follows the pointer starts below the pointer's image.
constexpr int PointerClearance = 20;
// This gap keeps the anchor two pixels off the pointer's hot spot, both above and below it.
constexpr int PointerGap = 2;
// The padding is added on every side of the content, both in the window size and in the room left
// for wrapping on the screen.
constexpr int BalloonPadding = 10;
constexpr int RectanglePadding = 4;

// Every value other than Warning and Error, Icon::None included, maps to Information. paintEvent
// draws an icon only when the content reports one.
Platform::MessageIcon messageIcon(BalloonTip::Icon icon)
{
    switch (icon) {
    case BalloonTip::Icon::Warning: return Platform::MessageIcon::Warning;
    case BalloonTip::Icon::Error: return Platform::MessageIcon::Error;
    default: return Platform::MessageIcon::Information;
    }
}

} // namespace

// Together with the attributes below, these flags keep the tip from taking focus, clicks or the
// pointer, which stay with the tool. The filter on the tool drives showing and hiding.
BalloonTip::BalloonTip(QWidget *tool, TipShape shape, bool centered)
    : QWidget(tool, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                        | Qt::WindowDoesNotAcceptFocus)
    , m_tool(tool)
    , m_shape(shape)
    , m_centered(centered)
{
    setObjectName(QStringLiteral("gearbinTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    // The defaults follow the double-click interval: with 400 ms, the tip waits 400 ms and stays
    // up for 4000 ms. setDelays applies the same rule to negative values.
    m_initialDelay = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    m_visibleTime = 10 * m_initialDelay;

    m_restTimer.setSingleShot(true);
    m_visibleTimer.setSingleShot(true);
    connect(&m_restTimer, &QTimer::timeout, this, &BalloonTip::restEnded);
    connect(&m_visibleTimer, &QTimer::timeout, this, &BalloonTip::popDown);
    if (tool)
        tool->installEventFilter(this);
}

BalloonTip::~BalloonTip()
{
    if (m_tool)
        m_tool->removeEventFilter(this);
}

void BalloonTip::setTitle(Icon icon, const QString &title)
{
    m_icon = icon;
    m_title = title;
    relayout();
}

// Empty text hides the tip at once, and popUp refuses to show it while the text is empty.
void BalloonTip::setText(const QString &text)
{
    m_text = text;
    if (m_text.isEmpty())
        popDown();
    relayout();
}

void BalloonTip::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void BalloonTip::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

QColor BalloonTip::textColor() const
{
    // An invalid colour means none was set, so the tooltip palette is used and later palette
    // changes show through.
    return m_textColor.isValid() ? m_textColor : palette().color(QPalette::ToolTipText);
}

QColor BalloonTip::backgroundColor() const
{
    return m_backgroundColor.isValid() ? m_backgroundColor : palette().color(QPalette::ToolTipBase);
}

// A width of zero or less leaves only the screen as the limit; see content().
void BalloonTip::setMaximumTipWidth(int pixels)
{
    m_maxWidth = pixels;
    relayout();
}

void BalloonTip::setDelays(int initialMs, int visibleMs)
{
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    m_initialDelay = initialMs < 0 ? doubleClick : initialMs;
    m_visibleTime = visibleMs < 0 ? 10 * doubleClick : visibleMs;
}

void BalloonTip::popUp(const QPoint &globalPointer)
{
    m_restTimer.stop();
    m_pointer = globalPointer;
    if (m_text.isEmpty() || !m_tool)
        return;
    // Marking the tip spent stops further pointer moves from starting a new wait. Only pointerGone
    // clears the mark.
    m_spent = true;
    relayout();
    show();
    raise();
    m_visibleTimer.start(m_visibleTime);
}

void BalloonTip::popDown()
{
    m_visibleTimer.stop();
    hide();
}

int BalloonTip::padding() const
{
    return m_shape == TipShape::Balloon ? BalloonPadding : RectanglePadding;
}

TipContent BalloonTip::content() const
{
    int width = m_maxWidth;
    // However wide it may be, the text wraps before it leaves the screen.
    const QScreen *screen = QGuiApplication::screenAt(m_pointer);
    if (!screen && m_tool)
        screen = m_tool->screen();
    if (screen) {
        // For example, a 1920-pixel-wide screen with balloon padding leaves 1900; a maximum of 300
        // gives 300, and a maximum of 0 gives 1900. With no screen, m_maxWidth is passed through
        // as it is.
        const int room = screen->availableGeometry().width() - 2 * padding();
        width = width > 0 ? std::min(width, room) : room;
    }
    return TipContent(font(), m_icon != Icon::None, m_title, m_text, width);
}

void BalloonTip::relayout()
{
    if (!m_tool)
        return;
    const TipContent tipContent = content();
    const QSize body = tipContent.size() + QSize(2 * padding(), 2 * padding());

    QScreen *screen = QGuiApplication::screenAt(m_pointer);
    if (!screen)
        screen = m_tool->screen();
    // With no screen, the area is only the body's own rectangle at the origin.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), body);

    // The tip never covers the pointer's hot spot: a window appearing under the
    // pointer would take it from the tool, which would take the tip down again.
    QPoint below = m_pointer + QPoint(0, PointerGap);
    QPoint above = m_pointer - QPoint(0, PointerGap);
    if (m_centered) {
        // A centred tip ignores the pointer and anchors at the tool's horizontal centre, one pixel
        // beyond its bottom or top edge. A rectangular tip drops 20 pixels below the pointer but
        // keeps the two-pixel gap above.
        const QRect toolRect(m_tool->mapToGlobal(QPoint(0, 0)), m_tool->size());
        below = QPoint(toolRect.center().x(), toolRect.bottom() + 1);
        above = QPoint(toolRect.center().x(), toolRect.top() - 1);
    } else if (m_shape == TipShape::Rectangle) {
        below = m_pointer + QPoint(0, PointerClearance);
    }
    // m_placement is kept for paintEvent, which draws the outline from it. For a balloon, the mask
    // trims the window to that outline.
    m_placement = TipGeometry::place(body, below, above, area, m_shape, m_centered);
    setGeometry(m_placement.window);
    if (m_shape == TipShape::Balloon)
        setMask(QRegion(TipGeometry::outline(m_placement, m_shape).toFillPolygon().toPolygon(), Qt::WindingFill));
    else
        clearMask();
    update();
}

bool BalloonTip::eventFilter(QObject *watched, QEvent *event)
{
    // Only the tool's events are handled. The filter returns false, so the tool still receives
    // every event.
    if (watched != m_tool)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        m_pointerInside = true;
        pointerAt(static_cast<QEnterEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseMove:
        m_pointerInside = true;
        pointerAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::Close:
        // Leave, Hide and Close all reset the spent mark, so the next entry can show the tip
        // again.
        pointerGone();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // Once the user acts on the tool the tip has served; it waits for the next visit.
        m_restTimer.stop();
        m_spent = true;
        popDown();
        break;
    default:
        break;
    }
    return false;
}

void BalloonTip::pointerAt(const QPoint &globalPointer)
{
    m_pointer = globalPointer;
    if (m_spent || isVisible())
        return;
    // The pointer has to rest: every move starts the wait again.
    m_cursorAtWait = QCursor::pos();
    m_restTimer.start(m_initialDelay);
}

void BalloonTip::restEnded()
{
    // A disabled window sees no mouse, so it explains nothing either.
    if (!m_pointerInside || m_spent || !m_tool || !m_tool->isVisible() || !m_tool->isEnabled())
        return;
    const QPoint cursor = QCursor::pos();
    if (cursor != m_cursorAtWait) {
        // It moved without the tool hearing of it: wait again where it is now.
        if (m_tool->rect().contains(m_tool->mapFromGlobal(cursor)))
            pointerAt(cursor);
        return;
    }
    popUp(m_pointer);
}

void BalloonTip::pointerGone()
{
    m_pointerInside = false;
    m_spent = false;
    m_restTimer.stop();
    popDown();
}

bool BalloonTip::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
        // The tip's size depends on the font, so a font change needs a new layout. A palette
        // change only affects the colours read while painting.
        setFont(QToolTip::font());
        relayout();
        break;
    case QEvent::ApplicationPaletteChange:
        setPalette(QToolTip::palette());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BalloonTip::paintEvent(QPaintEvent *)
{
    // The content is rebuilt from the current font and width, matching what relayout used as long
    // as neither has changed since.
    const TipContent tipContent = content();
    const QPainterPath outline = TipGeometry::outline(m_placement, m_shape);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
    painter.fillPath(outline, backgroundColor());
    // Half of a two-pixel pen falls inside the clip: a one-pixel border.
    painter.strokePath(outline, QPen(textColor(), 2));

    // This offset is the same padding that relayout added on each side of the content.
    const QPoint origin = m_placement.body.topLeft() + QPoint(padding(), padding());
    if (tipContent.hasIcon()) {
        // The message boxes' own icons: drawn as shapes, so sharp at any density.
        Platform::MessageIconEngine::paintIcon(painter, tipContent.iconRect().translated(origin), messageIcon(m_icon));
    }
    painter.setPen(textColor());
    tipContent.draw(painter, origin);
}

} // namespace Gearbin
