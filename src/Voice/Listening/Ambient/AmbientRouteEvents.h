// The device and power events the ambient listener meets: route, pin, output and device changes
// (a route change goes to the source capture after its debounce while it captures), the headset's
// stream coming up, and the system's sleep and wakes, of which one per 5 s is handled.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class Clock;
class EventLog;
class HeadsetMicReclaim;
class PulseSourceCapture;
class QObject;
class SleepWakeMonitor;

class AmbientRouteEvents final
{
public:
    static constexpr qint64 wakeDebounceMs = 5000;
    static constexpr int outputDebounceMs = 250;

    // What the events ask of the listener that owns them.
    struct Host {
        // The own engine's route handling.
        std::function<void(const QString &trigger, bool forceRestart)> handleRouteChange;
        std::function<void(const QString &trigger, bool forceRestart)> scheduleRouteChange;
        // The rebuild a wake asks for while a lease wants the microphone open.
        std::function<void(const QString &trigger)> rebuildWithFallback;
        // A wake starts the tap's first-frame bookkeeping afresh.
        std::function<void()> resetFirstFrameWatch;
        std::function<QString()> stateLabel;
    };

    // What the events come from and go to besides the listener. Each outlives them.
    struct Peers {
        AudioInputDeviceService &devices;
        SleepWakeMonitor &sleepWake;
        PulseSourceCapture &source;
        HeadsetMicReclaim &reclaim;
        Clock &clock;
        EventLog &log;
        // A lease wants the microphone open now; unset answers no.
        std::function<bool()> expectsAmbientAudio;
        // The liveness watchdog hears of a restart made on purpose; unset: nobody.
        std::function<void()> noteManualRestart;
    };

    AmbientRouteEvents(Host host, Peers peers);

    AmbientRouteEvents(const AmbientRouteEvents &) = delete;
    AmbientRouteEvents &operator=(const AmbientRouteEvents &) = delete;

    // Connects the device service's and the power monitor's signals, handled on `context`'s thread.
    void observe(QObject *context);
    // A system or display wake.
    void handleWake(const QString &trigger);

private:
    void deviceRouteChanged();

    Host m_host;
    Peers m_peers;
    std::optional<QDateTime> m_lastWakeAt;
};
