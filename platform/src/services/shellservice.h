// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QString>

#include <functional>

namespace Platform {

// Hands a web address or a document to the desktop's default handler.
class PLATFORM_EXPORT ShellService
{
public:
    // True when the target was handed over.
    using Handler = std::function<bool(const QString &target)>;

    // Does not wait for the opened program. False when no program could be
    // started for the target (no browser, no handler for the document).
    static bool open(const QString &target);

    // Tests watch what would be opened; an empty handler restores the desktop.
    static void setHandler(Handler handler);
};

} // namespace Platform
