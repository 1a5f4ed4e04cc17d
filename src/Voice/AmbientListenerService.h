// What the liveness watchdog reads and asks of the always-open ambient microphone: its route facts
// and its rebuilds. The ambient listener implements it.
#pragma once

#include <QString>

#include <optional>

// The input route the ambient capture really uses, as the liveness watchdog keys its windows by it.
struct LivenessRouteContext {
    quint64 routeEpoch = 0;
    // Absent when there is no input or it is the system default.
    std::optional<QString> inputUID;
    bool isBluetoothInput = false;
};

class AmbientListenerService
{
public:
    // How a rebuild decides on falling back to the built-in microphone: automatic rebuilds ask the
    // watchdog's fallback rule, manual ones whether the input is dead.
    enum class MicRebuildFallbackMode { manualRestart, automaticDeadCarrier };

    virtual ~AmbientListenerService() = default;

    [[nodiscard]] virtual LivenessRouteContext currentLivenessRouteContext() const = 0;
    // Ambient capture runs through the hardware layer's built-in capture.
    [[nodiscard]] virtual bool isUsingHALCaptureSource() const = 0;
    // Starts an asynchronous rebuild with a bounded cold-restart fallback; the outcome shows only as
    // audio returning.
    virtual void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) = 0;
    // Queues an input route change, coalesced behind one already in flight.
    virtual void requestRouteRefresh(const QString &trigger, bool forceRestart) = 0;

protected:
    AmbientListenerService() = default;
    AmbientListenerService(const AmbientListenerService &) = default;
    AmbientListenerService &operator=(const AmbientListenerService &) = default;
};
