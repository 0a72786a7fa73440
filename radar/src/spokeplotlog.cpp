// SPDX-License-Identifier: MIT
#include "spokeplotlog.h"

namespace Spokeplot {

Q_LOGGING_CATEGORY(spokeplotLog, "quillora.spokeplot", QtInfoMsg)

} // namespace Spokeplot
