// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <functional>

namespace Platform {

// Ends the application at once, from wherever it is (also from inside a modal
// dialog): nothing is asked and nothing is saved.
class PLATFORM_EXPORT ApplicationService
{
public:
    using Handler = std::function<void()>;
    static void end();
    // Tests watch the request instead of losing their own event loop.
    static void setHandler(Handler handler);
};

} // namespace Platform
