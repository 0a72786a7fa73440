// SPDX-License-Identifier: MIT
#include "renderedsvg.h"

#include "pixelbuffer.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace Platform {

namespace {
// A length of the root element in whole pixels, as "697" or "697px"; 0 for
// any other form, which only the renderer reads right.
int wholePixels(QStringView length)
{
    if (length.endsWith(u"px"))
        length.chop(2);
    bool ok = false;
    const int pixels = length.toInt(&ok);
    return ok && pixels > 0 ? pixels : 0;
}

// The size the root element gives the picture, when it states it in whole
// pixels; an empty size otherwise. Only the first element is read.
QSize declaredSize(const QString &file)
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&svg);
    if (!xml.readNextStartElement() || xml.name() != u"svg")
        return {};
    const QXmlStreamAttributes attributes = xml.attributes();
    return QSize(wholePixels(attributes.value(QLatin1String("width"))), wholePixels(attributes.value(QLatin1String("height"))));
}

bool drawnExists(const QString &drawnFile, const QSize &pixels)
{
    const qsizetype bytes = qsizetype(pixels.width()) * 4 * pixels.height();
    const QResource resource(drawnFile);
    if (resource.isValid())
        return resource.compressionAlgorithm() == QResource::NoCompression && resource.size() == bytes;
    return QFileInfo(drawnFile).size() == bytes;
}
} // namespace

RenderedSvg::RenderedSvg(const QString &file) : m_file(file)
{
    // Pixels drawn beforehand at the picture's own size were drawn from this
    // very file by the build, which refuses a picture it cannot draw: the
    // picture is valid and that is its size. It is then only parsed when it
    // is shown at another size, at a resolution the build did not draw.
    const QSize declared = declaredSize(file);
    if (!declared.isEmpty() && drawnExists(drawnFile(file, declared), declared))
        m_drawnSize = declared;
    else
        m_renderer = std::make_unique<QSvgRenderer>(file);
}

RenderedSvg::~RenderedSvg() = default;

bool RenderedSvg::isValid() const
{
    return m_renderer ? m_renderer->isValid() : true;
}

QSizeF RenderedSvg::defaultSize() const
{
    return m_renderer ? QSizeF(m_renderer->defaultSize()) : QSizeF(m_drawnSize);
}

void RenderedSvg::paint(QPainter &painter, const QRectF &target)
{
    if (target.isEmpty())
        return;
    // The engine's device is where the pixels land: a widget rendered into
    // an image at 200 % paints through its own, 100 % device.
    const QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    if (m_pixels.isNull() || m_size != target.size() || m_pixels.devicePixelRatio() != ratio) {
        const double width = std::ceil(target.width() * ratio);
        const double height = std::ceil(target.height() * ratio);
        // A form may size a picture beyond any screen; such a drawing is
        // left out rather than allocated, as an oversized buffer is.
        if (!(width <= PixelBuffer::MaxSide && height <= PixelBuffer::MaxSide))
            return;
        const QSize pixels{int(width), int(height)};
        m_pixels = drawnBeforehand(drawnFile(m_file, pixels), pixels);
        if (m_pixels.isNull()) {
            if (!m_renderer)
                m_renderer = std::make_unique<QSvgRenderer>(m_file);
            m_pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_pixels.fill(Qt::transparent);
            QPainter drawing(&m_pixels);
            drawing.setRenderHint(QPainter::Antialiasing);
            drawing.setRenderHint(QPainter::SmoothPixmapTransform);
            drawing.scale(ratio, ratio);
            m_renderer->render(&drawing, QRectF(QPointF(0, 0), target.size()));
        }
        m_pixels.setDevicePixelRatio(ratio);
        m_size = target.size();
    }
    painter.drawImage(target.topLeft(), m_pixels);
}

QString RenderedSvg::drawnFile(const QString &svgFile, const QSize &pixels)
{
    QString base = svgFile;
    if (base.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".%1x%2.argb").arg(pixels.width()).arg(pixels.height());
}

QImage RenderedSvg::drawnBeforehand(const QString &drawnFile, const QSize &pixels)
{
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    const qsizetype bytes = rowBytes * pixels.height();
    const QResource resource(drawnFile);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() == bytes)
        return QImage(resource.data(), pixels.width(), pixels.height(), rowBytes, QImage::Format_ARGB32_Premultiplied);
    QFile file(drawnFile);
    if (file.size() != bytes || !file.open(QIODevice::ReadOnly))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.bytesPerLine() != rowBytes || file.read(reinterpret_cast<char *>(image.bits()), bytes) != bytes)
        return {};
    return image;
}

} // namespace Platform
