// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>

#include <span>

namespace Platform {

// One value of a component's enumeration that a host passes by number: the
// enumeration and key its meta-object knows it by, and the number itself.
struct EnumValue
{
    QLatin1StringView enumeration;
    QLatin1StringView key;
    int value = 0;
};

// What a host relies on, by name, for one class of a component library. The
// host never links against the library, so these names are the whole contract;
// each library's tests check every one of them against the class's
// meta-object.
struct ClassInterface
{
    QLatin1StringView classId = {};
    // Read or written by name.
    std::span<const QLatin1StringView> properties = {};
    // Properties with point indexes, written through the invokable "set<Name>".
    std::span<const QLatin1StringView> indexedProperties = {};
    std::span<const QLatin1StringView> methods = {};
    // Signals a host connects to.
    std::span<const QLatin1StringView> events = {};
    std::span<const EnumValue> enumValues = {};
};

} // namespace Platform
