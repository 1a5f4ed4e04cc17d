// Whether the always-open microphone really delivers audio: buffer and level inputs from any thread,
// the dead-input verdict, and the rebuilds, escalation and incident records that follow it.
#pragma once

#include "Core/Clock.h"
#include "Core/FaultReporter.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Liveness/DeadInputKind.h"
#include "Voice/Input/Liveness/LivenessIncident.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <mutex>
#include <optional>

class AmbientMicLeaseController;
class AudioInputDeviceService;
class DictationModeController;
class EventLog;
class FaultReporter;
class SettingsStore;

class AudioLivenessWatchdogService : public QObject
{
    Q_OBJECT

public:
    // What the watchdog looks at besides its own inputs. `canStartAudioEngine` answers whether the
    // microphone permission lets an engine start.
    struct Neighbours {
        AmbientMicLeaseController &leases;
        AmbientListenerService &ambient;
        DictationModeController &modes;
        AudioInputDeviceService &devices;
        std::function<bool()> canStartAudioEngine;
    };

    // A degraded capture: quiet and flat against the input's remembered healthy speech level.
    struct DegradedCapture {
        float peak = 0;
        float dynamics = 0;
        float baseline = 0;
    };

    AudioLivenessWatchdogService(Neighbours neighbours, SettingsStore &settings, Clock &clock, EventLog &log,
                                 FaultReporter &faults, QObject *parent = nullptr);
    ~AudioLivenessWatchdogService() override;

    // Inputs, any thread.
    void noteBufferReceived();
    void noteLiveBuffer();
    void noteInputLivenessSample(float dbfs, float sileroProbability, quint64 routeEpoch,
                                 const std::optional<QString> &routeUID, bool isBluetoothInput);

    // Starts the 30 s poll check and the 4 s dead-silence check with fresh timestamps; idempotent.
    void start();
    // Ends both checks and forgets the open incident without logging it.
    void stop();

    // Published state.
    [[nodiscard]] int consecutiveRecoveryAttempts() const { return m_consecutiveRecoveryAttempts; }
    [[nodiscard]] DeadInputKind deadInputKind() const { return m_deadInputKind; }
    [[nodiscard]] bool isStuck() const { return m_isStuck; }

    // Queries.
    [[nodiscard]] bool micIsCurrentlyLive() const;
    [[nodiscard]] bool isInputDeadSilent();
    [[nodiscard]] bool shouldAutomaticallyFallbackToBuiltIn();
    [[nodiscard]] bool requiresAudio() const;
    [[nodiscard]] bool hasRecentInputBuffer() const;
    [[nodiscard]] bool bluetoothRouteLive() const;
    // Classifies and publishes while audio is required; `none` without publishing otherwise.
    DeadInputKind classifyDeadInput(qint64 nowMs);
    [[nodiscard]] bool classifyBluetoothDeadCarrier(qint64 nowMs);
    [[nodiscard]] std::optional<DegradedCapture> classifyDegradedCapture(qint64 nowMs) const;
    void clearCarrierWindow();

    // The two periodic checks; the timers of start() run them.
    void tick();
    void deadSilenceTick();
    // The user restarts the microphone: it owns the rebuild window for 30 s.
    void noteManualRestart();
    // Another part of the system has given up on the microphone.
    void forceUnrecoverable(const QString &reason);

Q_SIGNALS:
    void lastBufferAtChanged();
    void consecutiveRecoveryAttemptsChanged(int attempts);
    void deadInputKindChanged(DeadInputKind kind);
    void isStuckChanged(bool stuck);
    // One per escalation.
    void unrecoverable();

private:
    // How old the newest buffer of a wired route may be before the input counts as stalled.
    static constexpr qint64 wiredBufferAgeLimitMs = 60'000;

    struct CarrierSample {
        qint64 atMs;
        float dbfs;
        float sileroProbability;
    };
    struct CarrierWindow {
        std::optional<QString> routeKey;
        std::optional<qint64> lastAliveAtMs;
        QList<CarrierSample> samples;
    };
    struct DegradedWindow {
        QString routeKey;
        QList<CarrierSample> samples;
    };
    // A time value written by audio threads, each behind its own lock.
    class LockedTime
    {
    public:
        [[nodiscard]] std::optional<qint64> get() const;
        void set(std::optional<qint64> value);
        // Sets `value` unless a time is already held.
        void setIfEmpty(qint64 value);

    private:
        mutable std::mutex m_lock;
        std::optional<qint64> m_value;
    };

    [[nodiscard]] qint64 nowMs() const;
    void updateHealthyPeak(const std::optional<QString> &routeUID, float dbfs);
    [[nodiscard]] std::optional<double> healthyPeak(const QString &routeUID) const;
    void publishDeadInputKind(DeadInputKind kind);
    void setStuck(bool stuck);
    void setAttempts(int attempts);
    void clearStuckAndAttempts();

    // Recovery.
    void triggerRecovery(const QString &reason, const QVariantMap &extra);
    void rebuild(const QString &trigger);
    void resetDeadState();

    Neighbours m_neighbours;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;

    std::optional<QDateTime> m_lastBufferAt;
    int m_consecutiveRecoveryAttempts = 0;
    DeadInputKind m_deadInputKind = DeadInputKind::none;
    bool m_isStuck = false;

    std::optional<Clock::TimerId> m_pollTimer;
    std::optional<Clock::TimerId> m_deadCheckTimer;

    // Main thread only.
    std::optional<qint64> m_lastRecoveryAtMs;
    bool m_deadRecoveryAttempted = false;
    std::optional<qint64> m_deadRecoveryAtMs;
    std::optional<qint64> m_lastDeadStuckRetryAtMs;
    std::optional<qint64> m_manualRecoverySuppressedUntilMs;
    std::optional<qint64> m_requiresAudioFalseSinceMs;
    bool m_degradedRecoveryAttempted = false;
    LivenessIncident m_incident;

    // Written by audio threads.
    LockedTime m_lastBuffer;
    LockedTime m_lastLiveBuffer;
    LockedTime m_noLiveBufferStartedAt;
    mutable std::mutex m_carrierLock;
    CarrierWindow m_carrier;
    mutable std::mutex m_degradedLock;
    DegradedWindow m_degraded;
};
