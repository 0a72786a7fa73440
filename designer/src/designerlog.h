// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// What the Designer plugin reports about controls it cannot offer or create.
Q_DECLARE_LOGGING_CATEGORY(designerLog)
