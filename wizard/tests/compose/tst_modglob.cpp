// SPDX-License-Identifier: MIT
#include "modglob.h"
#include "shellrecorder.h"

#include <QSet>
#include <QTest>

// Checks the modGlob globals, which persist between test functions and are shared by all of them.
class TestModGlob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function. It restores the default picker and clears the globals, so
    // that a replaced picker or a changed value cannot leak into the next test.
    void cleanup() { modGlob::setPicker({}); modGlob::resetState(); }

    void pickStaysWithinBounds_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("single value") << 1 << 1;
        QTest::newRow("trait group") << 0 << 11;
        QTest::newRow("opening words") << 1 << 10;
        QTest::newRow("computer opening") << 105 << 999;
        QTest::newRow("negative range") << -3 << 2;
    }
    void pickStaysWithinBounds()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QSet<int> seen;
        // Both bounds are inclusive. With 5000 draws, a span under 20 must show every value; for 0
        // to 11 that means 12 distinct values.
        for (int i = 0; i < 5000; ++i) {
            const int v = modGlob::PickRandom(lo, hi);
            QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
            seen.insert(v);
        }
        // Small ranges are covered completely: every value can come up.
        if (hi - lo < 20)
            QCOMPARE(seen.size(), hi - lo + 1);
    }

    void picksWithinOneTickDiffer()
    {
        // Far more calls than one clock tick lasts; they must not all repeat the first.
        QList<int> picks;
        // Twenty draws from 1 to 10 must produce more than one distinct value.
        for (int i = 0; i < 20; ++i)
            picks.append(modGlob::PickRandom(1, 10));
        QVERIFY(QSet<int>(picks.begin(), picks.end()).size() > 1);
    }

    void pickerCanBeReplaced()
    {
        QList<std::pair<int, int>> asked;
        // The replacement picker receives lo and hi unchanged, and whatever it returns becomes
        // PickRandom's result.
        modGlob::setPicker([&](int lo, int hi) { asked.append({lo, hi}); return hi; });
        QCOMPARE(modGlob::PickRandom(1, 15), 15);
        QCOMPARE(asked, (QList<std::pair<int, int>>{{1, 15}}));
        // Passing an empty function restores the default picker.
        modGlob::setPicker({});
        QVERIFY(modGlob::PickRandom(3, 3) == 3);
    }

    void resetStateClearsEverything()
    {
        modGlob::SelectedJob = 3;
        modGlob::BasicText = QStringLiteral("x");
        modGlob::HobbyTicks = {1, 1, 0};
        modGlob::resetState();
        QCOMPARE(modGlob::SelectedJob, qint16(0));
        QVERIFY(modGlob::BasicText.isEmpty());
        QCOMPARE(modGlob::HobbyTicks, (std::array<qint16, 3>{0, 0, 0}));
    }

    void openDocumentGoesToTheShell()
    {
        // The recorder captures every target passed to the shell while it is alive.
        ShellRecorder shell;
        modGlob::OpenDocument(QStringLiteral("http://example.org/forum"));
        QCOMPARE(shell.opened(), QStringList{QStringLiteral("http://example.org/forum")});
    }
};

QTEST_GUILESS_MAIN(TestModGlob)
#include "tst_modglob.moc"
