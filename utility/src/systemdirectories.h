// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Gearbin {

// The two folders programs ask the system for: the system folder is where the
// system's shared C library was loaded from, the operating system's folder is
// /usr. Neither ends in a slash.
class SystemDirectories
{
public:
    // Empty when the C library cannot be found among the loaded objects.
    static QString systemDirectory();
    static QString operatingSystemDirectory();
};

} // namespace Gearbin
