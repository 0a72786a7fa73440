// SPDX-License-Identifier: MIT
#include "presselgreying.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tactora {

using Platform::OleColor;

namespace {
constexpr QRgb MidGrey = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;

bool differs(QRgb a, QRgb b)
{
    return ((a ^ b) & 0x00FFFFFFu) != 0;
}

// Halves go to the even neighbour; the values here lie between 0 and 256.
int roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    const int whole = int(floor);
    if (rest > 0.5)
        return whole + 1;
    if (rest < 0.5)
        return whole;
    return whole + (whole & 1);
}

// The three terms of a grey, one table per channel: the red term already
// rounded, the others the very products the sum takes, so that the sum and
// its rounding come out as if worked out in full for each pixel.
struct GreyTerms
{
    std::array<double, 256> red;
    std::array<double, 256> green;
    std::array<double, 256> blue;
};

const GreyTerms &greyTerms()
{
    static const GreyTerms terms = [] {
        GreyTerms t;
        for (int i = 0; i < 256; ++i) {
            t.red[std::size_t(i)] = double(roundHalfEven(i * 0.3));
            t.green[std::size_t(i)] = i * 0.59;
            t.blue[std::size_t(i)] = i * 0.11;
        }
        return t;
    }();
    return terms;
}
} // namespace

QRgb greyPixel(QRgb pixel, OleColor colour)
{
    if (colour != TrueGrey)
        return MidGrey;
    const GreyTerms &t = greyTerms();
    const double sum = t.red[std::size_t(qRed(pixel))] + t.green[std::size_t(qGreen(pixel))] + t.blue[std::size_t(qBlue(pixel))];
    const int v = std::clamp(roundHalfEven(sum), 0, 255);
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
