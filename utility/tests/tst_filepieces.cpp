// SPDX-License-Identifier: MIT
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
    // Each slot with a _data partner runs once for every row its partner adds, and QTest pairs the
    // two by the _data suffix.
    void firstPiece_data();
    void firstPiece();
    void directories_data();
    void directories();
    void writerLeavesNothingUntilCommitted_data();
    void writerLeavesNothingUntilCommitted();
    void writerKeepsOrReplaces_data();
    void writerKeepsOrReplaces();
    void writerFailingToTakeItsName_data();
    void writerFailingToTakeItsName();
    void bothOrNeither_data();
    void bothOrNeither();
};

void TestFilePieces::firstPiece_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("first");
    // For an odd length the two halves are one byte apart, and the first piece is whichever half
    // is even: 3 gives 1 or 2, so 2; 5 gives 2 or 3, so 2; 7 gives 3 or 4, so 4. An even length
    // halves exactly.
    QTest::newRow("empty") << 0LL << 0LL;
    QTest::newRow("one byte rounds down to even 0") << 1LL << 0LL;
    QTest::newRow("three bytes round up to even 2") << 3LL << 2LL;
    QTest::newRow("five bytes give 2 and 3") << 5LL << 2LL;
    QTest::newRow("seven bytes give 4 and 3") << 7LL << 4LL;
    QTest::newRow("even length halves") << 10LL << 5LL;
    // 6442450945 is odd and past 32 bits. Its halves are 3221225472 and 3221225473, and the even
    // one comes first, so the lengths must stay 64-bit throughout.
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
    // The normalised form always ends in a single forward slash, with a trailing backslash turned
    // into one. The example form drops a trailing separator unless the argument is the root.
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
    // This is checked on every row, whatever the data: an empty argument stands for the current
    // directory.
    QCOMPARE(exampleDirectory(QString()), QDir::currentPath());
}

namespace {

using Temporary = WholeFileWriter::Temporary;

// Both kinds of temporary file: unnamed ones, and the named ones used where
// a file system has no unnamed files.
void addTemporaryKinds()
{
    // Each writer test that adds these rows runs twice, once for each kind.
    QTest::addColumn<Temporary>("kind");
    QTest::newRow("unnamed temporary") << Temporary::Unnamed;
    QTest::newRow("named temporary") << Temporary::Named;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // No test writes this placeholder, so a file that cannot be opened compares unequal to any
    // real content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when the whole text was written, not merely when the file opened.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QStringList everything(const QString &directory)
{
    // Hidden entries and directories are listed too, so a leftover temporary or a directory in the
    // way shows up. QDir sorts by name by default, and the list comparisons rely on that order.
    return QDir(directory).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

void TestFilePieces::writerLeavesNothingUntilCommitted_data()
{
    addTemporaryKinds();
}

void TestFilePieces::writerLeavesNothingUntilCommitted()
{
    QFETCH(Temporary, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    {
        // The writer goes out of scope without a commit, and this must leave no file of either
        // temporary kind.
        WholeFileWriter writer(target);
        QVERIFY(writer.open(kind));
        QVERIFY(writer.write("abc", 3));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A target ending in a slash names a directory and is refused on open. It must give a
    // different error from the missing parent directory below.
    WholeFileWriter intoDirectory(dir.path() + u'/');
    const auto refused = intoDirectory.open();
    QCOMPARE(refused.error(), Platform::HostError::PathFileAccessError);
    WholeFileWriter nowhere(dir.filePath(QStringLiteral("missing/out.bin")));
    QCOMPARE(nowhere.open().error(), Platform::HostError::FileNotFound);
}

void TestFilePieces::writerKeepsOrReplaces_data()
{
    addTemporaryKinds();
}

void TestFilePieces::writerKeepsOrReplaces()
{
    QFETCH(Temporary, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The old file is made read-only for its owner. The check after the replace therefore shows
    // that the new file's permissions, not the old ones, end up on the name.
    QVERIFY(old.setPermissions(QFile::ReadOwner));

    WholeFileWriter keep(target);
    QVERIFY(keep.open(kind));
    QVERIFY(keep.write("new", 3));
    // Keep leaves the existing file alone and still succeeds; the value false reports that nothing
    // was put in place.
    const auto kept = keep.commit(WholeFileWriter::Existing::Keep);
    QVERIFY(kept.ok());
    QCOMPARE(kept.value(), false);

    WholeFileWriter replace(target);
    QVERIFY(replace.open(kind));
    QVERIFY(replace.write("new", 3));
    const auto replaced = replace.commit(WholeFileWriter::Existing::Replace);
    QVERIFY(replaced.ok());
    QCOMPARE(replaced.value(), true);

    QFile now(target);
    QVERIFY(now.open(QIODevice::ReadOnly));
    QCOMPARE(now.readAll(), QByteArray("new"));
    QVERIFY(now.permissions() & QFile::WriteOwner);
    // Only the target remains, so neither committed writer left a temporary behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}

void TestFilePieces::writerFailingToTakeItsName_data()
{
    addTemporaryKinds();
}

// A directory took the name meanwhile: the commit fails and the temporary
// file is gone.
void TestFilePieces::writerFailingToTakeItsName()
{
    QFETCH(Temporary, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    WholeFileWriter writer(target);
    QVERIFY(writer.open(kind));
    QVERIFY(writer.write("new", 3));
    // The directory is given a child so that it is not empty when the commit tries to take its
    // name.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out.bin/inside")));
    QVERIFY(!writer.commit(WholeFileWriter::Existing::Replace).ok());
    // Only the blocking directory remains, so the failed commit removed its temporary.
    QCOMPARE(everything(dir.path()), QStringList{QStringLiteral("out.bin")});
}

void TestFilePieces::bothOrNeither_data()
{
    QTest::addColumn<Temporary>("kind");
    QTest::addColumn<bool>("firstExisted");
    QTest::newRow("unnamed, over an earlier first file") << Temporary::Unnamed << true;
    QTest::newRow("unnamed, no first file before") << Temporary::Unnamed << false;
    QTest::newRow("named, over an earlier first file") << Temporary::Named << true;
    QTest::newRow("named, no first file before") << Temporary::Named << false;
}

// Two files that belong together: when the second cannot take its name, the
// first is put back as it was; when it can, both are in place.
void TestFilePieces::bothOrNeither()
{
    QFETCH(Temporary, kind);
    QFETCH(bool, firstExisted);
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("f.001"));
    const QString b = dir.filePath(QStringLiteral("f.002"));
    // This decides whether commitBoth must restore an earlier first file or remove a new one.
    if (firstExisted)
        QVERIFY(writeText(a, "earlier"));
    QVERIFY(writeText(b, "earlier second"));

    // The blocked pass runs first. Its cleanup removes both the old second file and the blocking
    // directory, so the unblocked pass commits over a missing second file and over whatever the
    // failed pass left at the first name.
    for (bool secondBlocked : {true, false}) {
        WholeFileWriter first(a);
        WholeFileWriter second(b);
        QVERIFY(first.open(kind));
        QVERIFY(second.open(kind));
        QVERIFY(first.write("one", 3));
        QVERIFY(second.write("two", 3));
        if (secondBlocked) {
            // The name of the second becomes a directory while they are written.
            QVERIFY(QFile::remove(b));
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("f.002/inside")));
            QVERIFY(!WholeFileWriter::commitBoth(first, second).ok());
            // With no earlier first file, rolling back makes the first name disappear, which
            // leaves only the blocking directory.
            const QStringList left = firstExisted ? QStringList{QStringLiteral("f.001"), QStringLiteral("f.002")}
                                                  : QStringList{QStringLiteral("f.002")};
            QCOMPARE(everything(dir.path()), left);
            QCOMPARE(contents(a), firstExisted ? QByteArray("earlier") : QByteArray("<missing>"));
            // The directory is removed so the next pass can commit the second file under that
            // name.
            QVERIFY(QDir(dir.filePath(QStringLiteral("f.002"))).removeRecursively());
        } else {
            QVERIFY(WholeFileWriter::commitBoth(first, second).ok());
            QCOMPARE(contents(a), QByteArray("one"));
            QCOMPARE(contents(b), QByteArray("two"));
            QCOMPARE(everything(dir.path()), (QStringList{QStringLiteral("f.001"), QStringLiteral("f.002")}));
        }
    }
}

QTEST_GUILESS_MAIN(TestFilePieces)
#include "tst_filepieces.moc"
