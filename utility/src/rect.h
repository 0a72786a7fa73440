#pragma once

#include "saferect.h"

#include <QMetaType>
#include <QObject>
#include <QRect>

#include <optional>

namespace Gearbin {

// A rectangle as the library's callers exchange it: right and bottom are exclusive.
struct RECT
{
    Q_GADGET
    Q_PROPERTY(qint32 Left MEMBER Left)
    Q_PROPERTY(qint32 Top MEMBER Top)
    Q_PROPERTY(qint32 Right MEMBER Right)
    Q_PROPERTY(qint32 Bottom MEMBER Bottom)

public:
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    // The frame drawn round a control placed at (left, top) with that size in
    // pixels: two pixels out on the top and left, one and a half on the right
    // and bottom, each edge rounded to the nearest pixel, halves to even.
    // Nothing when an edge does not fit in 32 bits.
    static std::optional<RECT> around(double left, double top, double width, double height);

    // Empty when the record holds no area; edges beyond any image saturate.
    QRect toQRect() const { return Platform::SafeRect::fromEdges(Left, Top, Right, Bottom); }
    friend bool operator==(const RECT &a, const RECT &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
};

} // namespace Gearbin

Q_DECLARE_METATYPE(Gearbin::RECT)
