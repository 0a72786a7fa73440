// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"
#include "pictureobject.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

class QPainter;

namespace Panel {

// The light parts the panel shows above its drawn background: the outline,
// the line under the title band, the picture in the band and the line right of
// it, plus the hidden holder of the picture that gives its natural size.
// Positions are twips in the panel's coordinates; the parts are painted, not
// made into child widgets, so they never take part in the host's containment.
struct PanelElements
{
    struct Line
    {
        QLineF twips;
        Platform::OleColor color = 0;
        bool visible = true;
    };

    // picPicture: never shown; sized to its picture.
    Platform::PictureObject picture;
    QRectF pictureBox{480, 0, 345, 405};

    // Border: an outline one pixel wide round the given rectangle, inside it.
    QRectF border;
    Platform::OleColor borderColor = Platform::OleColors::WindowText;

    Line line1{{}, 0x00000000, true};
    Line line2{{}, Platform::OleColors::WindowText, false};

    // imgPicture: stretches its image to its own size; its place never changes.
    QRectF image{30, 30, 0, 0};
    QImage imageContents;
    bool imageVisible = false;

    // Paints the visible parts, in pixels of the panel's surface.
    void paint(QPainter &painter) const;

    // The pixels a line covers on screen: its start is drawn, its end is not.
    static QList<QPoint> linePixels(const QLineF &twips);
    // The pixel rectangle the outline runs round.
    static QRect borderPixels(const QRectF &twips);
};

} // namespace Panel
