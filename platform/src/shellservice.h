#pragma once

#include "platform_export.h"

#include <QString>

#include <functional>

namespace Platform {

// Hands a web address or a document to the desktop's default handler.
class PLATFORM_EXPORT ShellService
{
public:
    using Handler = std::function<void(const QString &target)>;

    // Does not wait for the opened program; a failure is not reported.
    static void open(const QString &target);

    // Tests watch what would be opened; an empty handler restores the desktop.
    static void setHandler(Handler handler);
};

} // namespace Platform
