// SPDX-License-Identifier: MIT
// Starts the wizard as a user sees it: the splash window painted, then the
// step hub painted, then exits. Timed from outside as a whole process by run.py.
#include "afterfirstpaint.h"
#include "frmmain.h"
#include "themedbutton.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *splash = new FrmMain;
    QObject::connect(splash, &FrmMain::hubOpened, &app,
                     [](QWidget *hub) { new AfterFirstPaint(hub, [] { QCoreApplication::exit(0); }); });
    new AfterFirstPaint(splash, [splash] {
        auto *start = splash->findChild<Controls::ThemedButton *>(QStringLiteral("cmdStart"));
        Q_EMIT start->Click();
    });
    splash->show();
    return app.exec();
}
