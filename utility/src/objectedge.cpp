// SPDX-License-Identifier: MIT
#include "objectedge.h"

#include "dispatch.h"
#include "drawingcontext.h"
#include "handletable.h"
#include "rect.h"

#include <array>

namespace Gearbin {

using Platform::Dispatch;
using Platform::HostError;
using Platform::Result;

namespace {
constexpr int Pixels = 3;
}

Result<void> ObjectEdge::draw(QObject *form, QObject *control, uint edges)
{
    // A missing form or control is reported before either object is touched, so nothing on the
    // form changes in that case.
    if (!form || !control)
        return Result<void>(HostError::ObjectRequired, QStringLiteral("DrawObjEdge"));
    // ScaleMode is written before the control's Left, Top, Width and Height are read, so those
    // come back in the units it sets; it is never set back.
    if (auto r = Dispatch::set(form, QStringLiteral("ScaleMode"), Pixels); !r)
        return r;
    // AutoRedraw is switched on so the edge goes into the form's persistent image; it is turned
    // off again only as the last step.
    if (auto r = Dispatch::set(form, QStringLiteral("AutoRedraw"), true); !r)
        return r;

    std::array<double, 4> place{};
    const std::array<QString, 4> names{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                       QStringLiteral("Height")};
    // Each of the four members must convert to a double; the first that does not is named in the
    // TypeMismatch error.
    for (size_t i = 0; i < names.size(); ++i) {
        QUILLORA_TRY_ASSIGN(const QVariant value, Dispatch::get(control, names[i]));
        bool ok = false;
        place[i] = value.toDouble(&ok);
        if (!ok)
            return Result<void>(HostError::TypeMismatch, names[i]);
    }
    // Rect::around rounds each edge to 32 bits; an edge that does not fit ends the call with
    // Overflow before anything is drawn.
    const auto rect = Rect::around(place[0], place[1], place[2], place[3]);
    if (!rect)
        return Result<void>(HostError::Overflow, QStringLiteral("DrawObjEdge"));

    QUILLORA_TRY_ASSIGN(const QVariant hdc, Dispatch::get(form, QStringLiteral("hdc")));
    // A handle that names no drawing context draws nothing, as a stale one did.
    if (auto *dc = Platform::HandleTable::lookupAs<Platform::DrawingContext>(
            hdc.toUInt(), Platform::HandleTable::Kind::DrawingContext))
        dc->drawEdge(rect->toQRect(), edges, Platform::DrawingContext::AllSides);

    // Refresh shows the new image; its error returns at once, before AutoRedraw is reset.
    QUILLORA_TRY(Dispatch::call(form, QStringLiteral("Refresh")));
    return Dispatch::set(form, QStringLiteral("AutoRedraw"), false);
}

} // namespace Gearbin
