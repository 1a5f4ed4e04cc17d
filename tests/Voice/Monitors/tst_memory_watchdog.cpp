// The memory watchdog on a scripted probe and the manual clock: the health marks, what a change of
// state logs, the spacing of soft-restart requests, and the ambient listener restarting once on
// a request.
#include "Voice/Monitors/MemoryWatchdogService.h"

#include "Voice/Listening/Ambient/AmbientRig.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedProcessMetricsProbe.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds memory figures to the watchdog through one shared probe and checks its state, its
// soft-restart signal and its log entries. Samples come either from a direct sampleNow(), or from
// start() and the manual clock. The log and the probe are shared by the tests and put back by
// init() before each one. The clock is never put back, so times count from the moment a test
// builds its own watchdog. The last test connects the signal to a real ambient listener and puts
// the watchdog on that rig's clock and log.
class TestMemoryWatchdog : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    RecordingEventLog m_log;
    ScriptedProcessMetricsProbe m_probe;

    // The probe's snapshot must hold a value when this is called. The default resident size lies
    // below both marks, so a test that names only the footprint cannot be decided by it.
    void setFigures(double footprintMB, double residentMB = 200)
    {
        m_probe.memory->physFootprintMB = footprintMB;
        m_probe.memory->residentMB = residentMB;
    }

private Q_SLOTS:
    void init()
    {
        // Several tests count all entries of the log, so nothing may be left from the test or row
        // before.
        m_log.clear();
        // Puts a snapshot back after the test that empties the optional, since setFigures() writes
        // through it without a check.
        m_probe.memory = MemorySnapshot{};
        m_probe.memoryReads = 0;
    }

    // Only the footprint decides; the resident size takes no part.
    void theFootprintSetsTheState_data()
    {
        QTest::addColumn<double>("footprint");
        QTest::addColumn<double>("resident");
        QTest::addColumn<MemoryWatchdogService::HealthState>("state");
        QTest::addColumn<int>("requests");
        using State = MemoryWatchdogService::HealthState;
        // The marks belong to the upper state: 300 is already elevated and 500 already critical.
        // Only critical asks for a restart.
        QTest::newRow("299.99") << 299.99 << 200.0 << State::healthy << 0;
        QTest::newRow("300") << 300.0 << 200.0 << State::elevated << 0;
        QTest::newRow("499.99") << 499.99 << 200.0 << State::elevated << 0;
        QTest::newRow("500") << 500.0 << 200.0 << State::critical << 1;
        // A resident size of 800 would be critical if it were measured against the marks.
        QTest::newRow("resident 800, footprint 250") << 250.0 << 800.0 << State::healthy << 0;
    }
    void theFootprintSetsTheState()
    {
        QFETCH(double, footprint);
        QFETCH(double, resident);
        QFETCH(MemoryWatchdogService::HealthState, state);
        QFETCH(int, requests);
        MemoryWatchdogService watchdog(m_probe, m_clock, m_log);
        // The spy has to exist before the sample, because the signal is sent while sampleNow()
        // runs.
        QSignalSpy requested(&watchdog, &MemoryWatchdogService::softRestartRequested);
        setFigures(footprint, resident);
        watchdog.sampleNow();
        QCOMPARE(watchdog.state(), state);
        QCOMPARE(watchdog.physFootprintMB(), footprint);
        QCOMPARE(watchdog.rssMB(), resident);
        QCOMPARE(requested.size(), requests);
        // A watchdog starts out healthy, so a healthy first sample is no change and logs nothing.
        // Any other state is one move, with one entry.
        QCOMPARE(m_log.steps().count(u"memory_watchdog_state_change"_s), state == MemoryWatchdogService::HealthState::healthy ? 0 : 1);
    }

    // At 520 the first sample logs the move to critical and asks at once; the samples of the next
    // 600 s ask nothing, the first one after them asks again.
    void aCriticalFootprintAsksAtMostOncePer600Seconds()
    {
        MemoryWatchdogService watchdog(m_probe, m_clock, m_log);
        QSignalSpy requested(&watchdog, &MemoryWatchdogService::softRestartRequested);
        setFigures(520, 455);
        watchdog.start();
        // The clock has not moved yet: start() itself takes the first sample.
        QCOMPARE(requested.size(), 1);
        const auto entries = m_log.entries();
        // Two entries in a fixed order: the change of state comes before the request that follows
        // from it.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).message, u"Memory watchdog: healthy → critical (520 MB footprint; RSS 455 MB)"_s);
        QCOMPARE(entries.at(0).payload.value(u"current"_s).toString(), u"critical"_s);
        QCOMPARE(entries.at(1).message,
                 u"Memory watchdog: requesting soft restart (footprint 520 MB > 500 MB; RSS 455 MB)"_s);
        QCOMPARE(entries.at(1).payload.value(u"step"_s).toString(), u"memory_watchdog_soft_restart_requested"_s);

        m_clock.advance(600000);
        QCOMPARE(requested.size(), 1);
        m_clock.advance(30000);
        QCOMPARE(requested.size(), 2);
        // Staying critical is not a move, so the many samples since the first have added no
        // further entry.
        QCOMPARE(m_log.steps().count(u"memory_watchdog_state_change"_s), 1);
    }

    // Leaving critical and coming back within 600 s logs both moves and asks nothing more.
    void aReturnToCriticalWithin600SecondsAsksNothingMore()
    {
        MemoryWatchdogService watchdog(m_probe, m_clock, m_log);
        QSignalSpy requested(&watchdog, &MemoryWatchdogService::softRestartRequested);
        // Three samples at 0, 30 and 60 s, taken by hand because the watchdog is never started.
        // The request at 0 s still blocks the one at 60 s: the spacing runs from the last request
        // and is not reset by the drop to 480.
        for (double footprint : {520.0, 480.0, 520.0}) {
            setFigures(footprint);
            watchdog.sampleNow();
            m_clock.advance(30000);
        }
        QStringList moves;
        for (const auto &entry : m_log.entries()) {
            if (entry.payload.value(u"step"_s) == u"memory_watchdog_state_change"_s)
                moves << entry.payload.value(u"previous"_s).toString() + u'>' + entry.payload.value(u"current"_s).toString();
        }
        QCOMPARE(moves, (QStringList{u"healthy>critical"_s, u"critical>elevated"_s, u"elevated>critical"_s}));
        QCOMPARE(requested.size(), 1);
    }

    // With no snapshot from the probe the watchdog keeps what it had, here the initial 0 MB and
    // healthy, and logs neither a move nor an error, at the start or in the 90 s after it.
    void anUnreadableSampleChangesNothing()
    {
        MemoryWatchdogService watchdog(m_probe, m_clock, m_log);
        m_probe.memory.reset();
        watchdog.start();
        m_clock.advance(90000);
        QCOMPARE(watchdog.physFootprintMB(), 0.0);
        QCOMPARE(watchdog.state(), MemoryWatchdogService::HealthState::healthy);
        QVERIFY(m_log.entries().isEmpty());
    }

    void aSecondStartTakesNoSample()
    {
        MemoryWatchdogService watchdog(m_probe, m_clock, m_log);
        watchdog.start();
        watchdog.start();
        // One read for two starts. The single further read in the next 30 s shows that the second
        // start() has not set up a second timer either.
        QCOMPARE(m_probe.memoryReads.load(), 1);
        m_clock.advance(30000);
        QCOMPARE(m_probe.memoryReads.load(), 2);
        watchdog.stop();
        // After stop() the clock may run on without another read of the probe.
        m_clock.advance(60000);
        QCOMPARE(m_probe.memoryReads.load(), 2);
    }

    // The listener restarts a capture whose tap went quiet, once per request.
    void theListenerRestartsOnceOnARequest()
    {
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        // One buffer shows the capture alive. The 5.1 s that follow without another make it the
        // quiet tap that a request may restart.
        rig.engines->made.at(1)->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 1024, 0.1f));
        rig.pump();
        rig.clock.advance(5100);

        // Uses the rig's clock and log, not the members, so that listener and watchdog share one
        // time and the entries can be counted in one place.
        MemoryWatchdogService watchdog(m_probe, rig.clock, rig.log);
        QObject::connect(&watchdog, &MemoryWatchdogService::softRestartRequested, &rig.listener,
                         &LiveAmbientListener::onMemorySoftRestartRequested);
        setFigures(520);
        watchdog.start();
        // Read right after start() with no event loop in between, so the listener's slot has
        // already run inside the signal.
        QCOMPARE(rig.count(u"ambient_soft_restart_from_watchdog"_s), 1);
        // Still critical at the same moment, so the watchdog sends no second request and the
        // listener has nothing to act on.
        watchdog.sampleNow();
        QCOMPARE(rig.count(u"ambient_soft_restart_from_watchdog"_s), 1);
        watchdog.stop();
    }
};

QTEST_GUILESS_MAIN(TestMemoryWatchdog)
#include "tst_memory_watchdog.moc"
