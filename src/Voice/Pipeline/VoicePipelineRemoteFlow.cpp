/*
 * Takes a recorded clip through transcription and hands the text on for delivery. `runRemoteFlow`
 * awaits the request and keeps its outcome, then checks that the pipeline and the session still
 * exist before acting on it. A success goes to the delivery peer and ends in `dictationDelivered`;
 * a failure is put into words by `describe` and settled by `failTranscribe`, which needs the audio
 * file still on disk. File removal and `finishSession` therefore come last.
 */
#include "Voice/Pipeline/VoicePipeline.h"

#include "App/State/AppState.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Networking/AIService.h"
#include "Networking/AIServiceError.h"
#include "Networking/BackendError.h"
#include "Voice/Pipeline/DebugAudioRetentionService.h"

#include <QFile>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// What a thrown transcription error comes down to. `quietMic` is set for the `QuietMic` kind of
// `AIServiceError` alone, and it decides which of the two endings in `failTranscribe` is taken.
struct TranscribeFailure {
    QString description;
    bool quietMic = false;
};

// Rethrows the stored exception to sort it by type. The two service errors stand ahead of
// `std::exception` so that their own descriptions are used instead of `what()`.
TranscribeFailure describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AIServiceError &failure) {
        return {failure.errorDescription(), failure.kind() == AIServiceError::Kind::QuietMic};
    } catch (const BackendError &failure) {
        return {failure.errorDescription(), false};
    } catch (const std::exception &failure) {
        return {QString::fromLocal8Bit(failure.what()), false};
    } catch (...) {
    }
    // Reached when something outside the three handled types was thrown; the user then reads the
    // network-unavailable wording.
    return {AIServiceError::networkUnavailable().errorDescription(), false};
}

// Not a coroutine: picks the request for the audio at hand.
QCoro::Task<VoiceTranscribeResult> transcription(AIService &ai, const QUrl &uploadURL,
                                                 const std::optional<NormalizedAudio> &inMemory,
                                                 const TranscriptionOptions &options)
{
    // Samples in memory win over the URL, even when a file exists too. Their level measured before
    // gain travels with them, which the URL request has no way to pass.
    if (inMemory)
        return ai.transcribe(inMemory->samples, inMemory->sampleRate, options, inMemory->inputSpeechRmsDb);
    return ai.transcribe(uploadURL, options);
}

}

// Transcribes the checked clip and delivers the transcript as it stands; the clean-up, command
// routing and polish stages take their place between the two as they arrive.
QCoro::Task<> VoicePipeline::runRemoteFlow(CaptureCheck check, std::optional<NormalizedAudio> preNormalized,
                                           std::optional<NormalizedAudio> preNormalizedInMemory,
                                           std::shared_ptr<Task> task)
{
    // The pipeline can be destroyed while this coroutine is suspended. After an await, `self` has
    // to be checked before a member is touched; the locals live in the coroutine frame and stay
    // valid.
    QPointer<VoicePipeline> self(this);
    const QUrl uploadURL = preNormalized ? preNormalized->url : check.recording.audioURL;
    TranscriptionOptions options;
    options.durationMs = qRound64(check.recording.durationSeconds * 1000.0);
    std::optional<VoiceTranscribeResult> result;
    // The exception is stored, not handled in the catch block, so that success and failure both
    // pass the same checks for a destroyed pipeline and a stale session. Creating the request
    // inside the try also catches what it throws before the first suspension.
    std::exception_ptr error;
    try {
        QCoro::Task<VoiceTranscribeResult> request =
            transcription(m_peers.aiService, uploadURL, preNormalizedInMemory, options);
        result = co_await std::move(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    // A cancelled or superseded session skips both branches: its result or error is dropped
    // without a log entry or phase change, and the flow goes straight to removing the files.
    const bool live = !task->cancelled && isLive(check.token);
    if (live && error) {
        const TranscribeFailure failure = describe(error);
        failTranscribe(check, uploadURL.toLocalFile(), failure.description, failure.quietMic);
    } else if (live) {
        // Read before delivery is awaited, because phase ownership can change in the meantime; the
        // signal reports how the session stood when delivery began.
        const bool headless = !ownsPhase(check.token);
        FinalizedDictation dictation;
        dictation.transcript = result->text.trimmed();
        dictation.polished = dictation.transcript;
        dictation.host = check.host;
        dictation.durationSeconds = check.recording.durationSeconds;
        dictation.sessionToken = check.token;
        dictation.activationSource = check.mode;
        dictation.isSandboxedTryIt = check.isSandboxedTryIt;
        co_await m_peers.delivery.finalizeDictation(dictation, *this);
        if (!self)
            co_return;
        Q_EMIT dictationDelivered(check.sessionID, dictation.polished, headless);
    }
    // Every exit deletes the normalised copy, then the recording.
    if (preNormalized)
        QFile::remove(preNormalized->url.toLocalFile());
    QFile::remove(check.recording.audioURL.toLocalFile());
    finishSession(check.token);
}

// Logs the failure whether or not the session still owns the phase, then changes the phase if it
// does. A quiet microphone goes back to idle with no fault report and no kept copy; other failures
// keep the audio, report a fault and show the error until it fades.
void VoicePipeline::failTranscribe(const CaptureCheck &check, const QString &uploadPath, const QString &description,
                                   bool quietMic)
{
    // A headless session must not overwrite the phase that a newer dictation is showing, so this
    // guards the phase changes below.
    const bool current = ownsPhase(check.token);
    const qint64 durationMs = qRound64(check.recording.durationSeconds * 1000.0);
    if (quietMic) {
        log(EventKind::error, u"Mic too quiet — transcribe skipped client-side: "_s + description, check.host,
            {{u"mode"_s, check.mode},
             {u"error"_s, description},
             {u"retry_action"_s, u"transcribe"_s},
             {u"audio_path"_s, uploadPath},
             {u"duration_ms"_s, durationMs},
             {u"language_hint"_s, QString()}});
        if (current)
            setPhase(DictationPhase::idle());
        return;
    }
    // The flow deletes the recording when it ends: the retry reads its own copy.
    const std::optional<QString> kept = m_peers.retention.keepForRetry(QUrl::fromLocalFile(uploadPath), check.host);
    log(EventKind::error, u"transcribe failed: "_s + description, check.host,
        {{u"mode"_s, check.mode},
         {u"error"_s, description},
         {u"retry_action"_s, u"transcribe"_s},
         {u"audio_path"_s, kept.value_or(uploadPath)},
         {u"duration_ms"_s, durationMs},
         {u"language_hint"_s, QString()}});
    m_faultReporter.capture(u"voice.transcribe_failed"_s, Fault{u"TranscribeFailure"_s, u"VoicePipeline"_s, 0, description},
                            {{u"mode"_s, check.mode}, {u"stage"_s, u"transcribe"_s}, {u"duration_ms"_s, durationMs}});
    if (!current)
        return;
    setPhase(DictationPhase::error(description));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::finishSession(const QUuid &token)
{
    m_headlessDeliveryTokens.remove(token);
}
