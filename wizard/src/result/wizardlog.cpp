// SPDX-License-Identifier: MIT
#include "wizardlog.h"

// Info messages and above are on by default, so such notices show.
Q_LOGGING_CATEGORY(wizardLog, "quillora.wizard", QtInfoMsg)
