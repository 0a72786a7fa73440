#pragma once

#include "shellservice.h"

#include <QStringList>

// Records what would be handed to the desktop instead of opening it.
class ShellRecorder
{
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder &) = delete;
    ShellRecorder &operator=(const ShellRecorder &) = delete;

    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};
