// The one listening-mode controller: decides for the application in front whether the always-on
// road, the wake-word road or neither is live, engages and disengages the two coordinators, owns
// the hands-free master pause and re-routes on activations, wake, device and permission changes.
// It never opens the microphone itself.
#pragma once

#include "Core/Clock.h"
#include "Platform/Permissions/Permission.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Roads/Routing/RoutingDiagnostics.h"

#include <QList>
#include <QUuid>

#include <optional>

class AlwaysListenModeResolver;
class AmbientListenerService;
class AmbientMicLeaseController;
class AudioInputDeviceService;
class ContinuousDictationCoordinator;
class DualStreamSecondaryService;
class EventLog;
class FaultReporter;
class FocusedAppService;
class PermissionSnapshot;
class PermissionWatcherService;
class SettingsStore;
class SleepWakeMonitor;
class SpeakerVerifierService;
class SystemAudioOutputMonitorService;
class WakeWordCoordinator;
class WakeWordDetectorService;

class FrontmostDictationModeController final : public DictationModeController
{
    Q_OBJECT

public:
    // The services it drives and reads; each outlives it.
    struct Peers {
        ContinuousDictationCoordinator &continuous;
        WakeWordCoordinator &wakeWord;
        FocusedAppService &focused;
        AudioInputDeviceService &audioInput;
        PermissionWatcherService &permissions;
        AmbientMicLeaseController &leases;
        AmbientListenerService &ambient;
        DualStreamSecondaryService &secondary;
        SpeakerVerifierService &speakerVerifier;
        SystemAudioOutputMonitorService &outputMonitor;
        WakeWordDetectorService &wakeDetector;
        AlwaysListenModeResolver &resolver;
        SleepWakeMonitor &sleepWake;
    };

    static constexpr qint64 activationDebounceMs = 150;
    static constexpr qint64 wakeRerouteDelayMs = 5'000;
    static constexpr qint64 deferredWakeWordPollMs = 100;

    FrontmostDictationModeController(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                     FaultReporter &faultReporter, QObject *parent = nullptr);
    ~FrontmostDictationModeController() override;

    // DictationModeController
    [[nodiscard]] AlwaysListenMode effectiveMode() const override { return m_effectiveMode; }
    [[nodiscard]] bool isPaused() const override { return m_isPaused; }
    [[nodiscard]] AlwaysListenMode permissionMode() const override;
    [[nodiscard]] bool isBackgroundAmbientSafetySuspended() const override;
    [[nodiscard]] bool handsFreeIsOn() const override;
    void startAtLaunch() override;
    void reevaluate(const QString &reason) override;
    ModeSwitchOutcome switchMode(AlwaysListenMode target) override;
    void toggleHandsFree(bool activateDefaultIfKeyboard) override;
    void shutdownForAppTermination() override;

    void pauseHandsFree();
    void resumeHandsFree(bool activateDefaultIfKeyboard);
    // The onboarding screen shows this application's own window with `mode`.
    void setOnboardingAppMode(const QUuid &owner, AlwaysListenMode mode, bool usesGlobalMode) override;
    void clearOnboardingAppMode(const QUuid &owner) override;

    // The message that blocks a switch to `target`, or none. A missing permission also starts its
    // prompt, or opens the desktop's settings where it is granted.
    [[nodiscard]] static std::optional<QString> preflightModeSwitch(AlwaysListenMode target, bool verifierIsEnrolled,
                                                                    const SettingsStore &settings,
                                                                    PermissionWatcherService &permissions);
    // The pause stored by the last pause or resume; none stored reads as not paused.
    [[nodiscard]] static bool persistedPaused(const SettingsStore &settings);
    // Desktop surfaces whose activation never counts as a new host.
    [[nodiscard]] static bool isTransientOverlay(const QString &applicationID);

    // Routing is live: observers installed, permission snapshots acted on.
    [[nodiscard]] bool routingInfrastructureStarted() const { return m_routingInfrastructureStarted; }

private:
    // Routing (FrontmostDictationModeController.cpp).
    void applyCurrentRouting(const QString &reason, const std::optional<QString> &host, bool refreshPermissions,
                             bool forceWakeWordRepair);
    void applyRouteBranch(AlwaysListenMode resolved, AlwaysListenMode previous, const QString &host,
                          const QString &reason, bool forceWakeWordRepair);
    void deferForMissingPermissions(AlwaysListenMode resolved, AlwaysListenMode previous, const QString &host,
                                    const QString &routingReason, const QList<Permission> &missing);
    void disableAll(const QString &reason);
    void permissionSnapshotRefreshed();
    void scheduleWakeWordEnableAfterContinuousCapture(const QString &reason, const QString &originalHost);
    void pollDeferredWakeWordEnable(quint64 generation, const QString &reason, const QString &originalHost);
    void finishDeferredWakeWordEnable(const QString &reason, const QString &originalHost);
    void cancelDeferredWakeWordEnable();
    void reserveWakeWordAmbientLease(const QString &reason, const QString &host);
    [[nodiscard]] QList<Permission> missingAudioPermissions(AlwaysListenMode mode) const;
    [[nodiscard]] static QString permissionDeferralSignature(AlwaysListenMode mode, const QList<Permission> &missing);
    [[nodiscard]] RoutingDiagnostics::Route diagnosticRoute(const QString &step, const QString &host,
                                                            const QString &reason, AlwaysListenMode resolved,
                                                            std::optional<AlwaysListenMode> previous) const;
    void log(const QString &message, const QString &host, const QVariantMap &payload) const;
    void setEffectiveMode(AlwaysListenMode mode);
    void setPausedFlag(bool paused);
    void updateSafetySuspension();

    // Switching, pause and watching (FrontmostDictationModeSwitching.cpp).
    void setPaused(bool paused);
    void startRoutingInfrastructure();
    void startWatchingActivations();
    void stopWatchingActivations();
    void applicationActivated(const QString &applicationID);
    void scheduleWakeReroute();

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    RoutingDiagnostics m_diagnostics;

    AlwaysListenMode m_effectiveMode;
    bool m_isPaused;
    bool m_safetySuspended = false;
    std::optional<QString> m_lastRoutedHost;
    std::optional<QString> m_lastPermissionDeferralSignature;
    bool m_routingInfrastructureStarted = false;

    // The activation and wake observers, and their debounce timers.
    QList<QMetaObject::Connection> m_activationConnections;
    QList<QMetaObject::Connection> m_wakeConnections;
    std::optional<Clock::TimerId> m_pendingActivationTimer;
    std::optional<QString> m_pendingActivationApplicationID;
    std::optional<Clock::TimerId> m_pendingWakeTimer;
    // The deferred wake-word start; a new generation makes a running poll stop at its next turn.
    std::optional<Clock::TimerId> m_deferredWakeWordTimer;
    quint64 m_deferredWakeWordGeneration = 0;
};
