// The gates a wake-phrase detection passes before it starts a dictation: sign-in, dictation phase,
// re-entry cooldown, per-application words, repeated invocations, owner voice and the backend's
// relevance check raced against a time-out; then the session start with "wake_word". Owns the
// pending relevance check and the time of the last accepted trigger.
#pragma once

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Networking/IsDirectedAtAssistantSchema.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/WakeCoordinator/WakeWordTriggerSource.h"
#include "Voice/Listening/WakeWord/WakeWordDetection.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <span>

class AIService;
class AlwaysListenModeResolver;
class AmbientListenerService;
class AppState;
class AudioInputDeviceService;
class FocusedAppService;
class SettingsStore;
class WakeWordDetectorService;

class WakeWordTriggerGate final : public QObject
{
public:
    // The owner-voice check of the speaker gate.
    struct OwnerVoice {
        std::function<bool()> isEnrolled;
        std::function<int(const QString &micUID)> templateCountForMic;
        // None when the verifier cannot score.
        std::function<std::optional<double>(std::span<const float> samples, double sampleRate)> score;
        std::function<double()> threshold;
    };

    using Log = std::function<void(const QString &step, const QString &message, const WakeWordDetection &match,
                                   WakeWordTriggerSource source, EventKind kind, const QVariantMap &extra)>;

    struct Peers {
        WakeWordDetectorService &detector;
        AmbientListenerService &ambient;
        AppState &appState;
        AIService &ai;
        FocusedAppService &focused;
        AlwaysListenModeResolver &modes;
        AudioInputDeviceService &devices;
        std::function<bool()> isAuthorized;
        std::function<bool()> hasCurrentUser;
        OwnerVoice ownerVoice;
        std::function<bool(const QString &phrase)> isBrandGarble;
        std::function<bool(const VoicePipeline::StartRequest &)> startPipeline;
        // When the coordinator engaged or last re-based its warm-up; none while it is not engaged.
        std::function<std::optional<QDateTime>()> engagedAt;
        // One trigger event, with the coordinator's snapshot.
        Log log;
    };

    static constexpr double reentryCooldownSeconds = 2.0;
    static constexpr int maximumStrippedInvocations = 12;
    static constexpr double speakerRecentAudioSeconds = 5.0;
    static constexpr double speakerWarmupSeconds = 1.5;
    static constexpr int matureMicTemplateCount = 8;
    static constexpr qint64 relevanceTimeoutMs = 1500;
    static constexpr double relevanceDropConfidence = 0.85;

    WakeWordTriggerGate(Peers peers, SettingsStore &settings, Clock &clock);
    ~WakeWordTriggerGate() override;

    void handle(const WakeWordDetection &match, WakeWordTriggerSource source);
    // Drops the pending relevance check, if any: its answer then starts nothing.
    void cancelRelevance();
    [[nodiscard]] bool relevanceCheckPending() const { return m_relevance.has_value(); }

private:
    struct PendingRelevance {
        quint64 token = 0;
        WakeWordDetection match;
        WakeWordTriggerSource source = WakeWordTriggerSource::speechRecognizer;
        int postWordCount = 0;
        int strippedCount = 0;
        QString effectiveText;
        std::optional<Clock::TimerId> timeout;
    };

    void log(const QString &step, const QString &message, const WakeWordDetection &match, WakeWordTriggerSource source,
             EventKind kind = EventKind::wakeWord, const QVariantMap &extra = {});
    void beginRelevanceCheck(PendingRelevance pending);
    static QCoro::Task<> askRelevance(QPointer<WakeWordTriggerGate> self, AIService &ai, quint64 token,
                                      QString transcript);
    void finishRelevance(quint64 token, const std::optional<IsDirectedAtAssistantResult> &result);
    bool beginWakeWordPipeline(const QString &hint, const WakeWordDetection &match, WakeWordTriggerSource source,
                               const QString &path, int postWordCount, int strippedCount);
    [[nodiscard]] bool wakeWordIsStillEffective() const;
    [[nodiscard]] bool phaseIsBusy() const;

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::optional<PendingRelevance> m_relevance;
    quint64 m_relevanceToken = 0;
    QDateTime m_lastAcceptedTriggerAt;
};
