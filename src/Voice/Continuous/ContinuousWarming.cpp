// Warming: engaged while the ambient microphone does not deliver audio yet. Published for the
// island, logged with a full snapshot on entry and exit, and again by a watchdog at 6 s and 15 s.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Voice/AmbientMicLeaseController.h"

using namespace Qt::StringLiterals;

void LiveContinuousDictationCoordinator::setWarming(bool warming, const QString &reason, const QVariantMap &payload)
{
    const QDateTime now = m_clock.now();
    const std::optional<QDateTime> previousStart = m_warmingStartedAt;
    const bool changed = m_warming != warming;
    const bool log = changed || (warming && (!m_lastWarmingLogAt.isValid()
                                             || m_lastWarmingLogAt.msecsTo(now) >= warmingRelogMs));
    m_warming = warming;
    if (!warming) {
        m_warmingStartedAt.reset();
        m_clock.cancel(std::exchange(m_warmingFirstTimer, 0));
        m_clock.cancel(std::exchange(m_warmingSecondTimer, 0));
    } else if (changed || !m_warmingStartedAt) {
        m_warmingStartedAt = now;
        scheduleWarmingWatchdog(reason);
    }
    if (changed)
        Q_EMIT warmingChanged();
    if (!log)
        return;
    m_lastWarmingLogAt = now;
    QVariantMap extra = payload;
    if (!warming && previousStart)
        extra.insert(u"previous_warming_age_ms"_s, previousStart->msecsTo(now));
    m_log.log(EventKind::perfStep,
              (warming ? u"Continuous WARMING entered: "_s : u"Continuous WARMING cleared: "_s) + reason,
              liveFrontmost(), warmingDiagnosticsPayload(reason, extra));
}

void LiveContinuousDictationCoordinator::refreshWarmingStateAfterAmbientReconcile()
{
    const bool wantsAmbient = m_masterEnabled && m_engaged && !m_pausedForOtherFlow && holdsAlwaysOnLease();
    switch (m_peers.ambient.state().kind()) {
    case AmbientListenerState::Kind::listening:
        setWarming(false, u"ambient reconcile: already listening"_s, {});
        return;
    case AmbientListenerState::Kind::idle:
        setWarming(wantsAmbient && m_peers.ambient.isStartInFlight(), u"ambient reconcile: idle"_s,
                   {{u"wants_ambient"_s, wantsAmbient}});
        return;
    case AmbientListenerState::Kind::error:
        break;
    }
    setWarming(wantsAmbient && m_peers.ambient.isStartInFlight(), u"ambient reconcile: error"_s,
               {{u"wants_ambient"_s, wantsAmbient}});
}

void LiveContinuousDictationCoordinator::scheduleWarmingWatchdog(const QString &initialReason)
{
    m_clock.cancel(std::exchange(m_warmingFirstTimer, 0));
    m_clock.cancel(std::exchange(m_warmingSecondTimer, 0));
    m_warmingFirstTimer = m_clock.schedule(warmingWatchdogFirstMs, this, [this, initialReason] {
        m_warmingFirstTimer = 0;
        warmingWatchdogFired(u"Continuous WARMING still active after 6s"_s, u"watchdog_6s"_s, initialReason);
    });
    m_warmingSecondTimer = m_clock.schedule(warmingWatchdogSecondMs, this, [this, initialReason] {
        m_warmingSecondTimer = 0;
        warmingWatchdogFired(u"Continuous WARMING still active after 15s"_s, u"watchdog_15s"_s, initialReason);
    });
}

void LiveContinuousDictationCoordinator::warmingWatchdogFired(const QString &message, const QString &reason,
                                                              const QString &initialReason)
{
    if (!m_warming)
        return;
    m_log.log(EventKind::perfStep, message, liveFrontmost(),
              warmingDiagnosticsPayload(reason, {{u"initial_reason"_s, initialReason}}));
}

QString LiveContinuousDictationCoordinator::ambientStateLabel() const
{
    const AmbientListenerState state = m_peers.ambient.state();
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error: "_s + state.message();
    return state.label();
}

QVariantMap LiveContinuousDictationCoordinator::warmingDiagnosticsPayload(const QString &reason,
                                                                          const QVariantMap &extra) const
{
    const AmbientListenerService &ambient = m_peers.ambient;
    const QString frontmost = liveFrontmost();
    QVariantMap payload{
        {u"step"_s, u"continuous_warming_state"_s},
        {u"reason"_s, reason},
        {u"warming"_s, m_warming},
        {u"warming_age_ms"_s, m_warmingStartedAt ? m_warmingStartedAt->msecsTo(m_clock.now()) : qint64(0)},
        {u"master_enabled"_s, m_masterEnabled},
        {u"is_engaged"_s, m_engaged},
        {u"paused_for_other_flow"_s, m_pausedForOtherFlow},
        {u"paused_for_self_window"_s, false},
        {u"ambient_state"_s, ambientStateLabel()},
        {u"ambient_start_in_flight"_s, ambient.isStartInFlight()},
        {u"ambient_sample_rate"_s, ambient.sampleRate()},
        {u"ambient_input_channels"_s, ambient.capturedInputFormat() ? int(ambient.capturedInputFormat()->channelCount()) : 0},
        {u"ambient_listening_app_state"_s, m_peers.appState.isAmbientListening()},
        {u"active_leases"_s, m_peers.leases.leaseLabels()},
        {u"active_lease_count"_s, int(m_peers.leases.activeLeases().size())},
        {u"dictation_phase"_s, m_peers.appState.dictationPhase().description()},
        {u"is_capturing"_s, m_capturing},
        {u"capture_host"_s, m_captureHost},
        {u"pending_disable_on_capture_end"_s, m_pendingDisableOnCaptureEnd},
        {u"pending_utterances"_s, int(m_pending.size())},
        {u"inflight_tasks"_s, int(m_inflight.size())},
        {u"frontmost"_s, frontmost},
    };
    if (ambient.isStartInFlight()) {
        const AmbientListenerService::StartDebugSnapshot start = ambient.startDebugSnapshot();
        payload.insert(u"ambient_start_id"_s, start.startID);
        payload.insert(u"ambient_start_stage"_s, start.stage);
        payload.insert(u"ambient_start_age_ms"_s, start.ageMs);
    }
    payload.insert(extra);
    return payload;
}
