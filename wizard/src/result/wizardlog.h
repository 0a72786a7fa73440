// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// "quillora.wizard": what the program quietly did without, such as the
// spell-check when no dictionary is installed.
Q_DECLARE_LOGGING_CATEGORY(wizardLog)
