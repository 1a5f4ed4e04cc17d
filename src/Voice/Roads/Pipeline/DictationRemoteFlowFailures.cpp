#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Networking/AIServiceError.h"
#include "Networking/BackendError.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"

using namespace Qt::StringLiterals;

namespace
{
DictationRemoteFlow::TranscribeFailure describeTranscribeFailure(const std::exception_ptr &error)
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
    return {AIServiceError::networkUnavailable().errorDescription(), false};
}

// What lets the event log offer the transcription again. Only a kept copy is named: the flow
// deletes its own recording when it ends, and a row must not offer a retry of a file that is gone.
QVariantMap transcribeRetryPayload(const RemoteFlow &flow, const QString &description,
                                   const std::optional<QString> &keptPath)
{
    QVariantMap payload{{u"mode"_s, flow.activationSource},
                        {u"error"_s, description},
                        {u"duration_ms"_s, flow.durationMs()},
                        {u"language_hint"_s, flow.languageHint.value_or(QString())}};
    if (keptPath) {
        payload.insert(u"retry_action"_s, u"transcribe"_s);
        payload.insert(u"audio_path"_s, *keptPath);
    }
    return payload;
}
}

DictationRemoteFlow::TranscribeFailure DictationRemoteFlow::reportTranscribeFailure(const RemoteFlow &flow,
                                                                                   const std::exception_ptr &error)
{
    const TranscribeFailure failure = describeTranscribeFailure(error);
    // The flow deletes the recording when it ends: the retry reads its own copy.
    const std::optional<QString> kept = m_peers.retention.keepForRetry(flow.uploadFile, flow.sessionHost);
    if (failure.quietMic) {
        log(EventKind::error, u"Mic too quiet — transcribe skipped client-side: "_s + failure.description,
            flow.sessionHost, transcribeRetryPayload(flow, failure.description, kept));
        return failure;
    }
    log(EventKind::error, u"transcribe failed: "_s + failure.description, flow.sessionHost,
        transcribeRetryPayload(flow, failure.description, kept));
    m_faultReporter.capture(
        u"voice.transcribe_failed"_s, Fault{u"TranscribeFailure"_s, u"VoicePipeline"_s, 0, failure.description},
        {{u"mode"_s, flow.activationSource}, {u"stage"_s, u"transcribe"_s}, {u"duration_ms"_s, flow.durationMs()}});
    return failure;
}

// A transcription cut short (the watchdog, a cancel) still had its recording: it is kept so the
// dictation can be transcribed again from the event log.
void DictationRemoteFlow::keepCancelledTranscription(const RemoteFlow &flow)
{
    keepRecordingForRetry(flow, u"transcribe cancelled (recording kept for retry): "_s,
                          u"cancelled before the transcript arrived"_s);
}

void DictationRemoteFlow::keepUndeliveredAtQuit(const RemoteFlow &flow)
{
    // No text yet: the history shows the dictation as not delivered, the retry has the recording,
    // kept where the next session finds it.
    m_peers.delivery.keepUndeliveredAtQuit(flow.finalized({}, {}));
    logKeptForRetry(flow, u"dictation not delivered before quit (recording kept for retry): "_s,
                    u"the application quit before the dictation was delivered"_s,
                    m_peers.retention.keepForRetryAfterQuit(flow.uploadFile, flow.sessionHost));
}

void DictationRemoteFlow::keepRecordingForRetry(const RemoteFlow &flow, const QString &message,
                                                const QString &description)
{
    logKeptForRetry(flow, message, description, m_peers.retention.keepForRetry(flow.uploadFile, flow.sessionHost));
}

void DictationRemoteFlow::logKeptForRetry(const RemoteFlow &flow, const QString &message, const QString &description,
                                          const std::optional<QString> &kept)
{
    if (!kept)
        return;
    log(EventKind::error, message + description, flow.sessionHost, transcribeRetryPayload(flow, description, kept));
}
