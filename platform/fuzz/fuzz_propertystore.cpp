// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the property-store reader. Whatever it accepts
// must write back to text that reads again to the same store.
#include "propertystore.h"


#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto store = Platform::PropertyStore::fromJson(json, QStringLiteral("input"));
    if (!store) {
        if (store.error() == Platform::HostError::None || store.message().isEmpty())
            std::abort();
        return 0;
    }
    const auto again = Platform::PropertyStore::fromJson(store.value().toJson(), QStringLiteral("written back"));
    if (!again || !(again.value() == store.value()))
        std::abort();
    return 0;
}
