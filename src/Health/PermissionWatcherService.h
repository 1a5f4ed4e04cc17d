// The one place that knows whether the microphone, speech-recognition, accessibility and
// input-monitoring grants are in force: reads, stabilises, persists and publishes them, asks
// for them, polls closely after asking, and says which ones each listening mode needs.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Health/ManagedService.h"
#include "Health/MicrophonePermissionService.h"
#include "Health/PermissionFastPoll.h"
#include "Health/PermissionDiagnosticInfo.h"
#include "Health/PermissionRowState.h"
#include "Health/PermissionSnapshot.h"
#include "Health/PermissionStatusReader.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

class AnalyticsSink;
class PermissionProbe;
class ServiceHealthCoordinator;
class SettingsStore;

class PermissionWatcherService final : public ManagedService, public PermissionStatusReader
{
    Q_OBJECT
    Q_PROPERTY(PermissionSnapshot snapshot READ snapshot NOTIFY snapshotChanged)
    Q_PROPERTY(bool hasCompletedInitialRefresh READ hasCompletedInitialRefresh NOTIFY hasCompletedInitialRefreshChanged)
    Q_PROPERTY(bool snapshotIsCached READ snapshotIsCached NOTIFY snapshotIsCachedChanged)
    Q_PROPERTY(bool identityChangedOnThisLaunch READ identityChangedOnThisLaunch NOTIFY identityChangedOnThisLaunchChanged)
    Q_PROPERTY(bool hasUnstablePermissionIdentity READ hasUnstablePermissionIdentity NOTIFY hasUnstablePermissionIdentityChanged)

public:
    using Status = PermissionStatus;
    using Snapshot = PermissionSnapshot;
    using RowState = PermissionRowState;
    using ActionKind = PermissionActionKind;
    using DiagnosticInfo = PermissionDiagnosticInfo;
    // Fast-poll windows, in milliseconds.
    static constexpr qint64 requestWindowMs = 120'000;
    static constexpr qint64 activationWindowMs = 2'000;
    static constexpr qint64 settingsActivationWindowMs = 120'000;
    static constexpr qint64 pollIntervalMs = 200;

    // Loads the stored snapshot and registers itself with `coordinator`.
    PermissionWatcherService(PermissionProbe &probe, SettingsStore &settings, Clock &clock,
                             ServiceHealthCoordinator &coordinator, AnalyticsSink &analytics, EventLog &eventLog,
                             QObject *parent = nullptr);
    ~PermissionWatcherService() override;

    [[nodiscard]] MicrophonePermissionService &microphonePermissionService() { return m_microphone; }

    // Lifecycle and refresh.
    void start();
    void stop();
    QCoro::Task<> restart() override;
    // Starts a full refresh; the snapshot and health follow when the reads are in.
    void forceRefresh() { refreshSnapshot(); }
    void resetPermissionStateForAccountDeletion();
    void clearManualPermissionResetRequired();

    // Published state.
    [[nodiscard]] Snapshot snapshot() const { return m_snapshot; }
    [[nodiscard]] bool hasCompletedInitialRefresh() const { return m_hasCompletedInitialRefresh; }
    [[nodiscard]] bool snapshotIsCached() const { return m_snapshotIsCached; }
    [[nodiscard]] bool identityChangedOnThisLaunch() const { return m_identityChangedOnThisLaunch; }
    [[nodiscard]] bool hasUnstablePermissionIdentity() const { return m_hasUnstablePermissionIdentity; }
    [[nodiscard]] bool inputMonitoringGrantLooksStale() const { return m_inputMonitoringGrantLooksStale; }
    [[nodiscard]] bool isStarted() const { return m_isStarted; }

    // Live reads: the microphone as the probe last read it, the rest as the last refresh saw them.
    // None of them waits on the desktop.
    [[nodiscard]] Snapshot runtimeSnapshot() const;
    [[nodiscard]] Status runtimeStatus(Permission permission) const override;
    [[nodiscard]] MicrophonePermissionState microphoneState() const override;
    [[nodiscard]] QList<Permission> runtimeMissingPermissions(const QList<Permission> &permissions) const;
    [[nodiscard]] QList<Permission> runtimeMissingAudioPermissions(AlwaysListenMode mode) const;
    [[nodiscard]] QList<Permission> runtimeMissingRequiredPermissions(AlwaysListenMode mode) const;
    [[nodiscard]] bool runtimeRequiredPermissionsGranted(AlwaysListenMode mode) const;
    [[nodiscard]] std::optional<RowState> runtimeFirstMissingRequiredRow(const QList<Permission> &permissions) const;
    [[nodiscard]] std::optional<RowState> runtimeFirstMissingRequiredRow(AlwaysListenMode mode) const;
    [[nodiscard]] bool cachedCanStartAudioEngine() const;
    // These three start a refresh and answer from what is known now.
    bool canStartAudioEngine();
    bool accessibilityGrantedNow();
    bool inputMonitoringGrantedNow();

    [[nodiscard]] static QList<Permission> requiredPermissions(AlwaysListenMode mode);
    [[nodiscard]] static QList<Permission> audioRequiredPermissions(AlwaysListenMode mode);
    [[nodiscard]] static bool isRequired(Permission permission, AlwaysListenMode mode);

    // Screens.
    [[nodiscard]] QList<RowState> rows() const;
    [[nodiscard]] QList<RowState> requiredRows(AlwaysListenMode mode) const;
    [[nodiscard]] QList<RowState> rows(const Snapshot &snapshot, const std::optional<Snapshot> &liveSnapshot) const;

    // Asking: a prompt while the permission can still be asked for, else where the desktop lets
    // the user change it; then a fast-poll window until it is granted.
    QCoro::Task<> requestIfPossible(Permission permission);
    void openSettingsFor(Permission permission);

    // The identity the grants are bound to.
    [[nodiscard]] DiagnosticInfo diagnostic() const;
    // Whether this launch's identity differs from the previous start's; stores this one.
    bool detectIdentityChange(const std::optional<DiagnosticInfo> &info = std::nullopt);

    // ManagedService.
    [[nodiscard]] QString serviceID() const override;
    [[nodiscard]] QString displayName() const override { return m_displayName; }
    [[nodiscard]] QString displayDescription() const override { return m_displayDescription; }
    [[nodiscard]] ServiceHealth currentHealth() const override { return m_currentHealth; }

public Q_SLOTS:
    // This application came to the front: a short window for every permission.
    void applicationDidBecomeActive();
    // Another application came to the front (its desktop id); the desktop's settings open a
    // long window for every permission.
    void applicationDidActivate(const QString &applicationID);

Q_SIGNALS:
    void snapshotChanged(const PermissionSnapshot &snapshot);
    void hasCompletedInitialRefreshChanged(bool value);
    void snapshotIsCachedChanged(bool value);
    void identityChangedOnThisLaunchChanged(bool value);
    void hasUnstablePermissionIdentityChanged(bool value);
    // diagnostic() has more to say: the executable's identity has been read.
    void diagnosticChanged();
    // The raw read of every refresh, and the all-unknown snapshot after a reset.
    void liveSnapshotDidRefresh(const PermissionSnapshot &live);
    // The speech-recognition prompt closed.
    void speechRequestFinished();

private:
    // Reads.
    [[nodiscard]] Status readMicrophoneStatus() const;
    [[nodiscard]] Status readAccessibilityStatus() const;
    [[nodiscard]] Status readSpeechRecognitionStatus() const;
    [[nodiscard]] Status readInputMonitoringStatus() const;
    [[nodiscard]] bool detectStaleInputMonitoringGrant() const;

    // Asks the probe for fresh reads; they are published when they arrive (at once with a probe
    // whose reads cost nothing).
    void refreshSnapshot();
    void publishReads();
    void emitPermissionGrantTransitions(const Snapshot &previous, const Snapshot &current);
    void persistSnapshotIfUseful(const Snapshot &display, const Snapshot &live);
    [[nodiscard]] std::optional<Snapshot> loadPersistedSnapshot() const;
    [[nodiscard]] ServiceHealth derivedHealth(const Snapshot &live) const;
    void runIdentityCheck();
    void executableIdentityRead();
    void installObservers();
    void removeObservers();
    void resetLocalPermissionMemory();

    // Asking.
    void openSettingsAndWatch(Permission permission);
    QCoro::Task<> requestSpeechAuthorization();

    // Setters that publish only a change.
    void setSnapshot(const Snapshot &value);
    void setHasCompletedInitialRefresh(bool value);
    void setSnapshotIsCached(bool value);
    void setIdentityChangedOnThisLaunch(bool value);
    void setHasUnstablePermissionIdentity(bool value);
    void setHealth(const ServiceHealth &health);
    void log(EventKind kind, const QString &message, const QVariantMap &payload) const;

    PermissionProbe &m_probe;
    SettingsStore &m_settings;
    Clock &m_clock;
    AnalyticsSink &m_analytics;
    EventLog &m_eventLog;
    MicrophonePermissionService m_microphone;
    PermissionFastPoll m_fastPoll;

    Snapshot m_snapshot;
    bool m_hasCompletedInitialRefresh = false;
    bool m_snapshotIsCached = false;
    bool m_identityChangedOnThisLaunch = false;
    bool m_hasUnstablePermissionIdentity = false;
    bool m_identityCheckAwaited = false; // a start is waiting for the executable's identity
    bool m_inputMonitoringGrantLooksStale = false;
    QString m_displayName;
    QString m_displayDescription;
    ServiceHealth m_currentHealth;

    bool m_observersInstalled = false;
    QMetaObject::Connection m_applicationStateConnection;
    bool m_speechRequestInFlight = false;
    bool m_inputMonitoringRequestAttemptedThisLaunch = false;
    bool m_accessibilityPromptAttemptedThisLaunch = false;

    bool m_isStarted = false;
    bool m_refreshRequested = false;
    Snapshot m_lastLiveSnapshot;
    Snapshot m_lastConcreteLiveSnapshot;
    std::optional<Snapshot> m_lastPersistedSnapshot;
};
