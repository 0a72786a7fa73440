#pragma once

#include "platform_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace Platform {

// A GDI-style drawing context over an image: a pen with a current position,
// pixels, fills, block transfers of 32-bit pixel buffers and transparent text,
// all without antialiasing so that what a routine draws is exactly its pixels.
// Coordinates are pixels.
class PLATFORM_EXPORT DrawingContext : public QObject
{
    Q_OBJECT

public:
    explicit DrawingContext(QImage *target, QObject *parent = nullptr);

    quint32 handle();
    void setTarget(QImage *target) { m_target = target; }
    QImage *target() const { return m_target; }

    void setPen(const QColor &color, int width);
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }

    QPoint currentPosition() const { return m_position; }
    void moveTo(const QPoint &point) { m_position = point; }
    // A line from the current position in the current pen; the end becomes the new position.
    void lineTo(const QPoint &point);
    void line(const QPoint &from, const QPoint &to, const QColor &color, int width);

    void setPixel(const QPoint &point, const QColor &color);
    QColor pixel(const QPoint &point) const;
    void fillRect(const QRect &rect, const QColor &color);
    void clear(const QColor &color);
    void drawImage(const QRect &destination, const QImage &image);

    // Copies a buffer of 0x00RRGGBB pixels, `width` to a row; a negative height
    // means rows run top-down. The source rectangle is stretched to the destination.
    void stretchBits(const QRect &destination, const QRect &source, const quint32 *bits, int width, int height);

    // Text drawn without a background box; `topLeft` is the top of the text cell.
    void drawText(const QPointF &topLeft, const QString &text, const QFont &font, const QColor &color);

private:
    QImage *m_target;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QPoint m_position;
};

} // namespace Platform
