// SPDX-License-Identifier: MIT
#include "shellrecorder.h"

ShellRecorder::ShellRecorder(Desktop desktop)
{
    // The target is recorded before the answer, so a failed open is still listed.
    Platform::ShellService::setHandler([this, desktop](const QString &target) {
        m_opened.append(target);
        return desktop == Desktop::WithHandler;
    });
}

ShellRecorder::~ShellRecorder()
{
    Platform::ShellService::setHandler({});
}
