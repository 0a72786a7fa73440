// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QtGlobal>

class QKeyEvent;

namespace Platform {

// Key events as component events carry them: the virtual-key code of the key
// (65 for A, 13 for Enter, 112 for F1...), the character of a character key,
// and the shift state as a bit set (1 Shift, 2 Ctrl, 4 Alt).
class PLATFORM_EXPORT VirtualKeys
{
public:
    // 0 for a key that has no virtual-key code.
    static qint16 keyCode(const QKeyEvent *event);
    // The character a key press types; false for a key that types none.
    static bool keyAscii(const QKeyEvent *event, qint16 *keyAscii);
    static qint16 shiftState(const QKeyEvent *event);
};

} // namespace Platform
