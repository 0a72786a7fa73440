// SPDX-License-Identifier: MIT
#include "chartprobe.h"

#include <cmath>

namespace ChartProbe {

// The pixel that holds the segment's middle is found by flooring, so a middle at (40.7, 12.2)
// lands in pixel (40, 12). The 3×3 block around that pixel is searched. Pixels outside the image
// are skipped rather than read.
bool drawnAtMiddle(const QImage &image, QLineF segment, const QColor &color)
{
    const QPointF middle = segment.center();
    const QPoint centre(int(std::floor(middle.x())), int(std::floor(middle.y())));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && image.pixelColor(p) == color)
                return true;
        }
    }
    return false;
}

double widthAlong(const QImage &image, QLineF segment, const QColor &color)
{
    const double length = segment.length();
    if (length < 8)
        return 0;
    // A unit vector along the segment and its perpendicular turn each pixel centre into a distance
    // along the segment (t) and a distance across it (s). Segments shorter than 8 pixels give 0.
    const QPointF along = (segment.p2() - segment.p1()) / length;
    const QPointF across(-along.y(), along.x());
    const double reach = 16;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - segment.p1();
            const double t = d.x() * along.x() + d.y() * along.y();
            const double s = d.x() * across.x() + d.y() * across.y();
            // Only the middle half is counted, and only within 16 pixels to either side, so at
            // most about 32 pixels of width can be measured.
            if (t < 0.25 * length || t > 0.75 * length || std::abs(s) > reach)
                continue;
            if (image.pixelColor(x, y) == color)
                ++count;
        }
    }
    // For a segment 40 pixels long, the middle half is 20 long; 40 matching pixels there give a
    // width of 2.
    return count / (0.5 * length);
}

QList<QPoint> differences(const QImage &a, const QImage &b)
{
    QList<QPoint> points;
    // Both images are converted to RGB32 so that a difference in format alone does not count. If
    // the sizes differ, the list comes back empty without any pixels being compared.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size())
        return points;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y))
                points.append(QPoint(x, y));
        }
    }
    return points;
}

} // namespace ChartProbe
