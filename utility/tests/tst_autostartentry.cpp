// SPDX-License-Identifier: MIT
#include "autostartentry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Gearbin;

// Autostart entries in a private configuration folder: hostile titles stay
// inside it, the Exec line survives spaces and quotes, and turning an entry
// off touches nothing else.
class TestAutoStartEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void folderFollowsXdgConfigHome();
    void titlesStayInsideFolder_data();
    void titlesStayInsideFolder();
    void execSurvivesSpacesAndQuotes_data();
    void execSurvivesSpacesAndQuotes();
    void turningOffRemovesOnlyItsEntry();
    void turningOffWhatIsNotThere();
    void rewritingReplacesEntry();

private:
    // Hidden files are listed too, so a title turned into a dot-name would still be counted.
    QStringList entries() const;
    // The value of `key` in the entry, with the string escapes undone.
    static QString value(const QByteArray &entry, const QString &key);
    // The one argument of an Exec value, unquoted.
    static QString execArgument(const QString &exec);

    // Made fresh in init() and deleted in cleanup(), so each test starts with no configuration
    // folder at all.
    std::unique_ptr<QTemporaryDir> m_config;
    // An empty saved value is treated as unset when restoring.
    QByteArray m_savedConfigHome;
};

void TestAutoStartEntry::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    // The "config" folder inside the temporary one does not exist yet, so the tests see what set()
    // creates.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->filePath(QStringLiteral("config"))));
}

void TestAutoStartEntry::cleanup()
{
    if (m_savedConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    m_config.reset();
}

QStringList TestAutoStartEntry::entries() const
{
    return QDir(AutoStartEntry::directory()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Takes the first line beginning with the key and "=". It turns \n, \t, \r and \s into newline,
// tab, carriage return and space; any other escaped character stands for itself, and a lone
// trailing backslash is kept. "a\sb" gives "a b". A missing key gives a marker no test expects.
QString TestAutoStartEntry::value(const QByteArray &entry, const QString &key)
{
    for (const QString &line : QString::fromUtf8(entry).split(QLatin1Char('\n'))) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        const QString raw = line.mid(key.size() + 1);
        QString out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw.at(i) != QLatin1Char('\\') || i + 1 == raw.size()) {
                out += raw.at(i);
                continue;
            }
            const QChar next = raw.at(++i);
            out += next == QLatin1Char('n') ? QChar(u'\n') : next == QLatin1Char('t') ? QChar(u'\t')
                 : next == QLatin1Char('r') ? QChar(u'\r') : next == QLatin1Char('s') ? QChar(u' ') : next;
        }
        return out;
    }
    return QStringLiteral("<missing>");
}

// The whole value must be wrapped in double quotes. Inside, a backslash takes the next character
// literally, a bare quote fails, and a percent sign must be doubled. "\"/opt/100%%u/run\"" gives
// /opt/100%u/run; "%u" alone gives the field-code marker.
QString TestAutoStartEntry::execArgument(const QString &exec)
{
    if (exec.size() < 2 || !exec.startsWith(QLatin1Char('"')) || !exec.endsWith(QLatin1Char('"')))
        return QStringLiteral("<not one quoted argument>");
    QString out;
    for (qsizetype i = 1; i + 1 < exec.size(); ++i) {
        QChar c = exec.at(i);
        if (c == QLatin1Char('"'))
            return QStringLiteral("<unescaped quote>");
        if (c == QLatin1Char('\\'))
            c = exec.at(++i);
        else if (c == QLatin1Char('%')) {
            if (exec.at(++i) != QLatin1Char('%'))
                return QStringLiteral("<field code>");
        }
        out += c;
    }
    return out;
}

void TestAutoStartEntry::folderFollowsXdgConfigHome()
{
    QCOMPARE(AutoStartEntry::directory(), m_config->filePath(QStringLiteral("config/autostart")));
    // Unset, the folder falls back to .config under the home folder.
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(AutoStartEntry::directory(), QDir::homePath() + QLatin1String("/.config/autostart"));
    // A relative setting is not a valid one.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    QCOMPARE(AutoStartEntry::directory(), QDir::homePath() + QLatin1String("/.config/autostart"));
}

// Titles with separators, dot-names, newlines, overlong or empty text: each must still give
// exactly one file inside the folder.
void TestAutoStartEntry::titlesStayInsideFolder_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("英文自傳精靈");
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("deeper escape") << QStringLiteral("../../../../etc/passwd");
    QTest::newRow("path separator") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("dots") << QStringLiteral("...");
    QTest::newRow("two dots") << QStringLiteral("..");
    QTest::newRow("hidden") << QStringLiteral(".profile");
    QTest::newRow("300 characters") << QString(300, QLatin1Char('x'));
    QTest::newRow("300 Chinese characters") << QString(300, QChar(u'傳'));
    QTest::newRow("newline") << QStringLiteral("a\nb");
    QTest::newRow("newline with a key after it") << QStringLiteral("x\nExec=/bin/evil");
    QTest::newRow("empty") << QString();
}

void TestAutoStartEntry::titlesStayInsideFolder()
{
    QFETCH(QString, title);
    const QString program = QStringLiteral("/usr/bin/quillora");
    // Turning an entry on creates the missing config/autostart folders as it writes.
    AutoStartEntry::set(program, title, true);

    const QStringList written = entries();
    QCOMPARE(written.size(), 1);
    const QString name = written.first();
    QCOMPARE(name, AutoStartEntry::fileName(title));
    QVERIFY(name.endsWith(QLatin1String(".desktop")));
    QVERIFY(!name.startsWith(QLatin1Char('.')));
    QVERIFY(!name.contains(QLatin1Char('/')));
    // 300 of these Chinese characters take 900 bytes in UTF-8, so the name must be shortened to
    // fit 255 bytes.
    QVERIFY(name.toUtf8().size() <= 255);
    // Nothing appeared beside the folder or above it.
    QCOMPARE(QDir(m_config->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("config")});
    // Only the autostart folder may appear under config.
    QCOMPARE(QDir(m_config->filePath(QStringLiteral("config"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("autostart")});

    QFile file(QDir(AutoStartEntry::directory()).filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray entry = file.readAll();
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    // The title comes back through the escapes whole, so a newline in it was escaped rather than
    // starting a new key.
    QCOMPARE(value(entry, QStringLiteral("Name")), title);
    QCOMPARE(execArgument(value(entry, QStringLiteral("Exec"))), program);
    // One Exec line, whatever the title carried.
    QCOMPARE(entry.count("\nExec="), 1);

    AutoStartEntry::set(program, title, false);
    // Turning the entry off deletes its file, leaving the folder empty.
    QVERIFY(entries().isEmpty());
}

void TestAutoStartEntry::execSurvivesSpacesAndQuotes_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("spaces") << QStringLiteral("/opt/My Programs/quillora");
    QTest::newRow("double quotes") << QStringLiteral("/opt/\"quoted\"/run");
    QTest::newRow("single quote") << QStringLiteral("/home/o'brien/bin/run");
    QTest::newRow("backslash") << QStringLiteral("/opt/back\\slash/run");
    QTest::newRow("dollar and backtick") << QStringLiteral("/opt/$HOME/`id`/run");
    QTest::newRow("percent") << QStringLiteral("/opt/100%u/run");
    QTest::newRow("Chinese") << QStringLiteral("/opt/英文自傳/quillora");
}

void TestAutoStartEntry::execSurvivesSpacesAndQuotes()
{
    QFETCH(QString, program);
    // Only the generated contents are checked here; no file is written.
    const QByteArray entry = AutoStartEntry::contents(program, QStringLiteral("Quillora"));
    QCOMPARE(execArgument(value(entry, QStringLiteral("Exec"))), program);
}

// "a/b" and "a_b" must map to different names, or turning one off would delete the other.
void TestAutoStartEntry::turningOffRemovesOnlyItsEntry()
{
    AutoStartEntry::set(QStringLiteral("/usr/bin/one"), QStringLiteral("a/b"), true);
    AutoStartEntry::set(QStringLiteral("/usr/bin/two"), QStringLiteral("a_b"), true);
    AutoStartEntry::set(QStringLiteral("/usr/bin/three"), QStringLiteral("other"), true);
    QCOMPARE(entries().size(), 3);

    AutoStartEntry::set(QStringLiteral("/usr/bin/one"), QStringLiteral("a/b"), false);
    QCOMPARE(entries().size(), 2);
    QVERIFY(!entries().contains(AutoStartEntry::fileName(QStringLiteral("a/b"))));
    QVERIFY(entries().contains(AutoStartEntry::fileName(QStringLiteral("a_b"))));
}

void TestAutoStartEntry::turningOffWhatIsNotThere()
{
    AutoStartEntry::set(QStringLiteral("/usr/bin/quillora"), QStringLiteral("missing"), false);
    // Turning off an entry that does not exist does not create the folder.
    QVERIFY(!QDir(AutoStartEntry::directory()).exists());
    AutoStartEntry::set(QStringLiteral("/usr/bin/quillora"), QStringLiteral("kept"), true);
    AutoStartEntry::set(QStringLiteral("/usr/bin/quillora"), QStringLiteral("missing"), false);
    // Removing an absent entry leaves the others alone.
    QCOMPARE(entries(), QStringList{AutoStartEntry::fileName(QStringLiteral("kept"))});
}

void TestAutoStartEntry::rewritingReplacesEntry()
{
    AutoStartEntry::set(QStringLiteral("/usr/bin/old"), QStringLiteral("Quillora"), true);
    // The same title gives the same file name, so the second call overwrites the first entry.
    AutoStartEntry::set(QStringLiteral("/usr/bin/new"), QStringLiteral("Quillora"), true);
    QCOMPARE(entries().size(), 1);
    QFile file(QDir(AutoStartEntry::directory()).filePath(entries().first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(execArgument(value(file.readAll(), QStringLiteral("Exec"))), QStringLiteral("/usr/bin/new"));
}

QTEST_GUILESS_MAIN(TestAutoStartEntry)
#include "tst_autostartentry.moc"
