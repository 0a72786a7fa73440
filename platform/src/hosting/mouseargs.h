// SPDX-License-Identifier: MIT
#pragma once

#include "units.h"

#include <QMouseEvent>

namespace Platform {

// The arguments of a mouse event as components raise them: the button and
// shift states as bit sets, the position in twips.
struct MouseArgs
{
    qint16 button = 0;
    qint16 shift = 0;
    float x = 0;
    float y = 0;

    static MouseArgs from(const QMouseEvent *event, bool useTwips = true)
    {
        MouseArgs a;
        const Qt::MouseButtons buttons = event->type() == QEvent::MouseMove ? event->buttons() : event->button();
        a.button = qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
                          | (buttons & Qt::MiddleButton ? 4 : 0));
        const Qt::KeyboardModifiers m = event->modifiers();
        a.shift = qint16((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                         | (m & Qt::AltModifier ? 4 : 0));
        const QPointF p = event->position();
        a.x = float(useTwips ? Units::pixelsToTwipsX(p.x()) : p.x());
        a.y = float(useTwips ? Units::pixelsToTwipsY(p.y()) : p.y());
        return a;
    }
};

} // namespace Platform
