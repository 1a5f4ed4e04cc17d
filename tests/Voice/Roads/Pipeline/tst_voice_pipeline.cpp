// The dictation session from start to processing: the start gates, release and cancel, both
// watchdogs, the watchers that end a capture, and two sessions that overlap.
#include "support/PipelineFixture.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Pipeline/SessionToken.h"

#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{
enum class Gate {
    Open,
    SignedOut,
    ForcedUpdate,
    MicrophoneDenied,
    AccessibilityMissing,
    AccessibilityMissingDuringOnboarding,
    SpeechMissingForWakeWord,
    SpeechMissingForAcousticWake,
    WhileListening,
    WhileRecorderStarts,
    ForcedUpdateWhileListening,
    SpeechMissingWhileRecorderStarts,
};
using Trigger = VoicePipeline::StopTrigger;
}
Q_DECLARE_METATYPE(Gate)
Q_DECLARE_METATYPE(VoicePipeline::StopTrigger)
Q_DECLARE_METATYPE(std::optional<DictationPhase>)

class TestVoicePipeline : public QObject
{
    Q_OBJECT

    std::unique_ptr<PipelineFixture> f;

    // A hotkey session whose recorder runs.
    void startListening(VoicePipeline::StartRequest request = {})
    {
        QVERIFY(f->startSession(request));
        f->settle();
        QVERIFY(f->recorder.isRecording());
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PipelineFixture>();
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    // Each gate refuses with its own record and leaves the session untouched; the sandbox and
    // the acoustic lane change which permissions are needed.
    void startGates_data()
    {
        QTest::addColumn<Gate>("gate");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("detail");

        QTest::newRow("all open") << Gate::Open << true << QString() << QString();
        QTest::newRow("signed out: the gate tells the user") << Gate::SignedOut << false << QString() << QString();
        QTest::newRow("forced update") << Gate::ForcedUpdate << false << u"voice_pipeline_start_blocked_force_update"_s
                                       << QString();
        QTest::newRow("microphone denied") << Gate::MicrophoneDenied << false
                                           << u"voice_pipeline_start_blocked_permission"_s << u"microphone"_s;
        QTest::newRow("accessibility missing") << Gate::AccessibilityMissing << false
                                               << u"voice_pipeline_start_blocked_permission"_s << u"accessibility"_s;
        QTest::newRow("onboarding: accessibility not needed")
            << Gate::AccessibilityMissingDuringOnboarding << true << QString() << QString();
        QTest::newRow("wake word needs speech recognition")
            << Gate::SpeechMissingForWakeWord << false << u"voice_pipeline_start_blocked_permission"_s
            << u"speechRecognition"_s;
        QTest::newRow("acoustic lane needs no speech recognition")
            << Gate::SpeechMissingForAcousticWake << true << QString() << QString();
        QTest::newRow("while listening") << Gate::WhileListening << false << u"voice_pipeline_start_refused"_s
                                         << u"active_phase"_s;
        QTest::newRow("while the recorder starts") << Gate::WhileRecorderStarts << false
                                                   << u"voice_pipeline_start_refused"_s << u"recorder_start_in_flight"_s;
        // With two gates closed the earlier one answers, with its own record only.
        QTest::newRow("forced update while listening") << Gate::ForcedUpdateWhileListening << false
                                                       << u"voice_pipeline_start_blocked_force_update"_s << QString();
        QTest::newRow("speech recognition missing while the recorder starts")
            << Gate::SpeechMissingWhileRecorderStarts << false << u"voice_pipeline_start_blocked_permission"_s
            << u"speechRecognition"_s;
    }
    void startGates()
    {
        QFETCH(Gate, gate);
        QFETCH(bool, started);
        QFETCH(QString, step);
        QFETCH(QString, detail);

        VoicePipeline::StartRequest request;
        switch (gate) {
        case Gate::Open:
            break;
        case Gate::SignedOut:
            f->peers.signedIn = false;
            break;
        case Gate::ForcedUpdate:
            f->peers.blocked = true;
            break;
        case Gate::MicrophoneDenied:
            f->probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
            break;
        case Gate::AccessibilityMissing:
            f->probe.accessibility = false;
            break;
        case Gate::AccessibilityMissingDuringOnboarding:
            f->probe.accessibility = false;
            f->settings.set(PipelineSettings::onboardingCompleted, false);
            break;
        case Gate::SpeechMissingForWakeWord:
            f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
            request.activationSource = u"wake_word"_s;
            break;
        case Gate::SpeechMissingForAcousticWake:
            f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
            request.activationSource = u"wake_word"_s;
            request.armEndWordWatcher = true;
            request.wakeWordMatchOrigin = VoicePipeline::WakeMatchOrigin::acousticBrandModel;
            break;
        case Gate::WhileListening:
            startListening();
            break;
        case Gate::WhileRecorderStarts:
            f->recorder.holdStart = true;
            QVERIFY(f->startSession());
            break;
        case Gate::ForcedUpdateWhileListening:
            startListening();
            f->peers.blocked = true;
            break;
        case Gate::SpeechMissingWhileRecorderStarts:
            f->recorder.holdStart = true;
            QVERIFY(f->startSession());
            // The running hotkey session needs no speech recognition; the wake start does.
            f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
            request.activationSource = u"wake_word"_s;
            break;
        }
        const QUuid tokenBefore = f->pipeline->startRequestToken();
        const DictationPhase phaseBefore = f->phase();
        f->events.clear();

        QCOMPARE(f->pipeline->start(request), started);
        if (started) {
            QVERIFY(f->phase().is(DictationPhase::Kind::listening));
            QVERIFY(f->pipeline->startRequestToken() != tokenBefore);
            return;
        }
        QCOMPARE(f->pipeline->startRequestToken(), tokenBefore);
        QCOMPARE(f->phase(), phaseBefore);
        if (step.isEmpty()) {
            QVERIFY(f->events.entries().isEmpty());
            return;
        }
        const auto records = f->withStep(step);
        QCOMPARE(records.size(), 1);
        if (step != u"voice_pipeline_start_refused"_s)
            QVERIFY(f->withStep(u"voice_pipeline_start_refused"_s).isEmpty());
        QCOMPARE(records.first().kind, EventKind::gateDrop);
        if (!detail.isEmpty()) {
            const QVariantMap payload = records.first().payload;
            QCOMPARE(payload.value(payload.contains(u"reason"_s) ? u"reason"_s : u"permission"_s).toString(), detail);
        }
        if (gate == Gate::MicrophoneDenied)
            QCOMPARE(f->probe.openedSettings.size() + f->probe.microphoneRequests, 1);
    }

    // Release reaches processing at once and hands the capture over 150 ms later (80 ms when the
    // system closed it); the transcript then reaches the host.
    void releaseHandsOffAfterDelay_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<qint64>("delayMs");
        QTest::newRow("release") << Trigger::manual << qint64(150);
        QTest::newRow("automatic close") << Trigger::autoClose << qint64(80);
    }
    void releaseHandsOffAfterDelay()
    {
        QFETCH(Trigger, trigger);
        QFETCH(qint64, delayMs);
        startListening();
        f->ai.clock.advance(1200);

        f->pipeline->stop(trigger);
        QCOMPARE(f->phase(), DictationPhase::processing());
        f->ai.clock.advance(delayMs - 1);
        QCOMPARE(f->recorder.stops, 0);
        f->ai.clock.advance(1);
        QCOMPARE(f->recorder.stops, 1);
        // A second stop changes nothing.
        f->pipeline->stop(trigger);
        QCOMPARE(f->recorder.stops, 1);

        QVERIFY(f->waitForDeliveries(1));
        const auto delivered = f->delivery.delivered.first();
        QCOMPARE(delivered.dictation.polished, u"hello world"_s);
        QCOMPARE(delivered.dictation.host, QString::fromLatin1(PipelineFixture::kHost));
        QVERIFY(!delivered.dictation.isSandboxedTryIt && !delivered.headless);
        QCOMPARE(f->phase(), DictationPhase::result(u"hello world"_s, u"hello world"_s));
        QCOMPARE(f->appState.lastDeliveryStatus(), AppState::DeliveryStatus::pastedIntoField);
        // The recording is gone once the flow ends.
        QVERIFY(!QFile::exists(f->recorder.lastFile()));
        f->ai.clock.advance(VoicePipeline::resultFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // Other parts publish their own phase over a capture that still records: the island's refusal
    // of an action, its reset for the next dictation, a retried result. The microphone runs on,
    // so the release (or a cancel) must still end it, and a new start must not take it over.
    void aPhasePublishedOverTheCaptureLeavesItToStopOrCancel_data()
    {
        QTest::addColumn<DictationPhase>("shown");
        QTest::addColumn<bool>("cancel");
        const DictationPhase refusal = DictationPhase::error(u"Nothing to insert yet"_s);
        const DictationPhase result = DictationPhase::result(u"earlier"_s, u"Earlier."_s);
        QTest::newRow("refusal, released") << refusal << false;
        QTest::newRow("reset for the next dictation, released") << DictationPhase::idle() << false;
        QTest::newRow("retried result, released") << result << false;
        QTest::newRow("refusal, cancelled") << refusal << true;
        QTest::newRow("reset for the next dictation, cancelled") << DictationPhase::idle() << true;
    }
    void aPhasePublishedOverTheCaptureLeavesItToStopOrCancel()
    {
        QFETCH(DictationPhase, shown);
        QFETCH(bool, cancel);
        startListening();
        f->ai.clock.advance(1200);
        f->appState.setDictationPhase(shown);
        QVERIFY(f->pipeline->isCapturing());

        QVERIFY2(!f->startSession(), "a second start took over a capture that still records");
        QVERIFY(f->recorder.isRecording());
        QCOMPARE(f->recorder.cancels, 0);

        if (cancel) {
            f->pipeline->cancel();
            QVERIFY(!f->recorder.isRecording());
            QCOMPARE(f->recorder.cancels, 1);
            QVERIFY(!f->pipeline->isCapturing());
            QCOMPARE(f->phase(), DictationPhase::idle());
            return;
        }
        f->pipeline->stop(Trigger::manual);
        QCOMPARE(f->phase(), DictationPhase::processing());
        QVERIFY(!f->pipeline->isCapturing());
        // Shown over the hand-off too: the recording stopped is still handed over.
        f->appState.setDictationPhase(shown);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QCOMPARE(f->recorder.stops, 1);
        QVERIFY(!f->recorder.isRecording());
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->delivery.delivered.first().dictation.polished, u"hello world"_s);
    }

    // A try-out inside Nolvar pastes nothing by design: its result is never a paste failure,
    // whatever the try-out's activation.
    void aTryOutsResultIsNoPasteFailure_data()
    {
        QTest::addColumn<bool>("sandboxed");
        QTest::addColumn<AppState::DeliveryStatus>("status");
        QTest::newRow("try-out") << true << AppState::DeliveryStatus::keptInApp;
        QTest::newRow("dictation that did not paste") << false << AppState::DeliveryStatus::clipboardOnly;
    }
    void aTryOutsResultIsNoPasteFailure()
    {
        QFETCH(bool, sandboxed);
        QFETCH(AppState::DeliveryStatus, status);
        f->delivery.status = AppState::DeliveryStatus::clipboardOnly;
        VoicePipeline::StartRequest request;
        request.isSandboxedTryIt = sandboxed;
        startListening(request);
        f->ai.clock.advance(1200);
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(150);
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->delivery.delivered.first().dictation.isSandboxedTryIt, sandboxed);
        QCOMPARE(f->phase(), DictationPhase::result(u"hello world"_s, u"hello world"_s));
        QCOMPARE(f->appState.lastDeliveryStatus(), std::optional(status));
    }

    // Cancel ends the session in any phase: idle at once, a new token, the recorder let go; a
    // cancel inside the hand-off delay keeps the capture from being handed over.
    void cancelReplacesToken_data()
    {
        QTest::addColumn<bool>("afterRelease");
        QTest::newRow("while listening") << false;
        QTest::newRow("within the hand-off delay") << true;
    }
    void cancelReplacesToken()
    {
        QFETCH(bool, afterRelease);
        startListening();
        const QUuid token = f->pipeline->startRequestToken();
        if (afterRelease) {
            f->pipeline->stop(Trigger::manual);
            f->ai.clock.advance(100);
        }
        f->pipeline->cancel();

        QCOMPARE(f->phase(), DictationPhase::idle());
        QVERIFY(f->pipeline->startRequestToken() != token);
        QVERIFY(!f->recorder.isRecording());
        QCOMPARE(f->recorder.cancels, 1);
        const auto cancelled = f->withMessage(u"Dictation cancelled by user"_s);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().payload.value(u"session_id"_s).toString(), sessionTokenText(token));
        QCOMPARE(cancelled.first().host, QString::fromLatin1(PipelineFixture::kHost));
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs + VoicePipeline::errorFadeMs);
        QCOMPARE(f->recorder.stops, 0);
        QCOMPARE(f->phase(), DictationPhase::idle());
        QVERIFY(f->delivery.delivered.isEmpty());
    }

    // A recorder that never starts is given up after 8 s; its late start is cancelled at once.
    void recorderStartWatchdog()
    {
        f->recorder.holdStart = true;
        QVERIFY(f->startSession());
        f->ai.clock.advance(VoicePipeline::recorderStartWatchdogMs - 1);
        QCOMPARE(f->phase(), DictationPhase::listening(0, 0));
        f->ai.clock.advance(1);

        QCOMPARE(f->phase(), DictationPhase::error(u"Couldn’t start the microphone — try again."_s));
        const auto fired = f->withStep(u"voice_pipeline_recorder_start_watchdog_force_error"_s);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().message, u"VoicePipeline recorder-start watchdog fired — forcing .error after 8s"_s);
        QCOMPARE(fired.first().payload.value(u"watchdog_seconds"_s).toDouble(), 8.0);
        QVERIFY(!f->pipeline->isStartingRecorder());
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());

        const int cancelsBefore = f->recorder.cancels;
        f->recorder.completeStart();
        f->settle();
        QCOMPARE(f->recorder.cancels, cancelsBefore + 1);
        QCOMPARE(f->phase(), DictationPhase::idle());
        // A new start is free again.
        f->recorder.holdStart = false;
        QVERIFY(f->startSession());
    }

    // A recorder that refuses to start ends the session with its own text, reported as a fault.
    void recorderStartFailure()
    {
        f->recorder.startFailure = CaptureFailure(u"AudioRecorderError.permissionDenied"_s, u"Microphone permission denied."_s);
        VoicePipeline::StartRequest request;
        request.completionPolicy = VoicePipeline::CompletionPolicy::endOfUtterance;
        QVERIFY(f->startSession(request));
        f->settle();

        QCOMPARE(f->phase(), DictationPhase::error(u"Microphone permission denied."_s));
        QVERIFY(!f->pipeline->isStartingRecorder());
        const auto failed = f->withMessage(u"Dictation pipeline failed: "_s);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().payload.value(u"error_type"_s).toString(), u"AudioRecorderError.permissionDenied"_s);
        QCOMPARE(f->faults.signatures(), QStringList{u"voice.recorder_start_failed"_s});
        QCOMPARE(f->faults.captures().first().extra.value(u"stage"_s).toString(), u"recorder_start"_s);
        // The watchers went with the session.
        f->ambient.publishActivity(AmbientListenerService::Activity::voiced);
        f->ambient.publishActivity(AmbientListenerService::Activity::silent);
        QVERIFY(f->phase().is(DictationPhase::Kind::error));
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
        // Nothing is left waiting: the watchdog was dropped with the session.
        f->ai.clock.advance(VoicePipeline::recorderStartWatchdogMs);
        QVERIFY(f->withStep(u"voice_pipeline_recorder_start_watchdog_force_error"_s).isEmpty());
    }

    // Processing that hangs is given up after 30 s; the stalled checks never come back to life.
    // A phase another part shows over the processing (the island's refusal, its reset for the
    // next dictation) does not end the session's processing, so it does not save the hang either.
    void processingWatchdog_data()
    {
        QTest::addColumn<std::optional<DictationPhase>>("shownOver");
        QTest::newRow("processing on show") << std::optional<DictationPhase>();
        QTest::newRow("refusal shown over it") << std::optional(DictationPhase::error(u"Nothing to insert yet"_s));
        QTest::newRow("reset for the next dictation") << std::optional(DictationPhase::idle());
    }
    void processingWatchdog()
    {
        QFETCH(std::optional<DictationPhase>, shownOver);
        f->recorder.holdFileClose = true;
        startListening();
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QCOMPARE(f->recorder.stops, 1);
        if (shownOver)
            f->appState.setDictationPhase(*shownOver);
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs - VoicePipeline::manualHandoffMs - 1);
        QCOMPARE(f->phase(), shownOver.value_or(DictationPhase::processing()));
        f->ai.clock.advance(1);

        QCOMPARE(f->phase(), DictationPhase::error(u"Took too long — try again."_s));
        const auto fired = f->withStep(u"voice_pipeline_processing_watchdog_force_error"_s);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().message, u"VoicePipeline processing watchdog fired — forcing .error after 30s"_s);
        f->recorder.completeFileClose();
        f->settle();
        QVERIFY(f->withMessage(u"Dictation capture ended"_s).isEmpty());
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
        QVERIFY(f->delivery.delivered.isEmpty());
    }

    // The session shows a retried result as its own: it fades with the session's fade, never over
    // a dictation started since, and never appears while a dictation holds the screen.
    void retriedResults_data()
    {
        QTest::addColumn<bool>("underWayBefore");
        QTest::addColumn<bool>("dictationStartsAfter");
        QTest::newRow("shown, then faded") << false << false;
        QTest::newRow("a later dictation is not faded") << false << true;
        QTest::newRow("not shown over a dictation") << true << false;
    }
    void retriedResults()
    {
        QFETCH(bool, underWayBefore);
        QFETCH(bool, dictationStartsAfter);
        if (underWayBefore)
            startListening();
        const DictationPhase before = f->phase();
        QCOMPARE(f->pipeline->dictationUnderWay(), underWayBefore);

        FinalizedDictation dictation;
        dictation.transcript = u"hello there"_s;
        dictation.polished = u"Hello there."_s;
        DeliveryOutcome outcome;
        outcome.ending = DeliveryOutcome::Ending::delivered;
        f->pipeline->showRetriedResult(dictation, outcome);
        if (underWayBefore) {
            QCOMPARE(f->phase(), before);
            return;
        }
        QCOMPARE(f->phase(), DictationPhase::result(u"hello there"_s, u"Hello there."_s));
        if (dictationStartsAfter)
            startListening();
        f->ai.clock.advance(DictationDeliveryService::fadeDelayMs);
        QCOMPARE(f->phase().is(DictationPhase::Kind::listening), dictationStartsAfter);
        if (!dictationStartsAfter)
            QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // A release before the recorder runs is kept: the capture stops once 0.55 s are recorded.
    void fastReleaseYieldsMinimumCapture()
    {
        f->recorder.holdStart = true;
        QVERIFY(f->startSession());
        f->pipeline->stop(Trigger::manual);
        QCOMPARE(f->phase(), DictationPhase::listening(0, 0));
        f->ai.clock.advance(120);
        f->recorder.completeStart();
        f->settle();
        QVERIFY(f->recorder.isRecording());

        f->ai.clock.advance(VoicePipeline::minimumCaptureMs - 1);
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        f->ai.clock.advance(1);
        QCOMPARE(f->phase(), DictationPhase::processing());
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        const auto ended = f->withMessage(u"Dictation capture ended"_s);
        QCOMPARE(ended.size(), 1);
        QVERIFY(ended.first().payload.value(u"audio_seconds"_s).toDouble() >= 0.55);
    }

    // The wait for the minimum length belongs to its session: cancelled inside it, it never
    // stops the session started next.
    void deferredStopDiesWithItsSession()
    {
        f->recorder.holdStart = true;
        QVERIFY(f->startSession());
        f->pipeline->stop(Trigger::manual);
        f->recorder.completeStart();
        f->settle();
        f->ai.clock.advance(100);
        f->pipeline->cancel();
        f->recorder.holdStart = false;
        startListening();

        f->ai.clock.advance(VoicePipeline::minimumCaptureMs + VoicePipeline::manualHandoffMs);
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        QCOMPARE(f->recorder.stops, 0);
        QVERIFY(f->recorder.isRecording());
    }

    // A session that starts while the previous one is processing demotes it: the earlier one
    // still delivers, without touching the phase, and the new one stops and delivers normally.
    // Also when the new start comes within the hand-off delay: the earlier capture is closed at
    // once, before the new recording begins.
    // The same when the island has shown a refusal or reset its panel for the next dictation
    // meanwhile: the earlier session is still processed whatever is shown.
    void overlappingSessionsBothDeliver_data()
    {
        QTest::addColumn<qint64>("secondStartAfterMs");
        QTest::addColumn<std::optional<DictationPhase>>("shownMeanwhile");
        const std::optional<DictationPhase> nothing;
        const std::optional refusal = DictationPhase::error(u"Nothing to insert yet"_s);
        const std::optional reset = DictationPhase::idle();
        QTest::newRow("while the first transcribes") << VoicePipeline::manualHandoffMs << nothing;
        QTest::newRow("within the hand-off delay") << qint64(50) << nothing;
        QTest::newRow("while the first transcribes, panel reset") << VoicePipeline::manualHandoffMs << reset;
        QTest::newRow("within the hand-off delay, panel reset") << qint64(50) << reset;
        QTest::newRow("while the first transcribes, refusal") << VoicePipeline::manualHandoffMs << refusal;
        QTest::newRow("within the hand-off delay, refusal") << qint64(50) << refusal;
    }
    void overlappingSessionsBothDeliver()
    {
        QFETCH(qint64, secondStartAfterMs);
        QFETCH(std::optional<DictationPhase>, shownMeanwhile);
        f->scripted[u"voice_dictation"_s].append(
            PipelineFixture::result(PipelineFixture::dictationAnswer(u"first"_s, u"first"_s)).held());
        startListening();
        const QUuid first = f->pipeline->startRequestToken();
        f->ai.clock.advance(1000);
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(secondStartAfterMs);
        if (shownMeanwhile)
            f->appState.setDictationPhase(*shownMeanwhile);

        QVERIFY(f->startSession());
        QCOMPARE(f->recorder.stops, 1);
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        QVERIFY(f->pipeline->headlessDeliveryTokens().contains(first));
        QCOMPARE(f->withStep(u"session_superseded_headless_delivery"_s).size(), 1);
        f->settle();
        f->ai.clock.advance(1000);
        f->answerTranscripts(u"second"_s);
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->delivery.delivered.at(0).dictation.polished, u"second"_s);
        QCOMPARE(f->phase(), DictationPhase::result(u"second"_s, u"second"_s));

        // The demoted session is still on its way: a quit would wait for it, and be told when
        // it may go.
        QVERIFY(f->pipeline->hasDictationInFlight());
        QSignalSpy inFlightEnded(f->pipeline.get(), &VoicePipeline::dictationInFlightEnded);
        f->ai.backend.releaseHeld();
        QVERIFY(f->waitForDeliveries(2));
        const auto headless = f->delivery.delivered.at(1);
        QCOMPARE(headless.dictation.polished, u"first"_s);
        QVERIFY(headless.headless);
        QCOMPARE(headless.dictation.sessionToken, first);
        QCOMPARE(f->phase(), DictationPhase::result(u"second"_s, u"second"_s));
        QVERIFY(f->pipeline->headlessDeliveryTokens().isEmpty());
        QTRY_VERIFY(!f->pipeline->hasDictationInFlight());
        QVERIFY(!inFlightEnded.isEmpty());
    }

    // A start within the hand-off delay closes the earlier capture at once, before the new
    // session has taken over; however that capture ends, the earlier session never shows it.
    void aStartWithinTheHandOffLeavesThePhaseToTheNewSession_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("message");
        QTest::newRow("recorder stop fails") << u"stop fails"_s << u"Superseded session's recorder stop failed: "_s;
        QTest::newRow("no speech in the clip") << u"empty"_s << u"Dictation dropped: clip appears empty"_s;
        QTest::newRow("too quiet to transcribe") << u"quiet"_s << u"Dictation dropped: speech RMS"_s;
    }
    void aStartWithinTheHandOffLeavesThePhaseToTheNewSession()
    {
        QFETCH(QString, ending);
        QFETCH(QString, message);
        startListening();
        f->ai.clock.advance(1000);
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs / 3);
        if (ending == u"stop fails"_s)
            f->recorder.stopFailure = CaptureFailure(u"CaptureError.writeFailed"_s, u"The recording could not be saved."_s);
        if (ending == u"empty"_s) {
            f->recorder.nonTrivialSpeech = false;
            f->recorder.classifierTicks = 0;
        }
        if (ending == u"quiet"_s)
            f->normalizer.level = -80.0;

        QList<DictationPhase> shown;
        const QObject watching;
        connect(&f->appState, &AppState::dictationPhaseChanged, &watching,
                [&shown](const DictationPhase &phase) { shown.append(phase); });
        QVERIFY(f->startSession());
        f->settle();
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        f->settle();

        QCOMPARE(f->recorder.stops, 1);
        if (!message.isEmpty())
            QCOMPARE(f->withMessage(message).size(), 1);
        QVERIFY(f->recorder.isRecording());
        QVERIFY(!shown.isEmpty());
        for (const DictationPhase &phase : std::as_const(shown))
            QVERIFY2(phase.is(DictationPhase::Kind::idle) || phase.is(DictationPhase::Kind::listening),
                     qPrintable(phase.description()));
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        QVERIFY(f->faults.captures().isEmpty());
        QVERIFY(f->pipeline->headlessDeliveryTokens().isEmpty());
    }

    // A demoted session whose work never ends keeps the time its processing watchdog had left;
    // then it leaves the list and its work, should it ever wake, delivers nothing.
    void demotedSessionThatNeverEndsIsGivenUp()
    {
        f->recorder.holdFileClose = true;
        startListening();
        const QUuid first = f->pipeline->startRequestToken();
        f->ai.clock.advance(1000);
        f->pipeline->stop(Trigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QVERIFY(f->startSession());
        f->settle();
        QVERIFY(f->pipeline->headlessDeliveryTokens().contains(first));

        f->ai.clock.advance(VoicePipeline::processingWatchdogMs - VoicePipeline::manualHandoffMs - 1);
        QVERIFY(f->pipeline->headlessDeliveryTokens().contains(first));
        f->ai.clock.advance(1);
        QVERIFY(f->pipeline->headlessDeliveryTokens().isEmpty());
        const auto givenUp = f->withStep(u"voice_pipeline_headless_session_given_up"_s);
        QCOMPARE(givenUp.size(), 1);
        QCOMPARE(givenUp.first().payload.value(u"session_id"_s).toString(), sessionTokenText(first));
        // The newer session was never touched.
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        QVERIFY(f->withStep(u"voice_pipeline_processing_watchdog_force_error"_s).isEmpty());

        f->recorder.completeFileClose();
        f->settle();
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs);
        f->settle();
        QVERIFY(f->withMessage(u"Dictation capture ended"_s).isEmpty());
        QVERIFY(f->delivery.delivered.isEmpty());
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
    }

    // What ends a capture without the user, by completion policy.
    void captureWatchers_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("endOfUtterance");
        QTest::addColumn<bool>("stops");

        QTest::newRow("hotkey: silence after speech") << u"silence"_s << false << false;
        QTest::newRow("end of utterance: silence after speech") << u"silence"_s << true << true;
        QTest::newRow("end of utterance: silence before speech") << u"silence only"_s << true << false;
        QTest::newRow("end word") << u"end word"_s << false << true;
        QTest::newRow("maximum duration") << u"forced stop"_s << false << true;
    }
    void captureWatchers()
    {
        QFETCH(QString, event);
        QFETCH(bool, endOfUtterance);
        QFETCH(bool, stops);
        VoicePipeline::StartRequest request;
        request.armEndWordWatcher = true;
        if (endOfUtterance)
            request.completionPolicy = VoicePipeline::CompletionPolicy::endOfUtterance;
        startListening(request);
        QCOMPARE(f->endWords.starts, 1);

        if (event == u"silence"_s)
            f->ambient.publishActivity(AmbientListenerService::Activity::voiced);
        if (event.startsWith(u"silence"_s))
            f->ambient.publishActivity(AmbientListenerService::Activity::silent);
        else if (event == u"end word"_s)
            f->endWords.hear(u"over"_s);
        else
            Q_EMIT f->recorder.silenceAutoStop();

        QCOMPARE(f->phase().is(DictationPhase::Kind::processing), stops);
        if (!stops)
            return;
        QCOMPARE(f->pipeline->matchedEndWord(), event == u"end word"_s ? std::optional(u"over"_s) : std::nullopt);
        f->ai.clock.advance(VoicePipeline::autoCloseHandoffMs);
        QCOMPARE(f->recorder.stops, 1);
        QCOMPARE(f->endWords.stops, 1);
    }

    // A wake session whose user says only the phrase closes after the grace window and is consumed
    // without a message or a request.
    void wakeWithoutContinuationIsConsumed()
    {
        VoicePipeline::StartRequest request;
        request.activationSource = u"wake_word"_s;
        request.completionPolicy = VoicePipeline::CompletionPolicy::endOfUtterance;
        request.wakeWordKeywordEndedAt = f->ai.clock.now();
        request.wakeWordMatchedWord = u"hey nolvar"_s;
        startListening(request);
        QCOMPARE(f->recorder.lastPreRollMs, std::optional<qint64>(1800));
        // Silence inside the grace window only arms the probe.
        f->ambient.publishActivity(AmbientListenerService::Activity::silent);
        f->ai.clock.advance(1900);
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        f->ai.clock.advance(100);

        QVERIFY(f->pipeline->wakeTimedOutWithoutContinuation());
        QCOMPARE(f->withStep(u"aligned_wake_no_continuation"_s).size(), 1);
        QCOMPARE(f->phase(), DictationPhase::processing());
        f->ai.clock.advance(VoicePipeline::autoCloseHandoffMs);
        QCOMPARE(f->withStep(u"aligned_wake_only_no_continuation"_s).size(), 1);
        QCOMPARE(f->phase(), DictationPhase::idle());
        QVERIFY(!QFile::exists(f->recorder.lastFile()));
        QCOMPARE(f->ai.backend.count("POST", u"/v2/ai"_s), 0);
    }

    // Revoking a permission the session needs aborts it with its message; the microphone counts
    // for every session.
    void revokedPermissionAborts_data()
    {
        QTest::addColumn<QString>("revoked");
        QTest::addColumn<bool>("sandboxed");
        QTest::addColumn<QString>("message");
        QTest::newRow("microphone") << u"microphone"_s << false << u"Microphone permission was revoked."_s;
        QTest::newRow("accessibility") << u"accessibility"_s << false << u"Accessibility permission was revoked."_s;
        QTest::newRow("accessibility, try-it session") << u"accessibility"_s << true << QString();
    }
    void revokedPermissionAborts()
    {
        QFETCH(QString, revoked);
        QFETCH(bool, sandboxed);
        QFETCH(QString, message);
        VoicePipeline::StartRequest request;
        request.isSandboxedTryIt = sandboxed;
        startListening(request);
        if (revoked == u"microphone"_s)
            f->probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        else
            f->probe.accessibility = false;
        f->permissions->forceRefresh();
        f->settle();

        if (message.isEmpty()) {
            QVERIFY(f->phase().is(DictationPhase::Kind::listening));
            return;
        }
        QCOMPARE(f->phase(), DictationPhase::error(message));
        QCOMPARE(f->withMessage(u"Dictation cancelled by permission loss"_s).size(), 1);
        QVERIFY(!f->recorder.isRecording());
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // Revoked while the recorder still starts: the start is given up with the session, so its
    // late completion lets the microphone go and the next start is not refused as in flight.
    void revokedPermissionDuringRecorderStart()
    {
        f->recorder.holdStart = true;
        QVERIFY(f->startSession());
        f->probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        f->permissions->forceRefresh();
        f->settle();
        const DictationPhase aborted = DictationPhase::error(u"Microphone permission was revoked."_s);
        QCOMPARE(f->phase(), aborted);
        QVERIFY(!f->pipeline->isStartingRecorder());

        const int cancelsBefore = f->recorder.cancels;
        f->recorder.completeStart();
        f->settle();
        QVERIFY(!f->recorder.isRecording());
        QCOMPARE(f->recorder.cancels, cancelsBefore + 1);
        QCOMPARE(f->phase(), aborted);
        QVERIFY(f->events.entries(EventKind::captureBegin).isEmpty());
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // The host's own silence delay and length cap reach the recorder once it runs; a try-it
    // session takes none.
    void perApplicationCaptureLimits_data()
    {
        QTest::addColumn<qint64>("silenceMs");
        QTest::addColumn<qint64>("maxSeconds");
        QTest::addColumn<bool>("sandboxed");
        QTest::addColumn<double>("silenceSeconds");
        QTest::addColumn<std::optional<double>>("limit");
        QTest::newRow("no overrides") << qint64(0) << qint64(0) << false << 2.0 << std::optional<double>();
        QTest::newRow("12 s silence, 30 s cap") << qint64(12000) << qint64(30) << false << 8.0 << std::optional(60.0);
        QTest::newRow("300 ms silence, 3600 s cap") << qint64(300) << qint64(3600) << false << 0.3 << std::optional(600.0);
        QTest::newRow("try-it session") << qint64(300) << qint64(120) << true << 2.0 << std::optional<double>();
    }
    void perApplicationCaptureLimits()
    {
        QFETCH(qint64, silenceMs);
        QFETCH(qint64, maxSeconds);
        QFETCH(bool, sandboxed);
        QFETCH(double, silenceSeconds);
        QFETCH(std::optional<double>, limit);
        PerAppSettings host = f->perApp->settings(QString::fromLatin1(PipelineFixture::kHost));
        host.silenceHysteresisMsOverride = silenceMs;
        host.maxDictationSecOverride = maxSeconds;
        f->perApp->save(host);
        f->recorder.ambientTimerArmed = true;
        VoicePipeline::StartRequest request;
        request.isSandboxedTryIt = sandboxed;
        startListening(request);

        QCOMPARE(f->recorder.silenceAutoStopSeconds(), silenceSeconds);
        QVERIFY(!f->recorder.silenceAutoStopEnabled());
        QCOMPARE(f->recorder.maxDurationOverrideSec(), limit);
        QCOMPARE(f->recorder.fallbackRecorder.maxDuration, limit);
        // The running capture's cap is re-armed with the new limit.
        QCOMPARE(f->recorder.ambientReschedules, 1);
        const auto begun = f->events.entries(EventKind::captureBegin);
        QCOMPARE(begun.size(), 1);
        QCOMPARE(begun.first().payload.value(u"history_only"_s).toBool(), sandboxed);
    }

    // Text dictated in our own window stays here: the window the user was in before is not
    // where it was dictated.
    void sessionHost_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<QString>("host");
        const QString ours = QString::fromLatin1(AppIdentity::bundleIdentifier);
        QTest::newRow("live application") << u"hotkey"_s << u"slack"_s << u"firefox"_s << u"slack"_s;
        QTest::newRow("ourselves in front") << u"hotkey"_s << ours << u"firefox"_s << ours;
        QTest::newRow("ourselves, no snapshot") << u"hotkey"_s << ours << QString() << ours;
        QTest::newRow("nothing in front yet") << u"hotkey"_s << QString() << u"firefox"_s << u"firefox"_s;
        QTest::newRow("padded ids are trimmed") << u"wake_word"_s << u" \n"_s << u" firefox\n"_s << u"firefox"_s;
        // The click on the card can reach us before the window manager says our window is in front.
        QTest::newRow("card, another window still in front")
            << u"home_try_card"_s << u"firefox"_s << u"firefox"_s << ours;
    }
    void sessionHost()
    {
        QFETCH(QString, source);
        QFETCH(QString, live);
        QFETCH(QString, snapshot);
        QFETCH(QString, host);
        QCOMPARE(VoicePipeline::resolveSessionHost(source, live, snapshot,
                                                   QString::fromLatin1(AppIdentity::bundleIdentifier)),
                 host);
    }

    void settingsBounds_data()
    {
        QTest::addColumn<qint64>("graceMs");
        QTest::addColumn<double>("graceSeconds");
        QTest::newRow("absent") << qint64(0) << 2.0;
        QTest::newRow("500 ms") << qint64(500) << 1.0;
        QTest::newRow("9000 ms") << qint64(9000) << 5.0;
    }
    void settingsBounds()
    {
        QFETCH(qint64, graceMs);
        QFETCH(double, graceSeconds);
        if (graceMs > 0)
            f->settings.set(PipelineSettings::wakeWordGraceMs, graceMs);
        QCOMPARE(VoicePipeline::resolvedWakeWordSilenceGraceSeconds(f->settings), graceSeconds);
    }
};

QTEST_GUILESS_MAIN(TestVoicePipeline)
#include "tst_voice_pipeline.moc"
