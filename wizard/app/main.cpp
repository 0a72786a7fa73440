#include "frmmain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillora.svg")));
    QApplication::setDesktopFileName(QStringLiteral("quillora"));
    // The hub ends the run itself; closing the splash before the hub is shown ends it too.
    auto *splash = new FrmMain;
    splash->show();
    return app.exec();
}
