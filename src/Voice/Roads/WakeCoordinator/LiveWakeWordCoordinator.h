// Hands-free dictation from a wake phrase: engages the detector with the wake-word microphone lease
// while the frontmost application listens for it, hands each detection to its trigger gate (which
// starts a session with "wake_word"), stops the detector while that session records, and
// supervises itself with a heartbeat; its liveness watchdog and its recovery of a detector whose
// warm-up got no audio are owned parts. Lives on the main thread.
#pragma once

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorPolicies.h"
#include "Voice/Roads/WakeCoordinator/WakeWordNoAudioRecovery.h"
#include "Voice/Roads/WakeCoordinator/WakeWordRecognizerLivenessWatchdog.h"
#include "Voice/Roads/WakeCoordinator/WakeWordTriggerGate.h"
#include "Voice/Listening/WakeWord/WakeWordDetection.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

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

class LiveWakeWordCoordinator final : public WakeWordCoordinator
{
    Q_OBJECT

public:
    using OwnerVoice = WakeWordTriggerGate::OwnerVoice;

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

    using TriggerSource = WakeWordTriggerSource;
    using RecognizerRecoverySource = WakeWordRecognizerLivenessWatchdog::RecoverySource;

    static constexpr qint64 heartbeatMs = 30000;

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
    [[nodiscard]] bool recoveryInFlight() const { return m_noAudio.inFlight(); }
    [[nodiscard]] bool revivalPendingAfterAmbientRecovery() const { return m_noAudio.revivalPending(); }
    [[nodiscard]] bool recognizerRecoveryExhausted() const { return m_liveness.recoveryExhausted(); }
    [[nodiscard]] bool relevanceCheckPending() const { return m_triggerGate.relevanceCheckPending(); }
    // The stall timeout setting, clamped; read at every use.
    [[nodiscard]] double stallTimeoutSeconds() const { return m_liveness.stallTimeoutSeconds(); }

    [[nodiscard]] static QString label(TriggerSource source);
    [[nodiscard]] static QString reasonCode(RecognizerRecoverySource source);

private:
    // Engagement (LiveWakeWordCoordinator.cpp).
    [[nodiscard]] WakeWordTriggerGate::Peers triggerGatePeers();
    [[nodiscard]] WakeWordRecognizerLivenessWatchdog::Peers livenessPeers();
    [[nodiscard]] WakeWordNoAudioRecovery::Peers noAudioPeers();
    void subscribe();
    void unsubscribe();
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

    // Heartbeat and recovery (WakeWordCoordinatorSupervision.cpp).
    void startHeartbeat();
    void emitHeartbeat();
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

    QList<QMetaObject::Connection> m_subscriptions;
    AmbientListenerState m_previousAmbientState;
    bool m_lastPhaseWasListening = false;

    std::optional<Clock::TimerId> m_heartbeat;
    quint64 m_lifecycleGeneration = 0;

    bool m_pausedForDictation = false;
    std::optional<QDateTime> m_engagedAt;

    bool m_engaged = false;

    // Last: their peers reach the state above, and their timers die before it.
    WakeWordTriggerGate m_triggerGate;
    WakeWordRecognizerLivenessWatchdog m_liveness;
    WakeWordNoAudioRecovery m_noAudio;
};
