// The two watchdogs of a capture that reports running and delivers nothing: the tap liveness
// watchdog of one engine generation with its budget of first-buffer restarts, and the probe of a
// configuration change that kept the route.
#pragma once

#include "Core/Clock.h"
#include "Platform/Audio/AudioTypes.h"

#include <QDateTime>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class EventLog;
class MicRecoveryLadder;

class TapLivenessWatchdog final
{
public:
    static constexpr qint64 periodMs = 3000;
    static constexpr qint64 stallMs = 8000;
    static constexpr qint64 restartSpacingMs = 60000;
    static constexpr int noFirstTapRestartBudget = 3;
    static constexpr int noFirstTapRestartsBeforeRebuild = 2;
    static constexpr qint64 sameRouteProbeDelayMs = 2000;

    // What the watchdogs read of the listener that owns them, and the recoveries they ask of it.
    struct Host {
        std::function<quint64()> engineGeneration;
        // The listener listens on the engine of `generation`.
        std::function<bool(quint64 generation)> listensOn;
        // When the last buffer was processed, and when listening began.
        std::function<QDateTime()> lastTapFrameProcessedAt;
        std::function<std::optional<QDateTime>()> listeningStartedAt;
        std::function<bool()> usingHardwareLayer;
        std::function<AudioDeviceID()> boundDeviceID;
        std::function<bool()> hardwareLayerSuppressed;
        std::function<void()> allowHardwareLayer;
        // Stops the engine and captures through the hardware layer instead.
        std::function<void()> failOverToHardwareLayer;
        std::function<void()> reportFirstTapWatchdogExhausted;
        std::function<void()> handleDeadHeadsetStream;
        std::function<void(const QString &trigger, bool forceRestart)> handleInputRouteChange;
        std::function<QString()> ambientStateLabel;
    };

    // `timerContext` ends the watchdogs' timers when it goes.
    TapLivenessWatchdog(Host host, AudioInputDeviceService &devices, MicRecoveryLadder &ladder, Clock &clock,
                        EventLog &log, QObject *timerContext);

    // Every 3 s of the current engine generation, a capture without a buffer for 8 s (or without a
    // first one 8 s after listening began) is restarted at most once per 60 s, handed to the rebuild
    // from the second first-buffer restart and failed over to the hardware layer after the third.
    void schedule();
    // Ends the tap watchdog of the running engine: the capture is taken as delivering until the
    // next start, for callers that drive the speech gate without buffers.
    void hold();
    // A same-route change is probed once, 2 s later: no fresh buffer since `observedTapFrameAt`
    // restarts the engine.
    void scheduleSameRouteProbe(const QString &trigger, const QString &inputUID, double sampleRate, int channelCount,
                                const QDateTime &observedTapFrameAt);
    // Both watchdogs end.
    void cancel();

    [[nodiscard]] int consecutiveNoFirstTapRestarts() const { return m_consecutiveNoFirstTapRestarts; }
    // A buffer arrived, or the capture started afresh: the first-buffer budget is whole again.
    void resetNoFirstTapRestarts() { m_consecutiveNoFirstTapRestarts = 0; }

private:
    void tick(quint64 generation);
    [[nodiscard]] bool builtInInputExists() const;

    Host m_host;
    AudioInputDeviceService &m_devices;
    MicRecoveryLadder &m_ladder;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_timerContext;

    std::optional<Clock::TimerId> m_tapTimer;
    std::optional<Clock::TimerId> m_sameRouteProbeTimer;
    QDateTime m_lastRestartAt;
    int m_consecutiveNoFirstTapRestarts = 0;
};
