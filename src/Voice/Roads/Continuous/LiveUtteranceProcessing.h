// The processing of one kept always-on utterance: screened for synthesized speech and singing,
// loudness-normalised, transcribed while the owner's voice is checked, accepted or dropped by the
// owner-voice gate (a drop keeps a copy that can be sent again with the gate bypassed), cleaned of
// hallucinated text and handed back for the join window. The transcription starts before the owner
// check ends, so a bystander's words may reach the backend before they are dropped. Main thread.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Voice/Roads/Continuous/OwnerVoiceGate.h"
#include "Voice/Roads/Continuous/SyntheticSpeechScreen.h"
#include "Voice/Roads/Continuous/UtteranceProcessing.h"
#include "Networking/VoiceTranscribeSchema.h"
#include "Voice/Listening/Speaker/SessionTrustService.h"

#include <QVariantMap>

#include <exception>

class AIService;
class AppContextService;
class AudioDeviceQueries;
class AudioGainNormalizing;
class DebugAudioRetentionService;
class DictationLanguageHints;
class EventLog;
class FaultReporter;
class LiveVoiceMetricsService;
class SettingsStore;
class SoundClassifier;
class SpeakerVerifierService;
class SpokenLanguagesService;
class SystemAudioOutputMonitorService;

class LiveUtteranceProcessing final : public UtteranceProcessing
{
public:
    struct Peers {
        SoundClassifier &classifier;
        SpeakerVerifierService &verifier;
        SessionTrustService &sessionTrust;
        AIService &ai;
        AudioGainNormalizing &gain;
        DebugAudioRetentionService &retention;
        SystemAudioOutputMonitorService &outputMonitor;
        LiveVoiceMetricsService &liveMetrics;
        DictationLanguageHints &languageHints;
        SpokenLanguagesService &spokenLanguages;
        AppContextService &appContexts;
        AudioDeviceQueries &deviceQueries;
    };

    static constexpr double preRollSeconds = 1.8;
    static constexpr double confidentScore = 0.85;
    static constexpr double densityWordsPerSecond = 1.0;
    static constexpr double densityNoiseHnrDb = 2.5;
    static constexpr double densityShortestSeconds = 1.5;

    LiveUtteranceProcessing(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                            FaultReporter &faultReporter);

    // UtteranceProcessing
    std::optional<UtteranceReport> rejectEarly(const KeptUtterance &utterance) override;
    QCoro::Task<ProcessedUtterance> process(KeptUtterance utterance,
                                            std::shared_ptr<const ProcessingTicket> ticket) override;

    // The language codes offered to the transcriber for an utterance of `host`.
    [[nodiscard]] std::optional<QStringList> languageCandidates(const QString &host, double durationSeconds) const;

    // A transcription started ahead of its use: its result, or what it failed with.
    struct Transcription {
        std::optional<VoiceTranscribeResult> result;
        std::exception_ptr error;
    };
    // What one call has learnt about its utterance so far.
    struct Utterance;

private:
    // A drop by the synthetic-speech and singing screen; false when the utterance goes on.
    bool screenedOut(Utterance &u, const SoundConfidenceStats &stats, bool early);
    void dropNotEnrolled(Utterance &u);
    bool cancelled(const Utterance &u, const QString &message);
    void chooseLanguages(Utterance &u);
    void startTranscription(Utterance &u, const QString &audio);
    // The owner-voice gate; false when it dropped the utterance.
    bool decideOwner(Utterance &u);
    void dropNotOwner(Utterance &u);
    // What follows an acceptance up to the transcription's arrival; false when cancelled.
    QCoro::Task<bool> awaitAccepted(Utterance &u);
    std::optional<PendingUtterance> finish(Utterance &u);
    void transcriptionFailed(Utterance &u, const std::exception_ptr &error);
    bool guardedOut(Utterance &u, const QString &cleaned, const VoiceTranscribeResult &result);
    void learnLanguage(const QString &cleaned, const VoiceTranscribeResult &result, QVariantMap &payload);
    // The session's state under "session_" keys.
    static void appendSessionTrustSnapshot(QVariantMap &payload, const SessionTrustService::Snapshot &snapshot);
    void reject(Utterance &u, SessionTrustService::RejectReason reason, std::optional<double> score);
    [[nodiscard]] QString micUID(const Utterance &u) const;
    void log(EventKind kind, const QString &message, const Utterance &u, const QVariantMap &payload);
    // The utterance as it ends: handed on, or dropped with what its report says.
    static ProcessedUtterance ended(const Utterance &u, std::optional<PendingUtterance> utterance = std::nullopt);

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
};
