// SPDX-License-Identifier: MIT
#include "pressel.h"

#include "mouseargs.h"
#include "presselshape.h"
#include "soundplayer.h"
#include "virtualkeys.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>

using namespace Platform;

// How the button answers the pointer, the keyboard, access keys and focus.
namespace Tactora {

namespace {

constexpr qint16 LeftButton = 1;
constexpr qint16 KeySpace = 32;
constexpr qint16 KeyEnter = 13;
constexpr qint16 KeyCodeLeft = 37;
constexpr qint16 KeyCodeUp = 38;
constexpr qint16 KeyCodeRight = 39;
constexpr qint16 KeyCodeDown = 40;

} // namespace

void Pressel::mousePressEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event, false);
    m_clickArmed = event->button() == Qt::LeftButton;
    // A pointer that reaches the button to press it has moved over it, and
    // that move took the capture.
    m_captured = true;
    Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
    // A handler that cleared the button keeps it from looking pressed.
    if (a.button == LeftButton) {
        m_state.isPressed = true;
        m_state.isMouseOver = true;
        ReDraw(false);
    }
}

void Pressel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click raises nothing and clicks nothing.
    m_clickArmed = false;
    m_state.isPressed = true;
    ReDraw(true);
}

void Pressel::mouseMoveEvent(QMouseEvent *event)
{
    const MouseArgs a = MouseArgs::from(event, false);
    const bool outside = !PresselShape::hitTest(a.x, a.y, scaleWidth(), scaleHeight());
    // Once the capture is given up, moves elsewhere no longer reach the button.
    if (outside && !m_captured)
        return;
    mouseMoveStep(a.button, a.shift, a.x, a.y, false);
}

void Pressel::leaveEvent(QEvent *event)
{
    HostedControl::leaveEvent(event);
    if (!m_captured || !isEnabled())
        return;
    const QPointF at = mapFromGlobal(QCursor::pos());
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    const qint16 button = qint16((held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0)
                                 | (held & Qt::MiddleButton ? 4 : 0));
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    const qint16 shift = qint16((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                                | (m & Qt::AltModifier ? 4 : 0));
    mouseMoveStep(button, shift, float(at.x()), float(at.y()), true);
}

void Pressel::mouseMoveStep(qint16 button, qint16 shift, float x, float y, bool left)
{
    Q_EMIT MouseMove(button, shift, x, y);
    // Tested where the host's handler left the point.
    const bool outside = left || !PresselShape::hitTest(x, y, scaleWidth(), scaleHeight());
    m_captured = true;
    const bool noPicture = m_state.buttonPictureNormal.isNull();

    if (!outside) {
        if (m_state.isMouseOver)
            return;
        m_state.isMouseOver = true;
        m_state.isPressed = false;
        if (m_state.buttonType == WindowsPressel) {
            if (noPicture)
                relayout();
            ReDraw(false);
        } else if (isStyleIn(OfficePressel, IEButton)) {
            if (noPicture)
                relayout();
            if (!m_state.hasFocus)
                ReDraw(false);
        }
        playButtonSound(m_state.buttonSoundOver);
        Q_EMIT MouseMove(button, shift, x, y);
        return;
    }

    m_state.isMouseOver = false;
    ++m_hoverEnds;
    if (m_state.buttonType == WindowsPressel) {
        const bool wasPressed = m_state.isPressed;
        m_state.isPressed = false;
        if (noPicture)
            relayout();
        ReDraw(wasPressed);
    } else if (isStyleIn(OfficePressel, IEButton) && !m_state.hasFocus) {
        if (noPicture)
            relayout();
        ReDraw(false);
    }
    Q_EMIT MouseOut();
    m_captured = false;
}

void Pressel::mouseReleaseEvent(QMouseEvent *event)
{
    MouseArgs a = MouseArgs::from(event, false);
    const bool inside = PresselShape::hitTest(a.x, a.y, scaleWidth(), scaleHeight());
    const bool click = m_clickArmed && event->button() == Qt::LeftButton && inside;
    m_clickArmed = false;
    // Dragged out, the button gave up the capture: a release elsewhere is
    // not its own.
    if (!inside && !m_captured)
        return;
    if (a.button == LeftButton) {
        if (double(a.x) > double(m_state.layout.pictureAreaRect.right) && m_state.buttonType == IEButton)
            Q_EMIT DropDownClick();
        else
            Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
    }
    // A release over the button ends a click: Click comes after MouseUp.
    if (click)
        handleClick();
}

void Pressel::handleClick()
{
    const quint64 hoverEnds = m_hoverEnds;
    Q_EMIT Click();
    m_state.isPressed = false;
    // A handler that opened a modal box moved the pointer off the button as a
    // leave does; the hovered look is not brought back for a pointer gone.
    m_state.isMouseOver = m_hoverEnds == hoverEnds;
    m_state.hasFocus = true;
    playButtonSound(m_state.buttonSoundClick);
    ReDraw(true);
}

void Pressel::focusInEvent(QFocusEvent *event)
{
    HostedControl::focusInEvent(event);
    m_state.hasFocus = true;
    if (m_state.buttonPictureNormal.isNull())
        relayout();
    ReDraw(false);
}

void Pressel::focusOutEvent(QFocusEvent *event)
{
    HostedControl::focusOutEvent(event);
    m_state.hasFocus = false;
    m_state.isMouseOver = false;
    ++m_hoverEnds;
    m_state.isPressed = false;
    ReDraw(false);
}

void Pressel::keyPressEvent(QKeyEvent *event)
{
    // Keys the button does nothing with go on to the window, so that Escape
    // still closes a dialog while a button has the focus.
    bool handled = false;
    qint16 keyCode = VirtualKeys::keyCode(event);
    if (keyCode != 0) {
        qint16 shift = VirtualKeys::shiftState(event);
        Q_EMIT KeyDown(keyCode, shift);
        m_state.lastKeyCode = keyCode;
        switch (keyCode) {
        case KeySpace:
            m_state.isMouseOver = true;
            if (!m_state.isPressed) {
                m_state.isPressed = true;
                ReDraw(true);
            }
            handled = true;
            break;
        case KeyCodeRight:
        case KeyCodeDown:
            moveFocus(true);
            ReDraw(false);
            handled = true;
            break;
        case KeyCodeLeft:
        case KeyCodeUp:
            moveFocus(false);
            ReDraw(false);
            handled = true;
            break;
        default:
            break;
        }
    }

    qint16 keyAscii = 0;
    if (VirtualKeys::keyAscii(event, &keyAscii)) {
        Q_EMIT KeyPress(keyAscii);
        const QString typed = QString(QChar(char16_t(quint16(keyAscii)))).toUpper();
        if (keyAscii == KeyEnter || (keyAscii != 0 && m_accessKeys.toUpper().contains(typed, Qt::CaseSensitive))) {
            handleClick();
            handled = true;
        }
    }
    event->setAccepted(handled);
}

void Pressel::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    qint16 keyCode = VirtualKeys::keyCode(event);
    if (keyCode == 0)
        return;
    qint16 shift = VirtualKeys::shiftState(event);
    Q_EMIT KeyUp(keyCode, shift);
    if (m_state.lastKeyCode == KeySpace && keyCode == KeySpace)
        handleClick();
}

void Pressel::accessKeyStep(qint16 keyAscii)
{
    if (!isEnabled())
        return;
    // The access key takes the focus to the button, as a keyboard user
    // expects; the click step's focused look then belongs to the focused control.
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::ShortcutFocusReason);
    Q_EMIT KeyPress(keyAscii);
    handleClick();
}

void Pressel::addAccessShortcut(const QString &key)
{
    const QKeySequence sequence(QStringLiteral("Alt+") + key);
    if (sequence.isEmpty())
        return;
    auto *shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    const qint16 keyAscii = qint16(key.at(0).unicode());
    auto activate = [this, keyAscii] { accessKeyStep(keyAscii); };
    connect(shortcut, &QShortcut::activated, this, activate);
    // Another control with the same key must not silence this one.
    connect(shortcut, &QShortcut::activatedAmbiguously, this, activate);
}

void Pressel::moveFocus(bool next)
{
    // Queued, as a keystroke to the host would be: the repaint of this step
    // happens while the button still has the focus.
    QMetaObject::invokeMethod(this, [this, next] { focusNextPrevChild(next); }, Qt::QueuedConnection);
}

void Pressel::playButtonSound(const QString &path)
{
    SoundPlayer::shared().play(path);
}

} // namespace Tactora
