// Route, configuration and wake events on scripted engines and the manual clock: the settle
// window, the same-route liveness probe, the stale-tap restart and its storm guard, the deferral
// while an utterance is written and its replay, the restart coalescing, the start from error, the
// coalescing of requests behind one in flight, and the one restart per wake.
#include "AmbientRig.h"

using namespace Qt::StringLiterals;

class AmbientRouteChangesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shortly after listening began a change is dropped, unless it is forced.
    void theSettleWindowDropsUnforcedChanges_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("unforced") << false;
        QTest::newRow("forced") << true;
    }
    void theSettleWindowDropsUnforcedChanges()
    {
        QFETCH(bool, forced);
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(1000);
        rig.listener.handleInputRouteChange(u"AudioInputDeviceService.routeChanged"_s, forced);
        const auto dropped = rig.withStep(u"ambient_route_change_settle_drop"_s);
        QCOMPARE(dropped.size(), forced ? 0 : 1);
        QCOMPARE(rig.restartTriggers(), forced ? QStringList{u"AudioInputDeviceService.routeChanged"_s} : QStringList());
        if (!forced) {
            QCOMPARE(dropped.first().payload.value(u"ms_since_listening"_s).toLongLong(), qint64(1000));
            QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
        } else {
            QVERIFY(rig.restartCompletes());
        }
    }

    // An engine configuration change that kept the input, its format and a live tap only probes:
    // a buffer within 2 s ends the probe silently, none restarts the engine. Probes log at most
    // once per 5 s.
    void aSameRouteChangeWithALiveTapIsProbed_data()
    {
        QTest::addColumn<bool>("bufferArrives");
        QTest::newRow("a buffer arrives") << true;
        QTest::newRow("nothing arrives") << false;
    }
    void aSameRouteChangeWithALiveTapIsProbed()
    {
        QFETCH(bool, bufferArrives);
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(2000);
        QVERIFY(rig.feedOnce());
        rig.clock.advance(1000);
        Q_EMIT rig.live()->configurationChanged();
        rig.pump();
        const auto probes = rig.withStep(u"ambient_config_change_same_route_liveness_probe"_s);
        QCOMPARE(probes.size(), 1);
        QCOMPARE(probes.first().message,
                 u"AVAudioEngineConfigurationChange deferred — input route unchanged; verifying tap liveness"_s);
        QCOMPARE(probes.first().payload.value(u"last_tap_frame_age_ms"_s).toLongLong(), qint64(1000));
        QCOMPARE(probes.first().payload.value(u"sample_rate"_s).toDouble(), 48000.0);
        rig.clock.advance(1000);
        if (bufferArrives)
            QVERIFY(rig.feedOnce());
        rig.clock.advance(1000);
        const auto failed = rig.withStep(u"ambient_config_change_same_route_liveness_failed"_s);
        QCOMPARE(failed.size(), bufferArrives ? 0 : 1);
        QCOMPARE(rig.restartTriggers(),
                 bufferArrives ? QStringList() : QStringList{u"AVAudioEngineConfigurationChange liveness probe"_s});
        if (bufferArrives) {
            // A second live change 3 s after the first probes again without a second line.
            rig.clock.advance(1000);
            QVERIFY(rig.feedOnce());
            rig.listener.handleInputRouteChange(u"AVAudioEngineConfigurationChange"_s, false);
            QCOMPARE(rig.count(u"ambient_config_change_same_route_liveness_probe"_s), 1);
        } else {
            QCOMPARE(failed.first().payload.value(u"last_tap_frame_age_ms"_s).toLongLong(), qint64(3000));
        }
    }

    // A same-route change with a stale tap restarts the engine; a second one 4.2 s later waits
    // out the rest of 10 s and then runs as a forced restart.
    void staleSameRouteRestartsAreSpacedAgainstStorms()
    {
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(3000);
        rig.listener.handleInputRouteChange(u"AVAudioEngineConfigurationChange"_s, false);
        QCOMPARE(rig.count(u"ambient_config_change_same_route_stale_tap"_s), 1);
        QCOMPARE(rig.restartTriggers(), QStringList{u"AVAudioEngineConfigurationChange"_s});
        QVERIFY(rig.restartCompletes());
        rig.clock.advance(1800);
        QVERIFY(rig.feedOnce());
        rig.clock.advance(2200);
        rig.listener.handleInputRouteChange(u"AVAudioEngineConfigurationChange"_s, false);
        const auto suppressed = rig.withStep(u"ambient_config_change_same_route_restart_suppressed"_s);
        QCOMPARE(suppressed.size(), 1);
        QCOMPARE(suppressed.first().payload.value(u"last_restart_age_ms"_s).toLongLong(), qint64(4200));
        QCOMPARE(suppressed.first().payload.value(u"delayed_restart_after_ms"_s).toLongLong(), qint64(5800));
        QCOMPARE(suppressed.first().payload.value(u"minimum_interval_ms"_s).toLongLong(), qint64(10000));
        rig.clock.advance(5799);
        QCOMPARE(rig.restartTriggers().size(), 1);
        rig.clock.advance(1);
        QCOMPARE(rig.restartTriggers().last(), u"AVAudioEngineConfigurationChange delayed same-route stale restart"_s);
    }

    // A change while an utterance is written never cuts it: it is deferred, a second one merges
    // its trigger, and the end of the capture replays one restart.
    void aChangeDuringACaptureWaitsForItsEnd()
    {
        AmbientRig rig;
        QVERIFY(rig.listen());
        QVERIFY(rig.feedOnce());
        QCOMPARE(rig.listener.beginUtteranceCapture(rig.dir.filePath(u"utterance.wav"_s), 0, false), std::nullopt);
        rig.clock.advance(2500);
        rig.listener.handleInputRouteChange(u"AudioInputDeviceService.routeChanged"_s, false);
        rig.listener.handleInputRouteChange(u"AVAudioEngineConfigurationChange"_s, false);
        QCOMPARE(rig.count(u"ambient_route_change_deferred_during_capture"_s), 2);
        QVERIFY(rig.restartTriggers().isEmpty());
        QVERIFY(rig.listener.hasActiveUtteranceCapture());
        const auto deferred = rig.listener.deferredRouteChangeAfterCapture();
        QVERIFY(deferred);
        QCOMPARE(deferred->trigger, u"AudioInputDeviceService.routeChanged+AVAudioEngineConfigurationChange"_s);

        QCoro::Task<> ending = rig.listener.endUtteranceCaptureAsync();
        QVERIFY(rig.restartTriggers().isEmpty());
        rig.pump();
        QCOMPARE(rig.restartTriggers(),
                 QStringList{u"AudioInputDeviceService.routeChanged+AVAudioEngineConfigurationChange after capture "
                             u"ended: utterance capture ended"_s});
        QVERIFY(!rig.listener.deferredRouteChangeAfterCapture());
        QVERIFY(rig.restartCompletes());
    }

    // Restarts within 0.5 s of the previous one are dropped without a line; a request while the
    // listener is still idle after a restart does nothing at all.
    void restartsCloserThanHalfASecondAreDropped()
    {
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(2000);
        rig.listener.handleInputRouteChange(u"first"_s, true);
        rig.listener.handleInputRouteChange(u"while idle"_s, true);
        QVERIFY(rig.restartCompletes());
        const int lines = int(rig.log.entries().size());
        rig.listener.handleInputRouteChange(u"too soon"_s, true);
        QCOMPARE(int(rig.log.entries().size()), lines);
        rig.clock.advance(300);
        rig.listener.handleInputRouteChange(u"later"_s, true);
        QCOMPARE(rig.restartTriggers(), (QStringList{u"first"_s, u"later"_s}));
    }

    // A forced change finds the listener stuck in error: started afresh while a lease wants the
    // microphone, left alone otherwise.
    void aForcedChangeStartsAListenerStuckInError_data()
    {
        QTest::addColumn<bool>("leaseWantsIt");
        QTest::newRow("a lease wants it") << true;
        QTest::newRow("no lease wants it") << false;
    }
    void aForcedChangeStartsAListenerStuckInError()
    {
        QFETCH(bool, leaseWantsIt);
        AmbientRig rig;
        rig.engines->configure = [](ScriptedAudioEngine &engine, int index) {
            if (index == 1)
                engine.setStartStatus({5, u"Busy"_s});
        };
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        QVERIFY(QTest::qWaitFor([&rig] { return rig.calls.busyWorkers() == 0; }, 5000));
        rig.leasesWantAudio = leaseWantsIt;
        rig.listener.handleInputRouteChange(u"tap_liveness_watchdog"_s, true);
        QCOMPARE(rig.count(u"ambient_force_restart_from_error"_s), leaseWantsIt ? 1 : 0);
        if (leaseWantsIt) {
            QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
            QCOMPARE(rig.withStage(u"created"_s).size(), 2);
        } else {
            QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::error);
        }
    }

    // Requests that arrive while another is handled are logged as coalesced and replayed on the
    // next turn; once it is done, a request is handled at once again.
    void requestsDuringAnotherAreCoalesced()
    {
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(2000);
        bool asked = false;
        connect(&rig.listener, &AmbientListenerService::stateChanged, this, [&](const AmbientListenerState &state) {
            if (!asked && state.kind() == AmbientListenerState::Kind::idle) {
                asked = true;
                rig.listener.requestRouteRefresh(u"nested"_s, false);
                rig.listener.requestRouteRefresh(u"nested again"_s, true);
            }
        });
        rig.listener.requestRouteRefresh(u"outer"_s, true);
        const auto coalesced = rig.withStep(u"ambient_route_change_coalesced"_s);
        QCOMPARE(coalesced.size(), 2);
        QCOMPARE(coalesced.first().message, u"nested — coalesced behind in-flight route change"_s);
        QCOMPARE(coalesced.last().payload.value(u"force_restart"_s).toBool(), true);
        QVERIFY(rig.restartCompletes());
        rig.pump();
        QCOMPARE(rig.restartTriggers(), QStringList{u"outer"_s});
        rig.listener.requestRouteRefresh(u"later"_s, false);
        QCOMPARE(rig.count(u"ambient_route_change_coalesced"_s), 2);
        QCOMPARE(rig.withStep(u"ambient_route_change_settle_drop"_s).last().payload.value(u"trigger"_s).toString(),
                 u"later"_s);
    }

    // A system wake and the display wake 2 s later restart the microphone once: by a rebuild while
    // a lease wants it, else by a forced route change.
    void aWakeRestartsOnce_data()
    {
        QTest::addColumn<bool>("leaseWantsIt");
        QTest::newRow("a lease wants it") << true;
        QTest::newRow("no lease wants it") << false;
    }
    void aWakeRestartsOnce()
    {
        QFETCH(bool, leaseWantsIt);
        AmbientRig rig;
        rig.leasesWantAudio = leaseWantsIt;
        QVERIFY(rig.listen());
        rig.clock.advance(2000);
        rig.power.wake();
        rig.pump();
        rig.clock.advance(2000);
        rig.power.wakeScreens();
        rig.pump();
        QCOMPARE(rig.count(u"ambient_system_wake_force_restart"_s), 1);
        const auto debounced = rig.withStep(u"ambient_system_wake_debounced"_s);
        QCOMPARE(debounced.size(), 1);
        QCOMPARE(debounced.first().payload.value(u"trigger"_s).toString(), u"display_wake"_s);
        QCOMPARE(debounced.first().payload.value(u"since_last_wake_ms"_s).toLongLong(), qint64(2000));
        QCOMPARE(debounced.first().message, u"Wake event debounced (display_wake, within 5s of prior wake)"_s);
        QCOMPARE(rig.ladderCalls, QStringList{u"manual_restart_noted"_s});
        QCOMPARE(rig.restartTriggers(), QStringList{u"system_wake"_s});
        QCOMPARE(rig.count(u"mic_rebuild_fallback_armed"_s), leaseWantsIt ? 1 : 0);
        QVERIFY(rig.restartCompletes());
    }
};

QTEST_GUILESS_MAIN(AmbientRouteChangesTest)
#include "tst_ambient_route_changes.moc"
