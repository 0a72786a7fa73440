// SPDX-License-Identifier: MIT
#include "printerservice.h"

#include <QPrinterInfo>

namespace Platform {

namespace {
PrinterService::Handler &handler()
{
    static PrinterService::Handler h;
    return h;
}
} // namespace

bool PrinterService::available()
{
    // A set handler decides alone; otherwise a printer is available when the system lists at least
    // one printer name.
    if (handler())
        return handler()();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void PrinterService::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace Platform
