// SPDX-License-Identifier: MIT
// Draws an SVG picture beforehand, at one size and pixel ratio, into the file
// of raw pixels that the program then takes instead of drawing the picture
// itself (see Platform::RenderedSvg).
//
// Usage: quillora_drawartwork SVG PIXELS WIDTH HEIGHT RATIO
// WIDTH and HEIGHT are the logical size the picture is shown at.
#include "renderedsvg.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fputs("usage: quillora_drawartwork SVG PIXELS WIDTH HEIGHT RATIO\n", stderr);
        return 2;
    }
    Platform::RenderedSvg picture(args.at(1));
    const QSizeF size(args.at(3).toDouble(), args.at(4).toDouble());
    const qreal ratio = args.at(5).toDouble();
    if (!picture.isValid() || size.isEmpty() || ratio <= 0) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.paint(painter, QRectF(QPointF(0, 0), size));
    }
    // Raw rows: decoding a PNG of the picture costs about as much as drawing
    // the SVG; raw pixels are used where they lie.
    QFile out(args.at(2));
    const auto bytes = qint64(image.sizeInBytes());
    if (image.bytesPerLine() != image.width() * 4 || !out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char *>(image.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
