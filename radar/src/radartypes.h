// SPDX-License-Identifier: MIT
#pragma once

// The library's published record and enumeration. Kept out of every header
// that Qt's meta-object compiler reads: the enumeration's members are Chinese
// words, which the compiler accepts but moc cannot parse. By-name callers pass
// the enumeration's values as plain numbers.

#include <QtGlobal>

#include <array>

namespace Spokeplot {

// One chart point. Positions are in twips of the drawing surface, down positive.
struct POINT2
{
    qint32 X1 = 0;
    qint32 X2 = 0; // published with the record, never used by the controls
    qint32 Y1 = 0;
    qint32 Y2 = 0; // published with the record, never used by the controls
    float sRate = 0.0f;
    quint32 sColor = 0; // 0x00BBGGRR, colour of the edge that starts here

    friend bool operator==(const POINT2 &, const POINT2 &) = default;
};

// Line widths in pixels: thin, medium, thick. Hidden from moc, which reads
// this header when a file it compiles includes it.
#ifndef Q_MOC_RUN
enum enumLineBold : qint32 {
    細 = 2,
    中 = 4,
    粗 = 7,
};
#endif

// ChartPoints(1..5): counted from 1, as callers count the points.
class ChartPointArray
{
public:
    static constexpr int Lower = 1;
    static constexpr int Upper = 5;
    static constexpr int Count = Upper - Lower + 1;

    static constexpr bool contains(int index) { return index >= Lower && index <= Upper; }

    POINT2 &operator()(int index)
    {
        Q_ASSERT(contains(index));
        return m_points[size_t(index - Lower)];
    }
    const POINT2 &operator()(int index) const
    {
        Q_ASSERT(contains(index));
        return m_points[size_t(index - Lower)];
    }

    friend bool operator==(const ChartPointArray &, const ChartPointArray &) = default;

private:
    std::array<POINT2, Count> m_points{};
};

} // namespace Spokeplot
