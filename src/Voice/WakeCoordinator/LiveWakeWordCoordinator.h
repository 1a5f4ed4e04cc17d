// Hands-free dictation from a wake phrase: engages the detector with the wake-word microphone lease
// while the frontmost application listens for it, passes each detection through its gates
// (sign-in, phase, cooldown, per-application words, repeated invocations, owner voice, backend
// relevance) and starts a session with "wake_word". Stops the detector while that session records,
// supervises itself with a heartbeat and a liveness watchdog, and recovers a detector whose warm-up
// got no audio. Lives on the main thread.
#pragma once

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Networking/IsDirectedAtAssistantSchema.h"
#include "Voice/AmbientListenerService.h"
#include "Voice/Pipeline/VoicePipeline.h"
#include "Voice/Routing/WakeWordCoordinator.h"
#include "Voice/WakeCoordinator/WakeWordCoordinatorPolicies.h"
#include "Voice/WakeWord/WakeWordDetection.h"
#include "Voice/WakeWord/WakeWordDetectorService.h"
#include "Voice/WakeWord/WakeWordProducerProgress.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <span>

// Used here by reference only, so declarations are enough and the headers of these classes stay
// out of every file that includes this one.
class AIService;
class AlwaysListenModeResolver;
class AmbientMicLeaseController;
class AppState;
class AudioInputDeviceService;
class DictationPhase;
class FocusedAppService;
class ManagedService;
class PermissionWatcherService;
class SettingsStore;
class SystemAudioOutputMonitorService;

// The private methods are defined across several source files, grouped as the section comments
// below name them, and all work on the one set of members at the end. That state has no lock, so
// calls from another thread must be passed to the main thread first.
class LiveWakeWordCoordinator final : public WakeWordCoordinator
{
    Q_OBJECT

public:
    // The owner-voice check of the speaker gate.
    struct OwnerVoice {
        // These are std::functions, and calling an empty one throws std::bad_function_call. The
        // score function borrows its samples through a span, so it must not hold on to them after
        // it returns.
        std::function<bool()> isEnrolled;
        std::function<int(const QString &micUID)> templateCountForMic;
        // None when the verifier cannot score.
        std::function<std::optional<double>(std::span<const float> samples, double sampleRate)> score;
        // A function rather than a number, so the threshold is asked for when a score is judged
        // and not fixed at construction.
        std::function<double()> threshold;
    };

    // The reference members make this a set of borrowed services: each must be bound when the
    // struct is built, cannot be rebound later and has to outlive the coordinator, which keeps the
    // struct in m_peers.
    struct Peers {
        WakeWordDetectorService &detector;
        AmbientListenerService &ambient;
        ManagedService &ambientHealth;
        AmbientMicLeaseController &leases;
        AppState &appState;
        AIService &ai;
        FocusedAppService &focused;
        AlwaysListenModeResolver &modes;
        PermissionWatcherService &permissions;
        AudioInputDeviceService &devices;
        SystemAudioOutputMonitorService &outputMonitor;
        // A usable backend session, and whether a user record exists at all.
        std::function<bool()> isAuthorized;
        std::function<bool()> hasCurrentUser;
        OwnerVoice ownerVoice;
        // Whether a matched phrase is a misheard form of the product name.
        std::function<bool(const QString &phrase)> isBrandGarble;
        // The dictation pipeline's start; true when a session started.
        std::function<bool(const VoicePipeline::StartRequest &)> startPipeline;
    };

    enum class TriggerSource { sfSpeech, appleIntelligence, acousticKWS };
    enum class RecognizerRecoverySource { voicedAudioResultsFlat, ambientAdvancingTextFeedFlat, sfAppendFailureStreak };

    // Names ending in Seconds are doubles in seconds and names ending in Ms are whole
    // milliseconds, so the two need converting before they are compared: heartbeatMs is 30 s.
    static constexpr double reentryCooldownSeconds = 2.0;
    static constexpr int maximumStrippedInvocations = 12;
    static constexpr double speakerRecentAudioSeconds = 5.0;
    static constexpr double speakerWarmupSeconds = 1.5;
    // The same number as matureTemplates in SpeakerVerifierThresholds.cpp, but a separate
    // constant: changing one does not change the other.
    static constexpr int matureMicTemplateCount = 8;
    static constexpr qint64 relevanceTimeoutMs = 1500;
    static constexpr double relevanceDropConfidence = 0.85;
    static constexpr qint64 heartbeatMs = 30000;
    static constexpr qint64 livenessIntervalMs = 5000;
    static constexpr double rearmGraceSeconds = 8.0;
    static constexpr double settleSeconds = 1.5;
    // Two and a half liveness intervals of 5 s. A gap with one check missing is about 10 s and
    // stays below it; with two missing it is about 15 s and exceeds it.
    static constexpr double maximumRegularGapSeconds = 12.5;
    // With a check every 5 s this limit falls between the second and third interval, so a feed
    // that goes flat at a check is first past it about 15 s later.
    static constexpr double flatFeedTimeoutSeconds = 12.0;
    static constexpr int minimumFlatSamples = 3;
    // A count of consecutive events, not a time.
    static constexpr quint64 slotStarvationStreak = 120;
    static constexpr int rearmBudget = 3;
    static constexpr double recoveryWindowSeconds = 180.0;
    static constexpr int noBufferRebuildsPerWindow = 2;
    // Larger than what one window allows: at two rebuilds per window, the fifth can come in the
    // third window at the earliest.
    static constexpr int noBufferBreakerRebuilds = 5;
    // Longer than the 180 s recovery window, so an incident can span more than one window.
    static constexpr double noBufferIncidentResetSeconds = 300.0;
    static constexpr qint64 noBufferRetryDelayMs = 1500;

    // The settings, clock and event log are kept as references, like the peers, and must outlive
    // this object.
    LiveWakeWordCoordinator(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                            QObject *parent = nullptr);
    ~LiveWakeWordCoordinator() override;

    // WakeWordCoordinator
    [[nodiscard]] bool isEngaged() const override { return m_engaged; }
    [[nodiscard]] WakeWordRuntimeStatus runtimeStatusForCurrentRoute() const override;
    void enable() override;
    void disable() override;
    void ensureListeningForCurrentRoute(const QString &reason) override;

    [[nodiscard]] bool isPausedForDictation() const { return m_pausedForDictation; }
    [[nodiscard]] bool recoveryInFlight() const { return m_recoveryInFlight; }
    [[nodiscard]] bool revivalPendingAfterAmbientRecovery() const { return m_pendingRevivalAfterAmbientRecovery; }
    [[nodiscard]] bool recognizerRecoveryExhausted() const { return m_recognizerRecoveryExhausted; }
    [[nodiscard]] bool relevanceCheckPending() const { return m_relevance.has_value(); }
    // The stall timeout setting, clamped; read at every use.
    [[nodiscard]] double stallTimeoutSeconds() const;

    [[nodiscard]] static QString label(TriggerSource source);
    [[nodiscard]] static QString reasonCode(RecognizerRecoverySource source);

private:
    // Everything needed to go on to beginWakeWordPipeline once the backend has answered: the
    // match, its source, both word counts and the text. The check is asynchronous, so none of this
    // can stay on the stack of handleTrigger.
    struct PendingRelevance {
        // Goes out with the question and comes back through finishRelevance, so that a late answer
        // can be told from one for the check now pending.
        quint64 token = 0;
        WakeWordDetection match;
        TriggerSource source = TriggerSource::sfSpeech;
        int postWordCount = 0;
        int strippedCount = 0;
        QString effectiveText;
        // Empty while no timeout is scheduled.
        std::optional<Clock::TimerId> timeout;
    };

    // Engagement (LiveWakeWordCoordinator.cpp).
    void subscribe();
    void unsubscribe();
    void resetNoBufferRecovery();
    void reconcileDetectorForCurrentRoute(const QString &reason, bool forceRestartFromError);
    void stopUnlessIdle();
    void detectorStateDelivered();
    void ambientStateDelivered(const AmbientListenerState &state);
    void activityDelivered(AmbientListenerService::Activity activity);
    void phaseDelivered(const DictationPhase &phase);
    void pauseForDictation();
    void resumeAfterDictation();
    [[nodiscard]] QList<Permission> missingPermissions(bool refresh) const;
    [[nodiscard]] bool ambientOperational() const;
    [[nodiscard]] bool detectorListeningWithReadyLane() const;
    [[nodiscard]] bool wakeLeaseHeld() const;
    [[nodiscard]] bool speechFeaturesAvailable() const;

    // Trigger gates and session start (WakeWordTriggerGates.cpp).
    void handleTrigger(const WakeWordDetection &match, TriggerSource source);
    void beginRelevanceCheck(PendingRelevance pending);
    // Static with a QPointer because the coroutine can outlive the coordinator: the pointer turns
    // null when the object is destroyed, whereas a captured this would dangle. It has to be tested
    // after each suspension. The transcript is taken by value since a reference could die before
    // the coroutine resumes; the AI service is still a reference and must stay alive throughout.
    static QCoro::Task<> askRelevance(QPointer<LiveWakeWordCoordinator> self, AIService &ai, quint64 token,
                                      QString transcript);
    void finishRelevance(quint64 token, const std::optional<IsDirectedAtAssistantResult> &result);
    void cancelRelevance();
    bool beginWakeWordPipeline(const QString &hint, const WakeWordDetection &match, TriggerSource source,
                               const QString &path, int postWordCount, int strippedCount);
    [[nodiscard]] bool wakeWordIsStillEffective() const;
    [[nodiscard]] bool phaseIsBusy() const;

    // Heartbeat, liveness and recovery (WakeWordCoordinatorSupervision.cpp).
    void startHeartbeat();
    void emitHeartbeat();
    void startRecognizerLivenessWatchdog();
    void stopRecognizerLivenessWatchdog();
    void checkRecognizerLiveness();
    // The time is passed in, so the baselines set in one call can share a single clock reading.
    void resetLivenessBaselines(const QDateTime &now);
    void rebaselineTextFeedProgress(const QDateTime &now);
    bool recoverFromRecognizerStall(double stalledFor, RecognizerRecoverySource source);
    void markRecognizerRecoveryExhausted(double stalledFor, RecognizerRecoverySource source);
    [[nodiscard]] bool voicedRecently(const QDateTime &now) const;
    [[nodiscard]] bool rearmBudgetAvailable(const QDateTime &now) const;
    bool recoverFromNoAmbientBufferWarmupError(const QString &message);
    void deferNoBufferRecovery(const QDateTime &now);
    // Takes the generation as an argument so that a timer left over from an earlier lifecycle can
    // be told from the current one.
    void endDeferredNoBufferRecovery(quint64 generation);
    [[nodiscard]] bool recoveryIsOwned() const;

    // Diagnostics (WakeWordCoordinatorLogging.cpp).
    [[nodiscard]] QVariantMap baseDiagnosticPayload(const QString &step) const;
    [[nodiscard]] QVariantMap routePayload(const QString &reason) const;
    void logLifecycle(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void logTrigger(const QString &step, const QString &message, const WakeWordDetection &match, TriggerSource source,
                    EventKind kind = EventKind::wakeWord, const QVariantMap &extra = {});

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    const QString m_noAmbientBufferWarmupError;

    // Connection handles, kept so that unsubscribe can cut exactly these while the object lives
    // on. Qt drops connections by itself only when one of the two ends is destroyed.
    QList<QMetaObject::Connection> m_subscriptions;
    // Delivery hands over only the new state, so the one before is kept here to recognise a
    // change; m_lastPhaseWasListening does the same for the dictation phase.
    AmbientListenerState m_previousAmbientState;
    bool m_lastPhaseWasListening = false;

    // Its presence alone is what relevanceCheckPending reports, so a finished or cancelled check
    // must clear it. There is room for one check at a time.
    std::optional<PendingRelevance> m_relevance;
    quint64 m_relevanceToken = 0;
    // A plain QDateTime, unlike the optional times below: until the first accepted trigger it is
    // invalid, and has to be tested with isValid.
    QDateTime m_lastAcceptedTriggerAt;
    std::optional<Clock::TimerId> m_heartbeat;
    quint64 m_lifecycleGeneration = 0;

    // The missing-buffer recoveries have their own window and counts, apart from
    // m_stallRecoveryCount and its window, so one kind of failure need not use up the other's
    // budget.
    std::optional<QDateTime> m_noBufferWindowStartedAt;
    int m_noBufferRecoveryCount = 0;
    int m_noBufferConsecutiveRecoveries = 0;
    std::optional<QDateTime> m_lastNoBufferErrorAt;
    std::optional<Clock::TimerId> m_noBufferDeferralEnd;
    bool m_pendingRevivalAfterAmbientRecovery = false;
    bool m_recoveryInFlight = false;
    // Separate from m_engaged, so the coordinator can be paused for a session and still count as
    // engaged.
    bool m_pausedForDictation = false;
    std::optional<QDateTime> m_engagedAt;

    std::optional<Clock::TimerId> m_liveness;
    // Voiced and silent times are stored separately, so the later of the two tells which kind of
    // activity came last.
    std::optional<QDateTime> m_lastVoicedAt;
    std::optional<QDateTime> m_lastSilentAt;
    bool m_recognizerRecoveryExhausted = false;
    qint64 m_lastRecognizerProgressCount = 0;
    std::optional<QDateTime> m_lastRecognizerProgressAt;
    std::optional<QDateTime> m_recognizerRearmedAt;
    WakeWordProducerProgressTracker m_progressTracker;
    int m_stallRecoveryCount = 0;
    std::optional<QDateTime> m_stallRecoveryWindowStartedAt;

    bool m_engaged = false;
};
