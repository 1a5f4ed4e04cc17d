// What the ambient listener reports of its microphone: the captured device's names for the menu and
// the logs, the route context the liveness watchdog judges, and the diagnostics snapshot with the
// copy kept for when the capture is not live.
#pragma once

#include "Voice/Listening/Ambient/MicDiagnosticsSnapshot.h"
#include "Voice/Shared/AmbientListenerService.h"

class AmbientBufferIntake;
class AmbientReadings;
class AudioInputDeviceService;
class BuiltInMicCaptureService;
class Clock;
class PulseSourceCapture;
class SpeechGatePublication;

class AmbientMicReport final
{
public:
    // What the report reads. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        const PulseSourceCapture &source;
        // The capture of a sound-server source; unset: none.
        const BuiltInMicCaptureService *sourceCapture;
        const AmbientReadings &readings;
        const AmbientBufferIntake &intake;
        const SpeechGatePublication &gate;
        Clock &clock;
    };

    explicit AmbientMicReport(Peers peers);

    // The captured device's name, "—" when not listening, "?" when unknown.
    [[nodiscard]] QString shortLabel() const;
    // "idle", or the captured device's name followed by "/HAL" or "/engine".
    [[nodiscard]] QString label() const;
    [[nodiscard]] LivenessRouteContext livenessRouteContext() const;
    // Fresh while listening with a known rate, else the last stored copy.
    [[nodiscard]] MicDiagnosticsSnapshot snapshot() const;
    // Keeps the snapshot of now as the copy handed out while the capture is not live.
    void store(bool isLive, const QDateTime &updatedAt);

private:
    [[nodiscard]] MicDiagnosticsSnapshot current(bool isLive, const QDateTime &updatedAt) const;

    Peers m_peers;
    MicDiagnosticsSnapshot m_stored;
};
