/*
 * Keeps an SVG renderer and a cached image of its last drawing. paint draws the picture into that
 * image only when nothing is cached yet, or when the target's logical size or the device's pixel
 * ratio has changed. Otherwise it copies the cached image to the target's top-left corner.
 */
#include "renderedsvg.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Platform {

RenderedSvg::RenderedSvg(const QString &file) : m_renderer(std::make_unique<QSvgRenderer>(file)) {}

RenderedSvg::~RenderedSvg() = default;

bool RenderedSvg::isValid() const
{
    return m_renderer->isValid();
}

QSizeF RenderedSvg::defaultSize() const
{
    return m_renderer->defaultSize();
}

void RenderedSvg::paint(QPainter &painter, const QRectF &target)
{
    // An empty target draws nothing and keeps the old cache.
    if (target.isEmpty())
        return;
    // The engine's device is where the pixels land: a widget rendered into
    // an image at 200 % paints through its own, 100 % device.
    const QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    if (m_pixels.isNull() || m_size != target.size() || m_pixels.devicePixelRatio() != ratio) {
        // The pixel size is the logical size times the ratio, rounded up: 100.5 × 2 gives 201
        // pixels. The image's own ratio lets drawImage place it back at the logical size.
        const QSize pixels(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
        m_pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_pixels.setDevicePixelRatio(ratio);
        m_pixels.fill(Qt::transparent);
        QPainter drawing(&m_pixels);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setRenderHint(QPainter::SmoothPixmapTransform);
        m_renderer->render(&drawing, QRectF(QPointF(0, 0), target.size()));
        m_size = target.size();
    }
    painter.drawImage(target.topLeft(), m_pixels);
}

} // namespace Platform
