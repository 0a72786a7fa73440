#include "shellrecorder.h"

ShellRecorder::ShellRecorder()
{
    Platform::ShellService::setHandler([this](const QString &target) { m_opened.append(target); });
}

ShellRecorder::~ShellRecorder()
{
    Platform::ShellService::setHandler({});
}
