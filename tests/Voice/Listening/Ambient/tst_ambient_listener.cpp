// The ambient listener's own-engine road on scripted engines and the manual clock: the start
// stages and commit, time limits, flaps, supersession, stop, and the per-buffer intake.
#include "AmbientRig.h"

#include "Voice/Listening/Ambient/AmbientListenerHealth.h"
#include "Voice/Input/Devices/DeviceMode.h"

using namespace Qt::StringLiterals;

class AmbientListenerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A start passes every stage in order, commits the engine and publishes listening; the first
    // buffer through the opened gate is counted, classified, measured and makes the health running.
    void aStartCommitsThroughItsStages()
    {
        AmbientRig rig;
        auto &health = *new AmbientListenerHealth(rig.listener);
        QCOMPARE(health.currentHealth(), ServiceHealth::notStarted());
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));

        const QStringList expected{u"created"_s,          u"input_uid_initial"_s,      u"input_uid_initial_done"_s,
                                   u"permission"_s,       u"permission_ok"_s,          u"install_tap_begin"_s,
                                   u"device_override"_s,  u"format_ready"_s,           u"tap_installed"_s,
                                   u"engine_start"_s,     u"engine_started"_s,         u"post_engine_validation"_s,
                                   u"post_engine_validation_done"_s, u"listening"_s};
        QCOMPARE(rig.startStages(), expected);
        QCOMPARE(rig.listener.startDebugSnapshot().stage, u"idle"_s);
        QCOMPARE(rig.listener.sampleRate(), 48000.0);
        QCOMPARE(rig.listener.inputChannelCount(), 1);
        QCOMPARE(rig.listeningWrites, QList<bool>{true});
        QCOMPARE(health.currentHealth(), ServiceHealth::degraded(u"Starting microphone"_s));
        // The classifier starts a moment after the engine.
        QCOMPARE(rig.classifier.starts, 0);
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 1);

        ScriptedAudioEngine *engine = rig.engines->made.at(1);
        QVERIFY(engine->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 8192, 0.1f)));
        rig.pump();
        QCOMPARE(rig.listener.audioBufferSequence(), quint64(1));
        QCOMPARE(rig.classifier.pushedBuffers.load(), 1);
        QCOMPARE(rig.livenessNotes.load(), 1);
        QCOMPARE(rig.memory.counter(u"ambient_tap_callback"_s).bytes, quint64(8192 * 4));
        QVERIFY(std::abs(rig.listener.currentDbFS() + 20.0f) < 0.01f);
        QCOMPARE(rig.count(u"ambient_first_frame"_s), 1);
        QCOMPARE(health.currentHealth(), ServiceHealth::running());
    }

    // An engine start that never returns gives the time-out error after 10 s; when it returns
    // later, the engine it started is stopped, reset and untapped.
    void aHangingStartTimesOutAndALateStartIsCleanedUp()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        const int hung = rig.waitForHungStart();
        QVERIFY(hung > 0);
        // The watchdog's first checkpoint names the stage the start is stuck in.
        rig.clock.advance(3000);
        const auto warming = rig.withStage(u"engine_start"_s);
        QCOMPARE(warming.last().message, u"Ambient listener startup still warming after 3s"_s);
        QCOMPARE(warming.last().payload.value(u"checkpoint_seconds"_s).toInt(), 3);
        rig.clock.advance(7000);
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        QCOMPARE(rig.listener.state().message(),
                 u"Couldn’t start ambient listener: engine.start timed out after 10s."_s);
        QCOMPARE(rig.listener.currentHealth(), ServiceHealth::failed(rig.listener.state().message()));
        const auto timeouts = rig.withStage(u"timeout_failed"_s);
        QCOMPARE(timeouts.size(), 1);
        QCOMPARE(timeouts.first().kind, EventKind::error);
        QCOMPARE(timeouts.first().message, u"Ambient listener startup timed out after 10s — quarantined stale audio graph"_s);
        QCOMPARE(rig.listeningWrites.last(), false);
        QCOMPARE(rig.listener.sampleRate(), 0.0);

        rig.hangs.value(hung)->release();
        const QString name = u"e%1:"_s.arg(hung);
        QVERIFY(QTest::qWaitFor([&] { return rig.engines->journal->snapshot().contains(name + u"reset"_s); }, 5000));
        const QStringList calls = rig.engines->journal->snapshot();
        QVERIFY(calls.indexOf(name + u"untap"_s) < calls.indexOf(name + u"stop"_s));
        QVERIFY(calls.indexOf(name + u"stop"_s) < calls.indexOf(name + u"reset"_s));
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::error);
    }

    // The input moving during the bring-up is retried three times, 200 ms apart; the fourth flap in
    // a row ends in the error state.
    void aFlappingInputRetriesThreeTimesThenErrors()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        int hung = -1;
        for (int flap = 0; flap < 4; ++flap) {
            hung = rig.waitForHungStart(hung);
            QVERIFY(hung > 0);
            rig.hardware.setDefaultInput(flap % 2 == 0 ? rig.usbMic : rig.builtInMic);
            rig.hangs.value(hung)->release();
            QVERIFY(QTest::qWaitFor([&] { return !rig.listener.hasInflightStartTask(); }, 5000));
            if (flap < 3) {
                QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
                rig.clock.advance(EngineStartAttempts::transientRetryDelayMs);
            }
        }
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        QCOMPARE(rig.listener.state().message(),
                 u"Couldn’t start ambient listener: the input device changed during startup."_s);
        QList<int> counts;
        for (const auto &entry : rig.withStage(u"transient_retry"_s))
            counts.append(entry.payload.value(u"transient_retry_count"_s).toInt());
        QCOMPARE(counts, (QList<int>{1, 2, 3}));
        QCOMPARE(rig.withStage(u"failed"_s).size(), 1);
        // Every flapped engine was cleaned up before it was dropped.
        QVERIFY(rig.engines->journal->snapshot().contains(u"e%1:stop"_s.arg(hung)));
    }

    // A stop inside the 200 ms before a transient retry cancels it: the microphone stays closed.
    void aStopCancelsAPendingTransientRetry()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        const int hung = rig.waitForHungStart();
        QVERIFY(hung > 0);
        rig.hardware.setDefaultInput(rig.usbMic);
        rig.hangs.value(hung)->release();
        QVERIFY(QTest::qWaitFor([&] { return rig.withStage(u"transient_retry"_s).size() == 1; }, 5000));
        rig.listener.stop();
        rig.clock.advance(1000);
        rig.pump();
        QCOMPARE(rig.withStage(u"created"_s).size(), 1);
        QVERIFY(!rig.listener.hasInflightStartTask());
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
    }

    // Once every worker is stuck in the audio layer, a new start fails at once with the time-out
    // instead of waiting behind them.
    void aStartFailsAtOnceWhenEveryWorkerIsStuck()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        int hung = 0;
        for (int stuck = 0; stuck < rig.calls.maxWorkers(); ++stuck) {
            rig.listener.start();
            hung = rig.waitForHungStart(hung);
            QVERIFY(hung > 0);
            rig.clock.advance(10000);
            QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        }
        QCOMPARE(rig.calls.busyWorkers(), rig.calls.maxWorkers());
        rig.listener.start();
        // No clock moves: the time-out comes without anyone waiting for it.
        QVERIFY(QTest::qWaitFor([&] { return rig.withStage(u"timeout_failed"_s).size() == 3; }, 2000));
        QCOMPARE(rig.listener.state().message(),
                 u"Couldn’t start ambient listener: engine.start timed out after 10s."_s);
        QCOMPARE(rig.startCalls(), rig.calls.maxWorkers());
    }

    // A stop or a forced start voids the attempt in flight: it never changes the state, its engine
    // is cleaned up and its tap stays shut.
    void aStopOrAForcedStartVoidsTheAttemptInFlight_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("stop") << false;
        QTest::newRow("forced start") << true;
    }
    void aStopOrAForcedStartVoidsTheAttemptInFlight()
    {
        QFETCH(bool, forced);
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        const int hung = rig.waitForHungStart();
        QVERIFY(hung > 0);
        const QString firstID = rig.listener.startDebugSnapshot().startID;
        // Only the first attempt's engine hangs.
        rig.engines->configure = {};
        if (forced) {
            rig.listener.start(0, true);
            QCOMPARE(rig.count(u"ambient_start_forceLegacy_bypass_inflight"_s), 1);
            QVERIFY(QTest::qWaitFor([&] { return rig.listener.state().kind() == AmbientListenerState::Kind::listening; }, 5000));
        } else {
            rig.listener.stop();
            QCOMPARE(rig.count(u"ambient_start_cancelled_by_stop"_s), 1);
        }
        QVariantMap voided;
        for (const auto &entry : rig.log.entries()) {
            const auto step = entry.payload.value(u"step"_s).toString();
            if (step == u"ambient_start_forceLegacy_bypass_inflight"_s || step == u"ambient_start_cancelled_by_stop"_s)
                voided = entry.payload;
        }
        QCOMPARE(voided.value(forced ? u"cancelled_start_id"_s : u"start_id"_s).toString(), firstID);

        rig.hangs.value(hung)->release();
        QVERIFY(QTest::qWaitFor([&] { return rig.engines->journal->snapshot().contains(u"e%1:reset"_s.arg(hung)); }, 5000));
        QCOMPARE(rig.withStage(u"cancelled"_s).size(), 1);
        QCOMPARE(rig.withStage(u"cancelled"_s).first().message, u"Ambient listener startup cancelled after engine start"_s);
        QCOMPARE(rig.listener.state().kind(),
                 forced ? AmbientListenerState::Kind::listening : AmbientListenerState::Kind::idle);
        // The voided engine is released as well, so nothing it hears can reach the listener.
        QVERIFY(QTest::qWaitFor([&] { return rig.engines->journal->snapshot().contains(u"e%1:destroyed"_s.arg(hung)); }, 5000));
        QVERIFY(rig.withStage(u"failed"_s).isEmpty());
    }

    // A stop publishes the resting values; the gate of the retired engine is shut. A second stop
    // finds nothing to cancel.
    void aStopPublishesRestAndShutsTheTap()
    {
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        ScriptedAudioEngine *engine = rig.engines->made.at(1);
        engine->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 4096, 0.5f));
        rig.pump();
        QVERIFY(rig.listener.currentDbFS() > -10);
        // A device change just now holds the retired engine in the teardown's settle wait, so it
        // is still there to be fed after the stop.
        rig.queries.noteTopologyEvent();
        rig.listener.stop();
        QCOMPARE(rig.listener.state(), AmbientListenerState::idle());
        QCOMPARE(rig.listener.currentDbFS(), -70.0f);
        QCOMPARE(rig.listener.audioLevel(), 0.0f);
        QCOMPARE(rig.listener.sampleRate(), 0.0);
        QCOMPARE(rig.listener.inputChannelCount(), 0);
        QCOMPARE(rig.listeningWrites.last(), false);
        QCOMPARE(rig.listener.currentHealth(), ServiceHealth::notStarted());
        QCOMPARE(rig.teardown.pendingCount(), 1);
        const quint64 before = rig.listener.audioBufferSequence();
        engine->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 4096, 0.5f));
        QCOMPARE(rig.listener.audioBufferSequence(), before);
        const qsizetype logged = rig.log.entries().size();
        rig.listener.stop();
        QCOMPARE(rig.count(u"ambient_start_cancelled_by_stop"_s), 0);
        QCOMPARE(rig.log.entries().size(), logged);
    }

    // The start's refusals: none changes the state; a forced start never bypasses them.
    void refusalsLeaveTheStateAlone()
    {
        AmbientRig rig;
        rig.authorized = false;
        rig.micGranted = false;
        rig.log.clear();
        rig.listener.start();
        QCOMPARE(rig.log.entries().size(), 1);
        QCOMPARE(rig.log.entries().first().message, u"Ambient listener start blocked — no signed-in user"_s);
        QVERIFY(rig.log.entries().first().payload.isEmpty());
        rig.authorized = true;
        rig.listener.start();
        QCOMPARE(rig.count(u"ambient_start_deferred_no_mic_permission"_s), 1);
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
        QVERIFY(!rig.listener.hasInflightStartTask());
    }

    // A second start while one is in flight logs once per 10 s and changes nothing.
    void aSecondStartInFlightIsANoop()
    {
        AmbientRig rig;
        rig.hangEveryStart();
        rig.listener.start();
        QVERIFY(rig.waitForHungStart() > 0);
        rig.listener.start();
        rig.listener.start();
        QCOMPARE(rig.count(u"ambient_start_noop"_s), 1);
        QCOMPARE(rig.withStage(u"created"_s).size(), 1);
    }

    // A format whose channels change between the two reads is a flap: logged as skew and retried.
    void aSkewedFormatIsRetriedAsAFlap()
    {
        AmbientRig rig;
        rig.engines->formats = {*AudioFormat::float32(48000, 1, true), *AudioFormat::float32(48000, 2, true)};
        rig.listener.start();
        QVERIFY(QTest::qWaitFor([&] { return rig.withStage(u"transient_retry"_s).size() == 1; }, 5000));
        QCOMPARE(rig.count(u"ambient_tap_format_skew"_s), 1);
        const auto skew = rig.log.entries().at(rig.log.steps().indexOf(u"ambient_tap_format_skew"_s));
        QCOMPARE(skew.payload.value(u"install_channels"_s).toInt(), 2);
        rig.engines->formats = {*AudioFormat::float32(48000, 1, true)};
        rig.clock.advance(EngineStartAttempts::transientRetryDelayMs);
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
    }

    // Stopped on one input and started after the ambient input moved, the idle engine is rebuilt.
    void anInputChangeWhileStoppedRebuildsTheEngine()
    {
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.listener.stop();
        rig.hardware.setDefaultInput(rig.usbMic);
        rig.listener.start();
        QCOMPARE(rig.count(u"ambient_cold_device_rebuild"_s), 1);
        const auto entry = rig.log.entries().at(rig.log.steps().indexOf(u"ambient_cold_device_rebuild"_s));
        QCOMPARE(entry.payload.value(u"previous_input_uid"_s).toString(), rig.uid(rig.builtInMic));
        QCOMPARE(entry.payload.value(u"current_input_uid"_s).toString(), rig.uid(rig.usbMic));
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.listener.stop();
        rig.listener.start();
        QCOMPARE(rig.count(u"ambient_cold_device_rebuild"_s), 1);
    }

    // Suspending sound analysis keeps buffers from the classifier; publication goes on.
    void suspendedAnalysisStillPublishes()
    {
        AmbientRig rig;
        rig.settings.setValue(u"nolvar.audio.forceSuspendSoundAnalysis"_s, true);
        rig.pump();
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        int published = 0;
        connect(&rig.listener, &AmbientListenerService::audioBufferCaptured, this, [&published] { ++published; },
                Qt::DirectConnection);
        rig.engines->made.at(1)->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 1024, 0.1f));
        QCOMPARE(published, 1);
        QCOMPARE(rig.classifier.pushedBuffers.load(), 0);
    }

    // The settings the gate caches, clamped where they are read.
    void theSettingsCacheClamps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("cached");
        QTest::newRow("floor above 0") << u"nolvar.voicedFloorDb"_s << QVariant(3) << 0.0;
        QTest::newRow("floor below -70") << u"nolvar.voicedFloorDb"_s << QVariant(-85) << -70.0;
        QTest::newRow("floor text") << u"nolvar.voicedFloorDb"_s << QVariant(u"loud"_s) << -42.0;
        QTest::newRow("pause 150") << u"nolvar.silenceHysteresisMs"_s << QVariant(150) << 0.2;
        QTest::newRow("pause 9000") << u"nolvar.silenceHysteresisMs"_s << QVariant(9000) << 8.0;
        QTest::newRow("pause 0") << u"nolvar.silenceHysteresisMs"_s << QVariant(0) << 2.0;
        QTest::newRow("bt threshold 0.95") << u"nolvar.vad.btThreshold"_s << QVariant(0.95) << 0.9;
        QTest::newRow("bt threshold 0") << u"nolvar.vad.btThreshold"_s << QVariant(0) << 0.55;
        QTest::newRow("bt threshold negative") << u"nolvar.vad.btThreshold"_s << QVariant(-0.4) << 0.55;
        QTest::newRow("bt threshold text") << u"nolvar.vad.btThreshold"_s << QVariant(u"high"_s) << 0.55;
        QTest::newRow("bt threshold 0.05") << u"nolvar.vad.btThreshold"_s << QVariant(0.05) << 0.1;
    }
    void theSettingsCacheClamps()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, cached);
        AmbientRig rig;
        rig.settings.setValue(key, stored);
        rig.pump();
        const double value = key == u"nolvar.voicedFloorDb"_s ? double(rig.listener.voicedFloorDb())
            : key == u"nolvar.vad.btThreshold"_s
            ? double(rig.listener.speechGateEvaluator().bluetoothSpeechThreshold())
            : rig.listener.speechGateStateMachine().silenceHysteresisSettingSeconds();
        QCOMPARE(float(value), float(cached));
    }

    // The health follows the capture and is announced once per change: starting, running, then not
    // started again after a stop; a failed start reports its error.
    void theHealthFollowsTheCapture()
    {
        AmbientRig rig;
        auto &health = *new AmbientListenerHealth(rig.listener);
        QCOMPARE(health.serviceID(), u"ambient_listener"_s);
        QCOMPARE(health.displayName(), u"Ambient microphone"_s);
        QList<ServiceHealth> announced;
        connect(&health, &ManagedService::currentHealthChanged, this,
                [&announced](const ServiceHealth &now) { announced.append(now); });
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        const auto format = *AudioFormat::float32(48000, 1, true);
        for (int i = 0; i < 2; ++i)
            rig.engines->made.at(1)->deliver(steadyBuffer(format, 1024, 0.1f));
        rig.pump();
        rig.listener.stop();
        QCOMPARE(announced, (QList<ServiceHealth>{ServiceHealth::degraded(u"Starting microphone"_s),
                                                  ServiceHealth::running(), ServiceHealth::notStarted()}));
        rig.micGranted = true;
        rig.engines->configure = [](ScriptedAudioEngine &engine, int) { engine.setStartStatus({5, u"Busy"_s}); };
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::error));
        QCOMPARE(health.currentHealth(), ServiceHealth::failed(rig.listener.state().message()));
        QCOMPARE(rig.listener.state().message(), u"Couldn’t start ambient listener: Busy"_s);
    }

    // A pin for the hotkey leaves the ambient capture alone; one for every use or for the ambient
    // microphone restarts it.
    void onlyPinsThatConcernItRestartTheCapture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("starts");
        QTest::newRow("hotkey") << int(DeviceMode::hotkey) << 1;
        QTest::newRow("global") << int(DeviceMode::global) << 2;
        QTest::newRow("ambient") << int(DeviceMode::ambient) << 2;
    }
    void onlyPinsThatConcernItRestartTheCapture()
    {
        QFETCH(int, mode);
        QFETCH(int, starts);
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.devices.setPin(rig.uid(rig.builtInMic), DeviceMode(mode));
        rig.pump();
        // A restart opens the fresh engine a moment later.
        rig.clock.advance(qint64(LiveAmbientListener::routeRestartStartDelayNs / 1000000));
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        QCOMPARE(rig.withStage(u"created"_s).size(), starts);
    }

    // The memory watchdog's soft restart spares a capture that delivered within the last 5 s.
    void aSoftRestartSparesALiveTap_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("5.0 s") << qint64(5000) << false;
        QTest::newRow("5.1 s") << qint64(5100) << true;
    }
    void aSoftRestartSparesALiveTap()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, restarts);
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.engines->made.at(1)->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 1024, 0.1f));
        rig.pump();
        rig.clock.advance(ageMs);
        rig.listener.onMemorySoftRestartRequested();
        QCOMPARE(rig.count(u"ambient_soft_restart_from_watchdog"_s), restarts ? 1 : 0);
        QCOMPARE(rig.count(u"memory_watchdog_skipped_live_tap"_s), restarts ? 0 : 1);
        if (!restarts) {
            const auto skipped = rig.log.entries().last();
            QCOMPARE(skipped.message, u"Ambient: memory watchdog soft restart SKIPPED — tap is live (5000ms)"_s);
            QCOMPARE(skipped.payload.value(u"tap_age_ms"_s).toLongLong(), qint64(5000));
        }
    }

    // The microphone's short label: a dash while idle, the device's name while listening.
    void theShortLabelNamesTheMicrophoneInUse()
    {
        AmbientRig rig;
        QCOMPARE(rig.listener.activeMicrophoneShortLabel(), u"—"_s);
        // Idle, the stored snapshot answers: the resting one, not live.
        QVERIFY(!rig.listener.micDiagnosticsSnapshot().isLive);
        QCOMPARE(rig.listener.micDiagnosticsSnapshot().adaptiveNoiseFloorDb, -70.0f);
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.devices.refresh();
        QCOMPARE(rig.listener.activeMicrophoneShortLabel(), u"Built-in Audio Microphone"_s);
        QVERIFY(rig.listener.micDiagnosticsSnapshot().isLive);
        QCOMPARE(rig.listener.micDiagnosticsSnapshot().sampleRate, 48000.0);
    }

    // Sleep only logs; the listener stays as it is.
    void sleepLeavesTheMicrophoneOpen()
    {
        AmbientRig rig;
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.power.sleep();
        rig.pump();
        QCOMPARE(rig.count(u"ambient_system_sleep_notification"_s), 1);
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
    }
};

QTEST_GUILESS_MAIN(AmbientListenerTest)
#include "tst_ambient_listener.moc"
