// SPDX-License-Identifier: MIT
// The program on a console: help in both languages, and without a display
// one line and status 1 instead of an abort.
#include "commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The defaults, status -1 and crashed, are what a caller sees when the program does not finish in
// time.
struct Run
{
    int status = -1;
    bool crashed = true;
    QString out;
    QString err;
};

// Each entry in set is "NAME=value" and is split at the first '=', so the value may itself contain
// '='. Names are removed first and set after, so a name found in both lists ends up set.
Run run(const QStringList &arguments, const QStringList &set, const QStringList &unset = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset)
        environment.remove(name);
    for (const QString &assignment : set)
        environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    // QUILLORA_PROGRAM is the path of the program under test.
    process.start(QStringLiteral(QUILLORA_PROGRAM), arguments);
    Run result;
    // The program gets up to 60 seconds. On a timeout, the Run keeps its defaults and is reported
    // as a crash.
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitCode();
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Removing these variables takes away every way to find a window system. QT_QPA_PLATFORM is
// removed too, so that only the rows that want a platform set one.
const QStringList NoDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                            QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("QT_QPA_PLATFORM")};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("locale");
        // The rows cover the default platform, a platform forced through the environment and one
        // given as -platform, each with a Chinese or a C locale.
        QTest::newRow("self-check, default platform") << QStringList{QStringLiteral("--self-check")} << QString()
                                                      << QStringLiteral("C.UTF-8");
        QTest::newRow("start, X11") << QStringList() << QStringLiteral("xcb") << QStringLiteral("zh_TW.UTF-8");
        QTest::newRow("self-check, Wayland") << QStringList{QStringLiteral("--self-check")} << QStringLiteral("wayland")
                                             << QStringLiteral("C.UTF-8");
        QTest::newRow("start, -platform xcb") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
                                              << QString() << QStringLiteral("zh_TW.UTF-8");
    }
    void withoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, locale);
        // An empty runtime folder: no Wayland socket to find either.
        QTemporaryDir runtime;
        // LC_ALL overrides every other locale variable, so the program's language choice follows
        // the row.
        QStringList set{u"LC_ALL="_s + locale, u"XDG_RUNTIME_DIR="_s + runtime.path()};
        if (!platform.isEmpty())
            set << u"QT_QPA_PLATFORM="_s + platform;
        const Run r = run(arguments, set, NoDisplay);
        // An abort would count as a crash; its standard error is printed to show why.
        QVERIFY2(!r.crashed, qPrintable(r.err));
        QCOMPARE(r.status, 1);
        // Nothing may reach standard output; the one line goes to standard error.
        QCOMPARE(r.out, QString());
        // The expected order is worked out from the locale name: "zh_TW…" gives Chinese first,
        // "C.UTF-8" English first.
        const bool chinese = locale.startsWith(u"zh");
        QCOMPARE(r.err, CommandLine::noDisplayMessage(chinese) + u'\n');
    }

    // Help works on a console and speaks both languages, the locale's first.
    void helpFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("chineseFirst");
        QTest::newRow("Taiwan") << QStringLiteral("zh_TW.UTF-8") << true;
        QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << false;
        QTest::newRow("C") << QStringLiteral("C.UTF-8") << false;
    }
    void helpFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, chineseFirst);
        // --help is run without a display and must still exit 0, because it is answered before any
        // window system is needed.
        const Run r = run({QStringLiteral("--help")}, {u"LC_ALL="_s + locale}, NoDisplay);
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, CommandLine::helpText(chineseFirst));
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines.at(0).startsWith(u"用法"), chineseFirst);
        QCOMPARE(lines.at(1).startsWith(u"Usage"), chineseFirst);
        for (const char *option : {"--help", "--version", "--self-check"})
            QVERIFY(r.out.contains(QLatin1String(option)));
        QVERIFY(r.out.contains(u"Create every component"_s));
        QVERIFY(r.out.contains(u"建立精靈用到的每個元件"_s));
    }

};

// No widgets are needed here; the test only starts the program and reads its output.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
