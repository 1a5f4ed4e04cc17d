/*
 * Checks at a fixed period whether the primary tap still delivers, and forces a rebuild when it
 * does not. Incoming buffers stamp two times, the last buffer and the last audible one, and check
 * compares both with the clock. A third stamp, the last rebuild, spaces forced rebuilds apart.
 * Other code can clear or set that stamp to let the next stall through or hold it back.
 */
#include "Voice/Input/InputBus/BusTapLivenessWatchdog.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/InputBus/BusTiming.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

using namespace Qt::StringLiterals;

namespace
{
double seconds(qint64 ms)
{
    return double(ms) / 1000.0;
}
}

BusTapLivenessWatchdog::BusTapLivenessWatchdog(Peers peers, Clock &clock, EventLog &log, QObject &context)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

void BusTapLivenessWatchdog::start()
{
    // Starting twice replaces the timer, so two checks never run side by side.
    stop();
    m_timer = m_clock.scheduleRepeating(BusTiming::watchdogPeriodMs, &m_context, [this] { check(); });
}

void BusTapLivenessWatchdog::stop()
{
    if (m_timer)
        m_clock.cancel(*m_timer);
    m_timer.reset();
}

void BusTapLivenessWatchdog::noteBuffer(bool audible)
{
    const qint64 at = m_clock.monotonicMs();
    m_lastBufferAt = at;
    if (audible)
        m_recentPeakAt = at;
}

// Leaves the last audible time alone, so Bluetooth silence keeps counting across the restart.
void BusTapLivenessWatchdog::restartBufferClock(qint64 at)
{
    m_lastBufferAt = at;
}

void BusTapLivenessWatchdog::forgetLastRebuild()
{
    m_lastRebuildAt.reset();
}

void BusTapLivenessWatchdog::noteFailedRebuild()
{
    m_lastRebuildAt = m_clock.monotonicMs();
}

void BusTapLivenessWatchdog::reset()
{
    m_lastRebuildAt.reset();
    m_lastBufferAt.reset();
}

void BusTapLivenessWatchdog::check()
{
    m_peers.onTick();
    if (!m_peers.mayCheck())
        return;
    const qint64 at = m_clock.monotonicMs();
    // With no buffer yet the age is set just past the threshold, 15001 against 15000, so the tap
    // counts as stale at once.
    const qint64 elapsedMs = m_lastBufferAt ? at - *m_lastBufferAt : BusTiming::staleThresholdMs + 1;
    // Needs sound to have been heard before. With the last sound at 40000, a check at 70000 passes
    // and one at 70001 finds the tap silent, even if buffers still arrive.
    const bool bluetoothSilent = m_peers.inputIsBluetooth() && m_recentPeakAt
        && at - *m_recentPeakAt > BusTiming::bluetoothSilenceMs;
    if (elapsedMs <= BusTiming::staleThresholdMs && !bluetoothSilent)
        return;
    if (bluetoothSilent)
        m_log.log(EventKind::perfStep, u"Bus tap amplitude wedge — BT route silent >30s, forcing rebuild"_s, QString(),
                  {{u"step"_s, u"bus_tap_amplitude_wedge"_s},
                   {u"elapsed_since_last_buffer_seconds"_s, seconds(elapsedMs)},
                   {u"input_is_bluetooth"_s, true}});
    // A stall outlasting a rebuild at 0 is only logged until 60000, when the next forced rebuild
    // is allowed.
    if (m_lastRebuildAt && at - *m_lastRebuildAt < BusTiming::watchdogMinIntervalMs) {
        const double sinceRebuild = seconds(at - *m_lastRebuildAt);
        qCCritical(lcInputBus).noquote()
            << u"Tap liveness watchdog suppressed: only %1s since last rebuild — chronic stall"_s.arg(sinceRebuild);
        m_log.log(EventKind::perfStep, u"Bus tap liveness watchdog suppressed (chronic stall — sound server wedged)"_s,
                  QString(),
                  {{u"step"_s, u"bus_tap_liveness_chronic_stall_suppressed"_s},
                   {u"elapsed_seconds"_s, seconds(elapsedMs)},
                   {u"seconds_since_last_rebuild"_s, sinceRebuild},
                   {u"min_interval_seconds"_s, seconds(BusTiming::watchdogMinIntervalMs)}});
        return;
    }
    qCCritical(lcInputBus).noquote() << u"Tap liveness watchdog: no buffer in %1s — forcing rebuild"_s.arg(
        seconds(elapsedMs));
    m_log.log(EventKind::gateDrop, u"Bus tap liveness watchdog: stale tap, forcing rebuild"_s, QString(),
              {{u"step"_s, u"bus_tap_liveness_stale_rebuild"_s},
               {u"elapsed_seconds"_s, seconds(elapsedMs)},
               {u"stale_threshold_seconds"_s, seconds(BusTiming::staleThresholdMs)}});
    // Both stamps are set before the call, so whatever rebuild changes through the public methods
    // is not overwritten.
    m_lastBufferAt = at;
    m_lastRebuildAt = at;
    m_peers.rebuild();
}
