// SPDX-License-Identifier: MIT
#include "hostlog.h"

namespace Platform {

Q_LOGGING_CATEGORY(hostLog, "quillora.host", QtInfoMsg)

} // namespace Platform
