// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace Panel {

// "quillora.panel": pictures the panel leaves out.
Q_DECLARE_LOGGING_CATEGORY(panelLog)

} // namespace Panel
