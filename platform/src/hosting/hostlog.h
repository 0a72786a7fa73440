// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QLoggingCategory>

namespace Platform {

// "quillora.host": where the host looked for components and why it passed one by.
PLATFORM_EXPORT const QLoggingCategory &hostLog();

} // namespace Platform
