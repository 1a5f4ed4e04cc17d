// The two watchdogs of a capture that reports running and delivers nothing: the tap liveness
// watchdog of one engine generation, and the probe of a configuration change that kept the route.
// Both measure delivery by the time the last buffer was processed, never by its content.
#include "Voice/Ambient/LiveAmbientListener.h"
#include "Voice/Ambient/StampAge.h"

#include "Core/EventLog.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"


using namespace Qt::StringLiterals;

bool LiveAmbientListener::builtInInputExists() const
{
    return m_peers.devices.queries().builtInInputDeviceID().has_value();
}

void LiveAmbientListener::scheduleTapLivenessWatchdog()
{
    if (m_tapLivenessWatchdogTimer)
        m_clock.cancel(*m_tapLivenessWatchdogTimer);
    const quint64 generation = m_engineGeneration;
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_clock.scheduleRepeating(tapLivenessPeriodMs, this, [this, generation, id] {
        if (m_state.kind() == AmbientListenerState::Kind::listening && isCurrentEngineGeneration(generation))
            tapLivenessTick(generation);
        else
            m_clock.cancel(*id);
    });
    m_tapLivenessWatchdogTimer = *id;
}

void LiveAmbientListener::holdTapLivenessWatchdog()
{
    if (m_tapLivenessWatchdogTimer)
        m_clock.cancel(*std::exchange(m_tapLivenessWatchdogTimer, std::nullopt));
}

void LiveAmbientListener::tapLivenessTick(quint64 generation)
{
    const QDateTime now = m_clock.now();
    const qint64 lastFrameAge = msSinceStamp(m_lastTapFrameProcessedAt, now);
    const bool hasFrame = m_listeningStartedAt && m_lastTapFrameProcessedAt.isValid()
        && m_lastTapFrameProcessedAt > *m_listeningStartedAt;
    const qint64 listeningAge = m_listeningStartedAt ? m_listeningStartedAt->msecsTo(now) : lastFrameAge;
    if ((hasFrame ? lastFrameAge : listeningAge) < tapStallMs)
        return;

    const auto end = [this] {
        if (m_tapLivenessWatchdogTimer)
            m_clock.cancel(*std::exchange(m_tapLivenessWatchdogTimer, std::nullopt));
    };
    const qint64 sinceRestart = msSinceStamp(m_lastTapLivenessWatchdogRestartAt, now);
    if (!hasFrame && m_consecutiveNoFirstTapRestarts >= noFirstTapRestartBudget) {
        if (builtInInputExists() && !m_halCaptureSourceSuppressed) {
            m_log.log(EventKind::gateDrop, u"AVAudioEngine tap exhausted first-frame retries — failing over to HAL capture"_s,
                      {}, {{u"step"_s, u"ambient_tap_exhausted_hal_failover"_s}});
            end();
            stop();
            startWithHALCaptureSource();
            return;
        }
        if (builtInInputExists()) {
            m_halCaptureSourceSuppressed = false;
            m_log.log(EventKind::gateDrop,
                      u"Ambient tap exhausted while HAL suppressed — clearing suppression so the next tick fails over to HAL (built-in re-acquire)"_s,
                      {}, {{u"step"_s, u"ambient_tap_exhausted_unsuppress_hal"_s}});
        }
        setFirstTapWatchdogExhausted(true);
        m_log.log(EventKind::gateDrop,
                  u"Ambient tap liveness watchdog — no first tap frame after %1s; retry budget exhausted"_s.arg(
                      listeningAge / 1000),
                  {},
                  {{u"step"_s, u"ambient_first_tap_watchdog_exhausted"_s},
                   {u"listening_age_ms"_s, listeningAge},
                   {u"restart_count"_s, m_consecutiveNoFirstTapRestarts},
                   {u"max_restarts"_s, noFirstTapRestartBudget}});
        return;
    }

    if (sinceRestart < tapRestartSpacingMs) {
        const QString what = hasFrame ? u"tap dead"_s : u"no first tap frame"_s;
        m_log.log(EventKind::gateDrop,
                  u"Ambient tap liveness watchdog — %1 but restart rate-limited (%2s since last restart)"_s.arg(
                      what, QString::number(sinceRestart / 1000)),
                  {},
                  {{u"step"_s, hasFrame ? u"ambient_tap_liveness_watchdog_rate_limited"_s
                                        : u"ambient_first_tap_watchdog_rate_limited"_s},
                   {u"last_tap_frame_age_ms"_s, lastFrameAge},
                   {u"listening_age_ms"_s, listeningAge},
                   {u"since_last_restart_ms"_s, sinceRestart}});
        return;
    }

    m_lastTapLivenessWatchdogRestartAt = now;
    if (!hasFrame)
        ++m_consecutiveNoFirstTapRestarts;
    const QVariantMap facts{{u"last_tap_frame_age_ms"_s, lastFrameAge},
                            {u"listening_age_ms"_s, listeningAge},
                            {u"restart_count"_s, m_consecutiveNoFirstTapRestarts},
                            {u"ambient_state"_s, ambientStateDebugLabel()},
                            {u"engine_generation"_s, generation}};
    QVariantMap payload = facts;
    if (hasFrame) {
        payload.insert(u"step"_s, u"ambient_tap_liveness_watchdog_force_restart"_s);
        m_log.log(EventKind::gateDrop,
                  u"Ambient tap liveness watchdog — no tap frames in %1s, force-restarting engine (cause unconfirmed — sleep/DarkWake, route churn, or memory pressure)"_s
                      .arg(lastFrameAge / 1000),
                  {}, payload);
    } else {
        payload.insert(u"step"_s, u"ambient_first_tap_watchdog_force_restart"_s);
        m_log.log(EventKind::gateDrop,
                  u"Ambient tap liveness watchdog — no first tap frame in %1s, force-restarting engine"_s.arg(
                      listeningAge / 1000),
                  {}, payload);
    }
    end();

    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (!hasFrame && !m_usingHALCaptureSource && m_consecutiveNoFirstTapRestarts >= noFirstTapRestartsBeforeRebuild
        && !queries.effectiveCurrentInputIsBluetooth() && !queries.effectiveCurrentOutputIsBluetooth()
        && builtInInputExists()) {
        m_log.log(EventKind::gateDrop,
                  u"Ambient first-tap stalled on AVAudioEngine built-in path — forcing fresh re-acquire + built-in fallback"_s,
                  {},
                  {{u"step"_s, u"ambient_first_tap_builtin_rebuild_fallback"_s},
                   {u"listening_age_ms"_s, listeningAge},
                   {u"restart_count"_s, m_consecutiveNoFirstTapRestarts}});
        performMicRebuildWithFallback(u"ambient_first_tap_builtin_dead"_s, MicRebuildFallbackMode::manualRestart);
    } else if (m_usingHALCaptureSource && queries.deviceLooksBluetooth(m_halBoundDeviceID) && builtInInputExists()) {
        handleHALDeadStreamDetected();
    } else {
        handleInputRouteChange(u"tap_liveness_watchdog"_s, true);
    }
}

void LiveAmbientListener::scheduleSameRouteLivenessProbe(const QString &trigger, const QString &inputUID,
                                                         double sampleRate, int channelCount,
                                                         const QDateTime &observedTapFrameAt)
{
    if (m_sameRouteLivenessProbeTimer)
        m_clock.cancel(*m_sameRouteLivenessProbeTimer);
    const quint64 generation = m_engineGeneration;
    m_sameRouteLivenessProbeTimer = m_clock.schedule(
        sameRouteProbeDelayMs, this, [this, generation, trigger, inputUID, sampleRate, channelCount, observedTapFrameAt] {
            if (m_state.kind() != AmbientListenerState::Kind::listening || !isCurrentEngineGeneration(generation))
                return;
            // A buffer arrived after the change.
            if (m_lastTapFrameProcessedAt.isValid()
                && (!observedTapFrameAt.isValid() || m_lastTapFrameProcessedAt > observedTapFrameAt))
                return;
            m_log.log(EventKind::gateDrop,
                      trigger + u" — same-route liveness probe found no fresh tap frames; restarting engine"_s, {},
                      {{u"step"_s, u"ambient_config_change_same_route_liveness_failed"_s},
                       {u"trigger"_s, trigger},
                       {u"input_uid"_s, inputUID},
                       {u"sample_rate"_s, sampleRate},
                       {u"channels"_s, channelCount},
                       {u"last_tap_frame_age_ms"_s, msSinceStamp(m_lastTapFrameProcessedAt, m_clock.now())}});
            handleInputRouteChange(trigger + u" liveness probe"_s, true);
        });
}
