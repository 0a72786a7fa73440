// SPDX-License-Identifier: MIT
#include "pointershape.h"

#include <QPixmap>

namespace Tactora {

// A code is valid only from 0 through 15 or when it is 99; -1 and 16 are refused, and
// setMousePointer turns a refusal into an invalid-value error.
bool PointerShape::isValid(qint16 code)
{
    return (code >= 0 && code <= 15) || code == Custom;
}

std::optional<QCursor> PointerShape::cursorFor(qint16 code, const Platform::PictureObject &icon)
{
    // Code 0 reaches the default branch and gets no cursor, so the caller falls back to the
    // inherited pointer. Codes 1 and 4 both give the arrow, and 5 and 15 both give the size-all
    // pointer.
    switch (code) {
    case 1: return QCursor(Qt::ArrowCursor);
    case 2: return QCursor(Qt::CrossCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 4: return QCursor(Qt::ArrowCursor);
    case 5: return QCursor(Qt::SizeAllCursor);
    case 6: return QCursor(Qt::SizeBDiagCursor);
    case 7: return QCursor(Qt::SizeVerCursor);
    case 8: return QCursor(Qt::SizeFDiagCursor);
    case 9: return QCursor(Qt::SizeHorCursor);
    case 10: return QCursor(Qt::UpArrowCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 12: return QCursor(Qt::ForbiddenCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case SizeAll: return QCursor(Qt::SizeAllCursor);
    case Custom:
        // A custom code with a null picture gets no cursor, the same as the default code.
        if (!icon.isNull())
            return QCursor(QPixmap::fromImage(icon.image()));
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace Tactora
