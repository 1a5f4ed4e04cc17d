// Both watchdogs measure delivery by the time the last buffer was processed, never by its content.
#include "Voice/Listening/Ambient/TapLivenessWatchdog.h"

#include "Voice/Listening/Ambient/MicRecoveryLadder.h"
#include "Voice/Listening/Ambient/StampAge.h"

#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

TapLivenessWatchdog::TapLivenessWatchdog(Host host, AudioInputDeviceService &devices, MicRecoveryLadder &ladder,
                                         Clock &clock, EventLog &log, QObject *timerContext)
    : m_host(std::move(host))
    , m_devices(devices)
    , m_ladder(ladder)
    , m_clock(clock)
    , m_log(log)
    , m_timerContext(timerContext)
{
}

void TapLivenessWatchdog::cancel()
{
    for (std::optional<Clock::TimerId> *timer : {&m_sameRouteProbeTimer, &m_tapTimer}) {
        if (*timer)
            m_clock.cancel(*std::exchange(*timer, std::nullopt));
    }
}

bool TapLivenessWatchdog::builtInInputExists() const
{
    return m_devices.queries().builtInInputDeviceID().has_value();
}

void TapLivenessWatchdog::schedule()
{
    if (m_tapTimer)
        m_clock.cancel(*m_tapTimer);
    const quint64 generation = m_host.engineGeneration();
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_clock.scheduleRepeating(periodMs, m_timerContext, [this, generation, id] {
        if (m_host.listensOn(generation))
            tick(generation);
        else
            m_clock.cancel(*id);
    });
    m_tapTimer = *id;
}

void TapLivenessWatchdog::hold()
{
    if (m_tapTimer)
        m_clock.cancel(*std::exchange(m_tapTimer, std::nullopt));
}

void TapLivenessWatchdog::tick(quint64 generation)
{
    const QDateTime now = m_clock.now();
    const QDateTime lastTapFrameAt = m_host.lastTapFrameProcessedAt();
    const std::optional<QDateTime> listeningStartedAt = m_host.listeningStartedAt();
    const qint64 lastFrameAge = msSinceStamp(lastTapFrameAt, now);
    const bool hasFrame = listeningStartedAt && lastTapFrameAt.isValid() && lastTapFrameAt > *listeningStartedAt;
    const qint64 listeningAge = listeningStartedAt ? listeningStartedAt->msecsTo(now) : lastFrameAge;
    if ((hasFrame ? lastFrameAge : listeningAge) < stallMs)
        return;

    const auto end = [this] { hold(); };
    const qint64 sinceRestart = msSinceStamp(m_lastRestartAt, now);
    if (!hasFrame && m_consecutiveNoFirstTapRestarts >= noFirstTapRestartBudget) {
        if (builtInInputExists() && !m_host.hardwareLayerSuppressed()) {
            m_log.log(EventKind::gateDrop, u"AVAudioEngine tap exhausted first-frame retries — failing over to HAL capture"_s,
                      {}, {{u"step"_s, u"ambient_tap_exhausted_hal_failover"_s}});
            end();
            m_host.failOverToHardwareLayer();
            return;
        }
        if (builtInInputExists()) {
            m_host.allowHardwareLayer();
            m_log.log(EventKind::gateDrop,
                      u"Ambient tap exhausted while HAL suppressed — clearing suppression so the next tick fails over to HAL (built-in re-acquire)"_s,
                      {}, {{u"step"_s, u"ambient_tap_exhausted_unsuppress_hal"_s}});
        }
        m_host.reportFirstTapWatchdogExhausted();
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

    if (sinceRestart < restartSpacingMs) {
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

    m_lastRestartAt = now;
    if (!hasFrame)
        ++m_consecutiveNoFirstTapRestarts;
    const QVariantMap facts{{u"last_tap_frame_age_ms"_s, lastFrameAge},
                            {u"listening_age_ms"_s, listeningAge},
                            {u"restart_count"_s, m_consecutiveNoFirstTapRestarts},
                            {u"ambient_state"_s, m_host.ambientStateLabel()},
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

    const AudioDeviceQueries &queries = m_devices.queries();
    if (!hasFrame && !m_host.usingHardwareLayer() && m_consecutiveNoFirstTapRestarts >= noFirstTapRestartsBeforeRebuild
        && !queries.effectiveCurrentInputIsBluetooth() && !queries.effectiveCurrentOutputIsBluetooth()
        && builtInInputExists()) {
        m_log.log(EventKind::gateDrop,
                  u"Ambient first-tap stalled on AVAudioEngine built-in path — forcing fresh re-acquire + built-in fallback"_s,
                  {},
                  {{u"step"_s, u"ambient_first_tap_builtin_rebuild_fallback"_s},
                   {u"listening_age_ms"_s, listeningAge},
                   {u"restart_count"_s, m_consecutiveNoFirstTapRestarts}});
        m_ladder.performRebuild(u"ambient_first_tap_builtin_dead"_s, MicRecoveryLadder::Mode::manualRestart);
    } else if (m_host.usingHardwareLayer() && queries.deviceLooksBluetooth(m_host.boundDeviceID())
               && builtInInputExists()) {
        m_host.handleDeadHeadsetStream();
    } else {
        m_host.handleInputRouteChange(u"tap_liveness_watchdog"_s, true);
    }
}

void TapLivenessWatchdog::scheduleSameRouteProbe(const QString &trigger, const QString &inputUID, double sampleRate,
                                                 int channelCount, const QDateTime &observedTapFrameAt)
{
    if (m_sameRouteProbeTimer)
        m_clock.cancel(*m_sameRouteProbeTimer);
    const quint64 generation = m_host.engineGeneration();
    m_sameRouteProbeTimer = m_clock.schedule(
        sameRouteProbeDelayMs, m_timerContext,
        [this, generation, trigger, inputUID, sampleRate, channelCount, observedTapFrameAt] {
            if (!m_host.listensOn(generation))
                return;
            const QDateTime lastTapFrameAt = m_host.lastTapFrameProcessedAt();
            // A buffer arrived after the change.
            if (lastTapFrameAt.isValid() && (!observedTapFrameAt.isValid() || lastTapFrameAt > observedTapFrameAt))
                return;
            m_log.log(EventKind::gateDrop,
                      trigger + u" — same-route liveness probe found no fresh tap frames; restarting engine"_s, {},
                      {{u"step"_s, u"ambient_config_change_same_route_liveness_failed"_s},
                       {u"trigger"_s, trigger},
                       {u"input_uid"_s, inputUID},
                       {u"sample_rate"_s, sampleRate},
                       {u"channels"_s, channelCount},
                       {u"last_tap_frame_age_ms"_s, msSinceStamp(lastTapFrameAt, m_clock.now())}});
            m_host.handleInputRouteChange(trigger + u" liveness probe"_s, true);
        });
}
