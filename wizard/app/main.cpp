// SPDX-License-Identifier: MIT
#include "commandline.h"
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

#include <cstdio>
#include <cstdlib>

namespace {

// The program's own options; the window system's options (-platform, -style)
// are taken by QApplication before these are read.
QCommandLineOption addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selfCheck(QStringLiteral("self-check"));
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
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << CommandLine::helpText(CommandLine::chineseFirst());
        std::exit(0);
    }
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

// While the window system is being reached, Qt's own complaints are held
// back: without a display its platform plugin ends the process, and the user
// gets one line of ours and status 1 instead of an abort. Once a window
// system is there, what was held back is passed on as usual.
QtMessageHandler previousHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>> heldBack;

void holdBackUntilDisplayed(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(CommandLine::noDisplayMessage(CommandLine::chineseFirst()) + u'\n'), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldBack.append({type, QString::fromUtf8(context.category ? context.category : "default"), message});
}

void passOnHeldBack()
{
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, category, message] : std::as_const(heldBack)) {
        const QByteArray name = category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, name.constData());
        if (previousHandler)
            previousHandler(type, context, message);
        else
            qt_message_output(type, context, message);
    }
    heldBack.clear();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    answerInformationOptions(argc, argv);

    previousHandler = qInstallMessageHandler(holdBackUntilDisplayed);
    QApplication app(argc, argv);
    passOnHeldBack();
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
