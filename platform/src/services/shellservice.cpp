// SPDX-License-Identifier: MIT
#include "shellservice.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Platform {

namespace {
ShellService::Handler &handler()
{
    static ShellService::Handler h;
    return h;
}
} // namespace

bool ShellService::open(const QString &target)
{
    if (handler())
        return handler()(target);
    // A local path that exists is a document; anything else is taken as an address.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target)
                                               : QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void ShellService::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace Platform
