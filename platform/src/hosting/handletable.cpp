// SPDX-License-Identifier: MIT
#include "handletable.h"

#include <QHash>
#include <QPointer>

namespace Platform {

namespace {

struct Entry
{
    QPointer<QObject> object;
    HandleTable::Kind kind;
};

struct Table
{
    QHash<quint32, Entry> byHandle;
    // One index per kind, so an object holds at most one handle of each kind. A window asked for a
    // Window handle and later a Picture handle gets two distinct values.
    QHash<QObject *, quint32> byObject[HandleTable::KindCount];
    // Handles are non-zero, even, and never reused in a run.
    quint32 next = 0x00010010;
};

Table &table()
{
    static Table t;
    return t;
}

} // namespace

quint32 HandleTable::handleOf(QObject *object, Kind kind)
{
    if (!object)
        return 0;
    Table &t = table();
    auto &index = t.byObject[int(kind)];
    if (const auto it = index.constFind(object); it != index.constEnd())
        return *it;
    const quint32 handle = t.next;
    // Stepping by 4 from an even start keeps each handle even and non-zero, and since next only
    // grows, a released value is not handed out again.
    t.next += 4;
    t.byHandle.insert(handle, Entry{object, kind});
    index.insert(object, handle);
    // The lambda captures handle and kind rather than reading the dying object, and removes both
    // the forward and the reverse entry.
    QObject::connect(object, &QObject::destroyed, [handle, kind](QObject *gone) {
        Table &tt = table();
        tt.byHandle.remove(handle);
        tt.byObject[int(kind)].remove(gone);
    });
    return handle;
}

QObject *HandleTable::lookup(quint32 handle, Kind kind)
{
    const auto it = table().byHandle.constFind(handle);
    // A handle of another kind yields nullptr, as an unknown one does.
    if (it == table().byHandle.constEnd() || it->kind != kind)
        return nullptr;
    // The QPointer gives nullptr if the object is already gone before the destroyed handler has
    // run.
    return it->object.data();
}

} // namespace Platform
