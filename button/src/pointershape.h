// SPDX-License-Identifier: MIT
#pragma once

#include "pictureobject.h"

#include <QCursor>
#include <optional>

namespace Tactora {

// The pointer-shape codes hosts give MousePointer (0 the default pointer, 15
// the four-headed size-all pointer, 99 the control's own pointer image) as Qt
// cursors.
class PointerShape
{
public:
    static constexpr qint16 Default = 0;
    static constexpr qint16 SizeAll = 15;
    static constexpr qint16 Custom = 99;

    static bool isValid(qint16 code);
    // The cursor to show, or none for the default pointer (also for a custom
    // pointer without an image).
    static std::optional<QCursor> cursorFor(qint16 code, const Platform::PictureObject &icon);
};

} // namespace Tactora
