// SPDX-License-Identifier: MIT
#include "chartsurface.h"
#include "spokeplotlog.h"

#include <drawingcontext.h>
#include <hostedcontrol.h>
#include <olecolor.h>
#include <units.h>

#include <QPainter>
#include <QSvgRenderer>

#include <limits>

namespace Spokeplot {

using Platform::HostError;

namespace {
// The image is kept at the screen's pixel density; the chart works in the control's pixels.
QSize logicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}
} // namespace

ChartSurface::ChartSurface(Platform::HostedControl *control, const QString &pictureResource, QSize pictureTwips,
                           int drawWidth)
    : m_control(control),
      m_picture(std::make_unique<QSvgRenderer>(pictureResource)),
      m_pictureTwips(pictureTwips),
      m_drawWidth(drawWidth)
{
    // The web is built into the library, so a broken one is a build fault;
    // the chart still draws its points without it.
    if (!m_picture->isValid())
        qCWarning(spokeplotLog) << "the chart picture" << pictureResource << "cannot be drawn";
    m_control->setScaleMode(Platform::Units::ScaleUnit::Twips);
    m_control->setAutoRedraw(true);
    clear();
}

ChartSurface::~ChartSurface() = default;

HostError ChartSurface::setDrawWidth(qint32 pixels)
{
    if (pixels < std::numeric_limits<qint16>::min() || pixels > std::numeric_limits<qint16>::max())
        return HostError::Overflow;
    if (pixels < 1)
        return HostError::InvalidPropertyValue;
    m_drawWidth = pixels;
    return HostError::None;
}

void ChartSurface::follow()
{
    const QSize size = m_control->size().expandedTo(QSize(1, 1));
    if (size == m_covered && logicalSize(m_control->image()) == size)
        return;
    // A hidden control gets no resize event; this fits the image to it all the same.
    m_control->setAutoRedraw(true);
    const QRegion grown = QRegion(QRect(QPoint(), size)) - QRegion(QRect(QPoint(), m_covered));
    m_covered = size;
    paintPicture(grown);
}

void ChartSurface::clear()
{
    m_control->clearDrawing();
    m_covered = logicalSize(m_control->image());
    paintPicture(QRegion(QRect(QPoint(), m_covered)));
}

void ChartSurface::drawEdges(const ChartEdges &edges)
{
    follow();
    Platform::DrawingContext *dc = m_control->drawingContext();
    dc->moveTo(toPixels(edges.front().from));
    for (const ChartEdge &edge : edges) {
        dc->setPen(Platform::OleColors::toQColor(edge.color), m_drawWidth);
        dc->lineTo(toPixels(edge.to));
    }
    m_control->update();
}

QPoint ChartSurface::toPixels(double xTwips, double yTwips) const
{
    return QPoint(int(Platform::Units::roundHalfEven(m_control->scaleToPixelsX(xTwips))),
                  int(Platform::Units::roundHalfEven(m_control->scaleToPixelsY(yTwips))));
}

QRect ChartSurface::pictureRect() const
{
    return Platform::Units::twipsToPixels(0, 0, m_pictureTwips.width(), m_pictureTwips.height());
}

void ChartSurface::paintPicture(const QRegion &area)
{
    QImage &image = m_control->image();
    if (area.isEmpty() || image.isNull())
        return;
    // Rendered whole and then copied, so that a restored part is the very
    // pixels the whole picture has; rendering under a clip shades edges apart.
    // At the image's own resolution, so that a high pixel ratio shows it sharp.
    const QRect target = pictureRect();
    const qreal ratio = image.devicePixelRatio();
    QImage rendered(target.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    rendered.setDevicePixelRatio(ratio);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        m_picture->render(&painter, QRectF(QPointF(0, 0), QSizeF(target.size())));
    }
    QPainter painter(&image);
    painter.setClipRegion(area);
    painter.drawImage(target.topLeft(), rendered);
}

void ChartSurface::paintAxisLines(QPainter &painter, const AxisLines &lines, int width) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // In the control's pixels, so that the lines keep their weight on a
    // screen of a higher pixel ratio.
    QPen pen(Qt::black, width);
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    for (const QLine &line : lines)
        painter.drawLine(toPixels(line.p1()), toPixels(line.p2()));
    painter.restore();
}

} // namespace Spokeplot
