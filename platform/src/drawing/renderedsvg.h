// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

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
//
// Drawing artwork with text costs more than the rest of a window's start-up,
// so the build may draw it beforehand: "name.WxH.argb" beside "name.svg"
// holds the picture drawn at W x H device pixels (premultiplied ARGB32 rows,
// the machine's byte order, nothing else), and is taken instead of drawing
// the picture at exactly that size. An uncompressed resource is used where
// it lies, without a copy. Any other size draws the SVG. A picture drawn
// beforehand at its own size is not even parsed until it is shown at another.
class PLATFORM_EXPORT RenderedSvg
{
public:
    explicit RenderedSvg(const QString &file);
    ~RenderedSvg();

    bool isValid() const;
    QSizeF defaultSize() const;

    // Draws the picture across target, in the painter's logical coordinates,
    // at the resolution of the painter's device.
    void paint(QPainter &painter, const QRectF &target);

    // Where the picture drawn beforehand at that size in device pixels would be.
    static QString drawnFile(const QString &svgFile, const QSize &pixels);
    // The pixels of such a file; a null image when there is none of that size.
    static QImage drawnBeforehand(const QString &drawnFile, const QSize &pixels);

private:
    QString m_file;
    // Parsed when first needed: not at all while the pixels drawn beforehand serve.
    std::unique_ptr<QSvgRenderer> m_renderer;
    QSize m_drawnSize; // the picture's own size, known from pixels drawn at it
    QImage m_pixels;
    QSizeF m_size; // the logical size m_pixels was drawn for
};

} // namespace Platform
