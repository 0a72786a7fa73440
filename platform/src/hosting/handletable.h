// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QObject>

namespace Platform {

// 32-bit handle values for windows, drawing contexts, pictures and network
// connections. A class library handed a handle (as a tooltip is handed its
// parent's hwnd) reaches the object behind it here; native window ids are
// never used.
class PLATFORM_EXPORT HandleTable
{
public:
    enum class Kind { Window, DrawingContext, Picture, Connection };
    static constexpr int KindCount = 4;

    // The handle of an object, allocated on first request and released when
    // the object is destroyed. 0 for no object.
    static quint32 handleOf(QObject *object, Kind kind);
    // The object behind a handle, or nullptr when the handle is unknown, was
    // released, or is of another kind.
    static QObject *lookup(quint32 handle, Kind kind);

    template<typename T>
    static T *lookupAs(quint32 handle, Kind kind) { return qobject_cast<T *>(lookup(handle, kind)); }
};

} // namespace Platform
