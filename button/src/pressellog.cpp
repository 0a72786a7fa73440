// SPDX-License-Identifier: MIT
#include "pressellog.h"

namespace Tactora {

Q_LOGGING_CATEGORY(presselLog, "quillora.pressel", QtInfoMsg)

} // namespace Tactora
