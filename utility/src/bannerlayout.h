// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

namespace Gearbin {

// The desktop banner's sizes, motion and shape in logical pixels, worked out
// from its design in twips at the screen's resolution.
class BannerLayout
{
public:
    static constexpr double WidthTwips = 11970;
    static constexpr double HeightTwips = 2505;
    static constexpr double TopTwips = -250;
    static constexpr double StepTwips = 240;
    static constexpr double WrapTwips = -9000;
    // Where the text starts inside the window.
    static constexpr int TextMargin = 10;

    static QSize windowSize();
    // Just beyond the right edge of `screen`, a little above its top.
    static QPoint startPosition(const QRect &screen);
    // Where the window goes on the next tick: one step left, and back beyond
    // the right edge once its left edge has passed the wrap point.
    static int nextLeft(int left, const QRect &screen);

    // A bold Liberation Sans whose characters are `pixelHeight` high (its
    // magnitude when negative); 0 keeps the font's default height.
    static QFont font(int pixelHeight);
    // The outline of the letters of `text` drawn from (10, 10), cut to a window of `size`.
    static QRegion shape(const QString &text, const QFont &font, const QSize &size);
};

} // namespace Gearbin
