// Starts the wizard as a user would see it: the splash window, then the step
// hub once, then exits. Timed from outside as a whole process by run.py.
#include "frmmain.h"
#include "themedbutton.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *splash = new FrmMain;
    QObject::connect(splash, &FrmMain::hubOpened, &app, [](QWidget *hub) {
        // Leave once the hub has been laid out and painted.
        QTimer::singleShot(0, hub, [hub] {
            hub->repaint();
            QCoreApplication::exit(0);
        });
    });
    splash->show();
    QTimer::singleShot(0, splash, [splash] {
        splash->repaint();
        auto *start = splash->findChild<Controls::ThemedButton *>(QStringLiteral("cmdStart"));
        Q_EMIT start->Click();
    });
    return app.exec();
}
