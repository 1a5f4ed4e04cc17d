// Every AI operation of the system: transcription (alone or with polish in one request) under
// its time budget, polish whole or streamed, command intent, relevance, and the transport warm-up.
#pragma once

#include "Networking/HttpExchange.h"
#include "Networking/IsDirectedAtAssistantSchema.h"
#include "Networking/MessageGenerationSchema.h"
#include "Networking/VoiceCommandIntentSchema.h"
#include "Networking/VoiceDictationSchema.h"
#include "Networking/VoiceTranscribeSchema.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AudioUploadPreparing;
class BackendClient;
class Clock;
class EventLog;
class FaultReporter;
class LocalTranscriptionProvider;
class MemoryDiagnostics;
class NetworkRequesting;
class PolishStream;
struct WhisperUpload;

// The service can stand on any schema transport; only a service over the real backend client
// warms connections and streams polish.
struct AIServiceDependencies {
    NetworkRequesting *transport = nullptr;
    // Absent for a service built on another transport.
    BackendClient *backendClient = nullptr;
    LocalTranscriptionProvider *localTranscription = nullptr;
    // Absent: every recording counts as unreadable.
    AudioUploadPreparing *audio = nullptr;
    MemoryDiagnostics *memory = nullptr;
    // The streaming session's network access (a plain manager when empty).
    NetworkAccessFactory streamingNetwork;
    // The configured application secret when empty.
    std::function<QString()> appSecret;
};

// What a transcription is asked with, beside the audio itself.
struct TranscriptionOptions {
    qint64 durationMs = 0;
    std::optional<QString> languageHint;
    std::optional<QStringList> languageCandidates;
};

class AIService : public QObject
{
    Q_OBJECT

public:
    static constexpr float kQuietThresholdDbFs = -65.0f;
    static constexpr qint64 kStreamPrewarmIntervalMs = 60'000;
    static constexpr qint64 kStreamPrewarmTimeoutMs = 10'000;

    using Dependencies = AIServiceDependencies;

    AIService(Dependencies dependencies, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
              QObject *parent = nullptr);
    ~AIService() override;

    // Budgets in milliseconds: max(8 s, 0.8 × seconds + 4 s) alone, 4 s more (at least 12 s) with polish.
    [[nodiscard]] static qint64 transcriptionBudgetMs(qint64 durationMs);
    [[nodiscard]] static qint64 dictationBudgetMs(qint64 durationMs);

    // A recording file: quiet check and upload preparation side by side, then "voice_transcribe";
    // on any failure the local transcriber is asked before the error stands. Throws
    // AIServiceError or the backend's error.
    QCoro::Task<VoiceTranscribeResult> transcribe(QUrl audioFile, TranscriptionOptions options);
    // Samples held in memory; the caller's measured level decides the quiet check. No local fallback.
    QCoro::Task<VoiceTranscribeResult> transcribe(QList<float> samples, double sourceSampleRate,
                                                  TranscriptionOptions options, double inputSpeechRmsDbFs);

    // "voice_dictation": transcript, polish and optional command intent in one request. The file
    // form falls back to a plain transcription whose result carries the first failure's text.
    QCoro::Task<VoiceDictationResult> transcribeAndPolish(QUrl audioFile, TranscriptionOptions options,
                                                          VoiceDictationPolishInput polish,
                                                          std::optional<VoiceDictationCommandIntentInput> commandIntent);
    // The samples form has no fallback; an empty transcript fails like every other transcription.
    QCoro::Task<VoiceDictationResult> transcribeAndPolish(QList<float> samples, double sourceSampleRate,
                                                          TranscriptionOptions options, double inputSpeechRmsDbFs,
                                                          VoiceDictationPolishInput polish,
                                                          std::optional<VoiceDictationCommandIntentInput> commandIntent);

    // The whole polish; the backend's errors are thrown unchanged.
    QCoro::Task<MessageGenerationResult> polish(PolishRequest request);
    // The streamed polish: returns at once; dropping or cancelling the stream stops the transfer.
    [[nodiscard]] std::shared_ptr<PolishStream> polishStreamed(const PolishRequest &request);
    // Never throw: any failure is no answer.
    QCoro::Task<std::optional<VoiceCommandIntentResult>> classifyVoiceCommandIntent(VoiceCommandIntentInput input);
    QCoro::Task<std::optional<IsDirectedAtAssistantResult>> checkDirected(QString transcript,
                                                                          std::optional<QString> precedingContext);
    // Opens connections ahead of a dictation; the streaming probe at most once a minute.
    QCoro::Task<> prewarmTransport();

private:
    QCoro::Task<VoiceTranscribeResult> requestVoiceTranscribe(WhisperUpload upload, TranscriptionOptions options);
    QCoro::Task<WhisperUpload> prepareFileUpload(QUrl audioFile, qint64 durationMs);
    [[nodiscard]] WhisperUpload uploadFromSamples(const QList<float> &samples, double sourceSampleRate);
    QCoro::Task<std::optional<VoiceTranscribeResult>> runLocalFallback(QUrl audioFile,
                                                                       std::optional<QString> languageHint);
    [[nodiscard]] VoiceDictationInput dictationInput(const WhisperUpload &upload, const TranscriptionOptions &options,
                                                     VoiceDictationPolishInput polish,
                                                     std::optional<VoiceDictationCommandIntentInput> commandIntent) const;
    void bump(const QString &tag, qint64 bytes);
    QNetworkAccessManager &streamingNetwork();

    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    Dependencies m_deps;
    Clock &m_clock;
    QNetworkAccessManager *m_streamingNetwork = nullptr;
    std::optional<qint64> m_lastStreamPrewarmAtMs;
};
