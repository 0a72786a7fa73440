// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace Spokeplot {

// "quillora.spokeplot": values a host passed and the chart refused.
Q_DECLARE_LOGGING_CATEGORY(spokeplotLog)

} // namespace Spokeplot
