// SPDX-License-Identifier: MIT
#include "systemdirectories.h"

#include <QFileInfo>

#include <link.h>

namespace Gearbin {

namespace {

int findCLibrary(dl_phdr_info *info, size_t, void *data)
{
    // Objects loaded without a path name are passed over; returning 0 lets dl_iterate_phdr go on
    // to the next object.
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const QFileInfo file(QString::fromLocal8Bit(info->dlpi_name));
    if (!file.fileName().startsWith(QLatin1String("libc.so")))
        return 0;
    *static_cast<QString *>(data) = file.absolutePath();
    // A nonzero return stops dl_iterate_phdr at the first object whose file name starts with
    // libc.so, after its folder is stored.
    return 1;
}

} // namespace

QString SystemDirectories::systemDirectory()
{
    // Stays empty when no loaded object matches.
    QString directory;
    dl_iterate_phdr(findCLibrary, &directory);
    return directory;
}

QString SystemDirectories::operatingSystemDirectory()
{
    return QStringLiteral("/usr");
}

} // namespace Gearbin
