// SPDX-License-Identifier: MIT
#include "panelelements.h"

#include "linewalk.h"
#include "units.h"

#include <QPainter>

using Platform::OleColors;
using Platform::Units;

namespace Panel {

QList<QPoint> PanelElements::linePixels(const QLineF &twips)
{
    const QPoint from(Units::twipsToPixelsX(twips.x1()), Units::twipsToPixelsY(twips.y1()));
    const QPoint to(Units::twipsToPixelsX(twips.x2()), Units::twipsToPixelsY(twips.y2()));
    QList<QPoint> points;
    Platform::walkLine(from, to, [&points](int x, int y) { points.append(QPoint(x, y)); });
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
        // Whole logical pixels, in runs along a row: at a device pixel ratio
        // above 1 a point would cover one device pixel only and leave gaps.
        const QList<QPoint> pixels = linePixels(line->twips);
        const QColor colour = OleColors::toQColor(line->color);
        for (qsizetype i = 0; i < pixels.size();) {
            qsizetype end = i + 1;
            while (end < pixels.size() && pixels[end].y() == pixels[i].y() && pixels[end].x() == pixels[end - 1].x() + 1)
                ++end;
            painter.fillRect(QRect(pixels[i], QSize(int(end - i), 1)), colour);
            i = end;
        }
    }

    if (imageVisible && !imageContents.isNull()) {
        const QRect target = Units::twipsToPixels(image.x(), image.y(), image.width(), image.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, imageContents);
    }
    painter.restore();
}

} // namespace Panel
