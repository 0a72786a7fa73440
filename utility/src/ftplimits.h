// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace Gearbin {

// What an FTP session allows a server: the slowest transfer it waits on, and
// the longest listing it reads.
struct FtpLimits
{
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 60;
    qint64 maxListingEntries = 100000;
    qint64 maxListingBytes = 32 * 1024 * 1024;
};

} // namespace Gearbin
