#include "drawingcontext.h"

#include "handletable.h"

#include <QPainter>

namespace Platform {

namespace {
QPen gdiPen(const QColor &color, int width)
{
    QPen pen(color, qMax(1, width));
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1)
        pen.setCosmetic(true);
    return pen;
}
} // namespace

DrawingContext::DrawingContext(QImage *target, QObject *parent) : QObject(parent), m_target(target) {}

quint32 DrawingContext::handle()
{
    return HandleTable::handleOf(this, HandleTable::Kind::DrawingContext);
}

void DrawingContext::setPen(const QColor &color, int width)
{
    m_penColor = color;
    m_penWidth = width;
}

void DrawingContext::lineTo(const QPoint &point)
{
    line(m_position, point, m_penColor, m_penWidth);
    m_position = point;
}

void DrawingContext::line(const QPoint &from, const QPoint &to, const QColor &color, int width)
{
    if (!m_target || m_target->isNull())
        return;
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(gdiPen(color, width));
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

void DrawingContext::setPixel(const QPoint &point, const QColor &color)
{
    if (m_target && m_target->rect().contains(point))
        m_target->setPixelColor(point, color);
}

QColor DrawingContext::pixel(const QPoint &point) const
{
    if (!m_target || !m_target->rect().contains(point))
        return {};
    return m_target->pixelColor(point);
}

void DrawingContext::fillRect(const QRect &rect, const QColor &color)
{
    if (!m_target || m_target->isNull())
        return;
    QPainter painter(m_target);
    painter.fillRect(rect, color);
}

void DrawingContext::clear(const QColor &color)
{
    if (m_target)
        m_target->fill(color);
    m_position = QPoint();
}

void DrawingContext::drawImage(const QRect &destination, const QImage &image)
{
    if (!m_target || m_target->isNull() || image.isNull())
        return;
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(destination, image);
}

void DrawingContext::stretchBits(const QRect &destination, const QRect &source, const quint32 *bits, int width, int height)
{
    if (!m_target || m_target->isNull() || !bits || width <= 0 || height == 0)
        return;
    const bool topDown = height < 0;
    const int rows = topDown ? -height : height;
    QImage buffer(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const int sourceRow = topDown ? y : rows - 1 - y;
        auto *line = reinterpret_cast<quint32 *>(buffer.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (bits[size_t(sourceRow) * size_t(width) + size_t(x)] & 0x00FFFFFFu);
    }
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(destination, buffer, source);
}

void DrawingContext::drawText(const QPointF &topLeft, const QString &text, const QFont &font, const QColor &color)
{
    if (!m_target || m_target->isNull())
        return;
    QPainter painter(m_target);
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font, m_target);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

} // namespace Platform
