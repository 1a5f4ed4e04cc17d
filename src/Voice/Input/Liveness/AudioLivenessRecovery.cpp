// The recovery side of the liveness watchdog: the two periodic checks, the rebuilds they ask of the
// ambient listener, escalation, the manual-restart hold-off and the incident records.
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/DictationModeController.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 bluetoothBufferAgeLimitMs = 12'000;
// Starting from no attempts, a lasting wedge triggers at 0, 90 and 180 seconds, and the third
// attempt escalates.
constexpr qint64 pollRecoverySpacingMs = 90'000;
constexpr int maxPollAttempts = 3;
constexpr qint64 escalationAfterRebuildMs = 30'000;
constexpr qint64 stuckRetryCooldownMs = 45'000;
constexpr qint64 manualRestartHoldOffMs = 30'000;
constexpr qint64 standDownAfterMs = 8'000;
// The age in seconds reported when no live buffer has been recorded; it does not decide whether
// the input is dead.
constexpr double unseenLiveBufferAgeSec = 12.0;

constexpr FaultSeverity warningLevel = FaultSeverity::warning;
constexpr FaultSeverity errorLevel = FaultSeverity::error;
}

// Looks at the age of the last buffer, while deadSilenceTick judges what the input delivers. It
// works on one reading of the buffer time, so a buffer arriving meanwhile cannot change the
// outcome halfway.
void AudioLivenessWatchdogService::tick()
{
    const std::optional<qint64> lastBuffer = m_lastBuffer.get();
    const std::optional<QDateTime> published =
        lastBuffer ? std::optional(QDateTime::fromMSecsSinceEpoch(*lastBuffer, Qt::UTC)) : std::nullopt;
    if (published != m_lastBufferAt) {
        m_lastBufferAt = published;
        Q_EMIT lastBufferAtChanged();
    }

    if (!requiresAudio()) {
        // With the times cleared, the next tick that needs audio starts a fresh count instead of
        // measuring from a buffer of the previous use.
        m_lastBuffer.set(std::nullopt);
        m_lastLiveBuffer.set(std::nullopt);
        m_noLiveBufferStartedAt.set(std::nullopt);
        clearCarrierWindow();
        resetDeadState();
        m_lastRecoveryAtMs.reset();
        return;
    }
    // No buffer has been seen since audio became required, so the count starts now and a tap that
    // never delivers is still caught once the limit passes.
    if (!lastBuffer) {
        noteBufferReceived();
        noteLiveBuffer();
        return;
    }
    const qint64 now = nowMs();
    const qint64 ageMs = now - *lastBuffer;
    const qint64 limit = bluetoothRouteLive() ? bluetoothBufferAgeLimitMs : wiredBufferAgeLimitMs;
    if (ageMs > limit) {
        // Once deadSilenceTick has begun its own recovery, this path stays out so that the two do
        // not both ask for rebuilds.
        if (!m_deadRecoveryAttempted)
            triggerRecovery(u"no_buffers"_s, {{u"last_buffer_age_sec"_s, double(ageMs) / 1000.0}});
        return;
    }
    // Fresh buffers alone do not clear the stuck state, since they may still be classified as
    // dead.
    if (classifyDeadInput(now) == DeadInputKind::none)
        clearStuckAndAttempts();
}

// Does nothing while stuck or within 90 seconds of the last trigger. The attempt count is shared
// with deadSilenceTick, so an attempt made there brings this escalation closer.
void AudioLivenessWatchdogService::triggerRecovery(const QString &reason, const QVariantMap &extra)
{
    const qint64 now = nowMs();
    if (m_isStuck || (m_lastRecoveryAtMs && now - *m_lastRecoveryAtMs < pollRecoverySpacingMs))
        return;
    const int attempt = m_consecutiveRecoveryAttempts + 1;
    setAttempts(attempt);
    m_lastRecoveryAtMs = now;

    QVariantMap payload{{u"step"_s, u"audio_liveness_recovery_triggered"_s},
                        {u"reason"_s, reason},
                        {u"attempt"_s, attempt},
                        {u"max_attempts"_s, maxPollAttempts}};
    // The fixed fields win: an extra entry with the same key is dropped.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
        if (!payload.contains(it.key()))
            payload.insert(it.key(), it.value());
    }
    m_log.log(EventKind::gateDrop,
              u"Audio liveness wedged (%1) — triggering recovery (attempt %2/%3)"_s.arg(reason).arg(attempt).arg(
                  maxPollAttempts),
              {}, payload);

    // Only a Bluetooth route gets the full microphone rebuild here; other routes are asked for a
    // route refresh.
    if (bluetoothRouteLive())
        rebuild(u"audio_liveness."_s + reason + u"_bt"_s);
    else
        m_neighbours.ambient.requestRouteRefresh(u"audio_liveness."_s + reason, true);

    // The last attempt also sends its recovery request before escalating, so the stuck state does
    // not wait for that request's result.
    if (attempt < maxPollAttempts)
        return;
    setStuck(true);
    const QVariantMap unrecoverablePayload{
        {u"step"_s, u"audio_liveness_unrecoverable"_s}, {u"reason"_s, reason}, {u"attempts"_s, attempt}};
    m_log.log(EventKind::error,
              u"Audio liveness: %1 recovery attempts failed (%2) — escalating"_s.arg(attempt).arg(reason), {},
              unrecoverablePayload);
    m_incident.report(u"audio_liveness.unrecoverable."_s + reason,
                      u"Microphone liveness recovery attempts exhausted — escalated to manual restart"_s, errorLevel,
                      unrecoverablePayload);
    Q_EMIT unrecoverable();
}

// Moves a dead input through three stages: one automatic rebuild, escalation if it is still dead
// 30 seconds later, then slow retries. An input that is no longer dead resets the stages and gets
// a check for quiet capture instead.
void AudioLivenessWatchdogService::deadSilenceTick()
{
    const qint64 now = nowMs();
    if (!requiresAudio()) {
        if (!m_requiresAudioFalseSinceMs)
            m_requiresAudioFalseSinceMs = now;
        if (now - *m_requiresAudioFalseSinceMs < standDownAfterMs)
            return;
        clearStuckAndAttempts();
        resetDeadState();
        m_manualRecoverySuppressedUntilMs.reset();
        m_incident.closeWithoutRecovery(u"audio_no_longer_required"_s, now);
        return;
    }

    m_requiresAudioFalseSinceMs.reset();
    const DeadInputKind kind = classifyDeadInput(now);
    const std::optional<qint64> live = m_lastLiveBuffer.get();
    const double liveAge = live ? double(now - *live) / 1000.0 : unseenLiveBufferAgeSec;
    const QString kindText = DeadInputKinds::rawValue(kind);

    if (kind == DeadInputKind::none) {
        // Must run before clearStuckAndAttempts, which zeroes the attempt count passed here.
        m_incident.logRecovered(now, m_consecutiveRecoveryAttempts);
        resetDeadState();
        m_manualRecoverySuppressedUntilMs.reset();
        clearStuckAndAttempts();
        if (m_degradedRecoveryAttempted)
            return;
        const std::optional<DegradedCapture> degraded = classifyDegradedCapture(now);
        if (!degraded)
            return;
        // Set before the rebuild, so capture that stays quiet does not trigger another one at each
        // tick.
        m_degradedRecoveryAttempted = true;
        // The casts cut toward zero, so a peak of -47.8 is logged as -47.
        const int peak = int(degraded->peak);
        const int baseline = int(degraded->baseline);
        m_log.log(EventKind::gateDrop,
                  u"Audio liveness: degraded capture (peak %1 dBFS vs baseline %2) — auto rebuild"_s.arg(peak).arg(
                      baseline),
                  {},
                  {{u"step"_s, u"audio_liveness_degraded_capture_rebuild"_s},
                   {u"window_peak_dbfs"_s, peak},
                   {u"window_dynamics_db"_s, int(degraded->dynamics)},
                   {u"baseline_peak_dbfs"_s, baseline}});
        m_incident.report(u"audio_liveness.degraded_capture"_s,
                          u"Capture came up quiet vs device baseline; automatic rebuild"_s, warningLevel, {});
        rebuild(u"audio_liveness.degraded_capture"_s);
        return;
    }

    // A manual restart at 100000 holds automatic recovery back until 130000. The tick at or after
    // that time goes on, and since the restart reset the dead state, it starts again with the
    // first rebuild.
    if (m_manualRecoverySuppressedUntilMs) {
        if (now < *m_manualRecoverySuppressedUntilMs)
            return;
        m_manualRecoverySuppressedUntilMs.reset();
    }

    if (!m_deadRecoveryAttempted) {
        m_incident.beginIfNeeded(kind, now);
        // This flag also stops tick from triggering its own recovery while the input stays dead.
        m_deadRecoveryAttempted = true;
        m_deadRecoveryAtMs = now;
        setAttempts(m_consecutiveRecoveryAttempts + 1);
        QVariantMap payload = m_incident.context(u"automatic_recovery_started"_s, kindText, liveAge, now);
        payload.insert(u"step"_s, u"audio_liveness_recovery_triggered"_s);
        m_log.log(EventKind::gateDrop,
                  u"Audio liveness: input %1 %2s — auto recovery"_s.arg(kindText).arg(qint64(liveAge)), {}, payload);
        m_incident.report(u"audio_liveness.dead_input."_s + kindText,
                          u"Microphone liveness failure detected; automatic recovery started"_s, warningLevel, payload);
        rebuild(u"audio_liveness."_s + kindText);
        return;
    }

    // Escalation itself does not rebuild. With the first rebuild at 0, it comes at 30 seconds at
    // the earliest, and stamping the retry time here puts the first slow retry at 75 seconds or
    // later.
    if (m_deadRecoveryAtMs && now - *m_deadRecoveryAtMs >= escalationAfterRebuildMs && !m_isStuck) {
        setStuck(true);
        m_lastDeadStuckRetryAtMs = now;
        QVariantMap payload = m_incident.context(u"unrecoverable"_s, kindText, liveAge, now);
        payload.insert(u"step"_s, u"audio_liveness_unrecoverable"_s);
        m_log.log(EventKind::error,
                  u"Audio liveness: input still %1 after recovery — escalating to Island"_s.arg(kindText), {},
                  payload);
        m_incident.report(u"audio_liveness.unrecoverable."_s + kindText,
                          u"Microphone still dead after automatic recovery — escalated to manual restart"_s, errorLevel,
                          payload);
        Q_EMIT unrecoverable();
        return;
    }
    if (!m_isStuck)
        return;

    // If the stuck state was set by triggerRecovery or forceUnrecoverable there may be no retry
    // time yet, and then the first tick to get here rebuilds without waiting.
    if (m_lastDeadStuckRetryAtMs && now - *m_lastDeadStuckRetryAtMs < stuckRetryCooldownMs)
        return;
    m_lastDeadStuckRetryAtMs = now;
    m_incident.captureStuckMilestoneIfCrossed(kind, liveAge, now);
    m_log.log(EventKind::gateDrop, u"Audio liveness: still %1 — slow stuck-retry rebuild (no strand)"_s.arg(kindText),
              {},
              {{u"step"_s, u"audio_liveness_stuck_retry"_s},
               {u"reason"_s, kindText},
               {u"live_buffer_age_sec"_s, liveAge}});
    rebuild(u"audio_liveness."_s + kindText + u"_stuck_retry"_s);
}

void AudioLivenessWatchdogService::rebuild(const QString &trigger)
{
    m_neighbours.ambient.performMicRebuildWithFallback(
        trigger, AmbientListenerService::MicRebuildFallbackMode::automaticDeadCarrier);
}

void AudioLivenessWatchdogService::clearStuckAndAttempts()
{
    setStuck(false);
    setAttempts(0);
}

// Leaves the stuck flag and the attempt count alone; callers that want those cleared too also call
// clearStuckAndAttempts.
void AudioLivenessWatchdogService::resetDeadState()
{
    m_deadRecoveryAttempted = false;
    m_deadRecoveryAtMs.reset();
    m_lastDeadStuckRetryAtMs.reset();
    m_requiresAudioFalseSinceMs.reset();
    publishDeadInputKind(DeadInputKind::none);
}

// Hands recovery over to the user's restart: records it in the incident, clears the automatic
// state and holds automatic rebuilds back.
void AudioLivenessWatchdogService::noteManualRestart()
{
    const qint64 now = nowMs();
    DeadInputKind kind = classifyDeadInput(now);
    // The input may look alive at this moment, so the kind falls back to the one the incident
    // began with, then to the published one. This must happen before resetDeadState, which
    // publishes none.
    if (kind == DeadInputKind::none)
        kind = m_incident.initialKind().value_or(m_deadInputKind);
    m_incident.beginIfNeeded(kind, now);
    m_incident.noteManualRestart();

    // Kept for the log, because the next calls clear both values.
    const bool wasStuck = m_isStuck;
    const int attemptsBefore = m_consecutiveRecoveryAttempts;
    clearStuckAndAttempts();
    resetDeadState();
    {
        std::lock_guard lock(m_carrierLock);
        m_carrier.lastAliveAtMs.reset();
    }
    m_noLiveBufferStartedAt.set(std::nullopt);
    // Two separate brakes: this one stops deadSilenceTick for 30 seconds, while the recovery time
    // below stops triggerRecovery for its own 90.
    m_manualRecoverySuppressedUntilMs = now + manualRestartHoldOffMs;
    m_lastRecoveryAtMs = now;

    QVariantMap payload = m_incident.context(u"manual_restart"_s, DeadInputKinds::rawValue(kind), std::nullopt, now);
    payload.insert(u"step"_s, u"audio_liveness_manual_recovery_armed"_s);
    payload.insert(u"suppression_ms"_s, manualRestartHoldOffMs);
    payload.insert(u"stuck_before_restart"_s, wasStuck);
    payload.insert(u"attempts_before_restart"_s, attemptsBefore);
    m_log.log(EventKind::gateDrop, u"Audio liveness: manual recovery owns the mic rebuild window"_s, {}, payload);
    m_incident.report(u"audio_liveness.manual_restart"_s,
                      u"User requested manual microphone recovery after a liveness failure"_s, warningLevel, payload);
}

// Lets other code declare the microphone stuck. It asks for no rebuild itself, but if the input is
// classified as dead, deadSilenceTick goes on with its own recovery.
void AudioLivenessWatchdogService::forceUnrecoverable(const QString &reason)
{
    // Already stuck means the signal has been sent, so repeated calls neither log nor emit again.
    if (m_isStuck)
        return;
    const qint64 now = nowMs();
    m_incident.beginIfNeeded(classifyDeadInput(now), now);
    setStuck(true);
    QVariantMap payload = m_incident.context(u"unrecoverable_external"_s, reason, std::nullopt, now);
    payload.insert(u"step"_s, u"audio_liveness_unrecoverable"_s);
    m_log.log(EventKind::error,
              u"Audio liveness: external escalation (%1) — surfacing Island reload button"_s.arg(reason), {}, payload);
    Q_EMIT unrecoverable();
}
