// SPDX-License-Identifier: MIT
// Shows what gearbin's VellTooltip offers a client program: it creates the
// class by its identifier, as any client would, prints a few stroke counts,
// identity number checks and the screen size, starts the desktop banner and
// draws an etched edge round the window's report box.
//
//   gearbin_desktop_example [--banner TEXT] [--size PIXELS] [--quit-after SECONDS]

#include "componentregistry.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "gearbininterface.h"
#include "hostform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <memory>

using Platform::ComponentRegistry;
using Platform::ControlGeometry;
using Platform::Dispatch;

namespace {

// The report, placed on the window like any control a client hosts: its
// placement reached by name, in the window's unit.
class ReportBox : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(double Left READ placeLeft)
    Q_PROPERTY(double Top READ placeTop)
    Q_PROPERTY(double Width READ placeWidth)
    Q_PROPERTY(double Height READ placeHeight)

public:
    using QPlainTextEdit::QPlainTextEdit;
    // Each getter hands this widget to ControlGeometry, and the Q_PROPERTY lines above expose the
    // results as Left, Top, Width and Height, so code that reads the box's properties by name gets
    // its placement.
    double placeLeft() const { return ControlGeometry::left(this); }
    double placeTop() const { return ControlGeometry::top(this); }
    double placeWidth() const { return ControlGeometry::width(this); }
    double placeHeight() const { return ControlGeometry::height(this); }
};

// Passed unchanged as the third argument of DrawObjEdge, after the window and the report box.
constexpr int EtchedEdge = 6;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gearbin_desktop_example"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The desktop and system utilities of gearbin's VellTooltip"));
    parser.addHelpOption();
    // parser.value() returns strings, so both the banner text and its size reach DesktopText as
    // text, with no conversion to a number here.
    const QCommandLineOption bannerOption(QStringLiteral("banner"), QStringLiteral("The banner's text."),
                                          QStringLiteral("text"), QStringLiteral("Quillora 英文自傳精靈"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("The letters' height in pixels."),
                                        QStringLiteral("pixels"), QStringLiteral("72"));
    // This option has no default, so parser.isSet() alone decides whether the quit timer is
    // started.
    const QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Ends after this many seconds."),
                                        QStringLiteral("seconds"));
    parser.addOptions({bannerOption, sizeOption, quitOption});
    parser.process(app);

    QTextStream out(stdout);
    // The result converts to false when no class is registered under the identifier; message()
    // then explains why, and the example stops with status 1.
    auto created = ComponentRegistry::create(Gearbin::Interface::VellTooltipClassId);
    if (!created) {
        QTextStream(stderr) << Gearbin::Interface::VellTooltipClassId << ": " << created.message() << '\n';
        return 1;
    }
    // The unique_ptr owns the created object until main returns, and utilities is a plain alias
    // used for the calls. The window is declared later, so it is destroyed before the tooltip.
    std::unique_ptr<QObject> tooltip(created.value());
    QObject *utilities = tooltip.get();

    QString report;
    QTextStream lines(&report);
    // Besides single characters, the list holds a string with leading spaces and a Latin letter,
    // so the report shows what GetStrokes returns for those too.
    for (const QString &character : {QStringLiteral("一"), QStringLiteral("刀"), QStringLiteral("龜"),
                                     QStringLiteral("  三人"), QStringLiteral("A")}) {
        const int strokes = Dispatch::call(utilities, QStringLiteral("GetStrokes"), {character}).value().toInt();
        lines << "GetStrokes(\"" << character << "\") = " << strokes << '\n';
    }
    // These vary the first number one detail at a time: a lowercase first letter, a changed last
    // digit, one digit fewer, a changed second digit and a dot in place of a digit.
    for (const QString &number : {QStringLiteral("A123456789"), QStringLiteral("f223456786"),
                                  QStringLiteral("A123456788"), QStringLiteral("A12345678"),
                                  QStringLiteral("A323456789"), QStringLiteral("A12345.789")}) {
        // The list is a named variable rather than a brace list because its second slot is read
        // back after the call, so whatever IDCheck leaves there is printed next to the result.
        QVariantList arguments{number, QString()};
        const bool valid = Dispatch::call(utilities, QStringLiteral("IDCheck"), arguments).value().toBool();
        lines << "IDCheck(\"" << number << "\") = " << (valid ? "True" : "False") << "  "
              << arguments.at(1).toString() << '\n';
    }
    lines << "GetScreenR() = " << Dispatch::call(utilities, QStringLiteral("GetScreenR")).value().toString() << '\n';
    // The stream buffers its text, so it must be flushed before report is written to stdout and
    // later put into the box, or the tail could be missing.
    lines.flush();
    out << report;
    out.flush();

    // A failure here ends the example before any window appears. A failing DrawObjEdge below is
    // only reported.
    const auto shown = Dispatch::call(utilities, QStringLiteral("DesktopText"),
                                      {parser.value(bannerOption), parser.value(sizeOption), 0x0000A5FF});
    if (!shown) {
        QTextStream(stderr) << "DesktopText: " << shown.message() << '\n';
        return 1;
    }

    // The same results in a window, so that the banner has something to pass over.
    Platform::HostForm window;
    window.setWindowTitle(QStringLiteral("gearbin example"));
    window.resize(560, 300);
    auto *box = new ReportBox(&window);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setPlainText(report);
    // The margins work out evenly: 12 + 536 + 12 = 560 across and 12 + 276 + 12 = 300 down, the
    // window size set above.
    box->setGeometry(12, 12, 536, 276);
    // Half the window size is taken from the screen's centre, so the window opens centred on the
    // primary screen. With no primary screen it stays where the system puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - QPoint(280, 150));
    window.show();
    // The window and the box go in as QObject pointers wrapped in QVariant. The window has already
    // been shown when the edge is drawn.
    QVariantList edge{QVariant::fromValue<QObject *>(&window), QVariant::fromValue<QObject *>(box), EtchedEdge};
    if (const auto drawn = Dispatch::call(utilities, QStringLiteral("DrawObjEdge"), edge); !drawn)
        QTextStream(stderr) << "DrawObjEdge: " << drawn.message() << '\n';

    // Seconds become milliseconds, so 2.5 gives a 2500 ms timer. Text that does not parse as a
    // number gives 0, and the example quits as soon as the event loop runs.
    if (parser.isSet(quitOption))
        QTimer::singleShot(int(parser.value(quitOption).toDouble() * 1000), &app, &QCoreApplication::quit);
    return app.exec();
}

#include "desktopexample.moc"
