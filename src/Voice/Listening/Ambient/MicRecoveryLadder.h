// The recovery ladder of a microphone that stopped delivering usable audio: the rebuild with its
// armed cold-restart fallback, the cold restart's stand-down, and the emergency fallback that pins
// capture to the built-in microphone until the device it replaced is handed back.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <QDateTime>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class EventLog;

class MicRecoveryLadder final
{
public:
    using Mode = AmbientListenerService::MicRebuildFallbackMode;

    static constexpr qint64 rebuildFallbackGraceMs = 6000;
    static constexpr qint64 coldRestartStandDownMs = 1000;

    // What the ladder asks of the listener that owns it and of the listener's partners. The
    // partners' functions may be unset: each unset one answers no and does nothing.
    struct Host {
        // The listener stops, ending an emergency fallback in force.
        std::function<void()> stop;
        std::function<void(const QString &trigger, bool forceRestart)> requestRouteRefresh;
        // The headset given up as dead is forgotten and the hardware-layer source allowed again.
        std::function<void(const QString &reason)> forgetDeadHeadset;
        std::function<bool()> usingHardwareLayer;
        // The device the hardware-layer capture is bound to, and the engine's input.
        std::function<std::optional<QString>()> boundDeviceUID;
        std::function<std::optional<QString>()> activeInputUID;
        // The hardware-layer source allowed again; `andLease` also stops waiting for a lease.
        std::function<void(bool andLease)> allowHardwareLayer;
        std::function<void(const QString &trigger)> resetBluetoothGateForRouteChange;
        // Ends the task that restores the returned headset's microphone.
        std::function<void()> cancelOutputReturnRestore;

        std::function<bool()> isAuthorized;
        std::function<bool()> canStartAudioEngine;
        std::function<bool()> routingWantsAmbientCapture;
        std::function<void(const QString &reason)> reevaluateRouting;
        std::function<void(const QString &reason)> reconcileLeases;
        std::function<void()> noteManualRestart;
        std::function<bool(Mode mode)> inputStillNeedsBuiltInFallback;
    };

    // `timerContext` ends the ladder's timers when it goes.
    MicRecoveryLadder(Host host, AudioInputDeviceService &devices, Clock &clock, EventLog &log, QObject *timerContext);

    // A forced restart with a cold-restart fallback armed for 6 s.
    void performRebuild(const QString &trigger, Mode mode);
    // The user's restart of the microphone: the liveness watchdog holds off its own recovery, then a
    // cold restart pins the built-in microphone when another device was in use.
    void restartWithFallback();
    // Stands down for 1 s, then lets the routing and the leases reopen the microphone.
    void performColdRestart(const QString &trigger, Mode mode, const std::optional<QString> &builtInUID,
                            const std::optional<QString> &releaseTargetUID);
    // A start now is refused inside the stand-down; false once it has passed.
    [[nodiscard]] bool refusesStartAt(const QDateTime &now);

    // The device to hand capture back to: the first of the effective input, the hardware-layer
    // bound device, the active input and the listed selected input that is neither empty nor the
    // built-in microphone.
    [[nodiscard]] std::optional<QString> fallbackReleaseTargetUID(const QString &builtInUID) const;
    void activateEmergencyBuiltInFallback(const QString &trigger, Mode mode, const QString &builtInUID,
                                          const std::optional<QString> &releaseTargetUID);
    void keepEmergencyBuiltInFallbackAfterFailedOutputReturn(const std::optional<QString> &outputUID);
    void completeEmergencyBuiltInFallbackRelease(const QString &trigger, const std::optional<QString> &appearedUID,
                                                 int attempt);
    // The ladder's tasks and the emergency fallback end.
    void end();

    [[nodiscard]] bool hasArmedRebuildFallback() const { return m_fallbackToken.has_value(); }
    [[nodiscard]] bool didFallbackPinBuiltIn() const { return m_didPinBuiltIn; }
    [[nodiscard]] std::optional<QString> pinnedFallbackReleaseTargetUID() const { return m_releaseTargetUID; }
    // A log that the pinned fallback ignored a device is due: at most one per 5 s; stamps it.
    bool fallbackIgnoredLogDue(const QDateTime &now);

private:
    void rebuildDeadlineReached(const QUuid &token, Mode mode, const QString &trigger);
    // The cold restart with the built-in microphone and the device to hand back to, as they are now.
    void coldRestartWithBuiltInFallback(const QString &trigger, Mode mode);
    void coldRestartStandDownEnded(const QString &trigger, Mode mode, const std::optional<QString> &builtInUID,
                                   const std::optional<QString> &releaseTargetUID);
    void clearRebuildFallback();
    [[nodiscard]] bool shouldStillUseBuiltInFallback(Mode mode) const;
    void log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload);

    Host m_host;
    AudioInputDeviceService &m_devices;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_timerContext;

    std::optional<QDateTime> m_standDownUntil;
    std::optional<Clock::TimerId> m_fallbackTimer;
    std::optional<QUuid> m_fallbackToken;
    std::optional<Mode> m_fallbackMode;
    std::optional<Clock::TimerId> m_coldRestartTimer;
    bool m_didPinBuiltIn = false;
    std::optional<QString> m_preFallbackSelectedUID;
    std::optional<QString> m_releaseTargetUID;
    QDateTime m_lastFallbackIgnoredLogAt;
};
