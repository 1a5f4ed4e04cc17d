/*
 * Writes the state of the listening machinery to the event log as one perfStep event per snapshot.
 * start() connects the workspace's activation signal, sets a repeating timer and writes the first
 * snapshot; stop() undoes the first two and drops a delayed snapshot. The launch, the timer and
 * the delayed activation all end in dumpNow, which settles the host, asks the sources and builds
 * payload and message from the same values. The two timer ids and the connection are the state
 * that start, stop and the activation handler share.
 */
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"

#include "Core/EventLog.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Monitors/VoiceRuntimeContext.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// An error carries its message behind the prefix; the result goes into both the payload and the
// message of a snapshot.
QString ambientStateText(const AmbientListenerState &state)
{
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error:"_s + state.message();
    return state.label();
}

// Only the blocked and error states add their detail, as in "blocked:" followed by the reason; the
// others are a bare word.
QString wakeStateText(const WakeWordDetectorService::State &state)
{
    using Kind = WakeWordDetectorService::State::Kind;
    switch (state.kind) {
    case Kind::blocked:
        return u"blocked:"_s + state.detail;
    case Kind::error:
        return u"error:"_s + state.detail;
    case Kind::warming:
        return u"warming"_s;
    case Kind::listening:
        return u"listening"_s;
    case Kind::idle:
        break;
    }
    // Idle leaves the switch by its break and lands here, as would a value outside the listed
    // cases.
    return u"idle"_s;
}

// The case names, as the snapshots have always written them (not the raw values).
QString speechGateCaseName(SpeechGateSource source)
{
    // The texts are written out by hand, so renaming an enumerator does not change what snapshots
    // contain.
    switch (source) {
    case SpeechGateSource::soundClassifier:
        return u"appleSoundAnalysis"_s;
    case SpeechGateSource::localBluetoothVoiceActivity:
        return u"localBluetoothVoiceActivity"_s;
    case SpeechGateSource::rmsFallback:
        return u"rmsFallback"_s;
    case SpeechGateSource::off:
        break;
    }
    return u"off"_s;
}
}

RuntimeDiagnosticsService::RuntimeDiagnosticsService(EventLog &log, Workspace &workspace, Clock &clock,
                                                     Sources sources, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_sources(std::move(sources))
{
}

RuntimeDiagnosticsService::~RuntimeDiagnosticsService()
{
    // Cancels through the clock and disconnects from the workspace, so both references must still
    // be valid when this object is destroyed.
    stop();
}

void RuntimeDiagnosticsService::start()
{
    // A second pass would overwrite the stored connection and timer id, and stop() could then no
    // longer end the first ones.
    if (m_running)
        return;
    m_running = true;
    m_activationObserver =
        connect(&m_workspace, &Workspace::applicationActivated, this, &RuntimeDiagnosticsService::applicationActivated);
    // The timer callback checks this pointer, so a tick that arrives after the service is gone
    // does nothing.
    QPointer<RuntimeDiagnosticsService> self(this);
    m_periodicTimer = m_clock.scheduleRepeating(periodicIntervalMs, this, [self] {
        if (self)
            self->dumpNow(u"periodic"_s);
    });
    // Written at once, within start(); the first periodic snapshot follows one interval later, at
    // 30 s.
    dumpNow(u"launch"_s);
}

void RuntimeDiagnosticsService::stop()
{
    // A waiting snapshot has its own timer, which ending the signal and the periodic timer would
    // leave to fire after the stop.
    cancelPendingDump();
    if (m_activationObserver)
        disconnect(m_activationObserver);
    m_activationObserver = {};
    if (m_periodicTimer)
        m_clock.cancel(*m_periodicTimer);
    // Forgetting the id along with the connection is what makes a repeated stop() find nothing to
    // cancel.
    m_periodicTimer.reset();
    m_running = false;
}

void RuntimeDiagnosticsService::applicationActivated(const RunningApplication &application)
{
    // A burst of switches gives one snapshot, of the last application.
    cancelPendingDump();
    // An application without an id becomes no host, so dumpNow looks up the application in front
    // when the delay ends, not now.
    const std::optional<QString> host =
        application.applicationID.isEmpty() ? std::nullopt : std::optional<QString>(application.applicationID);
    QPointer<RuntimeDiagnosticsService> self(this);
    // Each switch restarts the delay: switches at 0, 100 and 200 ms give one snapshot at 350 ms.
    // The host is captured by value because the signal's argument is a reference that need not
    // outlive this call.
    m_pendingDump = m_clock.schedule(activationDelayMs, this, [self, host] {
        if (!self)
            return;
        // The timer has fired, so its id is spent; cleared here, it is not cancelled by the next
        // switch or by stop().
        self->m_pendingDump.reset();
        self->dumpNow(u"frontmost_changed"_s, host);
    });
}

void RuntimeDiagnosticsService::cancelPendingDump()
{
    if (m_pendingDump)
        m_clock.cancel(*m_pendingDump);
    // Cleared even when nothing was waiting, so callers may cancel at any time before setting a
    // new delay.
    m_pendingDump.reset();
}

void RuntimeDiagnosticsService::dumpNow(const QString &trigger, const std::optional<QString> &explicitHost)
{
    QString host = explicitHost.value_or(QString());
    // An explicit but empty host is treated like a missing one.
    if (host.isEmpty()) {
        const std::optional<RunningApplication> front = m_workspace.frontmostApplication();
        host = front && !front->applicationID.isEmpty() ? front->applicationID : u"unknown"_s;
    }
    // Asked once, so the payload and the message describe the same readings.
    const RuntimeSnapshotReadings r = m_sources.readings();
    // Needs the settled host, since the mode is resolved per application.
    const QString effective = rawValue(m_sources.effectiveMode(host));
    const QString ambient = ambientStateText(r.ambientState);
    const QString wake = wakeStateText(r.wakeState);
    // The microphone's label holds the device's name, which the event log would keep as it is.
    const QString microphone = QString::fromLatin1(DiagnosticRedaction::redactedMarker);

    // An unset override is written as empty text, so its key is present in each snapshot. Some
    // values appear under two keys: wake_buffer_count and wake_sf_buffer_count are equal, as are
    // the two partial counts. wake_using_on_device is wider than its wake_sf twin: a path label
    // starting with "ai" makes it true even when the recogniser's own flag is false.
    QVariantMap payload{
        {u"step"_s, u"runtime_snapshot"_s},
        {u"trigger"_s, trigger},
        {u"frontmost_bundle_id"_s, host},
        {u"global_mode"_s, rawValue(m_sources.globalMode())},
        {u"per_app_override"_s, m_sources.perAppOverride(host).value_or(QString())},
        {u"effective_mode"_s, effective},
        {u"bus_flag_enabled"_s, r.busFlagEnabled},
        {u"bus_route_epoch"_s, r.busRouteEpoch},
        {u"bus_format_sample_rate"_s, r.busFormatSampleRate},
        {u"ambient_state"_s, ambient},
        {u"ambient_audio_level"_s, r.ambientAudioLevel},
        {u"ambient_current_dbfs"_s, r.ambientCurrentDbFS},
        {u"ambient_speech_gate_confidence"_s, r.ambientSpeechGateConfidence},
        {u"ambient_speech_gate_source"_s, speechGateCaseName(r.ambientSpeechGateSource)},
        {u"ambient_sample_rate"_s, r.ambientSampleRate},
        {u"ambient_channels"_s, r.ambientChannels},
        {u"active_microphone"_s, microphone},
        {u"wake_state"_s, wake},
        {u"wake_using_on_device"_s, r.wakePathLabel.startsWith(u"ai"_s) || r.wakeUsingOnDeviceRecognition},
        {u"wake_sf_using_on_device"_s, r.wakeUsingOnDeviceRecognition},
        {u"wake_path"_s, r.wakePathLabel},
        {u"wake_ai_secondary_locales"_s, r.wakeAiSecondaryLocales},
        {u"wake_ai_secondary_count"_s, r.wakeAiSecondaryCount},
        {u"wake_ai_primary_results_count"_s, r.wakeAiPrimaryResultsCount},
        {u"wake_ai_primary_matches_count"_s, r.wakeAiPrimaryMatchesCount},
        {u"wake_ai_results_progress_count"_s, r.wakeAiResultsProgressCount},
        {u"wake_ai_buffer_count"_s, r.wakeAiInputBufferCount},
        {u"wake_recognizer_progress_count"_s, r.wakeRecognizerProgressCount},
        {u"wake_buffer_count"_s, r.wakeBufferCount},
        {u"wake_sf_buffer_count"_s, r.wakeBufferCount},
        {u"wake_text_feed_progress"_s, r.wakeTextInputProgressCount},
        {u"wake_text_feed_generation_revision"_s, r.wakeTextInputGenerationRevision},
        {u"wake_music_classifier_advisory"_s, r.wakeMusicClassifierSuppressing},
        {u"ambient_buffer_sequence"_s, r.ambientBufferSequence},
        {u"system_output_activity"_s, rawValue(r.systemOutputActivity)},
        {u"wake_partial_count"_s, r.wakePartialCount},
        {u"wake_sf_partial_count"_s, r.wakePartialCount},
        {u"wake_match_count"_s, r.wakeMatchCount},
        {u"continuous_engaged"_s, r.continuousEngaged},
        {u"continuous_capturing"_s, r.continuousCapturing},
        {u"continuous_warming"_s, r.continuousWarming},
        {u"continuous_master_enabled"_s, r.continuousMasterEnabled},
        {u"continuous_paused_for_self"_s, r.continuousPausedForSelfWindow},
        {u"input_is_bluetooth"_s, r.inputIsBluetooth},
        {u"dictation_phase"_s, VoiceRuntimeContext::phaseName(r.dictationPhase)},
    };
    // Unlike the override, a missing input leaves its key out altogether.
    if (r.inputUID)
        payload.insert(u"input_uid"_s, *r.inputUID);

    const QString separator = u" · "_s;
    // The application stays out of the message: only the event's host and "frontmost_bundle_id"
    // carry it, and both are cleaned before anything leaves the process.
    const QString message = u"Runtime snapshot"_s + separator + trigger + separator + u"effective="_s
        + effective + separator + u"mic="_s + microphone + separator + u"ambient="_s + ambient + separator
        + u"wake="_s + wake;
    // A launch snapshot's message begins "Runtime snapshot · launch · effective=", followed by the
    // mode, microphone marker, ambient and wake texts.
    m_log.log(EventKind::perfStep, message, host, payload);
}
