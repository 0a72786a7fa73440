// SPDX-License-Identifier: MIT
// What every fuzz target needs before its first input: pictures and fonts
// want a GUI application, and no screen is needed.
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}
