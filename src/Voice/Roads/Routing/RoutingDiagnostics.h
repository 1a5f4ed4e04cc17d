// The payloads that let a reader of the event log see why the microphone was or was not open after
// a routing step: modes, pause, leases, wake-word detector and ambient listener state, and the
// audio-route facts that suspend background capture. Only reads other services.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <QVariantMap>

#include <optional>

class AlwaysListenModeResolver;
class AmbientListenerService;
class AmbientListenerState;
class AmbientMicLeaseController;
class AudioInputDeviceService;
class ContinuousDictationCoordinator;
class EventLog;
class PermissionWatcherService;
class SettingsStore;
class SystemAudioOutputMonitorService;

class RoutingDiagnostics
{
public:
    struct Sources {
        const SettingsStore &settings;
        const AudioInputDeviceService &devices;
        const AlwaysListenModeResolver &resolver;
        const AmbientMicLeaseController &leases;
        const AmbientListenerService &ambient;
        const WakeWordDetectorService &wakeDetector;
        const SystemAudioOutputMonitorService &outputMonitor;
        const ContinuousDictationCoordinator &continuous;
        PermissionWatcherService &permissions;
    };

    // The arguments of a diagnostic payload besides the live facts.
    struct Route {
        QString step;
        QString host;
        QString reason;
        AlwaysListenMode oldGlobal = AlwaysListenMode::Keyboard;
        AlwaysListenMode newGlobal = AlwaysListenMode::Keyboard;
        AlwaysListenMode resolvedEffective = AlwaysListenMode::Keyboard;
        std::optional<AlwaysListenMode> previousEffective;
    };

    RoutingDiagnostics(Sources sources, EventLog &eventLog);

    // The seven audio-route facts that end the two larger payloads.
    [[nodiscard]] QVariantMap routeFacts() const;
    // Of the deferral, no-op, apply-begin and mode-switch events.
    [[nodiscard]] QVariantMap routeDiagnosticPayload(const Route &route, bool paused) const;
    // Of the "Dictation mode routed: " event.
    [[nodiscard]] QVariantMap routeCommitPayload(const QString &host, const QString &reason, AlwaysListenMode effective,
                                                 AlwaysListenMode previousEffective, bool paused) const;
    // A gate-drop event when a background mode was routed but its microphone lease is missing for
    // no reason that explains it; nothing otherwise.
    void logRouteInvariantIfNeeded(const QString &host, const QString &reason, AlwaysListenMode effective) const;

    [[nodiscard]] static QString wakeDetectorStateLabel(const WakeWordDetectorService::State &state);
    [[nodiscard]] static QString ambientStateLabel(const AmbientListenerState &state);

private:
    [[nodiscard]] bool ambientStartInFlight() const;

    Sources m_sources;
    EventLog &m_eventLog;
};
