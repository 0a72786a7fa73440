// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>

namespace Controls::PaneLayout {

// Measures of the task pane, in pixels.
inline constexpr int Margin = 12;        // around groups, and between them
inline constexpr int HeaderHeight = 25;  // the group's title band
inline constexpr int PictureSize = 32;   // the group picture overhangs the band
inline constexpr int Overhang = PictureSize - HeaderHeight;
inline constexpr int BodyPadding = 6;
inline constexpr int ItemInset = 6;

struct GroupInput
{
    bool expanded = true;
    QList<int> itemHeights; // the group's items, in the bar's order
};

struct Result
{
    QList<QRect> headers;    // title bands
    QList<QRect> bodies;     // item boxes; empty when folded
    QList<QList<QRect>> items; // per group, per item; empty when folded
    int height = 0;          // of the whole content
};

Result compute(int width, const QList<GroupInput> &groups);

} // namespace Controls::PaneLayout
