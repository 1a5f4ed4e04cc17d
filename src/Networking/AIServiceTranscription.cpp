// The transcription operations of AIService: upload preparation beside the quiet check, the
// budgeted request, and the fallbacks of the combined call.
#include "Networking/AIService.h"

#include "Core/Clock.h"
#include "Core/MemoryDiagnostics.h"
#include "Networking/AIServiceError.h"
#include "Core/AudioUploadPreparing.h"
#include "Networking/BackendError.h"
#include "Networking/BudgetRace.h"
#include "Networking/FailureText.h"
#include "Networking/LanguageCandidates.h"
#include "Networking/LocalTranscriptionProvider.h"
#include "Networking/NetworkRequesting.h"
#include "Networking/WhisperUpload.h"

#include <algorithm>
#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace
{
// The tags under which bump() reports upload sizes: a recording file is counted under both,
// in-memory samples under the first alone.
const QString kTranscribeTag = u"whisper_transcribe"_s;
const QString kPreparedTag = u"whisper_resample_buffer"_s;

// What in-memory audio is reported as when it cannot be prepared: there is no file.
QUrl noFile()
{
    return QUrl::fromLocalFile(u"/dev/null"_s);
}

bool isBlank(const QString &text)
{
    // Whitespace alone counts as an empty transcript, so a reply of " \n" is treated as a failure.
    return text.trimmed().isEmpty();
}

// Without the audio itself: the request body takes that as it stands (see audioEnvelope).
VoiceTranscribeInput transcribeInput(const WhisperUpload &upload, const TranscriptionOptions &options)
{
    // The third value is the empty place of the audio. The hint and the candidates are passed
    // through LanguageCandidates first, while the local fallback gets the hint as the caller gave
    // it.
    return VoiceTranscribeInput{LanguageCandidates::effectiveHint(options.languageHint),
                                LanguageCandidates::normalised(options.languageCandidates),
                                QString(),
                                upload.mimeType,
                                upload.sampleRate,
                                options.durationMs};
}

// The request of one schema with the recording, encoded once: the Base64 text is never turned
// into JSON text, and every attempt sends these bytes.
template<typename Input>
QByteArray audioEnvelope(const QString &schemaId, const Input &input, const WhisperUpload &upload)
{
    // The key named here must stay the one under which the input's JSON holds the empty audio
    // text.
    return RequestInput::encodeSpliced(schemaId, std::nullopt, input.toJson(), u"audioBase64"_s, upload.audioBase64);
}

// One schema call raced against its budget.
template<typename Result>
QCoro::Task<RaceOutcome<Result>> budgeted(NetworkRequesting &transport, Clock &clock, QString schemaId,
                                          QByteArray envelope, qint64 budgetMs)
{
    // The request knows its budget too: an attempt cut short of it would be sent, and billed, again.
    QCoro::Task<Result> call =
        SchemaCall::requestEncoded<Result>(transport, std::move(schemaId), std::move(envelope), budgetMs);
    QCoro::Task<RaceOutcome<Result>> race = BudgetRace::run(clock, budgetMs, std::move(call));
    co_return co_await std::move(race);
}

// What a race without fallback gives its caller: the answer, unless its transcript is empty;
// else the request's own error, or the unreachable service after a timeout.
template<typename Result>
Result settled(const RaceOutcome<Result> &outcome, const QString &(*transcriptIn)(const Result &))
{
    // A result is looked at first, so the timeout and error count only when there is none. A blank
    // transcript throws and is not returned as a success.
    if (outcome.result) {
        if (isBlank(transcriptIn(*outcome.result)))
            throw AIServiceError::emptyTranscript();
        return *outcome.result;
    }
    // After a timeout any stored error is passed over, and the caller sees the unreachable
    // service.
    if (!outcome.timedOut && outcome.error)
        std::rethrow_exception(outcome.error);
    throw AIServiceError::networkUnavailable();
}

// This and transcriptOf() tell settled() where each result type keeps its transcript. They return
// references into the result, so no text is copied for the check.
const QString &textOf(const VoiceTranscribeResult &result)
{
    return result.text;
}

const QString &transcriptOf(const VoiceDictationResult &result)
{
    return result.transcription.text;
}

// The byte count is that of the raw audio, not of the Base64 text, which is about a third longer:
// 1000 bytes become 1336 characters but count as 1000. The rate is the one of prepared audio,
// whatever the source had.
WhisperUpload uploadOf(const QByteArray &data, const QString &mimeType)
{
    return WhisperUpload{data.toBase64(), data.size(), mimeType, PreparedAudio::SampleRate};
}
}

void AIService::bump(const QString &tag, qint64 bytes)
{
    // Negative counts are raised to 0 before the cast, since -1 as an unsigned 64-bit number would
    // be enormous. Without a diagnostics object nothing is recorded.
    if (m_deps.memory)
        m_deps.memory->bump(tag, quint64(std::max<qint64>(bytes, 0)));
}

// Yields an upload or throws; there is no empty result. Both file operations begin here, so their
// quiet and unreadable errors come from this one place.
QCoro::Task<WhisperUpload> AIService::prepareFileUpload(QUrl audioFile, qint64 durationMs)
{
    // The jobs capture this plain pointer and a copy of the path, not the service. The object must
    // outlive both jobs and bear being called from two threads at once.
    AudioUploadPreparing *audio = m_deps.audio;
    const QString path = audioFile.toLocalFile();
    // The level and the upload are worked out side by side, off the main thread.
    QFuture<std::optional<float>> level = QtConcurrent::run([audio, path]() -> std::optional<float> {
        return audio ? audio->rmsDbFs(path) : std::nullopt;
    });
    QFuture<std::optional<WhisperUpload>> prepared =
        QtConcurrent::run([audio, path, durationMs]() -> std::optional<WhisperUpload> {
            const std::optional<PreparedAudio> audioData = audio ? audio->prepareUpload(path, durationMs) : std::nullopt;
            // Prepared audio without bytes counts as a failed preparation, so an empty recording
            // is never uploaded.
            if (!audioData || audioData->data.isEmpty())
                return std::nullopt;
            // The Base64 form too is worked out here, off the main thread.
            return uploadOf(audioData->data, audioData->mimeType);
        });

    // Both jobs are already running, so the wait is about that of the slower one. A level that
    // could not be measured skips the quiet check; a level of exactly -65 passes, and -65.1 is
    // refused.
    const std::optional<float> rms = co_await level;
    const std::optional<WhisperUpload> upload = co_await prepared;
    // A quiet recording is refused even when its preparation failed too.
    if (rms && *rms < kQuietThresholdDbFs)
        throw AIServiceError::quietMic(*rms);
    if (!upload)
        throw AIServiceError::audioFileUnreadable(audioFile);

    bump(kPreparedTag, upload->byteCount);
    bump(kTranscribeTag, upload->byteCount);
    co_return *upload;
}

// Works on the calling thread, Base64 included, unlike the file form. The source rate goes to
// wavFromSamples(), and the upload then carries the prepared rate.
WhisperUpload AIService::uploadFromSamples(const QList<float> &samples, double sourceSampleRate)
{
    const std::optional<QByteArray> wav =
        m_deps.audio ? m_deps.audio->wavFromSamples(samples, sourceSampleRate) : std::nullopt;
    // No audio helper, a failed conversion and an empty WAV all end in the same error.
    if (!wav || wav->isEmpty())
        throw AIServiceError::audioFileUnreadable(noFile());
    const WhisperUpload upload = uploadOf(*wav, u"audio/wav"_s);
    bump(kTranscribeTag, upload.byteCount);
    return upload;
}

// The remote step shared by both plain transcriptions and by the file dictation's fallback. It
// throws on a timeout, a failed request or a blank transcript, so its callers need no check of the
// text.
QCoro::Task<VoiceTranscribeResult> AIService::requestVoiceTranscribe(WhisperUpload upload, TranscriptionOptions options)
{
    const QString schemaId = u"voice_transcribe"_s;
    QByteArray envelope = audioEnvelope(schemaId, transcribeInput(upload, options), upload);
    QCoro::Task<RaceOutcome<VoiceTranscribeResult>> race = budgeted<VoiceTranscribeResult>(
        *m_deps.transport, m_clock, schemaId, std::move(envelope), transcriptionBudgetMs(options.durationMs));
    const RaceOutcome<VoiceTranscribeResult> outcome = co_await std::move(race);
    co_return settled(outcome, &textOf);
}

// None means that there is no local transcriber or that it had no answer; the callers then throw
// the error they kept.
QCoro::Task<std::optional<VoiceTranscribeResult>> AIService::runLocalFallback(QUrl audioFile,
                                                                              std::optional<QString> languageHint)
{
    if (!m_deps.localTranscription)
        co_return std::nullopt;
    // Without a hint the transcriber is told "auto".
    QCoro::Task<std::optional<VoiceTranscribeResult>> local =
        m_deps.localTranscription->transcribe(audioFile, languageHint.value_or(u"auto"_s));
    co_return co_await std::move(local);
}

QCoro::Task<VoiceTranscribeResult> AIService::transcribe(QUrl audioFile, TranscriptionOptions options)
{
    // Stands outside the try below, so a quiet or unreadable recording is thrown at once and no
    // transcriber is asked, local or remote.
    QCoro::Task<WhisperUpload> preparing = prepareFileUpload(audioFile, options.durationMs);
    const WhisperUpload upload = co_await std::move(preparing);

    std::exception_ptr remoteError;
    try {
        QCoro::Task<VoiceTranscribeResult> request = requestVoiceTranscribe(upload, options);
        co_return co_await std::move(request);
    } catch (...) {
        // C++ forbids co_await inside a handler, so the error is kept here and the fallback is
        // awaited after the block.
        remoteError = std::current_exception();
    }
    QCoro::Task<std::optional<VoiceTranscribeResult>> fallback = runLocalFallback(audioFile, options.languageHint);
    const std::optional<VoiceTranscribeResult> local = co_await std::move(fallback);
    if (local)
        co_return *local;
    // The caller learns why the remote request failed, not that the local one had nothing to
    // offer.
    std::rethrow_exception(remoteError);
}

QCoro::Task<VoiceTranscribeResult> AIService::transcribe(QList<float> samples, double sourceSampleRate,
                                                         TranscriptionOptions options, double inputSpeechRmsDbFs)
{
    // Checked before any conversion, so quiet samples cost no encoding and no request. The same
    // threshold holds as for files.
    if (inputSpeechRmsDbFs < kQuietThresholdDbFs)
        throw AIServiceError::quietMic(float(inputSpeechRmsDbFs));
    const WhisperUpload upload = uploadFromSamples(samples, sourceSampleRate);
    QCoro::Task<VoiceTranscribeResult> request = requestVoiceTranscribe(upload, options);
    co_return co_await std::move(request);
}

// Both dictation forms build their request here, so the transcription part is the same as in a
// plain transcription. The polish and command inputs are moved in and are spent afterwards.
VoiceDictationInput AIService::dictationInput(const WhisperUpload &upload, const TranscriptionOptions &options,
                                              VoiceDictationPolishInput polish,
                                              std::optional<VoiceDictationCommandIntentInput> commandIntent) const
{
    return VoiceDictationInput{transcribeInput(upload, options), std::move(polish), std::move(commandIntent)};
}

// Tries up to three steps in turn: the combined request, a plain remote transcription and the
// local transcriber. The first that yields words ends the call; preparation errors are thrown
// before any of them.
QCoro::Task<VoiceDictationResult>
AIService::transcribeAndPolish(QUrl audioFile, TranscriptionOptions options, VoiceDictationPolishInput polish,
                               std::optional<VoiceDictationCommandIntentInput> commandIntent)
{
    QCoro::Task<WhisperUpload> preparing = prepareFileUpload(audioFile, options.durationMs);
    const WhisperUpload upload = co_await std::move(preparing);

    const QString schemaId = u"voice_dictation"_s;
    QByteArray envelope =
        audioEnvelope(schemaId, dictationInput(upload, options, std::move(polish), std::move(commandIntent)), upload);
    QCoro::Task<RaceOutcome<VoiceDictationResult>> race = budgeted<VoiceDictationResult>(
        *m_deps.transport, m_clock, schemaId, std::move(envelope), dictationBudgetMs(options.durationMs));
    const RaceOutcome<VoiceDictationResult> outcome = co_await std::move(race);
    // Only the transcript decides success here. An answer with a blank transcript goes on to the
    // fallbacks, whatever else it holds.
    if (outcome.result && !isBlank(outcome.result->transcription.text))
        co_return *outcome.result;

    // Sorts the cases as settled() does, but keeps a text instead of throwing, because a fallback
    // may still succeed and its result carries this reason.
    QString firstFailure;
    if (outcome.result)
        firstFailure = AIServiceError::emptyTranscript().errorDescription();
    else if (!outcome.timedOut && outcome.error)
        firstFailure = FailureText::of(outcome.error);
    else
        firstFailure = AIServiceError::networkUnavailable().errorDescription();

    // The same prepared audio, transcribed alone: the caller still gets the words, unpolished.
    std::exception_ptr fallbackError;
    try {
        // The audio is not prepared again, but the request has a budget of its own: for 10 s of
        // speech, up to 16 s of dictation may be followed by 12 s more.
        QCoro::Task<VoiceTranscribeResult> request = requestVoiceTranscribe(upload, options);
        const VoiceTranscribeResult transcript = co_await std::move(request);
        // The transcript's text is passed twice, as part of the transcription and as the text of
        // the result, since no polish took place.
        co_return VoiceDictationResult{transcript, transcript.text, std::nullopt, std::nullopt, firstFailure, std::nullopt};
    } catch (...) {
        fallbackError = std::current_exception();
    }
    QCoro::Task<std::optional<VoiceTranscribeResult>> fallback = runLocalFallback(audioFile, options.languageHint);
    const std::optional<VoiceTranscribeResult> local = co_await std::move(fallback);
    if (local)
        co_return VoiceDictationResult{*local, local->text, std::nullopt, std::nullopt, firstFailure, std::nullopt};
    // Throws the plain transcription's error; the combined request's failure is dropped when no
    // fallback succeeds.
    std::rethrow_exception(fallbackError);
}

QCoro::Task<VoiceDictationResult>
AIService::transcribeAndPolish(QList<float> samples, double sourceSampleRate, TranscriptionOptions options,
                               double inputSpeechRmsDbFs, VoiceDictationPolishInput polish,
                               std::optional<VoiceDictationCommandIntentInput> commandIntent)
{
    // The caller's level is a double and is narrowed only for the error; the comparison uses it in
    // full.
    if (inputSpeechRmsDbFs < kQuietThresholdDbFs)
        throw AIServiceError::quietMic(float(inputSpeechRmsDbFs));
    const WhisperUpload upload = uploadFromSamples(samples, sourceSampleRate);

    const QString schemaId = u"voice_dictation"_s;
    QByteArray envelope =
        audioEnvelope(schemaId, dictationInput(upload, options, std::move(polish), std::move(commandIntent)), upload);
    // One request with the longer dictation budget. A timeout or error goes straight to settled(),
    // which throws it, and the command intent is lost with it.
    QCoro::Task<RaceOutcome<VoiceDictationResult>> race = budgeted<VoiceDictationResult>(
        *m_deps.transport, m_clock, schemaId, std::move(envelope), dictationBudgetMs(options.durationMs));
    const RaceOutcome<VoiceDictationResult> outcome = co_await std::move(race);
    // An empty transcript is no dictation, here as on every other road.
    co_return settled(outcome, &transcriptOf);
}
