// Keeping the ambient microphone open on scripted engines and the manual clock: wedged starts and
// their budget, the readiness wait, the tap liveness watchdog's restarts, rate limit, rebuild and
// failover, and the recovery ladder (rebuild, cold restart, emergency built-in fallback).
#include "AmbientRig.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace
{
using Mode = AmbientListenerService::MicRebuildFallbackMode;

QString failure(const QString &text)
{
    return AmbientError::engineStartFailed(text).description();
}
}

class AmbientRecoveryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A start that wedges past the hard-abort deadline is abandoned and started again twice; the
    // third wedge in a row leaves the error state. A stop in between starts the count afresh.
    void wedgedStartsRecoverTwiceThenGiveUp()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        int hung = 0;
        for (int wedge = 1; wedge <= 3; ++wedge) {
            hung = rig.waitForHungStart(hung);
            QVERIFY(hung > 0);
            // The time limit of the engine call and the deadline pass before the start is heard of again.
            rig.clock.advance(14000);
            rig.releaseAbandonedStart(hung);
            QCOMPARE(rig.count(u"ambient_start_hard_abort_recover"_s), wedge);
        }
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        QCOMPARE(rig.listener.state().message(), u"Ambient listener could not start after 3 hard-abort recoveries."_s);
        QCOMPARE(rig.withStage(u"created"_s).size(), 3);
        const auto recovers = rig.withStep(u"ambient_start_hard_abort_recover"_s);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(recovers.at(i).kind, EventKind::error);
            QCOMPARE(recovers.at(i).payload.value(u"attempt"_s).toInt(), i + 1);
            QCOMPARE(recovers.at(i).payload.value(u"max_attempts"_s).toInt(), 3);
            QCOMPARE(recovers.at(i).payload.value(u"stage"_s).toString(), u"engine_start"_s);
        }
        QCOMPARE(recovers.at(0).message,
                 u"Ambient listener start WEDGED past hard-abort deadline — force-recovering (attempt 1/3)"_s);
        const auto exhausted = rig.withStep(u"ambient_start_hard_abort_exhausted"_s);
        QCOMPARE(exhausted.size(), 1);
        QCOMPARE(exhausted.first().payload.value(u"attempts"_s).toInt(), 3);

        // After a stop the next wedge is the first again, and is restarted.
        rig.listener.stop();
        rig.listener.start();
        hung = rig.waitForHungStart(hung);
        QVERIFY(hung > 0);
        rig.clock.advance(14000);
        rig.releaseAbandonedStart(hung);
        QCOMPARE(rig.withStep(u"ambient_start_hard_abort_recover"_s).last().payload.value(u"attempt"_s).toInt(), 1);
        QCOMPARE(rig.withStage(u"created"_s).size(), 5);
    }

    // The readiness wait: a ready listener answers at the first check without waiting, no time at
    // all is a time-out even then, a listener in error is stopped and started afresh, and without a
    // session the wait fails at once instead of running into its deadline.
    void theReadinessWait_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<double>("timeout");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("answersAtOnce");
        QTest::newRow("ready") << u"listening"_s << true << 2.0 << QString() << true;
        QTest::newRow("ready, no time") << u"listening"_s << true << 0.0 << u"timed out waiting for shared mic engine"_s
                                        << true;
        QTest::newRow("negative time") << u"idle"_s << true << -1.0 << u"timed out waiting for shared mic engine"_s
                                       << true;
        QTest::newRow("in error") << u"error"_s << true << 5.0 << QString() << false;
        QTest::newRow("signed out") << u"idle"_s << false << 5.0 << u"no signed-in user"_s << true;
    }
    void theReadinessWait()
    {
        QFETCH(QString, before);
        QFETCH(bool, signedIn);
        QFETCH(double, timeout);
        QFETCH(QString, refusal);
        QFETCH(bool, answersAtOnce);
        AmbientRig rig;
        if (before == u"listening"_s) {
            QVERIFY(rig.listen());
            QVERIFY(rig.feedOnce());
        } else if (before == u"error"_s) {
            rig.engines->configure = [](ScriptedAudioEngine &engine, int index) {
                if (index == 1)
                    engine.setStartStatus({5, u"Busy"_s});
            };
            rig.listener.start();
            QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
            // The next start must find a free worker, or it fails at once as timed out.
            QVERIFY(QTest::qWaitFor([&rig] { return rig.calls.busyWorkers() == 0; }, 5000));
        }
        rig.authorized = signedIn;
        std::optional<std::optional<QString>> answer;
        QCoro::Task<> waiting = awaitReady(&rig.listener, timeout, &answer);
        // A restart may answer before the wait first looks (its engine call can finish on the worker
        // first), so only the refusals must be there at once.
        if (answersAtOnce)
            QVERIFY(answer.has_value());
        QVERIFY(QTest::qWaitFor([&] {
            if (!answer)
                rig.clock.advance(25);
            return answer.has_value();
        }, 5000));
        QCOMPARE(*answer, refusal.isEmpty() ? std::optional<QString>() : std::optional<QString>(failure(refusal)));
        if (!signedIn)
            QCOMPARE(rig.withStage(u"created"_s).size(), 0);
    }

    // An engine that never delivers: restarted at the first check 8 s into listening (9 s), rate
    // limited for 60 s, rebuilt on the built-in microphone from the second restart, and failed
    // over to the hardware layer once three restarts brought no first buffer.
    void aSilentEngineClimbsTheLadder()
    {
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(6000);
        QCOMPARE(rig.count(u"ambient_first_tap_watchdog_force_restart"_s), 0);
        rig.clock.advance(3000);
        const auto first = rig.withStep(u"ambient_first_tap_watchdog_force_restart"_s);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().message, u"Ambient tap liveness watchdog — no first tap frame in 9s, force-restarting engine"_s);
        QCOMPARE(first.first().payload.value(u"restart_count"_s).toInt(), 1);
        QCOMPARE(first.first().payload.value(u"listening_age_ms"_s).toLongLong(), qint64(9000));
        QCOMPARE(rig.restartTriggers(), QStringList{u"tap_liveness_watchdog"_s});
        QVERIFY(rig.restartCompletes());

        rig.clock.advance(9000);
        const auto limited = rig.withStep(u"ambient_first_tap_watchdog_rate_limited"_s);
        QCOMPARE(limited.size(), 1);
        QCOMPARE(limited.first().message,
                 u"Ambient tap liveness watchdog — no first tap frame but restart rate-limited (9s since last restart)"_s);

        // 60 s after the first restart: the second goes to the rebuild.
        rig.clock.advance(51000);
        QCOMPARE(rig.count(u"ambient_first_tap_watchdog_force_restart"_s), 2);
        QCOMPARE(rig.count(u"ambient_first_tap_builtin_rebuild_fallback"_s), 1);
        const auto armed = rig.withStep(u"mic_rebuild_fallback_armed"_s);
        QCOMPARE(armed.size(), 1);
        QCOMPARE(armed.first().payload.value(u"trigger"_s).toString(), u"ambient_first_tap_builtin_dead"_s);
        QCOMPARE(armed.first().payload.value(u"mode"_s).toString(), u"manual_restart"_s);
        QVERIFY(rig.restartCompletes());
        rig.clock.advance(6000);
        QCOMPARE(rig.count(u"mic_rebuild_recovered_before_fallback"_s), 1);

        rig.clock.advance(54000);
        QCOMPARE(rig.count(u"ambient_first_tap_watchdog_force_restart"_s), 3);
        QCOMPARE(rig.listener.livenessWatchdog().consecutiveNoFirstTapRestarts(), 3);
        QVERIFY(rig.restartCompletes());
        rig.clock.advance(9000);
        QCOMPARE(rig.count(u"ambient_tap_exhausted_hal_failover"_s), 1);
    }

    // A capture that delivers its first buffer late but keeps delivering is left alone; one that
    // stops delivering after it worked is restarted through route handling.
    void aCaptureThatDeliveredIsJudgedByItsLastBuffer_data()
    {
        QTest::addColumn<bool>("keepsDelivering");
        QTest::newRow("keeps delivering") << true;
        QTest::newRow("stops after one buffer") << false;
    }
    void aCaptureThatDeliveredIsJudgedByItsLastBuffer()
    {
        QFETCH(bool, keepsDelivering);
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(5000);
        QVERIFY(rig.feedOnce());
        for (int second = 6; second <= 30; ++second) {
            rig.clock.advance(1000);
            if (keepsDelivering)
                QVERIFY(rig.feedOnce());
        }
        QCOMPARE(rig.count(u"ambient_first_tap_watchdog_force_restart"_s), 0);
        const auto restarts = rig.withStep(u"ambient_tap_liveness_watchdog_force_restart"_s);
        QCOMPARE(restarts.size(), keepsDelivering ? 0 : 1);
        QCOMPARE(rig.restartTriggers(), keepsDelivering ? QStringList() : QStringList{u"tap_liveness_watchdog"_s});
        if (!keepsDelivering)
            QCOMPARE(restarts.first().payload.value(u"last_tap_frame_age_ms"_s).toLongLong(), qint64(10000));
    }

    // Two rebuilds: a manual one owns recovery against an automatic one; otherwise the newer one
    // replaces the armed one, and only its deadline counts.
    void rebuildsCoalesceByMode_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("armed");
        QTest::addColumn<int>("coalesced");
        QTest::newRow("manual, then automatic") << int(Mode::manualRestart) << int(Mode::automaticDeadCarrier) << 1 << 1;
        QTest::newRow("automatic, then manual") << int(Mode::automaticDeadCarrier) << int(Mode::manualRestart) << 2 << 0;
        QTest::newRow("manual twice") << int(Mode::manualRestart) << int(Mode::manualRestart) << 2 << 0;
    }
    void rebuildsCoalesceByMode()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, armed);
        QFETCH(int, coalesced);
        AmbientRig rig;
        QVERIFY(rig.listen());
        rig.inputStillDead = true;
        rig.listener.performMicRebuildWithFallback(u"audio_liveness.first"_s, Mode(first));
        QVERIFY(rig.restartCompletes());
        rig.clock.advance(1800);
        rig.listener.performMicRebuildWithFallback(u"audio_liveness.second"_s, Mode(second));
        QCOMPARE(rig.count(u"mic_rebuild_fallback_armed"_s), armed);
        QCOMPARE(rig.count(u"mic_rebuild_manual_priority_coalesced"_s), coalesced);
        rig.clock.advance(6000);
        const auto cold = rig.withStep(u"mic_cold_restart_started"_s);
        QCOMPARE(cold.size(), 1);
        QCOMPARE(cold.first().payload.value(u"trigger"_s).toString(),
                 coalesced ? u"audio_liveness.first"_s : u"audio_liveness.second"_s);
        rig.clock.advance(6000);
        QCOMPARE(rig.count(u"mic_cold_restart_started"_s), 1);
    }

    // At the 6 s deadline a live input disarms the fallback; a dead one stops the listener for a
    // 1 s stand-down, during which rebuilds are coalesced, and then pins the built-in microphone
    // in place of the device in use and lets routing and leases reopen it, unless ambient audio is
    // no longer wanted.
    void theDeadlineDecidesOnAColdRestart_data()
    {
        QTest::addColumn<bool>("stillDead");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("ladderCalls");
        QTest::newRow("recovered") << false << true << QStringList{u"mic_rebuild_recovered_before_fallback"_s}
                                   << QStringList();
        QTest::newRow("still dead") << true << true
                                    << QStringList{u"mic_cold_restart_started"_s, u"mic_rebuild_coalesced_cold_restart"_s,
                                                   u"mic_restart_fallback_builtin"_s, u"mic_cold_restart_resuming"_s}
                                    << QStringList{u"reevaluate:mic cold restart: audio_liveness.dead"_s,
                                                   u"reconcile:mic cold restart: audio_liveness.dead"_s};
        QTest::newRow("paused meanwhile") << true << false
                                          << QStringList{u"mic_cold_restart_started"_s,
                                                         u"mic_rebuild_coalesced_cold_restart"_s,
                                                         u"mic_cold_restart_aborted"_s}
                                          << QStringList();
    }
    void theDeadlineDecidesOnAColdRestart()
    {
        QFETCH(bool, stillDead);
        QFETCH(bool, wanted);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, ladderCalls);
        AmbientRig rig;
        const QString usb = rig.uid(rig.usbMic);
        const QString builtIn = rig.uid(rig.builtInMic);
        rig.devices.select(usb, false);
        QVERIFY(rig.listen());
        rig.inputStillDead = stillDead;
        rig.routingWantsCapture = wanted;
        rig.listener.performMicRebuildWithFallback(u"audio_liveness.dead"_s, Mode::automaticDeadCarrier);
        QVERIFY(rig.restartCompletes());
        const auto ladderSteps = [&rig] {
            QStringList found;
            for (const QString &step : rig.log.steps()) {
                if (step.startsWith(u"mic_"_s) && step != u"mic_rebuild_fallback_armed"_s)
                    found.append(step);
            }
            return found;
        };
        rig.clock.advance(5600);
        QVERIFY2(ladderSteps().isEmpty(), qPrintable(ladderSteps().join(u',')));
        rig.clock.advance(200);
        if (stillDead) {
            QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
            const auto started = rig.withStep(u"mic_cold_restart_started"_s).first().payload;
            QCOMPARE(started.value(u"stand_down_ms"_s).toInt(), 1000);
            QCOMPARE(started.value(u"built_in_available"_s).toBool(), true);
            QCOMPARE(started.value(u"built_in_pin_planned"_s).toBool(), true);
            // Nothing reopens the microphone while it stands down.
            rig.listener.start();
            rig.listener.performMicRebuildWithFallback(u"audio_liveness.again"_s, Mode::automaticDeadCarrier);
            QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
            QVERIFY(!rig.listener.hasInflightStartTask());
        }
        rig.clock.advance(1000);
        QCOMPARE(ladderSteps(), steps);
        QCOMPARE(rig.ladderCalls, ladderCalls);
        QVERIFY(!rig.listener.recoveryLadder().hasArmedRebuildFallback());
        const bool pinned = stillDead && wanted;
        QCOMPARE(rig.listener.recoveryLadder().didFallbackPinBuiltIn(), pinned);
        QCOMPARE(rig.devices.runtimeOverrideUID(), pinned ? std::optional<QString>(builtIn) : std::nullopt);
        QCOMPARE(rig.listener.recoveryLadder().pinnedFallbackReleaseTargetUID(),
                 pinned ? std::optional<QString>(usb) : std::nullopt);
    }

    // The user's restart of the microphone goes straight to the cold restart, after telling the
    // liveness watchdog to hold off its own recovery: no soft rebuild runs first.
    void theUsersMicrophoneRestartIsCold()
    {
        AmbientRig rig;
        const QString usb = rig.uid(rig.usbMic);
        const QString builtIn = rig.uid(rig.builtInMic);
        rig.devices.select(usb, false);
        QVERIFY(rig.listen());
        rig.ladderCalls.clear();
        rig.listener.restartMicWithFallback();
        QCOMPARE(rig.ladderCalls, QStringList{u"manual_restart_noted"_s});
        QCOMPARE(rig.count(u"mic_rebuild_fallback_armed"_s), 0);
        const auto started = rig.withStep(u"mic_cold_restart_started"_s);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().payload.value(u"trigger"_s).toString(), u"island.manual_restart"_s);
        QCOMPARE(started.first().payload.value(u"mode"_s).toString(), u"manual_restart"_s);
        QCOMPARE(started.first().payload.value(u"built_in_pin_planned"_s).toBool(), true);
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
        rig.clock.advance(1000);
        QVERIFY(rig.listener.recoveryLadder().didFallbackPinBuiltIn());
        QCOMPARE(rig.devices.runtimeOverrideUID(), std::optional<QString>(builtIn));
        QCOMPARE(rig.listener.recoveryLadder().pinnedFallbackReleaseTargetUID(), std::optional<QString>(usb));
    }

    // The device to hand back to is the first of the effective input, the active input and the
    // listed selection that is neither empty nor the built-in microphone.
    void theReleaseTargetSkipsTheBuiltInMicrophone_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("target");
        QTest::newRow("the selected USB microphone") << u"usb"_s << u"usb"_s;
        QTest::newRow("only the built-in microphone") << QString() << QString();
        QTest::newRow("a selection that is not listed") << u"ghost"_s << QString();
    }
    void theReleaseTargetSkipsTheBuiltInMicrophone()
    {
        QFETCH(QString, selected);
        QFETCH(QString, target);
        AmbientRig rig;
        const QString usb = rig.uid(rig.usbMic);
        if (selected == u"usb"_s)
            rig.devices.select(usb, false);
        else if (!selected.isEmpty())
            rig.devices.select(selected, false);
        rig.devices.refresh();
        QVERIFY(rig.listen());
        QCOMPARE(rig.listener.recoveryLadder().fallbackReleaseTargetUID(rig.uid(rig.builtInMic)),
                 target.isEmpty() ? std::nullopt : std::optional<QString>(usb));
    }

    // The keep operation holds the pin and restarts on the built-in microphone; the release hands
    // input back to the user's choice; a stop ends a fallback without a release; neither keep nor
    // release does anything once no fallback is in force.
    void theEmergencyFallbackIsKeptReleasedOrEnded_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("release") << u"release"_s;
        QTest::newRow("stop") << u"stop"_s;
    }
    void theEmergencyFallbackIsKeptReleasedOrEnded()
    {
        QFETCH(QString, end);
        AmbientRig rig;
        const QString usb = rig.uid(rig.usbMic);
        const QString builtIn = rig.uid(rig.builtInMic);
        rig.devices.select(usb, false);
        QVERIFY(rig.listen());
        rig.listener.recoveryLadder().performColdRestart(u"island.manual_restart"_s, Mode::manualRestart, builtIn, usb);
        rig.clock.advance(1000);
        QVERIFY(rig.listener.recoveryLadder().didFallbackPinBuiltIn());

        rig.devices.clearRuntimeOverride();
        rig.listener.recoveryLadder().keepEmergencyBuiltInFallbackAfterFailedOutputReturn(u"bluez_sink.AA_BB"_s);
        QCOMPARE(rig.devices.runtimeOverrideUID(), std::optional<QString>(builtIn));
        const auto kept = rig.withStep(u"output_route_returned_restore_failed_keep_builtin"_s);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().payload.value(u"had_release_target"_s).toBool(), true);
        QCOMPARE(kept.first().payload.value(u"output_uid_present"_s).toBool(), true);

        if (end == u"release"_s) {
            rig.listener.recoveryLadder().completeEmergencyBuiltInFallbackRelease(u"output_returned"_s, usb, 2);
            const auto released = rig.withStep(u"fallback_release_on_reappear"_s);
            QCOMPARE(released.size(), 1);
            const auto payload = released.first().payload;
            QCOMPARE(payload.value(u"appeared_matches_target"_s).toBool(), true);
            QCOMPARE(payload.value(u"restored_system_default"_s).toBool(), false);
            QCOMPARE(payload.value(u"restored_selected_present"_s).toBool(), true);
            QCOMPARE(payload.value(u"attempt"_s).toInt(), 2);
        } else {
            rig.listener.stop();
            QCOMPARE(rig.count(u"fallback_release_on_reappear"_s), 0);
        }
        QVERIFY(!rig.listener.recoveryLadder().didFallbackPinBuiltIn());
        QCOMPARE(rig.devices.runtimeOverrideUID(), std::nullopt);
        const int events = int(rig.log.entries().size());
        rig.listener.recoveryLadder().keepEmergencyBuiltInFallbackAfterFailedOutputReturn(u"bluez_sink.AA_BB"_s);
        rig.listener.recoveryLadder().completeEmergencyBuiltInFallbackRelease(u"output_returned"_s, usb, 3);
        QCOMPARE(int(rig.log.entries().size()), events);
    }
};

QTEST_GUILESS_MAIN(AmbientRecoveryTest)
#include "tst_ambient_recovery.moc"
