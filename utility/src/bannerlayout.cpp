// SPDX-License-Identifier: MIT
#include "bannerlayout.h"

#include "units.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace Gearbin {

using Platform::Units;

QSize BannerLayout::windowSize()
{
    return QSize(Units::twipsToPixelsX(WidthTwips), Units::twipsToPixelsY(HeightTwips));
}

QPoint BannerLayout::startPosition(const QRect &screen)
{
    return QPoint(screen.left() + screen.width(), screen.top() + Units::twipsToPixelsY(TopTwips));
}

int BannerLayout::nextLeft(int left, const QRect &screen)
{
    const int moved = left - Units::twipsToPixelsX(StepTwips);
    if (moved < screen.left() + Units::twipsToPixelsX(WrapTwips))
        return screen.left() + screen.width();
    return moved;
}

QFont BannerLayout::font(int pixelHeight)
{
    // Starting from the application's font gives height 0 its default size.
    QFont f;
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    if (pixelHeight != 0)
        f.setPixelSize(std::abs(pixelHeight));
    return f;
}

QRegion BannerLayout::shape(const QString &text, const QFont &font, const QSize &size)
{
    if (text.isEmpty() || size.isEmpty())
        return QRegion();
    QPainterPath path;
    // The text's cell starts at the margin; the path wants the baseline.
    path.addText(QPointF(TextMargin, TextMargin + QFontMetrics(font).ascent()), font, text);

    // Filled without smoothing into a one-bit picture, so a pixel is either
    // part of a letter or not, counters of letters such as "o" left open.
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.fillPath(path, Qt::black);
    painter.end();
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask()));
}

} // namespace Gearbin
