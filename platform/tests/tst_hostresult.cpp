// SPDX-License-Identifier: MIT
#include "hostresult.h"

#include <QTest>

#include <memory>

using namespace Platform;

namespace {

// A step that hands back its value or fails, counting how often it ran.
struct Step
{
    bool fails = false;
    // Counts calls, so the tests can check that each macro runs its expression once and that a
    // failure stops later steps.
    int runs = 0;

    Result<int> number()
    {
        ++runs;
        if (fails)
            return Result<int>(HostError::Overflow, QStringLiteral("step"));
        // A plain int converts to a successful Result<int>.
        return 7;
    }
    Result<void> done()
    {
        ++runs;
        if (fails)
            return Result<void>(HostError::FileNotFound, QStringLiteral("done"));
        return {};
    }
};

Result<int> addOne(Step &step)
{
    // On failure, addOne returns the step's error and detail unchanged. On success, n takes the
    // value.
    QUILLORA_TRY_ASSIGN(const int n, step.number());
    return n + 1;
}

Result<QString> finished(Step &step)
{
    // A Result<void> failure passes out of a function that returns Result<QString>, so failures
    // cross value types.
    QUILLORA_TRY(step.done());
    return QStringLiteral("finished");
}

Outcome outcomeOf(Step &step)
{
    // When done fails, number is never called. The test sees runs grow by one only.
    QUILLORA_TRY(step.done());
    QUILLORA_TRY_ASSIGN(const int n, step.number());
    return QVariant(n);
}

Result<std::unique_ptr<int>> owned(bool fails)
{
    if (fails)
        return Result<std::unique_ptr<int>>(HostError::DiskFull);
    return std::make_unique<int>(3);
}

Result<int> fromOwned(bool fails)
{
    // unique_ptr cannot be copied, so the macro has to move the value out of the result.
    QUILLORA_TRY_ASSIGN(std::unique_ptr<int> p, owned(fails));
    return *p;
}

} // namespace

class TestHostResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void successGoesOn()
    {
        Step step;
        QCOMPARE(addOne(step).value(), 8);
        QCOMPARE(finished(step).value(), QStringLiteral("finished"));
        QCOMPARE(step.runs, 2); // each expression runs once
        const Outcome outcome = outcomeOf(step);
        QVERIFY(outcome.ok());
        QCOMPARE(outcome.value.toInt(), 7);
        // A value that can only move is moved out.
        QCOMPARE(fromOwned(false).value(), 3);
    }

    void failurePassesUnchanged()
    {
        // Aggregate initialisation sets fails to true.
        Step step{true};
        const auto a = addOne(step);
        QCOMPARE(a.error(), HostError::Overflow);
        QCOMPARE(a.failure().detail, QStringLiteral("step"));
        const auto b = finished(step);
        QCOMPARE(b.error(), HostError::FileNotFound);
        QCOMPARE(b.failure().detail, QStringLiteral("done"));
        QCOMPARE(step.runs, 2);
        // An outcome stops at the first failed step.
        const Outcome outcome = outcomeOf(step);
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.failure.code, HostError::FileNotFound);
        // Three runs: addOne, finished, and outcomeOf's done. outcomeOf's number did not run.
        QCOMPARE(step.runs, 3);
        QCOMPARE(fromOwned(true).error(), HostError::DiskFull);
    }
};

QTEST_GUILESS_MAIN(TestHostResult)
#include "tst_hostresult.moc"
