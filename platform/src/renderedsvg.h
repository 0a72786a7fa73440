#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace Platform {

// An SVG picture drawn once for each size and screen resolution it is shown
// at, then kept as pixels: a window that repaints (a hover, a moving control,
// a part uncovered) copies the pixels instead of drawing the picture anew.
class RenderedSvg
{
public:
    explicit RenderedSvg(const QString &file);
    ~RenderedSvg();

    bool isValid() const;
    QSizeF defaultSize() const;

    // Draws the picture across target, in the painter's logical coordinates,
    // at the resolution of the painter's device.
    void paint(QPainter &painter, const QRectF &target);

private:
    std::unique_ptr<QSvgRenderer> m_renderer;
    QImage m_pixels;
    QSizeF m_size; // the logical size m_pixels was drawn for
};

} // namespace Platform
