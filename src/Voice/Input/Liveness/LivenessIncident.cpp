/*
 * Keeps at most one dead-input incident open and writes the records about it. beginIfNeeded opens
 * it, captureStuckMilestoneIfCrossed records how long it has lasted, and either logRecovered or
 * closeWithoutRecovery ends it; both do nothing without an open incident. Their records all start
 * from context(), which combines the incident's state with the current route, devices and mode. A
 * held id marks the incident as open, and clear() resets it together with everything remembered
 * about it.
 */
#include "Voice/Input/Liveness/LivenessIncident.h"

#include "Core/EventLog.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/DictationModeController.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 recoveredReportAfterMs = 60'000;
// Seconds since the incident began, in ascending order so that milestones crossed together are
// recorded from the shortest to the longest.
constexpr std::array<int, 3> stuckMilestonesSec{300, 1800, 7200};

QString transport(bool hasInput, bool bluetooth)
{
    // Without an input the Bluetooth flag is ignored.
    if (!hasInput)
        return u"none"_s;
    return bluetooth ? u"bluetooth"_s : u"wired_or_builtin"_s;
}

bool present(const std::optional<QString> &text)
{
    // A UID that is set but empty counts as absent, so it does not mark an override or pin as
    // active.
    return text && !text->isEmpty();
}
}

LivenessIncident::LivenessIncident(Peers peers)
    : m_peers(peers)
{
}

void LivenessIncident::beginIfNeeded(DeadInputKind kind, qint64 now)
{
    // Repeated verdicts during an incident keep its id, start and first kind, so its age runs from
    // the first detection even if the kind changes later.
    if (m_id)
        return;
    m_id = QUuid::createUuid();
    m_startedAtMs = now;
    m_initialKind = kind;
    m_usedManualRestart = false;
    m_capturedStuckMilestones.clear();
}

void LivenessIncident::clear()
{
    m_id.reset();
    m_startedAtMs.reset();
    m_initialKind.reset();
    m_usedManualRestart = false;
    m_capturedStuckMilestones.clear();
}

QVariantMap LivenessIncident::context(const QString &phase, const QString &reason,
                                      std::optional<double> liveBufferAgeSec, qint64 now) const
{
    const LivenessRouteContext route = m_peers.ambient.currentLivenessRouteContext();
    const DeviceSnapshot &snapshot = m_peers.devices.snapshot();
    // Stays at zero if the clock has moved back behind the start, or if no incident is open.
    const qint64 ageMs = m_startedAtMs ? std::max<qint64>(0, now - *m_startedAtMs) : 0;

    // Can be called without an open incident: the id then reads "untracked" and the initial reason
    // falls back to the given reason.
    QVariantMap context{
        {u"incident_id"_s, m_id ? m_id->toString(QUuid::WithoutBraces).toUpper() : u"untracked"_s},
        {u"phase"_s, phase},
        {u"reason"_s, reason},
        {u"incident_age_ms"_s, ageMs},
        {u"initial_reason"_s, m_initialKind ? DeadInputKinds::rawValue(*m_initialKind) : reason},
        {u"manual_restart_used"_s, m_usedManualRestart},
        {u"route_epoch"_s, route.routeEpoch},
        {u"carrier_input_transport"_s, transport(route.inputUID.has_value(), route.isBluetoothInput)},
        {u"effective_input_transport"_s,
         transport(snapshot.effectiveInputUID.has_value(), snapshot.effectiveInputIsBluetooth)},
        {u"output_bluetooth"_s, m_peers.devices.queries().effectiveCurrentOutputIsBluetooth()},
        {u"using_hal_capture"_s, m_peers.ambient.isUsingSourceCapture()},
        {u"effective_mode"_s, rawValue(m_peers.modes.effectiveMode())},
        {u"runtime_override_active"_s, present(snapshot.runtimeOverrideInputUID)},
        {u"user_pin_active"_s, present(snapshot.preferredInputUID)},
    };
    // An unknown age leaves the key out, so it cannot be mistaken for an age of zero.
    if (liveBufferAgeSec)
        context.insert(u"live_buffer_age_sec"_s, std::max(0.0, *liveBufferAgeSec));
    return context;
}

void LivenessIncident::logRecovered(qint64 now, int recoveryAttempts)
{
    if (!m_id)
        return;
    const QString initial = m_initialKind ? DeadInputKinds::rawValue(*m_initialKind) : u"unknown"_s;
    // Built before clear(), which would wipe the id, start time and manual restart flag that the
    // record carries.
    QVariantMap payload = context(u"recovered"_s, initial, std::nullopt, now);
    payload.insert(u"step"_s, u"audio_liveness_recovered"_s);
    payload.insert(u"recovery_attempts"_s, recoveryAttempts);
    m_peers.log.log(EventKind::gateDrop, u"Audio liveness: real microphone audio returned"_s, {}, payload);
    // Short incidents are only logged: one of 45 s stops at the log entry, one of 60 s or more is
    // reported as a fault too.
    if (m_startedAtMs && now - *m_startedAtMs >= recoveredReportAfterMs)
        report(u"audio_liveness.recovered"_s, u"Microphone recovered after a dead-input incident"_s,
               FaultSeverity::warning, payload);
    clear();
}

void LivenessIncident::closeWithoutRecovery(const QString &outcome, qint64 now)
{
    if (!m_id)
        return;
    const QString initial = m_initialKind ? DeadInputKinds::rawValue(*m_initialKind) : u"unknown"_s;
    QVariantMap payload = context(u"closed"_s, initial, std::nullopt, now);
    payload.insert(u"step"_s, u"audio_liveness_incident_closed"_s);
    payload.insert(u"outcome"_s, outcome);
    // This ending goes to the event log only and files no fault report, whatever the incident's
    // age.
    m_peers.log.log(EventKind::gateDrop,
                    u"Audio liveness incident closed because ambient capture is no longer required"_s, {}, payload);
    clear();
}

void LivenessIncident::captureStuckMilestoneIfCrossed(DeadInputKind kind, double liveAgeSec, qint64 now)
{
    if (!m_startedAtMs)
        return;
    const qint64 ageMs = now - *m_startedAtMs;
    for (const int milestone : stuckMilestonesSec) {
        // Each milestone fires once per incident, and a late call catches up: at an age of 2000 s
        // with none captured, 300 and 1800 both fire now and 7200 waits.
        if (qint64(milestone) * 1000 > ageMs || m_capturedStuckMilestones.contains(milestone))
            continue;
        m_capturedStuckMilestones.insert(milestone);
        QVariantMap payload = context(u"stuck_milestone"_s, DeadInputKinds::rawValue(kind), liveAgeSec, now);
        payload.insert(u"step"_s, u"audio_liveness_stuck_milestone"_s);
        payload.insert(u"milestone_sec"_s, milestone);
        m_peers.log.log(EventKind::error, u"Audio liveness: mic still dead %1s after escalation"_s.arg(milestone), {},
                        payload);
        // The milestone is part of the signature, as in "audio_liveness.stuck_milestone.300", so
        // each one is reported under its own signature.
        report(u"audio_liveness.stuck_milestone."_s + QString::number(milestone),
               u"Dead-microphone incident still unrecovered after %1s"_s.arg(milestone), FaultSeverity::error, payload);
    }
}

void LivenessIncident::report(const QString &signature, const QString &message, FaultSeverity severity,
                              const QVariantMap &extra)
{
    // Switching fault reports off affects only this step; callers have already written their event
    // log entry.
    if (!m_peers.faults.isEnabled())
        return;
    // Message-style reports: the fault's description carries the message.
    m_peers.faults.capture(signature,
                           Fault{u"AudioLiveness"_s, u"AudioLivenessWatchdogService"_s, 0, message, severity}, extra);
}
