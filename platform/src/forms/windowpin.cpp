// SPDX-License-Identifier: MIT
#include "windowpin.h"

#include <QEvent>
#include <QWidget>

namespace Platform {

void WindowPin::attach(QWidget *window)
{
    window->installEventFilter(new WindowPin(window));
}

WindowPin::WindowPin(QWidget *window) : QObject(window), m_window(window), m_place(window->pos()) {}

bool WindowPin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // Placed by the program while hidden (centred on the screen): that
        // is the place it keeps.
        m_place = m_window->pos();
        break;
    case QEvent::Move:
        if (m_window->isVisible() && m_window->pos() != m_place)
            m_window->move(m_place);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Platform
