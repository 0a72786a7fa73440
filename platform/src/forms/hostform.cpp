// SPDX-License-Identifier: MIT
#include "hostform.h"

#include "drawingcontext.h"
#include "units.h"

#include <QPainter>

namespace Platform {

// Each drawing context is bound to one of the two images from the start; the images are still null
// here, so fitImages below sizes both and points each context at its image.
HostForm::HostForm(QWidget *parent)
    : QWidget(parent),
      m_imageDc(new DrawingContext(&m_image, this)),
      m_surfaceDc(new DrawingContext(&m_surface, this))
{
    fitImages();
}

HostForm::~HostForm() = default;

void HostForm::setScaleMode(Units::ScaleUnit unit)
{
    if (unit == Units::ScaleUnit::Twips || unit == Units::ScaleUnit::Pixels)
        m_scaleMode = unit;
}

void HostForm::setAutoRedraw(bool on)
{
    // Switching mode moves nothing between the image and the surface; only the handle given by
    // later calls to drawingHandle changes.
    m_autoRedraw = on;
}

quint32 HostForm::drawingHandle()
{
    // Fitting first means the returned context targets an image of the window's current size and
    // pixel ratio, even before any resize event has arrived.
    fitImages();
    return m_autoRedraw ? m_imageDc->handle() : m_surfaceDc->handle();
}

void HostForm::Refresh()
{
    repaint();
}

double HostForm::twipsPerUnitX() const
{
    // One unit is one twip in twips mode; in pixels mode it is 15 twips at 96 DPI.
    return m_scaleMode == Units::ScaleUnit::Pixels ? Units::twipsPerPixelX() : 1.0;
}

double HostForm::twipsPerUnitY() const
{
    return m_scaleMode == Units::ScaleUnit::Pixels ? Units::twipsPerPixelY() : 1.0;
}

void HostForm::setBackColor(const QColor &color)
{
    m_backColor = color;
    // Anything kept by AutoRedraw drawing is wiped along with the old colour.
    m_image.fill(m_backColor);
    clearSurface();
    update();
}

QImage HostForm::composed() const
{
    // Compositing onto a copy leaves the persistent image itself unchanged.
    QImage shown = m_image.copy();
    QPainter painter(&shown);
    painter.drawImage(0, 0, m_surface);
    return shown;
}

void HostForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The surface goes over the image and is transparent wherever nothing was drawn on it, so the
    // background shows through.
    painter.drawImage(0, 0, m_image);
    painter.drawImage(0, 0, m_surface);
}

void HostForm::resizeEvent(QResizeEvent *event)
{
    fitImages();
    // This also clears a surface that fitImages kept because it still fits.
    clearSurface();
    QWidget::resizeEvent(event);
}

void HostForm::hideEvent(QHideEvent *event)
{
    clearSurface();
    QWidget::hideEvent(event);
}

void HostForm::fitImages()
{
    // A window of zero width or height still gets a 1 by 1 image rather than a null one.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatioF();
    // Both images are kept at device resolution, so that what is drawn is as
    // sharp as the screen at a high pixel ratio.
    const auto fits = [&](const QImage &image) {
        return image.deviceIndependentSize() == QSizeF(size) && image.devicePixelRatio() == ratio;
    };
    const auto blank = [&](QImage::Format format, const QColor &fill) {
        // For example, an 800 by 600 window at a ratio of 1.5 gives a 1200 by 900 image.
        QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), format);
        image.setDevicePixelRatio(ratio);
        image.fill(fill);
        return image;
    };
    if (!fits(m_image)) {
        // A grown window keeps its background; the new area takes the back colour.
        QImage grown = blank(QImage::Format_RGB32, m_backColor);
        if (!m_image.isNull()) {
            QPainter painter(&grown);
            // Old content is drawn at the top left, so a shrunk window crops it.
            painter.drawImage(0, 0, m_image);
        }
        m_image = grown;
        m_imageDc->setTarget(&m_image);
    }
    if (!fits(m_surface)) {
        // The surface keeps nothing across a change of size; it starts fully transparent.
        m_surface = blank(QImage::Format_ARGB32_Premultiplied, Qt::transparent);
        m_surfaceDc->setTarget(&m_surface);
    }
}

void HostForm::clearSurface()
{
    m_surface.fill(Qt::transparent);
}

} // namespace Platform
