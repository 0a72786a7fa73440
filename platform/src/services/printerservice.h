// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <functional>

namespace Platform {

// Whether the system knows a printer to print on.
class PLATFORM_EXPORT PrinterService
{
public:
    using Handler = std::function<bool()>;

    // True when at least one printer is installed.
    static bool available();

    // Tests decide whether there is a printer; an empty handler asks the system again.
    static void setHandler(Handler handler);
};

} // namespace Platform
