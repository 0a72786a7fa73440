// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QObject>

namespace Gearbin {

// A three-dimensional edge drawn round a control into its window's persistent
// image. Both are reached only by member name, so any window that offers
// ScaleMode, AutoRedraw, hdc and Refresh, with a control that offers Left,
// Top, Width and Height, will do.
class ObjectEdge
{
public:
    // Switches the window to pixels (for good) and draws the edge of the given
    // kind (DrawingContext::EdgeFlag values) just outside the control. A member
    // missing on either object, or a control placed beyond what 32 bits hold,
    // comes back as the error.
    static Platform::Result<void> draw(QObject *form, QObject *control, uint edges);
};

} // namespace Gearbin
