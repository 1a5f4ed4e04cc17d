// The sound classifier's supervision by the ambient listener, on scripted engines, a scripted
// classifier and the manual clock: the deferred start and its outcomes, the back-off of retries,
// stale-result recovery in two tiers, the gate's publication and diagnostics, and the off-main
// silence path fed by the classifier's raw results.
#include "AmbientRig.h"

#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Shared/RecorderSettings.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{
// A rig listening on its own engine, its classifier's deferred start not yet run. The supervision
// is driven call by call, not by buffers: the silent engine is not restarted under it.
bool listen(AmbientRig &rig)
{
    rig.listener.start();
    if (!rig.waitForState(AmbientListenerState::Kind::listening))
        return false;
    rig.listener.livenessWatchdog().hold();
    return true;
}

QVariantMap lastPayload(const AmbientRig &rig, const QString &step)
{
    QVariantMap found;
    for (const auto &entry : rig.log.entries()) {
        if (entry.payload.value(u"step"_s) == step)
            found = entry.payload;
    }
    return found;
}

QStringList captured;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured.append(message);
}
}

class AmbientClassifierSupervisionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBackOffDoublesToItsCeiling_data()
    {
        QTest::addColumn<qint64>("failures");
        QTest::addColumn<double>("seconds");
        for (const auto &[failures, seconds] : QList<std::pair<qint64, double>>{
                 {-1, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 40}, {4, 80}, {5, 120}, {6, 120}, {100, 120}})
            QTest::addRow("%lld failures", failures) << failures << seconds;
    }
    void theBackOffDoublesToItsCeiling()
    {
        QFETCH(qint64, failures);
        QTEST(SoundClassifierSupervisor::backoffInterval(failures), "seconds");
    }

    // The classifier starts 50 ms after the engine, publishes its source and sends its raw results
    // to the listener; a start meant for an engine that is gone does nothing.
    void theClassifierStartsAMomentAfterTheEngine()
    {
        AmbientRig rig;
        QVERIFY(listen(rig));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs - 1);
        QCOMPARE(rig.classifier.starts, 0);
        rig.clock.advance(1);
        QCOMPARE(rig.classifier.starts, 1);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::soundClassifier);
        QVERIFY(rig.listener.classifierSupervisor().state().startedAt.has_value());
        QVERIFY(rig.classifier.hasRawResultHandler());
        QCOMPARE(lastPayload(rig, u"vad_engine"_s).value(u"reason"_s).toString(), u"ambient_primary_started"_s);

        AmbientRig stopped;
        QVERIFY(listen(stopped));
        stopped.listener.stop();
        stopped.log.clear();
        stopped.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(stopped.classifier.starts, 0);
        QVERIFY(stopped.log.entries().isEmpty());
        QCOMPARE(stopped.listener.speechGateSource(), SpeechGateSource::off);
    }

    // Suspended by the safety setting the classifier stays stopped and the gate is held closed.
    void aSuspendedStartHoldsTheGate()
    {
        AmbientRig rig;
        rig.settings.set(RecorderSettings::forceSuspendSoundAnalysis, true);
        QVERIFY(listen(rig));
        const int stops = rig.classifier.stops;
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 0);
        QCOMPARE(rig.classifier.stops, stops + 1);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::off);
        const QVariantMap payload = lastPayload(rig, u"vad_engine"_s);
        QCOMPARE(payload.value(u"engine"_s).toString(), u"semantic_gate_held"_s);
        QCOMPARE(payload.value(u"bt_route"_s).toBool(), false);
        QVERIFY(!rig.listener.classifierSupervisor().state().rmsFallbackAllowed);
    }

    // A failed start is logged with the machine's heat and power saving as they are at that moment.
    void aFailedStartNamesTheMachinesHeatAndPowerSaving_data()
    {
        QTest::addColumn<QString>("thermal");
        QTest::addColumn<bool>("powerSaver");
        QTest::newRow("hot, saving power") << u"serious"_s << true;
        QTest::newRow("critical") << u"critical"_s << false;
        QTest::newRow("cool, saving power") << u"nominal"_s << true;
    }
    void aFailedStartNamesTheMachinesHeatAndPowerSaving()
    {
        QFETCH(QString, thermal);
        QFETCH(bool, powerSaver);
        AmbientRig rig;
        rig.classifier.startSucceeds = false;
        QVERIFY(listen(rig));
        rig.thermalState = thermal;
        rig.powerSaver = powerSaver;
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        const QVariantMap failure = lastPayload(rig, u"vad_engine"_s);
        QCOMPARE(failure.value(u"engine"_s).toString(), u"rms_fallback"_s);
        QCOMPARE(failure.value(u"thermal_state"_s).toString(), thermal);
        QCOMPARE(failure.value(u"low_power_mode"_s).toBool(), powerSaver);
    }

    // Failed starts are retried no sooner than 10, 20, 40 and 80 s after the 1st to 4th failure;
    // after the 5th the stopped-classifier path stays quiet though the log names 120 s.
    void failedStartsAreRetriedWithBackOff()
    {
        AmbientRig rig;
        rig.classifier.startSucceeds = false;
        QVERIFY(listen(rig));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 1);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::off);
        QVERIFY(rig.listener.classifierSupervisor().state().rmsFallbackAllowed);
        QVariantMap failure = lastPayload(rig, u"vad_engine"_s);
        QCOMPARE(failure.value(u"engine"_s).toString(), u"rms_fallback"_s);
        QCOMPARE(failure.value(u"next_retry_seconds"_s).toDouble(), 10.0);
        QCOMPARE(failure.value(u"thermal_state"_s).toString(), u"nominal"_s);
        QCOMPARE(failure.value(u"low_power_mode"_s).toBool(), false);
        QCOMPARE(failure.value(u"input_common_format"_s).toInt(), 1);
        QVERIFY(!failure.contains(u"mem_resident_mb"_s));

        for (const qint64 seconds : {10, 20, 40, 80}) {
            const int starts = rig.classifier.starts;
            rig.clock.advance(seconds * 1000 - SoundClassifierSupervisor::startDelayMs - 100);
            rig.listener.classifierSupervisor().retryStoppedIfNeeded(rig.clock.now(), u"classifier_fallback_latched"_s);
            rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
            QCOMPARE(rig.classifier.starts, starts);
            rig.clock.advance(100);
            rig.listener.classifierSupervisor().retryStoppedIfNeeded(rig.clock.now(), u"classifier_fallback_latched"_s);
            rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
            QCOMPARE(rig.classifier.starts, starts + 1);
        }
        QCOMPARE(rig.listener.classifierSupervisor().state().consecutiveRestartFailures, qint64(5));
        QCOMPARE(lastPayload(rig, u"vad_engine"_s).value(u"next_retry_seconds"_s).toDouble(), 120.0);
        rig.clock.advance(1000 * 1000);
        rig.listener.classifierSupervisor().retryStoppedIfNeeded(rig.clock.now(), u"classifier_fallback_latched"_s);
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 5);

        // Results flowing again clear the counters, and the note says how many there were.
        rig.listener.classifierSupervisor().noteFirstResultRecovered();
        QCOMPARE(lastPayload(rig, u"vad_classifier_recovery_succeeded"_s).value(u"backoff_failures_before_success"_s).toLongLong(),
                 qint64(5));
        QCOMPARE(rig.listener.classifierSupervisor().state().consecutiveRestartFailures, qint64(0));
        rig.log.clear();
        rig.listener.classifierSupervisor().noteFirstResultRecovered();
        QVERIFY(rig.log.entries().isEmpty());
        QVERIFY(!rig.listener.classifierSupervisor().state().tier1WindowStartedAt.isValid());
    }

    // With the loudness fallback switched on a failed start publishes it; the synchronous engage
    // of the hardware-layer road that fails leaves the source alone and counts nothing.
    void failedStartsPublishTheFallbackTheSettingAllows()
    {
        AmbientRig rig;
        rig.settings.set(AmbientListenerSettings::rmsFallbackEnabled, true);
        rig.classifier.startSucceeds = false;
        QVERIFY(listen(rig));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::rmsFallback);

        AmbientRig hal;
        hal.classifier.startSucceeds = false;
        const AudioFormat format = *AudioFormat::float32(16000, 1, false);
        QVERIFY(!hal.listener.classifierSupervisor().engageOnHardwareLayer(format, u"hal_capture_source"_s));
        QCOMPARE(hal.listener.speechGateSource(), SpeechGateSource::off);
        QVERIFY(hal.listener.classifierSupervisor().state().rmsFallbackAllowed);
        QCOMPARE(hal.listener.classifierSupervisor().state().consecutiveRestartFailures, qint64(0));
        QCOMPARE(hal.count(u"ambient_builtin_mic_classifier_start_failed"_s), 1);
        hal.classifier.startSucceeds = true;
        QVERIFY(hal.listener.classifierSupervisor().engageOnHardwareLayer(format, u"hal_capture_source"_s));
        QCOMPARE(hal.listener.speechGateSource(), SpeechGateSource::soundClassifier);
    }

    // Stale results are recovered at most every 10 s without failures; a saturated analyser is
    // left alone each time; the fourth recovery within 60 s rebuilds the engine, and a fourth
    // again within 60 s of that rebuild restarts the classifier instead.
    void staleResultsAreRecoveredInTwoTiers()
    {
        AmbientRig rig;
        QVERIFY(listen(rig));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 1);

        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::rmsFallback);
        QCOMPARE(lastPayload(rig, u"vad_engine_stale_recovery"_s).value(u"tier1_attempt"_s).toLongLong(), qint64(1));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 2);

        rig.clock.advance(9900 - SoundClassifierSupervisor::startDelayMs);
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        QCOMPARE(rig.count(u"vad_engine_stale_recovery"_s), 1);
        rig.classifier.pendingAnalyses = 2;
        rig.clock.advance(100);
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), std::nullopt);
        QCOMPARE(rig.count(u"vad_classifier_recover_stale_skipped_ane_saturated"_s), 2);
        QCOMPARE(lastPayload(rig, u"vad_classifier_recover_stale_skipped_ane_saturated"_s).value(u"result_age_ms"_s).toLongLong(),
                 qint64(-1));
        rig.classifier.pendingAnalyses = 0;

        // The 2nd, 3rd and 4th recoveries of the window; the 4th rebuilds the engine.
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        rig.clock.advance(10000);
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        QCOMPARE(rig.listener.classifierSupervisor().state().tier1FailureCount, qint64(3));
        rig.clock.advance(10000);
        const int engineStarts = rig.startCalls();
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        QCOMPARE(rig.count(u"vad_classifier_tier2_engine_rebuild"_s), 1);
        QCOMPARE(lastPayload(rig, u"vad_classifier_tier2_engine_rebuild"_s).value(u"tier1_failure_count"_s).toInt(), 3);
        QCOMPARE(rig.listener.classifierSupervisor().state().tier1FailureCount, qint64(0));
        QCOMPARE(rig.listener.classifierSupervisor().state().tier1WindowStartedAt, rig.clock.now());
        QVERIFY(rig.restartCompletes());
        rig.listener.livenessWatchdog().hold();
        QVERIFY(rig.startCalls() > engineStarts);

        for (int i = 0; i < 4; ++i) {
            rig.clock.advance(10000);
            rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 9.0);
        }
        QCOMPARE(rig.count(u"vad_classifier_tier2_engine_rebuild"_s), 1);
        QCOMPARE(lastPayload(rig, u"vad_engine_stale_recovery"_s).value(u"tier1_attempt"_s).toLongLong(), qint64(4));
    }

    // A stale teardown publishes the loudness fallback whatever the setting says; while analysis
    // is suspended the gate is held instead and the classifier is not restarted.
    void aStaleTeardownFallsBackToLoudness()
    {
        AmbientRig rig;
        QVERIFY(listen(rig));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        rig.settings.set(AmbientListenerSettings::rmsFallbackEnabled, false);
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 12.5);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::rmsFallback);
        QCOMPARE(lastPayload(rig, u"vad_engine_stale_recovery"_s).value(u"result_age_ms"_s).toLongLong(), qint64(12500));

        rig.settings.set(RecorderSettings::forceSuspendSoundAnalysis, true);
        rig.clock.advance(20000);
        const int starts = rig.classifier.starts;
        rig.listener.classifierSupervisor().recoverStaleIfNeeded(rig.clock.now(), 12.5);
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, starts);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::off);
        QVERIFY(!rig.listener.classifierSupervisor().state().rmsFallbackAllowed);
        QCOMPARE(lastPayload(rig, u"vad_engine_stale_recovery"_s).value(u"engine"_s).toString(), u"semantic_gate_held"_s);
    }

    // The gate publishes only changes, with its confidence held to 0…1.
    void theGateIsPublishedOnlyOnChange()
    {
        AmbientRig rig;
        QSignalSpy changed(&rig.listener, &LiveAmbientListener::speechGateChanged);
        rig.listener.publishSpeechGate(SpeechGateSource::soundClassifier, 1.3f, u"music"_s);
        rig.listener.publishSpeechGate(SpeechGateSource::soundClassifier, 1.0f, u"music"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.listener.speechGateConfidence(), 1.0f);
        rig.listener.publishSpeechGate(SpeechGateSource::soundClassifier, -0.2f, u"music"_s);
        QCOMPARE(rig.listener.speechGateConfidence(), 0.0f);
        rig.listener.publishSpeechGate(SpeechGateSource::soundClassifier, 0.0f, std::nullopt);
        QCOMPARE(changed.count(), 3);
    }

    // One diagnostic per reason per 10 s; another reason or a reset writes at once; the Bluetooth
    // gate's diagnostic also writes its console line.
    void gateDiagnosticsAreThrottledPerReason()
    {
        AmbientRig rig;
        const auto diagnose = [&rig](const QString &reason, const QVariantMap &extra = {}) {
            rig.listener.speechGateEvaluator().logDiagnosticIfNeeded(reason, rig.clock.now(), -30, 0.5f, 2.5, extra);
        };
        diagnose(u"sound_analysis_stale_rms_fallback"_s, {{u"speech_gate_source"_s, u"override"_s}});
        rig.clock.advance(9900);
        diagnose(u"sound_analysis_stale_rms_fallback"_s);
        QCOMPARE(rig.count(u"vad_gate_diagnostic"_s), 1);
        const QVariantMap first = lastPayload(rig, u"vad_gate_diagnostic"_s);
        QCOMPARE(first.value(u"classifier_result_age_ms"_s).toLongLong(), qint64(2500));
        QCOMPARE(first.value(u"speech_gate_source"_s).toString(), u"override"_s);
        QCOMPARE(first.value(u"speech_threshold"_s).toFloat(), 0.30f);
        rig.clock.advance(100);
        diagnose(u"sound_analysis_stale_rms_fallback"_s);
        QCOMPARE(rig.count(u"vad_gate_diagnostic"_s), 2);
        rig.clock.advance(1000);
        diagnose(u"sound_analysis_warmup_timeout_rms_fallback"_s);
        QCOMPARE(rig.count(u"vad_gate_diagnostic"_s), 3);
        rig.listener.speechGateEvaluator().resetDiagnostics();
        diagnose(u"sound_analysis_warmup_timeout_rms_fallback"_s);
        QCOMPARE(rig.count(u"vad_gate_diagnostic"_s), 4);

        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        diagnose(u"local_bluetooth_voice_activity"_s);
        qInstallMessageHandler(previous);
        QCOMPARE(captured, QStringList{u"[NolvarVAD] gate=local_bluetooth isVoiced=0 score=0.500000 raw=0.500000 "
                                       "db=-30.000000 noiseFloor=-999.000000 lift=-999.000000 calibrating=0 "
                                       "awaitingUsableAudio=0"_s});
    }

    // The health snapshot: none while a dictation runs, one per 10 s while idle off a fresh
    // classifier, written after the buffer.
    void theHealthSnapshotIsWrittenWhileIdle()
    {
        AmbientRig rig;
        const SpeechGateEvaluator::BufferFacts loudness{
            SpeechGateSource::rmsFallback, 0.2f, false, std::nullopt, -35, false};
        rig.dictationIdle = false;
        rig.listener.speechGateEvaluator().logClassifierHealthSnapshotIfNeeded(loudness, rig.clock.now());
        rig.pump();
        QCOMPARE(rig.count(u"vad_classifier_health_snapshot"_s), 0);

        rig.dictationIdle = true;
        rig.listener.speechGateEvaluator().logClassifierHealthSnapshotIfNeeded(
            {SpeechGateSource::soundClassifier, 0.9f, true, 0.2, -20, false}, rig.clock.now());
        rig.listener.speechGateEvaluator().logClassifierHealthSnapshotIfNeeded(loudness, rig.clock.now());
        QCOMPARE(rig.count(u"vad_classifier_health_snapshot"_s), 0);
        rig.pump();
        QCOMPARE(rig.count(u"vad_classifier_health_snapshot"_s), 1);
        for (int i = 0; i < 4; ++i) {
            rig.clock.advance(5000);
            rig.listener.speechGateEvaluator().logClassifierHealthSnapshotIfNeeded(loudness, rig.clock.now());
        }
        rig.pump();
        QCOMPARE(rig.count(u"vad_classifier_health_snapshot"_s), 3);
        const QVariantMap payload = lastPayload(rig, u"vad_classifier_health_snapshot"_s);
        QCOMPARE(payload.value(u"gate_source"_s).toString(), u"rms_fallback"_s);
        QCOMPARE(payload.value(u"result_age_ms"_s).toLongLong(), qint64(-1));
        QCOMPARE(payload.value(u"next_retry_seconds"_s).toDouble(), 10.0);
        QCOMPARE(payload.value(u"wall_clock_since_classifier_start_ms"_s).toLongLong(), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(AmbientClassifierSupervisionTest)
#include "tst_ambient_classifier_supervision.moc"
