// SPDX-License-Identifier: MIT
#pragma once

#include "shellservice.h"

#include <QStringList>

// Records what would be handed to the desktop instead of opening it. A
// recorder made with Desktop::WithoutHandler fails every open, as a desktop
// with no browser does; the targets are recorded all the same.
class ShellRecorder
{
public:
    enum class Desktop { WithHandler, WithoutHandler };
    explicit ShellRecorder(Desktop desktop = Desktop::WithHandler);
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder &) = delete;
    ShellRecorder &operator=(const ShellRecorder &) = delete;

    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};
