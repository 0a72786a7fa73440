// SPDX-License-Identifier: MIT
#include "applicationservice.h"

#include <QCoreApplication>

namespace Platform {

namespace {
ApplicationService::Handler &handler()
{
    static ApplicationService::Handler h;
    return h;
}
} // namespace

void ApplicationService::end()
{
    if (handler()) {
        handler()();
        return;
    }
    // Leaves every running event loop, modal ones included.
    QCoreApplication::exit(0);
}

void ApplicationService::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace Platform
