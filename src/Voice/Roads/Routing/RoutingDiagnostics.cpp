/*
 * Turns a routing step into key/value maps for the event log and raises an event when the lease a
 * mode needs is absent. Facts about modes, route and reason come in from the caller, while leases,
 * detector, listener and device state are read at the moment of the call, so a payload shows the
 * state as it stands then. Both larger payloads are built from their own keys first and then
 * merged with the shared route facts. The invariant check walks through the accepted explanations
 * for a missing lease one by one and logs only when none applies.
 */
#include "Voice/Roads/Routing/RoutingDiagnostics.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/RoutingSettings.h"
#include "Voice/Roads/Routing/SpeechSafety.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"

using namespace Qt::StringLiterals;

// Keeps references only, so every service in the sources and the event log must outlive this
// object.
RoutingDiagnostics::RoutingDiagnostics(Sources sources, EventLog &eventLog)
    : m_sources(sources)
    , m_eventLog(eventLog)
{
}

// The suspension flag needs both its switch and a Bluetooth input: with the switch off it reads
// false even on a Bluetooth microphone. The input flag comes from the device service's snapshot,
// the other device facts from its queries.
QVariantMap RoutingDiagnostics::routeFacts() const
{
    const AudioDeviceQueries &devices = m_sources.devices.queries();
    return {
        {u"core_speech_suspended"_s, m_sources.settings.get(AudioSafetySettings::forceSuspendCoreSpeech)},
        // No Bluetooth gate holds the wake-word road on its own any more; kept for log readers.
        {u"bluetooth_wake_word_gate"_s, false},
        {u"background_ambient_suspended"_s, SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_sources.settings, devices)},
        {u"safe_ambient_input_available"_s, devices.safeAmbientInputAvailableOnBluetoothRoute()},
        {u"route_uses_bluetooth"_s, devices.effectiveCurrentRouteUsesBluetooth()},
        {u"input_is_bluetooth"_s, m_sources.devices.currentInputIsBluetoothFromSnapshot()},
        {u"output_is_bluetooth"_s, devices.effectiveCurrentOutputIsBluetooth()},
    };
}

// Old and new global mode are taken from the route and not from the settings, because a single
// live read could not give both sides of a change.
QVariantMap RoutingDiagnostics::routeDiagnosticPayload(const Route &route, bool paused) const
{
    // The override is logged as stored, and a separate flag tells whether that text parses as a
    // mode, so unrecognised text shows up with the flag false.
    const QString override = m_sources.resolver.perAppOverride(route.host).value_or(QString());
    const WakeWordDetectorService &detector = m_sources.wakeDetector;
    const SystemAudioOutputMonitorService &monitor = m_sources.outputMonitor;
    QVariantMap payload{
        {u"step"_s, route.step},
        {u"host"_s, route.host},
        {u"reason"_s, route.reason},
        {u"old_global_mode"_s, rawValue(route.oldGlobal)},
        {u"new_global_mode"_s, rawValue(route.newGlobal)},
        {u"resolved_effective_mode"_s, rawValue(route.resolvedEffective)},
        {u"per_app_listen_override"_s, override},
        {u"per_app_override_active"_s, alwaysListenModeFromStored(override).has_value()},
        {u"paused"_s, paused},
        {u"active_leases"_s, m_sources.leases.leaseLabels()},
        {u"active_lease_count"_s, qsizetype(m_sources.leases.activeLeases().size())},
        {u"system_output_monitor_running"_s, monitor.isRunning()},
        {u"wake_detector_state"_s, wakeDetectorStateLabel(detector.state())},
        {u"wake_detector_locale"_s, detector.localeIdentifier()},
        {u"wake_detector_on_device"_s, detector.usingOnDeviceRecognition()},
        {u"wake_detector_buffers"_s, detector.bufferCount()},
        {u"wake_detector_partials"_s, detector.partialCount()},
        {u"wake_detector_matches"_s, detector.matchCount()},
        {u"system_output_activity_tracking"_s, monitor.isOutputActivityTracking()},
    };
    // Merging replaces equal keys, so a route fact must not share a name with a key above or it
    // would overwrite it.
    payload.insert(routeFacts());
    // Optional values are left out when absent: a missing key means that no previous mode was
    // given, or that the monitor has no error.
    if (route.previousEffective)
        payload.insert(u"previous_effective_mode"_s, rawValue(*route.previousEffective));
    if (const auto error = monitor.lastError())
        payload.insert(u"system_output_monitor_error"_s, *error);
    return payload;
}

// Unlike the diagnostic payload, this one reads the global mode live from the settings, so the new
// mode must be stored before the call if the event is to show it.
QVariantMap RoutingDiagnostics::routeCommitPayload(const QString &host, const QString &reason,
                                                   AlwaysListenMode effective, AlwaysListenMode previousEffective,
                                                   bool paused) const
{
    QVariantMap payload{
        {u"step"_s, u"dictation_mode_route"_s},
        {u"global_mode"_s, rawValue(GlobalListenMode::current(m_sources.settings))},
        {u"effective_mode"_s, rawValue(effective)},
        {u"previous_effective_mode"_s, rawValue(previousEffective)},
        {u"reason"_s, reason},
        {u"paused"_s, paused},
        {u"host"_s, host},
        {u"active_leases"_s, m_sources.leases.leaseLabels()},
        {u"active_lease_count"_s, qsizetype(m_sources.leases.activeLeases().size())},
        {u"ambient_state"_s, ambientStateLabel(m_sources.ambient.state())},
        {u"ambient_start_in_flight"_s, ambientStartInFlight()},
    };
    payload.insert(routeFacts());
    return payload;
}

// Each early return is one accepted reason for silence; a new legitimate reason for a missing
// lease belongs here as another return ahead of the log call.
void RoutingDiagnostics::logRouteInvariantIfNeeded(const QString &host, const QString &reason,
                                                   AlwaysListenMode effective) const
{
    // Keyboard mode expects no background lease, and the choice below would otherwise treat it as
    // wake word.
    if (effective == AlwaysListenMode::Keyboard)
        return;
    // Holding some other lease is not enough. With wake word in effect and only the always-on
    // lease active, the lookup below fails and the check moves on to the handoff test.
    const AmbientLease expected =
        effective == AlwaysListenMode::AlwaysOn ? AmbientLease::backgroundAlwaysOn : AmbientLease::backgroundWakeWord;
    if (m_sources.leases.activeLeases().contains(expected))
        return;
    // The deferred wake-word start owns the lease while an always-on capture drains.
    if (effective == AlwaysListenMode::WakeWord && m_sources.continuous.isCaptureHandoffBusy())
        return;
    // When the audio engine may not start, a missing lease is the expected result.
    if (!m_sources.permissions.canStartAudioEngine())
        return;
    // This is the same test that fills the background suspension fact, so the check and the
    // payloads agree on when capture is held off.
    if (SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_sources.settings, m_sources.devices.queries()))
        return;
    m_eventLog.log(EventKind::gateDrop, u"Dictation route invariant failed — expected mic lease is missing"_s, host,
                   {{u"step"_s, u"dictation_mode_route_invariant_missing_lease"_s},
                    {u"global_mode"_s, rawValue(GlobalListenMode::current(m_sources.settings))},
                    {u"effective_mode"_s, rawValue(effective)},
                    {u"expected_lease"_s, rawValue(expected)},
                    {u"active_leases"_s, m_sources.leases.leaseLabels()},
                    {u"active_lease_count"_s, qsizetype(m_sources.leases.activeLeases().size())},
                    {u"ambient_state"_s, ambientStateLabel(m_sources.ambient.state())},
                    {u"ambient_start_in_flight"_s, ambientStartInFlight()},
                    {u"reason"_s, reason}});
}

QString RoutingDiagnostics::wakeDetectorStateLabel(const WakeWordDetectorService::State &state)
{
    return WakeWordDetectorService::label(state);
}

QString RoutingDiagnostics::ambientStateLabel(const AmbientListenerState &state)
{
    // The error text is appended only for this kind; other states are logged by their plain label.
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error: "_s + state.message();
    return state.label();
}

bool RoutingDiagnostics::ambientStartInFlight() const
{
    // A start counts as in flight in either phase, with a start task running or still waiting for
    // its lease.
    return m_sources.ambient.hasInflightStartTask() || m_sources.ambient.hfpStartAwaitingLease();
}
