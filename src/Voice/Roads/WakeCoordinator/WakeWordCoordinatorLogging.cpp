#include "Voice/Roads/WakeCoordinator/LiveWakeWordCoordinator.h"

#include "AppState/AppState.h"
#include "Health/GlobalListenMode.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"

using namespace Qt::StringLiterals;

namespace
{
QString progressActionLabel(WakeWordProducerProgressAction action)
{
    switch (action) {
    case WakeWordProducerProgressAction::observeFlatFeed:
        return u"observeFlatFeed"_s;
    case WakeWordProducerProgressAction::repairStalledFeed:
        return u"repairStalledFeed"_s;
    case WakeWordProducerProgressAction::recoveryExhausted:
        return u"recoveryExhausted"_s;
    case WakeWordProducerProgressAction::rebaseline:
        break;
    }
    return u"rebaseline"_s;
}

QString ambientLabel(const AmbientListenerState &state)
{
    return state.kind() == AmbientListenerState::Kind::error ? u"error: "_s + state.message() : state.label();
}

}

QVariantMap LiveWakeWordCoordinator::baseDiagnosticPayload(const QString &step) const
{
    const WakeWordDetectorService &detector = m_peers.detector;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const SystemAudioOutputMonitorService &monitor = m_peers.outputMonitor;
    QVariantMap payload{
        {u"step"_s, step},
        {u"global_mode"_s, rawValue(GlobalListenMode::current(m_settings))},
        {u"effective_mode"_s, rawValue(m_peers.modes.resolve(m_peers.focused.liveFrontmost()))},
        {u"is_engaged"_s, m_engaged},
        {u"paused_for_dictation"_s, m_pausedForDictation},
        {u"dictation_phase"_s, m_peers.appState.dictationPhase().description()},
        {u"detector_state"_s, WakeWordDetectorService::label(detector.state())},
        {u"detector_locale"_s, detector.localeIdentifier()},
        {u"detector_on_device"_s, detector.usingOnDeviceRecognition()},
        {u"detector_buffers"_s, detector.bufferCount()},
        {u"ambient_buffer_sequence"_s, m_peers.ambient.audioBufferSequence()},
        {u"text_feed_progress"_s, detector.textInputProgressCount()},
        {u"text_feed_generation_revision"_s, detector.textInputGenerationRevision()},
        {u"text_feed_supervision"_s, progressActionLabel(m_liveness.progressTracker().lastAction)},
        {u"text_feed_flat_samples"_s, m_liveness.progressTracker().consecutiveFlatSamples},
        {u"recognizer_recovery_exhausted"_s, m_liveness.recoveryExhausted()},
        // No music classifier advises the wake lanes here.
        {u"music_classifier_advisory"_s, false},
        {u"detector_partials"_s, detector.partialCount()},
        {u"detector_matches"_s, detector.matchCount()},
        {u"wake_word_count"_s, int(detector.currentWakeWords().size())},
        {u"route_uses_bluetooth"_s, queries.effectiveCurrentRouteUsesBluetooth()},
        {u"input_is_bluetooth"_s, m_peers.devices.currentInputIsBluetoothFromSnapshot()},
        {u"output_is_bluetooth"_s, queries.effectiveCurrentOutputIsBluetooth()},
        {u"input_transport"_s, queries.effectiveCurrentTransportType().value_or(0)},
        {u"output_transport"_s, queries.effectiveCurrentOutputTransportType().value_or(0)},
        {u"active_leases"_s, m_peers.leases.leaseLabels()},
        {u"active_lease_count"_s, int(m_peers.leases.activeLeases().size())},
        {u"ambient_sample_rate"_s, m_peers.ambient.sampleRate()},
        {u"ambient_state"_s, ambientLabel(m_peers.ambient.state())},
        {u"system_output_monitor_running"_s, monitor.isRunning()},
        {u"system_output_activity_tracking"_s, monitor.isOutputActivityTracking()},
        {u"system_output_activity"_s, rawValue(monitor.systemOutputActivity())},
    };
    if (const auto error = monitor.lastError())
        payload.insert(u"system_output_monitor_error"_s, *error);
    return payload;
}

QVariantMap LiveWakeWordCoordinator::routePayload(const QString &reason) const
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    return {
        {u"reason"_s, reason},
        {u"route_uses_bluetooth"_s, queries.effectiveCurrentRouteUsesBluetooth()},
        {u"input_is_bluetooth"_s, m_peers.devices.currentInputIsBluetoothFromSnapshot()},
        {u"output_is_bluetooth"_s, queries.effectiveCurrentOutputIsBluetooth()},
        {u"input_transport"_s, queries.effectiveCurrentTransportType().value_or(0)},
        {u"output_transport"_s, queries.effectiveCurrentOutputTransportType().value_or(0)},
    };
}

void LiveWakeWordCoordinator::logLifecycle(const QString &step, const QString &message, EventKind kind,
                                           const QVariantMap &extra)
{
    QVariantMap payload = baseDiagnosticPayload(step);
    payload.insert(extra);
    m_eventLog.log(kind, message, m_peers.focused.liveFrontmost(), payload);
}

void LiveWakeWordCoordinator::logTrigger(const QString &step, const QString &message, const WakeWordDetection &match,
                                         TriggerSource source, EventKind kind, const QVariantMap &extra)
{
    QVariantMap payload = baseDiagnosticPayload(step);
    payload.insert(u"engine"_s, label(source));
    payload.insert(u"raw_transcript_chars"_s, int(match.rawTranscript.size()));
    payload.insert(u"post_trigger_chars"_s, int(match.postTriggerText.size()));
    payload.insert(extra);
    m_eventLog.log(kind, u"["_s + label(source) + u"] "_s + message, m_peers.focused.liveFrontmost(), payload);
}
