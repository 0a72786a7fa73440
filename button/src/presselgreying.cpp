// SPDX-License-Identifier: MIT
#include "presselgreying.h"

#include "units.h"

#include <algorithm>

namespace Tactora {

using Platform::OleColor;
using Platform::Units;

namespace {
constexpr QRgb MidGrey = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;

bool differs(QRgb a, QRgb b)
{
    return ((a ^ b) & 0x00FFFFFFu) != 0;
}
} // namespace

QRgb greyPixel(QRgb pixel, OleColor colour)
{
    if (colour != TrueGrey)
        return MidGrey;
    const double red = double(Units::roundHalfEven(qRed(pixel) * 0.3));
    const int v = int(std::clamp<qint64>(Units::roundHalfEven(red + qGreen(pixel) * 0.59 + qBlue(pixel) * 0.11), 0, 255));
    return qRgb(v, v, v);
}

void greyPixels(QImage &image, const QRect &area, const QImage *before, OleColor colour)
{
    // Pictures come in runs of one colour: the last grey is kept at hand.
    QRgb lastIn = 0;
    QRgb lastOut = greyPixel(lastIn, colour);
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(area.top() + y)) + area.left();
        const auto *old = before ? reinterpret_cast<const QRgb *>(before->constScanLine(y)) : nullptr;
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = line[x] | 0xFF000000u;
            if (old && !differs(pixel, old[x])) {
                line[x] = pixel;
                continue;
            }
            if (pixel != lastIn) {
                lastIn = pixel;
                lastOut = greyPixel(pixel, colour);
            }
            line[x] = lastOut;
        }
    }
}

void engravePixels(QImage &image, const QRect &area, const QImage &before)
{
    // Rows run from the bottom of the screen up and columns from right to
    // left, so the neighbours looked at (the row above, the column to the
    // left) have not been changed yet.
    const int w = area.width();
    for (int y = area.height() - 1; y >= 0; --y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(area.top() + y)) + area.left();
        const auto *old = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *above = y > 0 ? reinterpret_cast<const QRgb *>(image.constScanLine(area.top() + y - 1)) + area.left() : nullptr;
        const auto *oldAbove = y > 0 ? reinterpret_cast<const QRgb *>(before.constScanLine(y - 1)) : nullptr;
        for (int x = w - 1; x >= 0; --x) {
            if (differs(line[x], old[x]))
                line[x] = MidGrey;
            else if ((above && differs(above[x], oldAbove[x])) || (x >= 1 && differs(line[x - 1], old[x - 1])))
                line[x] = White;
            else
                line[x] |= 0xFF000000u;
        }
    }
}

} // namespace Tactora
