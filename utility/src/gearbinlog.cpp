// SPDX-License-Identifier: MIT
#include "gearbinlog.h"

namespace Gearbin {

Q_LOGGING_CATEGORY(gearbinLog, "quillora.gearbin", QtInfoMsg)

} // namespace Gearbin
