// Allocation counters: totals since launch, deltas since the previous read, no byte entry for
// 0 bytes, wrap-around at 2^64, and no count lost to threads bumping at once.
#include "Core/MemoryDiagnostics.h"

#include <QTest>
#include <QThread>

#include <limits>

using namespace Qt::StringLiterals;

using Totals = MemoryDiagnostics::Totals;
// Plays bumps into a fresh MemoryDiagnostics and checks what its snapshots report. Reading has an
// effect: each snapshot() becomes the base that the next one's deltas are measured from, so the
// number and order of reads matter as much as the bumps. One test covers this row by row on a
// single thread; the other reads while several threads are still bumping.
Q_DECLARE_METATYPE(MemoryDiagnostics::Totals)

class TestMemoryDiagnostics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: bumps (tag, bytes) before a first read, then more before a second read; the
    // second read's totals and deltas.
    void snapshots_data()
    {
        using Bumps = QList<QPair<QString, quint64>>;
        QTest::addColumn<Bumps>("before");
        QTest::addColumn<Bumps>("between");
        QTest::addColumn<Totals>("firstDeltaCounts");
        QTest::addColumn<Totals>("firstDeltaBytes");
        QTest::addColumn<Totals>("totalCounts");
        QTest::addColumn<Totals>("totalBytes");
        QTest::addColumn<Totals>("deltaCounts");
        QTest::addColumn<Totals>("deltaBytes");
        const QString whisper = u"whisper_transcribe"_s;
        const QString arm = u"speculative_ecapa_arm"_s;
        QTest::newRow("first read: deltas are the totals; nothing between: empty deltas")
            << Bumps{{whisper, 32'000}, {arm, 0}} << Bumps{} << Totals{{whisper, 1}, {arm, 1}}
            << Totals{{whisper, 32'000}} << Totals{{whisper, 1}, {arm, 1}} << Totals{{whisper, 32'000}} << Totals{}
            << Totals{};
        // The first read finds nothing and leaves an empty base, so the second read's deltas equal
        // its totals: 3 bumps and 3 × 32,000 = 96,000 bytes.
        QTest::newRow("three transcriptions of 32,000 bytes")
            << Bumps{} << Bumps{{whisper, 32'000}, {whisper, 32'000}, {whisper, 32'000}} << Totals{} << Totals{}
            << Totals{{whisper, 3}} << Totals{{whisper, 96'000}} << Totals{{whisper, 3}} << Totals{{whisper, 96'000}};
        // The count still moves, from 1 to 3 with a delta of 2, while the tag stays out of both
        // byte maps rather than appearing there with 0.
        QTest::newRow("0 bytes never makes a byte entry")
            << Bumps{{arm, 0}} << Bumps{{arm, 0}, {arm, 0}} << Totals{{arm, 1}} << Totals{} << Totals{{arm, 3}}
            << Totals{} << Totals{{arm, 2}} << Totals{};
        // The largest quint64 plus 2 wraps to 1, which is below the base, so the tag is left out
        // of the byte deltas instead of showing a huge difference. Its count is unaffected and
        // grows by 1.
        QTest::newRow("a byte total that wraps around has no delta")
            << Bumps{{whisper, std::numeric_limits<quint64>::max()}} << Bumps{{whisper, 2}} << Totals{{whisper, 1}}
            << Totals{{whisper, std::numeric_limits<quint64>::max()}} << Totals{{whisper, 2}} << Totals{{whisper, 1}}
            << Totals{{whisper, 1}} << Totals{};
    }
    void snapshots()
    {
        using Bumps = QList<QPair<QString, quint64>>;
        QFETCH(Bumps, before);
        QFETCH(Bumps, between);
        MemoryDiagnostics memory;
        for (const auto &[tag, bytes] : before)
            memory.bump(tag, bytes);
        // This read must come before the second batch of bumps: it sets the base that separates
        // "before" from "between". An extra snapshot() anywhere up to the second read would change
        // the expected deltas.
        const MemoryDiagnostics::Snapshot first = memory.snapshot();
        QTEST(first.deltaCounts, "firstDeltaCounts");
        QTEST(first.deltaBytes, "firstDeltaBytes");
        for (const auto &[tag, bytes] : between)
            memory.bump(tag, bytes);
        const MemoryDiagnostics::Snapshot second = memory.snapshot();
        QTEST(second.totalCounts, "totalCounts");
        QTEST(second.totalBytes, "totalBytes");
        QTEST(second.deltaCounts, "deltaCounts");
        QTEST(second.deltaBytes, "deltaBytes");
        // Reading moved the base: nothing grew since.
        QVERIFY(memory.snapshot().deltaCounts.isEmpty());
    }

    // Adds up the deltas of all reads, made during and after the bumping, and compares the sum
    // with the final totals. The two agree only if each bump lands in exactly one delta.
    void noCountIsLostAcrossThreads()
    {
        constexpr int kThreads = 4;
        constexpr int kBumpsEach = 25'000;
        MemoryDiagnostics memory;
        QList<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The threads share the counters by reference, so they must all be finished before
            // this method returns.
            threads.append(QThread::create([&memory] {
                for (int i = 0; i < kBumpsEach; ++i)
                    memory.bump(u"ambient_tap_callback"_s, 2);
            }));
        }
        for (QThread *thread : threads)
            thread->start();
        // Reads in the middle move the base but never lose a count.
        quint64 seen = 0;
        // How many reads happen here depends on timing, and the result must not: bumps made after
        // the last of these reads are left for the read that follows the joins.
        while (std::any_of(threads.cbegin(), threads.cend(), [](QThread *thread) { return thread->isRunning(); }))
            seen += memory.snapshot().deltaCounts.value(u"ambient_tap_callback"_s);
        for (QThread *thread : threads) {
            // Deleting a QThread that is still running aborts the program, so each is waited for
            // first.
            thread->wait();
            delete thread;
        }
        // With every thread joined the totals are final, and this delta holds what the loop did
        // not see.
        const MemoryDiagnostics::Snapshot last = memory.snapshot();
        seen += last.deltaCounts.value(u"ambient_tap_callback"_s);
        // 4 threads of 25,000 bumps make 100,000 counts, and at 2 bytes each 200,000 bytes.
        QCOMPARE(last.totalCounts.value(u"ambient_tap_callback"_s), quint64(kThreads * kBumpsEach));
        QCOMPARE(last.totalBytes.value(u"ambient_tap_callback"_s), quint64(2 * kThreads * kBumpsEach));
        // A bump slipping in between the reading of the totals and the moving of the base would
        // leave this sum short even with the totals right.
        QCOMPARE(seen, quint64(kThreads * kBumpsEach));
    }
};

QTEST_GUILESS_MAIN(TestMemoryDiagnostics)
#include "tst_memory_diagnostics.moc"
