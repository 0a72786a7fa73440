// SPDX-License-Identifier: MIT
#include "presselshape.h"

#include <algorithm>
#include <cmath>

namespace Tactora {

// Walks the box one row at a time and cuts each end by the ellipse's horizontal inset at that
// row's centre, rounded to whole pixels.
QRegion PresselShape::roundedRect(const QRect &box, int ellipseWidth, int ellipseHeight)
{
    QRegion region;
    const int rows = box.height();
    const double rx = ellipseWidth / 2.0;
    const double ry = ellipseHeight / 2.0;
    for (int i = 0; i < rows; ++i) {
        // Distance of the row's centre line from the corner ellipses' centres.
        const int fromEdge = std::min(i, rows - 1 - i);
        double inset = 0;
        if (fromEdge < ry && ry > 0) {
            // With an 8 by 8 ellipse, row 0 has dy 3.5 and inset 4 - 4 x sqrt(1 - 12.25/16), about
            // 2.06, so cut 2; row 3 has dy 0.5 and cut 0.
            const double dy = ry - fromEdge - 0.5;
            inset = rx - rx * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (ry * ry)));
        }
        const int cut = int(std::lround(inset));
        const int left = box.left() + cut;
        const int right = box.left() + box.width() - cut;
        if (right > left)
            region += QRect(left, box.top() + i, right - left, 1);
    }
    return region;
}

bool PresselShape::hitTest(float x, float y, double scaleWidth, double scaleHeight)
{
    return x >= 0.0f && x <= float(scaleWidth) && y >= 0.0f && y <= float(scaleHeight);
}

QRegion PresselShape::windowRegion(qint32 style, int width, int height)
{
    const QRegion rectangle(QRect(0, 0, std::max(0, width), std::max(0, height)));
    if (style != WindowsPressel)
        return rectangle;
    // The ellipse's outermost row falls at y = -1 and is clipped away, so the visible top row is
    // already the ellipse's second.
    const QRegion rounded = roundedRect(QRect(0, -1, std::max(0, width + 1), std::max(0, height + 2)), 8, 8);
    return rounded.intersected(QRect(0, 0, std::max(0, width + 1), std::max(0, height + 1)));
}

} // namespace Tactora
