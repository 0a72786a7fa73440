// SPDX-License-Identifier: MIT
#include "panellog.h"

namespace Panel {

Q_LOGGING_CATEGORY(panelLog, "quillora.panel", QtInfoMsg)

} // namespace Panel
