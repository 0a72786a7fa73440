// SPDX-License-Identifier: MIT
#include "frmmain.h"
#include "wizardcomponents.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {

// The program's own options; the window system's options (-platform, -style)
// are taken by QApplication before these are read.
QCommandLineOption addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Writes an English autobiography for a job application."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selfCheck(QStringLiteral("self-check"),
                                       QStringLiteral("Create every component the wizard uses, report each, and exit "
                                                      "with status 0 only when all were created."));
    parser.addOption(selfCheck);
    return selfCheck;
}

// Help and version are answered before any window system is reached, so they
// work on a console without a display too. Both exit.
void answerInformationOptions(int &argc, char **argv)
{
    QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    addOptions(parser);
    // The window system's options are unknown here and are left for later.
    parser.parse(console.arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    answerInformationOptions(argc, argv);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillora.svg")));
    QApplication::setDesktopFileName(QStringLiteral("quillora"));

    QCommandLineParser parser;
    const QCommandLineOption selfCheck = addOptions(parser);
    parser.process(app);

    if (parser.isSet(selfCheck)) {
        QTextStream out(stdout);
        return WizardComponents::selfCheck(out) ? 0 : 1;
    }

    // Every window speaks Traditional Chinese, so Qt's own dialogs (print
    // preview, file chooser, editing menus) do too, whatever the locale.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    // The hub ends the run itself; closing the splash before the hub is shown ends it too.
    auto *splash = new FrmMain;
    if (!splash->isReady()) {
        delete splash;
        return 1;
    }
    splash->show();
    return app.exec();
}
