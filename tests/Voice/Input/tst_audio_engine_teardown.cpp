/*
 * Hands scripted audio engines to the teardown and reads the outcome from two records, the journal
 * of engine calls and the event log. An engine enters through deferred, the scripted clock moves
 * time, and the disposed signal, caught by a spy while the Qt event loop runs, marks the end. The
 * cases cover a quiet topology, waiting for it to settle, the 15 s cap and a stop that fails. The
 * guard's waits are scripted time, while the spy's timeouts are real time.
 */
#include "support/AudioWorld.h"

#include "Voice/Input/AudioEngineTeardown.h"
#include "support/ScriptedAudioEngine.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Journal = ScriptedAudioEngine::Journal;

std::unique_ptr<ScriptedAudioEngine> engine(const std::shared_ptr<Journal> &journal, const QString &name)
{
    return std::make_unique<ScriptedAudioEngine>(journal, name);
}

// The scripted world, a journal of engine calls, the teardown and a spy on its disposals.
struct Rig {
    // Declaration order matters: the teardown is built from parts of the world and the spy from
    // the teardown, so neither may move above what it needs.
    AudioWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    AudioEngineTeardown teardown{world.queries, world.clock, world.log};
    QSignalSpy disposed{&teardown, &AudioEngineTeardown::disposed};
};

// The first entry with the step wins. A missing step gives an empty map whose values read as 0,
// false or an empty string, so the step list is compared before a payload is relied on.
QVariantMap payloadOf(const RecordingEventLog &log, const QString &step)
{
    for (const auto &entry : log.entries()) {
        if (entry.payload.value(u"step"_s).toString() == step)
            return entry.payload;
    }
    return {};
}
}

class TestAudioEngineTeardown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void disposesAtOnceWithoutTopologyEvents()
    {
        Rig rig;
        auto &[world, journal, teardown, disposed] = rig;
        auto extra = std::make_shared<int>(7);
        std::weak_ptr<int> extraAlive = extra;

        teardown.deferred(engine(journal, u"a"_s), false, std::move(extra));
        // wait counts signals emitted from here on, so the disposal has to be reported after
        // deferred has returned; a signal sent inside that call would make this time out.
        QVERIFY(disposed.wait(2000));
        QCOMPARE(journal->snapshot(), (QStringList{u"a:stop"_s, u"a:reset"_s, u"a:destroyed"_s}));
        QVERIFY(extraAlive.expired());
        QCOMPARE(world.log.steps(), QStringList{u"audio_engine_teardown_completed"_s});
        const auto payload = payloadOf(world.log, u"audio_engine_teardown_completed"_s);
        QCOMPARE(payload.value(u"storm_waited_ms"_s).toLongLong(), 0);
        QCOMPARE(payload.value(u"caught_exception"_s).toBool(), false);
    }

    void waitsUntilTheTopologySettles()
    {
        Rig rig;
        auto &[world, journal, teardown, disposed] = rig;

        world.queries.noteTopologyEvent();
        world.clock.advance(1000);
        teardown.deferred(engine(journal, u"a"_s), true);
        world.clock.advance(1250);
        QCOMPARE(teardown.pendingCount(), 1); // the event is 2.25 s old
        QVERIFY(journal->snapshot().isEmpty());
        world.clock.advance(250);
        // The event is now 2.5 s old and the guard lets go. The engine was queued at 1000 ms and
        // released at 2500 ms, hence the 1500 ms below.
        QVERIFY(disposed.wait(2000));

        QCOMPARE(journal->snapshot(), (QStringList{u"a:vp:off"_s, u"a:stop"_s, u"a:reset"_s, u"a:destroyed"_s}));
        const auto entries = world.log.entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].kind, EventKind::gateDrop);
        QCOMPARE(entries[0].message, u"Engine teardown storm-guard held dispose 1500ms until topology settled"_s);
        QCOMPARE(entries[0].payload.value(u"had_vpio"_s).toBool(), true);
        QCOMPARE(entries[1].payload.value(u"storm_waited_ms"_s).toLongLong(), 1500);
    }

    void aStormCapsEveryDisposalAtFifteenSeconds()
    {
        Rig rig;
        auto &[world, journal, teardown, disposed] = rig;

        world.queries.noteTopologyEvent();
        teardown.deferred(engine(journal, u"first"_s), false);
        world.clock.advance(500);
        teardown.deferred(engine(journal, u"second"_s), false);
        // Topology events every second for a minute.
        for (int second = 0; second < 60 && disposed.size() < 2; ++second) {
            // Four steps of 250 ms make one simulated second, with the event loop run after each
            // so that queued work gets its turn. The newest event gets at most 1.5 s old (0 to
            // 1500 ms in the first round), too young to count as settled, so the cap has to end
            // both waits.
            for (int step = 0; step < 4; ++step) {
                world.clock.advance(250);
                QCoreApplication::processEvents();
                QTest::qWait(1);
            }
            world.queries.noteTopologyEvent();
        }
        QTRY_COMPARE(disposed.size(), 2);

        const auto capped = world.log.entries(EventKind::error);
        QCOMPARE(capped.size(), 2);
        QCOMPARE(capped[0].payload.value(u"step"_s).toString(), u"teardown_storm_guard_capped"_s);
        QCOMPARE(capped[0].message,
                 u"Engine teardown storm-guard hit max wait (15s) — disposing during ACTIVE topology churn"_s);
        // The second waits its own 15 s after the first is gone.
        QCOMPARE(capped[1].payload.value(u"waited_ms"_s).toLongLong(), 15000);
        QCOMPARE(journal->snapshot().constFirst(), u"first:stop"_s);
        QCOMPARE(journal->snapshot().constLast(), u"second:destroyed"_s);
    }

    void aFailingStopIsSwallowedAndTheQueueGoesOn_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("exceptionName");
        QTest::newRow("raises") << int(ScriptedAudioEngine::StopBehaviour::raises) << "std::runtime_error";
        QTest::newRow("error status") << int(ScriptedAudioEngine::StopBehaviour::failsWithStatus) << "error 3";
    }

    void aFailingStopIsSwallowedAndTheQueueGoesOn()
    {
        QFETCH(int, behaviour);
        QFETCH(QString, exceptionName);
        Rig rig;
        auto &[world, journal, teardown, disposed] = rig;

        auto failing = engine(journal, u"bad"_s);
        failing->setStopBehaviour(ScriptedAudioEngine::StopBehaviour(behaviour));
        teardown.deferred(std::move(failing), false);
        teardown.deferred(engine(journal, u"next"_s), false);
        QTRY_COMPARE(disposed.size(), 2);

        // No reset after the fault, and voice processing never touched without it.
        QCOMPARE(journal->snapshot(), (QStringList{u"bad:stop"_s, u"bad:destroyed"_s, u"next:stop"_s, u"next:reset"_s,
                                                   u"next:destroyed"_s}));
        // The bad engine's completion is logged before its exception. payloadOf returns the first
        // match, so the caught_exception read below belongs to the bad engine, not to the next
        // one.
        QCOMPARE(world.log.steps(), (QStringList{u"audio_engine_teardown_completed"_s, u"audio_engine_teardown_exception_caught"_s,
                                                 u"audio_engine_teardown_completed"_s}));
        QCOMPARE(payloadOf(world.log, u"audio_engine_teardown_completed"_s).value(u"caught_exception"_s).toBool(), true);
        const auto caught = payloadOf(world.log, u"audio_engine_teardown_exception_caught"_s);
        QCOMPARE(caught.value(u"exception_name"_s).toString(), exceptionName);
    }
};

QTEST_GUILESS_MAIN(TestAudioEngineTeardown)
#include "tst_audio_engine_teardown.moc"
