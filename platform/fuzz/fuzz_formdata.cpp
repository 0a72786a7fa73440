// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the form-data reader. Whatever it accepts must
// keep the reader's promises: named controls of a kind, each name and index
// once (without regard to case), places and sizes within range.
#include "formdata.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

void check(const QList<Platform::ControlData> &controls, QSet<QString> &seen)
{
    using Platform::FormData;
    for (const Platform::ControlData &c : controls) {
        if (c.kind.isEmpty() || c.name.isEmpty() || c.index < -1 || c.index > 32767)
            std::abort();
        if (seen.contains(c.objectName().toLower()))
            std::abort();
        seen.insert(c.objectName().toLower());
        if (c.placed
            && (std::abs(c.left) > FormData::MaxTwips || std::abs(c.top) > FormData::MaxTwips || c.width < 0
                || c.height < 0 || c.width > FormData::MaxTwips || c.height > FormData::MaxTwips))
            std::abort();
        check(c.children, seen);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto form = Platform::FormData::fromJson(json, QStringLiteral("input"));
    if (!form) {
        if (form.error() == Platform::HostError::None || form.message().isEmpty())
            std::abort();
        return 0;
    }
    const Platform::FormData &f = form.value();
    if (f.width < 0 || f.height < 0 || f.width > Platform::FormData::MaxTwips || f.height > Platform::FormData::MaxTwips)
        std::abort();
    QSet<QString> seen;
    check(f.controls, seen);
    return 0;
}
