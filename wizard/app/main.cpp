#include "frmmain.h"
#include "wizardcomponents.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillora.svg")));
    QApplication::setDesktopFileName(QStringLiteral("quillora"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes an English autobiography for a job application."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selfCheck(QStringLiteral("self-check"),
                                       QStringLiteral("Create every component the wizard uses, report each, and exit "
                                                      "with status 0 only when all were created."));
    parser.addOption(selfCheck);
    parser.process(app);

    if (parser.isSet(selfCheck)) {
        QTextStream out(stdout);
        return WizardComponents::selfCheck(out) ? 0 : 1;
    }

    // The hub ends the run itself; closing the splash before the hub is shown ends it too.
    auto *splash = new FrmMain;
    if (!splash->isReady()) {
        delete splash;
        return 1;
    }
    splash->show();
    return app.exec();
}
