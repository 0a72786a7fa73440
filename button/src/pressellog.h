// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace Tactora {

// "quillora.pressel": sounds the button could not play.
Q_DECLARE_LOGGING_CATEGORY(presselLog)

} // namespace Tactora
