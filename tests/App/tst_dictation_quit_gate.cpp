#include "App/DictationQuitGate.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
// What holds a quit back, as the pipeline and the paste service do: it holds until told to
// settle, says so with its signal, and what it puts away at the limit reaches its store on a
// later turn of the event loop, as the event log's rows do.
class StandInHold final : public QObject
{
    Q_OBJECT

public:
    explicit StandInHold(Clock &clock)
        : m_clock(clock)
    {
    }

    [[nodiscard]] bool holds() const { return m_holds; }
    void putAway()
    {
        ++putAwayCount;
        m_clock.schedule(0, this, [this] { stored = true; });
    }
    void hold() { m_holds = true; }
    // `still`: the signal comes while the hold has not ended after all.
    void settle(bool still = false)
    {
        m_holds = still;
        Q_EMIT released();
    }

    int putAwayCount = 0;
    bool stored = false;

Q_SIGNALS:
    void released();

private:
    Clock &m_clock;
    bool m_holds = false;
};
}

// The quit's wait for a dictation under way, on the manual clock: it ends as soon as every hold
// has, and never later than five seconds after the request, with what is left put away first.
class TestDictationQuitGate : public QObject
{
    Q_OBJECT

    // The clock starts far from 0 and the quit comes a while after it: a wait counted from the
    // clock's start, not from the request, shows.
    static constexpr qint64 clockStartMs = 86'400'000;
    static constexpr qint64 requestAfterMs = 700;

    struct Rig {
        ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC), clockStartMs};
        DictationQuitGate gate{clock};
        StandInHold dictation{clock};
        StandInHold clipboard{clock};
        QSignalSpy cleared{&gate, &DictationQuitGate::quitCleared};
        // When the quit was cleared, after the request, and whether both stores had their rows.
        QList<qint64> clearedAtMs;
        bool storedAtClear = false;
        Rig()
        {
            gate.holdWhile(dictation, &StandInHold::holds, &StandInHold::released, &StandInHold::putAway);
            gate.holdWhile(clipboard, &StandInHold::holds, &StandInHold::released, &StandInHold::putAway);
            QObject::connect(&gate, &DictationQuitGate::quitCleared, &gate, [this] {
                clearedAtMs.append(clock.monotonicMs() - clockStartMs - requestAfterMs);
                storedAtClear = dictation.stored && clipboard.stored;
            });
            clock.advance(requestAfterMs);
        }
    };

private Q_SLOTS:
    void nothingHeldQuitsAtOnce()
    {
        Rig rig;
        QVERIFY(!rig.gate.requestQuit());
        QCOMPARE(rig.cleared.count(), 1);
        QVERIFY(!rig.gate.isHolding());
        QCOMPARE(rig.clock.pendingCount(), 0);
        QCOMPARE(rig.dictation.putAwayCount, 0);
    }

    // Each hold ends at its time (never: -1); a signal that comes while its hold goes on changes
    // nothing. The quit is cleared on the turn after the last one ends, or at the limit, once
    // what was put away is stored.
    void waitsForEveryHoldAtMostFiveSeconds_data()
    {
        QTest::addColumn<qint64>("dictationEndsAtMs");
        QTest::addColumn<qint64>("clipboardEndsAtMs");
        QTest::addColumn<qint64>("clearedAtMs");
        QTest::newRow("the dictation lands at once") << qint64(10) << qint64(-1) << qint64(10);
        QTest::newRow("its clipboard comes back later") << qint64(900) << qint64(2'500) << qint64(2'500);
        QTest::newRow("in the other order") << qint64(4'999) << qint64(300) << qint64(4'999);
        QTest::newRow("the dictation never lands") << qint64(-1) << qint64(1'200) << DictationQuitGate::waitLimitMs;
        QTest::newRow("nothing ends") << qint64(-1) << qint64(-1) << DictationQuitGate::waitLimitMs;
    }
    void waitsForEveryHoldAtMostFiveSeconds()
    {
        QFETCH(qint64, dictationEndsAtMs);
        QFETCH(qint64, clipboardEndsAtMs);
        QFETCH(qint64, clearedAtMs);
        Rig rig;
        rig.dictation.hold();
        if (clipboardEndsAtMs >= 0)
            rig.clipboard.hold();
        QVERIFY(rig.gate.requestQuit());
        // The tray's Quit and a signal after it: one wait, one quit.
        QVERIFY(rig.gate.requestQuit());
        const auto endAt = [&rig](StandInHold &hold, qint64 atMs) {
            if (atMs < 0)
                return;
            rig.clock.schedule(atMs - 1, nullptr, [&hold] { hold.settle(true); });
            rig.clock.schedule(atMs, nullptr, [&hold] { hold.settle(); });
        };
        endAt(rig.dictation, dictationEndsAtMs);
        endAt(rig.clipboard, clipboardEndsAtMs);

        rig.clock.advance(clearedAtMs - 1);
        QCOMPARE(rig.cleared.count(), 0);
        QVERIFY(rig.gate.isHolding());
        rig.clock.advance(1);
        QCOMPARE(rig.clearedAtMs, QList<qint64>{clearedAtMs});
        QVERIFY(!rig.gate.isHolding());
        const bool limitReached = clearedAtMs == DictationQuitGate::waitLimitMs;
        QCOMPARE(rig.dictation.putAwayCount, limitReached ? 1 : 0);
        QCOMPARE(rig.clipboard.putAwayCount, limitReached ? 1 : 0);
        QCOMPARE(rig.storedAtClear, limitReached);

        rig.clock.advance(10'000);
        QCOMPARE(rig.cleared.count(), 1);
        QCOMPARE(rig.clock.pendingCount(), 0);
    }

    // A hold that ends before the quit is asked for does not hold it; one that begins after the
    // quit was cleared is no longer the gate's to wait for.
    void onlyWhatHoldsAtTheRequestCounts()
    {
        Rig rig;
        rig.dictation.hold();
        rig.dictation.settle();
        QVERIFY(!rig.gate.requestQuit());
        rig.clipboard.hold();
        rig.clipboard.settle();
        rig.clock.advance(DictationQuitGate::waitLimitMs);
        QCOMPARE(rig.cleared.count(), 1);
        QCOMPARE(rig.clipboard.putAwayCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestDictationQuitGate)
#include "tst_dictation_quit_gate.moc"
