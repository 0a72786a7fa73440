// SPDX-License-Identifier: MIT
#pragma once

#include "presseltypes.h"

#include <QRegion>

namespace Tactora {

// The visible and clickable outline of a button of a style and client size.
class PresselShape
{
public:
    // A plain rectangle for every style but WindowsPressel, whose corners are
    // rounded by an 8 by 8 pixel ellipse reaching one pixel above the top and
    // beyond the right and bottom edges. May be empty for a 1-pixel button.
    static QRegion windowRegion(qint32 style, int width, int height);

    // Whether a pointer position lies over a button of that scale size; both
    // far edges count as inside.
    static bool hitTest(float x, float y, double scaleWidth, double scaleHeight);

    // The rows of a rectangle (left, top, right, bottom; right and bottom
    // exclusive) whose corners are cut by an ellipse of the given size.
    static QRegion roundedRect(const QRect &box, int ellipseWidth, int ellipseHeight);
};

} // namespace Tactora
