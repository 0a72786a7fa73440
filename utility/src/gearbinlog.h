// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace Gearbin {

// "quillora.gearbin": FTP requests the server or the network refused.
Q_DECLARE_LOGGING_CATEGORY(gearbinLog)

} // namespace Gearbin
