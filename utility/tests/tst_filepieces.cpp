#include "filepieces.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Gearbin;

// The plain helpers under the packer: piece lengths, directory arguments and
// the all-or-nothing file writer.
class TestFilePieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPiece_data();
    void firstPiece();
    void directories_data();
    void directories();
    void writerLeavesNothingUntilCommitted();
    void writerKeepsOrReplaces();
};

void TestFilePieces::firstPiece_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("first");
    QTest::newRow("empty") << 0LL << 0LL;
    QTest::newRow("one byte rounds down to even 0") << 1LL << 0LL;
    QTest::newRow("three bytes round up to even 2") << 3LL << 2LL;
    QTest::newRow("five bytes give 2 and 3") << 5LL << 2LL;
    QTest::newRow("seven bytes give 4 and 3") << 7LL << 4LL;
    QTest::newRow("even length halves") << 10LL << 5LL;
    QTest::newRow("beyond 32 bits") << 6442450945LL << 3221225472LL;
}

void TestFilePieces::firstPiece()
{
    QFETCH(qint64, length);
    QFETCH(qint64, first);
    QCOMPARE(firstPieceLength(length), first);
}

void TestFilePieces::directories_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("example");
    QTest::newRow("no ending") << "/tmp/a" << "/tmp/a/" << "/tmp/a";
    QTest::newRow("slash ending") << "/tmp/a/" << "/tmp/a/" << "/tmp/a";
    QTest::newRow("backslash ending") << "/tmp/a\\" << "/tmp/a/" << "/tmp/a";
    QTest::newRow("root") << "/" << "/" << "/";
}

void TestFilePieces::directories()
{
    QFETCH(QString, argument);
    QFETCH(QString, normalised);
    QFETCH(QString, example);
    QCOMPARE(normalisedDirectory(argument), normalised);
    QCOMPARE(exampleDirectory(argument), example);
    QCOMPARE(exampleDirectory(QString()), QDir::currentPath());
}

void TestFilePieces::writerLeavesNothingUntilCommitted()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    {
        WholeFileWriter writer(target);
        QVERIFY(writer.open());
        QVERIFY(writer.write("abc", 3));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    WholeFileWriter intoDirectory(dir.path() + u'/');
    const auto refused = intoDirectory.open();
    QCOMPARE(refused.error(), Platform::HostError::PathFileAccessError);
    WholeFileWriter nowhere(dir.filePath(QStringLiteral("missing/out.bin")));
    QCOMPARE(nowhere.open().error(), Platform::HostError::FileNotFound);
}

void TestFilePieces::writerKeepsOrReplaces()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QVERIFY(old.setPermissions(QFile::ReadOwner));

    WholeFileWriter keep(target);
    QVERIFY(keep.open());
    QVERIFY(keep.write("new", 3));
    const auto kept = keep.commit(WholeFileWriter::Existing::Keep);
    QVERIFY(kept.ok());
    QCOMPARE(kept.value(), false);

    WholeFileWriter replace(target);
    QVERIFY(replace.open());
    QVERIFY(replace.write("new", 3));
    const auto replaced = replace.commit(WholeFileWriter::Existing::Replace);
    QVERIFY(replaced.ok());
    QCOMPARE(replaced.value(), true);

    QFile now(target);
    QVERIFY(now.open(QIODevice::ReadOnly));
    QCOMPARE(now.readAll(), QByteArray("new"));
    QVERIFY(now.permissions() & QFile::WriteOwner);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}

QTEST_GUILESS_MAIN(TestFilePieces)
#include "tst_filepieces.moc"
