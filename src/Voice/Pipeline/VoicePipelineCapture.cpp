#include "Voice/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Core/BusinessConfig.h"
#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Voice/Capture/CaptureFailure.h"
#include "Voice/Pipeline/CaptureMessages.h"
#include "Voice/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Capture/HotkeyCaptureService.h"
#include "Voice/Pipeline/MicConflictSnapshot.h"
#include "Voice/Pipeline/OnboardingSampleSink.h"
#include "Voice/Pipeline/PipelineSettings.h"
#include "Voice/Pipeline/SessionToken.h"
#include "Voice/SoundClassifierPresence.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// A wake session whose phrase end time is known: its audio lines up with the phrase.
bool isTemporallyAlignedWake(const QString &activationSource, bool keywordBoundaryAvailable)
{
    return activationSource == u"wake_word"_s && keywordBoundaryAvailable;
}

void removeFile(const QUrl &url)
{
    if (url.isLocalFile())
        QFile::remove(url.toLocalFile());
}

// Not a coroutine: a conditional choice of task inside one trips g++ 12.
QCoro::Task<std::optional<NormalizedAudio>> startNormalization(AudioGainNormalizing &normalizer, const QUrl &audioURL,
                                                               bool fileJob)
{
    if (fileJob)
        return normalizer.normalizedCopyIfNeededOffMain(audioURL);
    return normalizer.normalizeInMemoryOffMain(audioURL);
}

// The recording and, when its normalisation was a file job, the normalised copy it made.
void removeRecordingFiles(const QUrl &audioURL, const std::optional<NormalizedAudio> &normalized, bool fileJob)
{
    removeFile(audioURL);
    if (fileJob && normalized)
        removeFile(normalized->url);
}

// Deletes a dropped recording and, once the normalisation job is over, its normalised copy.
QCoro::Task<> discardRecording(QUrl audioURL, QCoro::Task<std::optional<NormalizedAudio>> normalization, bool fileJob)
{
    removeFile(audioURL);
    const std::optional<NormalizedAudio> copy = co_await std::move(normalization);
    if (fileJob && copy)
        removeFile(copy->url);
}

QString formatted(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}
}

void VoicePipeline::continueStopAfterProcessingHandoff(const QUuid &token)
{
    std::optional<CapturedRecording> recording;
    std::optional<CaptureFailure> failure;
    try {
        recording = m_peers.recorder.stop();
    } catch (const CaptureFailure &error) {
        failure = error;
    } catch (const std::exception &error) {
        failure = CaptureFailure(u"std::exception"_s, QString::fromUtf8(error.what()));
    }
    // The end-word watcher goes with the capture, whatever the recorder did.
    stopEndWordWatcherIfNeeded();
    if (failure) {
        const QString description = failure->description();
        // Read before the token leaves the demoted list: a demoted session's failure is not shown.
        const bool owns = ownsPhase(token);
        forgetHeadless(token);
        if (!owns) {
            // Not shown to the user, who has moved on to the new session, but never silent.
            log(EventKind::error, u"Superseded session's recorder stop failed: "_s + description, m_sessionHostApplicationID,
                {{u"step"_s, u"superseded_recorder_stop_failed"_s},
                 {u"error"_s, description},
                 {u"session_id"_s, sessionTokenText(token)}});
            m_peers.recorder.cancel();
            return;
        }
        m_pipelineTask.reset();
        cancelTimer(m_processingWatchdogTask);
        m_peers.recorder.cancel();
        const QString recorderState = m_peers.recorder.stateDescription();
        log(EventKind::error, u"Dictation recorder stop failed: "_s + description, m_sessionHostApplicationID,
            {{u"mode"_s, m_sessionActivationSource},
             {u"error"_s, description},
             {u"recorder_state"_s, recorderState},
             {u"dictation_phase"_s, phase().description()}});
        m_faultReporter.capture(u"voice.recorder_stop_failed"_s,
                                Fault{failure->typeName(), u"VoicePipeline"_s, 0, description},
                                {{u"mode"_s, m_sessionActivationSource},
                                 {u"stage"_s, u"recorder_stop"_s},
                                 {u"recorder_state"_s, recorderState}});
        setPhase(DictationPhase::error(description));
        scheduleFadeToIdle(errorFadeMs);
        return;
    }
    CaptureCheck check;
    check.recording = *recording;
    check.host = m_sessionHostApplicationID;
    check.window = m_sessionWindow;
    check.sessionID = sessionTokenText(token);
    check.mode = m_sessionActivationSource;
    check.token = token;
    check.keywordBoundaryAvailable = m_wakeWordKeywordEndedAt.has_value();
    check.timedOutWithoutFreshSpeech = m_wakeTimedOutWithoutContinuation;
    check.postTriggerHintIsEmpty = m_postTriggerHint.trimmed().isEmpty();
    check.historyOnly = !shouldPasteExternally(check.host);
    check.isSandboxedTryIt = m_isSandboxedTryIt;
    check.wakeWordMatchedWord = m_wakeWordMatchedWord;
    check.wakeWordMatchOrigin = m_wakeWordMatchOrigin;
    check.wakeWordKeywordEndedAt = m_wakeWordKeywordEndedAt;
    auto task = std::make_shared<Task>();
    m_pipelineTask = task;
    QCoro::Task<> checks = runCaptureChecks(std::move(check), task);
    Q_UNUSED(checks);
}

QCoro::Task<> VoicePipeline::runCaptureChecks(CaptureCheck check, std::shared_ptr<Task> task)
{
    QPointer<VoicePipeline> self(this);
    HotkeyCaptureService &recorder = m_peers.recorder;
    const double duration = check.recording.durationSeconds;
    const QUrl audioURL = check.recording.audioURL;
    QCoro::Task<> closing = recorder.awaitFileClosed();
    co_await std::move(closing);
    // Once stopped, the recording is the session's own: a session cancelled (or a pipeline gone)
    // during the checks takes its files with it. Nothing is kept for a retry before transcription.
    if (!self || task->cancelled) {
        removeFile(audioURL);
        co_return;
    }

    // Started before the finalisation wait so the two run side by side.
    const bool fileJob = duration >= inMemoryNormalizationLimitSeconds;
    QCoro::Task<std::optional<NormalizedAudio>> normalization = startNormalization(m_peers.normalizer, audioURL, fileJob);
    QCoro::Task<> finalizing = recorder.awaitPendingFinalization();
    co_await std::move(finalizing);
    if (!self || task->cancelled) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        co_return;
    }

    const bool nonTrivial = recorder.containsNonTrivialSpeech();
    const int ticks = recorder.speechClassifierTickCount();
    const float confidenceMean = recorder.speechConfidenceMean();
    log(EventKind::captureEnd, u"Dictation capture ended (%1s)"_s.arg(formatted(duration, 2)), check.host,
        {{u"session_id"_s, check.sessionID},
         {u"mode"_s, check.mode},
         {u"audio_seconds"_s, duration},
         {u"audio_url_lastpath"_s, QFileInfo(audioURL.path()).fileName()},
         {u"contains_nontrivial_speech"_s, nonTrivial},
         {u"speech_classifier_ticks"_s, ticks},
         {u"speech_confidence_mean"_s, double(confidenceMean)},
         {u"history_only"_s, check.historyOnly}});

    const bool aligned = isTemporallyAlignedWake(check.mode, check.keywordBoundaryAvailable);
    if (aligned && check.timedOutWithoutFreshSpeech && check.postTriggerHintIsEmpty) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        if (!self)
            co_return;
        log(EventKind::gateDrop, u"Aligned wake-only session consumed before transcription"_s, check.host,
            {{DeliveryDrop::endsDeliveryKey(), true},
             {u"mode"_s, check.mode},
             {u"step"_s, u"aligned_wake_only_no_continuation"_s},
             {u"audio_seconds"_s, duration}});
        endCheckedSession(check, std::nullopt);
        co_return;
    }

    // Kept for diagnosis only when a classifier exists and was fed this recording: otherwise every
    // recording has 0 ticks, and keeping it would keep the user's voice for nothing.
    const bool classifierListened = m_peers.classifier.isSpeechClassifierAvailable() && recorder.speechClassifierListened();
    if (classifierListened && duration >= classifierSilentArchiveSeconds && ticks == 0 && nonTrivial) {
        const std::optional<QString> archived = m_peers.retention.archive(audioURL, check.host, true);
        log(EventKind::gateDrop,
            u"Silent-classifier capture: %1s, VAD heard speech but 0 classifier ticks — WAV retained for analysis"_s.arg(
                formatted(duration, 1)),
            check.host,
            {{u"step"_s, u"classifier_silent_capture"_s},
             {u"mode"_s, check.mode},
             {u"audio_seconds"_s, duration},
             {u"speech_confidence_mean"_s, double(confidenceMean)},
             {u"contains_nontrivial_speech"_s, nonTrivial},
             {u"retained_audio_path"_s, archived.value_or(audioURL.toLocalFile())}});
    }

    const float threshold = float(m_settings.get(PipelineSettings::speechConfidenceThreshold));
    const bool hasEvidence = recorder.hasSpeechClassifierEvidence();
    const bool classifierSaysNoSpeech = hasEvidence && !recorder.classifierDetectedSpeech(threshold);
    const bool classifierBackedEmpty = classifierSaysNoSpeech && !nonTrivial;
    if (duration < minimumClipSeconds || classifierBackedEmpty || (!hasEvidence && !nonTrivial)) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        if (!self)
            co_return;
        const MicConflictSnapshot conflict = MicConflictSnapshot::capture(m_peers.workspace, m_peers.ourApplicationID);
        log(EventKind::gateDrop, u"Dictation dropped: clip appears empty (%1s)"_s.arg(formatted(duration, 2)), check.host,
            {{DeliveryDrop::endsDeliveryKey(), true},
             {u"mode"_s, check.mode},
             {u"audio_seconds"_s, duration},
             {u"contains_likely_speech"_s, recorder.containsLikelySpeech()},
             {u"contains_nontrivial_speech"_s, nonTrivial},
             {u"speech_classifier_ticks"_s, ticks},
             {u"speech_confidence_mean"_s, double(confidenceMean)},
             {u"speech_confidence_threshold"_s, double(threshold)},
             {u"classifier_says_no_speech"_s, classifierSaysNoSpeech},
             {u"classifier_backed_empty"_s, classifierBackedEmpty},
             {u"frontmost_app"_s, conflict.frontmostApplicationID},
             {u"known_mic_grabber_active"_s, conflict.isKnownMicGrabber}});
        QString message = CaptureMessages::noSpeech();
        if (conflict.isKnownMicGrabber)
            message = CaptureMessages::micGrabbed(conflict.frontmostName);
        endCheckedSession(check, message);
        co_return;
    }

    const std::optional<NormalizedAudio> normalized = co_await std::move(normalization);
    if (!self || task->cancelled) {
        removeRecordingFiles(audioURL, normalized, fileJob);
        co_return;
    }
    std::optional<NormalizedAudio> fileResult;
    std::optional<NormalizedAudio> inMemoryResult;
    if (fileJob)
        fileResult = normalized;
    else
        inMemoryResult = normalized;
    const bool isBluetooth = m_peers.inputIsBluetooth && m_peers.inputIsBluetooth();
    const double floorDb = transcribeFloorDb(isBluetooth);
    if (normalized && normalized->inputSpeechRmsDb < floorDb) {
        const double level = normalized->inputSpeechRmsDb;
        removeRecordingFiles(audioURL, normalized, fileJob);
        if (aligned && check.timedOutWithoutFreshSpeech) {
            log(EventKind::gateDrop, u"Aligned wake-only session consumed before transcription"_s, check.host,
                {{DeliveryDrop::endsDeliveryKey(), true},
                 {u"mode"_s, check.mode},
                 {u"step"_s, u"aligned_wake_only_below_transcribe_floor"_s},
                 {u"audio_seconds"_s, duration},
                 {u"speech_rms_db"_s, level},
                 {u"reject_floor_db"_s, floorDb}});
            endCheckedSession(check, std::nullopt);
            co_return;
        }
        const MicConflictSnapshot conflict = MicConflictSnapshot::capture(m_peers.workspace, m_peers.ourApplicationID);
        log(EventKind::gateDrop, u"Dictation dropped: speech RMS %1 dBFS below transcribe floor"_s.arg(formatted(level, 1)),
            check.host,
            {{DeliveryDrop::endsDeliveryKey(), true},
             {u"mode"_s, check.mode},
             {u"audio_seconds"_s, duration},
             {u"speech_rms_db"_s, level},
             {u"reject_floor_db"_s, floorDb},
             {u"is_bluetooth"_s, isBluetooth},
             {u"reason"_s, u"rms_below_transcribe_floor"_s},
             {u"frontmost_app"_s, conflict.frontmostApplicationID},
             {u"known_mic_grabber_active"_s, conflict.isKnownMicGrabber}});
        QString message = CaptureMessages::noSpeech();
        if (level < silentMicLevelDb && conflict.isKnownMicGrabber)
            message = CaptureMessages::micGrabbed(conflict.frontmostName);
        else if (level < silentMicLevelDb)
            message = CaptureMessages::checkInputSettings();
        endCheckedSession(check, message);
        co_return;
    }

    // A try-it recording doubles as a voice sample; the sink copies it before transcription.
    if (check.isSandboxedTryIt && m_onboardingSamples) {
        const bool heardSpeech = nonTrivial || (hasEvidence && !classifierSaysNoSpeech);
        m_onboardingSamples->capture({audioURL.toLocalFile(), check.mode, duration, heardSpeech});
    }
    Q_EMIT captureHandedOff(check.sessionID);
    QCoro::Task<> flow = runRemoteFlow(std::move(check), fileResult, inMemoryResult, task);
    co_await std::move(flow);
}

void VoicePipeline::endCheckedSession(const CaptureCheck &check, const std::optional<QString> &errorMessage)
{
    // A demoted session's outcome never reaches the phase of the session that replaced it.
    const bool owns = ownsPhase(check.token);
    forgetHeadless(check.token);
    if (!owns)
        return;
    if (errorMessage) {
        // The processing watchdog stays armed: it finds the phase no longer processing.
        setPhase(DictationPhase::error(*errorMessage));
        scheduleFadeToIdle(errorFadeMs);
        return;
    }
    cancelTimer(m_processingWatchdogTask);
    setPhase(DictationPhase::idle());
}

double VoicePipeline::transcribeFloorDb(bool isBluetooth) const
{
    if (const std::optional<double> configured = BusinessConfig::RmsRejectFloorSettings::current(m_settings))
        return *configured;
    return isBluetooth ? bluetoothTranscribeFloorDb : defaultTranscribeFloorDb;
}

bool VoicePipeline::ownsPhase(const QUuid &token) const
{
    return isCurrent(token) && !m_headlessDeliveryTokens.contains(token);
}

bool VoicePipeline::isLive(const QUuid &token) const
{
    return isCurrent(token) || m_headlessDeliveryTokens.contains(token);
}
