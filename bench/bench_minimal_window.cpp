// SPDX-License-Identifier: MIT
// The references: the smallest Qt Widgets program that shows one window and
// exits once it has been painted, and, with --chinese, the same window
// showing one line of Traditional Chinese in the wizard's CJK font: the floor
// for any program with a Chinese interface.
#include "afterfirstpaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool chinese = argc > 1 && std::strcmp(argv[1], "--chinese") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(594, 449);
    if (chinese) {
        auto *line = new QLabel(QStringLiteral("按此選擇欲應徵職位"), &window);
        line->setFont(QFont(QStringLiteral("Noto Sans CJK TC"), 9));
        line->move(24, 24);
    }
    new AfterFirstPaint(&window, [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}
