// SPDX-License-Identifier: MIT
#pragma once

#include "saferect.h"

#include <QMetaType>
#include <QObject>
#include <QRect>

#include <optional>

namespace Gearbin {

// A rectangle as the library's callers exchange it: right and bottom are exclusive.
struct Rect
{
    Q_GADGET
    Q_PROPERTY(qint32 Left MEMBER left)
    Q_PROPERTY(qint32 Top MEMBER top)
    Q_PROPERTY(qint32 Right MEMBER right)
    Q_PROPERTY(qint32 Bottom MEMBER bottom)

public:
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    // The frame drawn round a control placed at (x, y) with that size in
    // pixels: two pixels out on the top and left, one and a half on the right
    // and bottom, each edge rounded to the nearest pixel, halves to even.
    // Nothing when an edge does not fit in 32 bits.
    static std::optional<Rect> around(double x, double y, double width, double height);

    // Empty when the record holds no area; edges beyond any image saturate.
    QRect toQRect() const { return Platform::SafeRect::fromEdges(left, top, right, bottom); }
    friend bool operator==(const Rect &a, const Rect &b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

} // namespace Gearbin

Q_DECLARE_METATYPE(Gearbin::Rect)
