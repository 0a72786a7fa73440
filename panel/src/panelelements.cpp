#include "panelelements.h"

#include "units.h"

#include <QPainter>

using Platform::OleColors;
using Platform::Units;

namespace Panel {

QList<QPoint> PanelElements::linePixels(const QLineF &twips)
{
    const QPoint from(Units::twipsToPixelsX(twips.x1()), Units::twipsToPixelsY(twips.y1()));
    const QPoint to(Units::twipsToPixelsX(twips.x2()), Units::twipsToPixelsY(twips.y2()));
    // Bresenham's walk, stopping before the end point as the system's lines do.
    QList<QPoint> points;
    int x = from.x();
    int y = from.y();
    const int dx = qAbs(to.x() - x);
    const int dy = -qAbs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        points.append(QPoint(x, y));
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    return points;
}

QRect PanelElements::borderPixels(const QRectF &twips)
{
    return Units::twipsToPixels(twips.x(), twips.y(), twips.width(), twips.height());
}

void PanelElements::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);

    const QRect outline = borderPixels(border);
    if (outline.width() > 0 && outline.height() > 0) {
        painter.setPen(QPen(OleColors::toQColor(borderColor), 0));
        // A one-pixel pen strokes one pixel beyond a rectangle's right and bottom edges.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }

    for (const Line *line : {&line1, &line2}) {
        if (!line->visible)
            continue;
        const QList<QPoint> pixels = linePixels(line->twips);
        painter.setPen(QPen(OleColors::toQColor(line->color), 0));
        painter.drawPoints(pixels.constData(), int(pixels.size()));
    }

    if (imageVisible && !imageContents.isNull()) {
        const QRect target = Units::twipsToPixels(image.x(), image.y(), image.width(), image.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, imageContents);
    }
    painter.restore();
}

} // namespace Panel
