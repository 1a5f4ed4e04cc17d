/*
 * Decides whether a stopped recording goes on to transcription and prepares its audio. run waits
 * for the file to close, starts normalisation beside the recorder's finalisation, then applies its
 * gates in order: wake phrase with nothing after it, empty clip, level below the floor. A gate
 * that drops the clip deletes its files, logs the reason and ends with a message or silently; a
 * clip that passes is handed off with its normalised audio. The pipeline can vanish during a wait,
 * so self is tested before members are used again.
 */
#include "Voice/Roads/Pipeline/RecordingChecks.h"

#include "Core/BusinessConfig.h"
#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Shared/SoundClassifierPresence.h"

#include <QFile>
#include <QFileInfo>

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
    // A URL that is not a local file is left alone, and a failed removal is not reported.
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
    // An in-memory job leaves no second file, so only a file job has a copy to remove.
    if (fileJob && normalized)
        removeFile(normalized->url);
}

// Deletes a dropped recording and, once the normalisation job is over, its normalised copy.
QCoro::Task<> discardRecording(QUrl audioURL, QCoro::Task<std::optional<NormalizedAudio>> normalization, bool fileJob)
{
    removeFile(audioURL);
    // The copy's location is known only when the job returns, so the wait is needed even though
    // the audio is unwanted.
    const std::optional<NormalizedAudio> copy = co_await std::move(normalization);
    if (fileJob && copy)
        removeFile(copy->url);
}

// Ends the session at a gate. With std::nullopt there is no message to show, as for a wake phrase
// with nothing after it.
RecordingChecks::Outcome endedWith(std::optional<QString> message)
{
    RecordingChecks::Outcome outcome;
    outcome.kind = RecordingChecks::Outcome::Kind::ended;
    outcome.errorMessage = std::move(message);
    return outcome;
}

QString formatted(double value, int decimals)
{
    // Fixed notation, never an exponent: 3.14159 with 2 decimals gives 3.14.
    return QString::number(value, 'f', decimals);
}
}

RecordingChecks::RecordingChecks(Peers peers)
    : m_peers(std::move(peers))
{
}

QCoro::Task<RecordingChecks::Outcome> RecordingChecks::run(QPointer<RecordingChecks> self, CaptureCheck check,
                                                           std::shared_ptr<const RemoteFlowWork> work)
{
    const std::shared_ptr<const RemoteFlowWork> task = std::move(work);
    // Work goes through the guarded pointer, not a bare this, because the object can be destroyed
    // while the coroutine is suspended. A null one here returns before any file is touched.
    RecordingChecks *c = self.data();
    if (!c)
        co_return Outcome{};
    HotkeyCaptureService &recorder = c->m_peers.recorder;
    const double duration = check.recording.durationSeconds;
    const QUrl audioURL = check.recording.audioURL;
    QCoro::Task<> closing = recorder.awaitFileClosed();
    co_await std::move(closing);
    // Once stopped, the recording is the session's own: a session cancelled (or a pipeline gone)
    // during the checks takes its files with it. Nothing is kept for a retry before transcription.
    if (!self || task->cancelled) {
        removeFile(audioURL);
        co_return Outcome{};
    }

    // Started before the finalisation wait so the two run side by side.
    const bool fileJob = duration >= inMemoryNormalizationLimitSeconds;
    // From here on each way out must await this task, directly or through discardRecording;
    // otherwise a file job's copy would be left on disk.
    QCoro::Task<std::optional<NormalizedAudio>> normalization = startNormalization(c->m_peers.normalizer, audioURL,
                                                                                   fileJob);
    QCoro::Task<> finalizing = recorder.awaitPendingFinalization();
    co_await std::move(finalizing);
    if (!self || task->cancelled) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        co_return Outcome{};
    }

    // The recorder's verdicts are read after the finalisation wait, so they cover the finished
    // capture, and are kept in locals for the gates and log entries below.
    const bool nonTrivial = recorder.containsNonTrivialSpeech();
    const int ticks = recorder.speechClassifierTickCount();
    const float confidenceMean = recorder.speechConfidenceMean();
    c->m_peers.log.log(EventKind::captureEnd, u"Dictation capture ended (%1s)"_s.arg(formatted(duration, 2)),
                       check.host,
                       {{u"session_id"_s, check.sessionID},
                        {u"mode"_s, check.mode},
                        {u"audio_seconds"_s, duration},
                        {u"audio_url_lastpath"_s, QFileInfo(audioURL.path()).fileName()},
                        {u"contains_nontrivial_speech"_s, nonTrivial},
                        {u"speech_classifier_ticks"_s, ticks},
                        {u"speech_confidence_mean"_s, double(confidenceMean)},
                        {u"history_only"_s, check.historyOnly}});

    const bool aligned = isTemporallyAlignedWake(check.mode, check.keywordBoundaryAvailable);
    // All three conditions are needed. A hint that already holds text keeps the session going,
    // since there may be words to deliver even when no fresh speech followed the phrase.
    if (aligned && check.timedOutWithoutFreshSpeech && check.postTriggerHintIsEmpty) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        if (!self)
            co_return Outcome{};
        c->m_peers.log.log(EventKind::gateDrop, u"Aligned wake-only session consumed before transcription"_s,
                           check.host,
                           {{DeliveryDrop::endsDeliveryKey(), true},
                            {u"mode"_s, check.mode},
                            {u"step"_s, u"aligned_wake_only_no_continuation"_s},
                            {u"audio_seconds"_s, duration}});
        co_return endedWith(std::nullopt);
    }

    // Kept for diagnosis only when a classifier exists and was fed this recording: otherwise every
    // recording has 0 ticks, and keeping it would keep the user's voice for nothing.
    const bool classifierListened = c->m_peers.classifier.isSpeechClassifierAvailable()
        && recorder.speechClassifierListened();
    // This only archives and logs; the clip goes on to the gates below. It runs before them
    // because they may delete the recording. The entry carries no endsDeliveryKey, as delivery has
    // not ended here.
    if (classifierListened && duration >= classifierSilentArchiveSeconds && ticks == 0 && nonTrivial) {
        const std::optional<QString> archived = c->m_peers.retention.archive(audioURL, check.host, true);
        c->m_peers.log.log(
            EventKind::gateDrop,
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

    const float threshold = float(c->m_peers.settings.get(PipelineSettings::speechConfidenceThreshold));
    const bool hasEvidence = recorder.hasSpeechClassifierEvidence();
    // Without evidence the classifier has no say, so this stays false instead of reading its
    // silence as a verdict.
    const bool classifierSaysNoSpeech = hasEvidence && !recorder.classifierDetectedSpeech(threshold);
    const bool classifierBackedEmpty = classifierSaysNoSpeech && !nonTrivial;
    // Three ways to count as empty: too short, whatever was heard; classifier evidence of no
    // speech that the recorder's own check agrees with; or no evidence and nothing heard by that
    // check. If the classifier says no but nonTrivial is true, a long enough clip passes.
    if (duration < minimumClipSeconds || classifierBackedEmpty || (!hasEvidence && !nonTrivial)) {
        QCoro::Task<> discarding = discardRecording(audioURL, std::move(normalization), fileJob);
        co_await std::move(discarding);
        if (!self)
            co_return Outcome{};
        // Taken after the files are discarded, so it shows what is in front at that moment, not
        // when recording began.
        const MicConflictSnapshot conflict = MicConflictSnapshot::capture(c->m_peers.workspace,
                                                                          c->m_peers.ourApplicationID);
        c->m_peers.log.log(EventKind::gateDrop,
                           u"Dictation dropped: clip appears empty (%1s)"_s.arg(formatted(duration, 2)), check.host,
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
        co_return endedWith(message);
    }

    // The result may be std::nullopt. The level gate is then skipped and the clip is still handed
    // off, with no normalised audio in the outcome.
    const std::optional<NormalizedAudio> normalized = co_await std::move(normalization);
    if (!self || task->cancelled) {
        // Normalisation has finished by now, so the recording and a possible copy can go together.
        removeRecordingFiles(audioURL, normalized, fileJob);
        co_return Outcome{};
    }
    Outcome handedOff;
    handedOff.kind = Outcome::Kind::handedOff;
    // Only one of the two fields is filled, matching the kind of job chosen by duration; the
    // receiver can tell from it where the audio lives.
    if (fileJob)
        handedOff.onDisk = normalized;
    else
        handedOff.inMemory = normalized;
    // inputIsBluetooth is optional; without it the input is taken as not Bluetooth.
    const bool isBluetooth = c->m_peers.inputIsBluetooth && c->m_peers.inputIsBluetooth();
    const double floorDb = c->transcribeFloorDb(isBluetooth);
    // The comparison is strict, so a level equal to the floor passes.
    if (normalized && normalized->inputSpeechRmsDb < floorDb) {
        const double level = normalized->inputSpeechRmsDb;
        removeRecordingFiles(audioURL, normalized, fileJob);
        // The earlier wake gate has already ended such sessions with an empty hint, so those
        // arriving here carry one. They end silently too when the audio is below the floor.
        if (aligned && check.timedOutWithoutFreshSpeech) {
            c->m_peers.log.log(EventKind::gateDrop, u"Aligned wake-only session consumed before transcription"_s,
                               check.host,
                               {{DeliveryDrop::endsDeliveryKey(), true},
                                {u"mode"_s, check.mode},
                                {u"step"_s, u"aligned_wake_only_below_transcribe_floor"_s},
                                {u"audio_seconds"_s, duration},
                                {u"speech_rms_db"_s, level},
                                {u"reject_floor_db"_s, floorDb}});
            co_return endedWith(std::nullopt);
        }
        const MicConflictSnapshot conflict = MicConflictSnapshot::capture(c->m_peers.workspace,
                                                                          c->m_peers.ourApplicationID);
        c->m_peers.log.log(EventKind::gateDrop,
                           u"Dictation dropped: speech RMS %1 dBFS below transcribe floor"_s.arg(formatted(level, 1)),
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
        // Below silentMicLevelDb the microphone gave next to nothing, so the message names a known
        // grabber in front or else points to the input settings. A level at or above that mark,
        // yet under the floor, keeps the plain no-speech message.
        if (level < silentMicLevelDb && conflict.isKnownMicGrabber)
            message = CaptureMessages::micGrabbed(conflict.frontmostName);
        else if (level < silentMicLevelDb)
            message = CaptureMessages::checkInputSettings();
        co_return endedWith(message);
    }

    // Depends on the empty-clip gate: with nonTrivial false, a clip gets past it only if there is
    // evidence and the classifier found speech. So this is true for what arrives here as long as
    // that gate keeps its conditions.
    handedOff.heardSpeech = nonTrivial || (hasEvidence && !classifierSaysNoSpeech);
    co_return handedOff;
}

double RecordingChecks::transcribeFloorDb(bool isBluetooth) const
{
    // A configured floor wins for both kinds of input; the Bluetooth distinction counts only when
    // none is set.
    if (const std::optional<double> configured = BusinessConfig::RmsRejectFloorSettings::current(m_peers.settings))
        return *configured;
    return isBluetooth ? bluetoothTranscribeFloorDb : defaultTranscribeFloorDb;
}
