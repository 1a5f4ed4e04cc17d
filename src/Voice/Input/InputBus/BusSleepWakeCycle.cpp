/*
 * Carries the bus through system sleep by pausing it, waiting out a settle delay after wake, then
 * deciding once whether to rebuild. Control runs from willSleep through didWake to a timer that
 * calls finishSettle, where the pause ends. A rebuild refused during the pause is stored as a flag
 * and paid there. The decision weighs that debt, the primary subscribers, the route and the age of
 * the last buffer before sleep, all asked through the Peers callbacks.
 */
#include "Voice/Input/InputBus/BusSleepWakeCycle.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/InputBus/BusTiming.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

using namespace Qt::StringLiterals;

namespace
{
// False when `since` is empty, and the span's end is excluded: with a span of 2000, a stamp of
// 50000 is within at 51999 but not at 52000.
bool isWithin(const std::optional<qint64> &since, qint64 now, qint64 spanMs)
{
    return since && now - *since < spanMs;
}
}

BusSleepWakeCycle::BusSleepWakeCycle(Peers peers, Clock &clock, EventLog &log, QObject &context)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

void BusSleepWakeCycle::willSleep(std::optional<qint64> lastBufferAt)
{
    m_isPaused = true;
    m_preSleepLastBufferAt = lastBufferAt;
    // A settle still running from an earlier wake would otherwise end the pause during this sleep.
    cancelSettle();
}

// The bus stays paused here; only finishSettle lifts the pause. A second wake during the settle
// starts the delay again.
void BusSleepWakeCycle::didWake()
{
    const double settleSeconds = double(BusTiming::wakeSettleMs) / 1000.0;
    qCInfo(lcInputBus).noquote() << u"System did wake — settling for %1s before rebuild"_s.arg(settleSeconds);
    m_log.log(EventKind::perfStep, u"AudioInputBusService wake settle started"_s, QString(),
              {{u"step"_s, u"bus_wake_settle_started"_s}, {u"settle_seconds"_s, settleSeconds}});
    cancelSettle();
    m_settle = m_clock.schedule(BusTiming::wakeSettleMs, &m_context, [this] {
        // The timer has fired, so its id is dropped first and a later cancelSettle does not cancel
        // a spent one.
        m_settle.reset();
        finishSettle();
    });
}

void BusSleepWakeCycle::deferRebuildUntilWake()
{
    m_rebuildPending = true;
}

void BusSleepWakeCycle::cancelSettle()
{
    if (m_settle)
        m_clock.cancel(*m_settle);
    m_settle.reset();
}

// Clearing the last wake rebuild keeps a new session's first wake from being deduplicated against
// the old session's.
void BusSleepWakeCycle::reset()
{
    m_lastWakeRebuildAt.reset();
    m_preSleepLastBufferAt.reset();
    m_rebuildPending = false;
    m_isPaused = false;
}

void BusSleepWakeCycle::finishSettle()
{
    m_isPaused = false;
    // A disabled session also drops the owed rebuild, so a later wake does not pay it.
    if (m_peers.isSessionDisabled()) {
        m_rebuildPending = false;
        qCCritical(lcInputBus) << "Bus wake skipped — session disabled (circuit breaker tripped)";
        m_log.log(EventKind::perfStep, u"Bus wake skipped — session disabled"_s, QString(),
                  {{u"step"_s, u"bus_wake_skipped_session_disabled"_s}});
        return;
    }
    const qint64 at = m_clock.monotonicMs();
    // Must come before the queries below, which then judge the route against the devices as they
    // are after the wake.
    m_peers.refreshAfterWake(at);

    const bool hadPrimarySubscribers = m_peers.hasPrimaryLaneSubscribers();
    const std::optional<BusRouteContext> route = m_peers.currentRoute();
    const QString preWakeUID = route ? route->inputUID : QString();
    const bool routeStillMatches = m_peers.routeStillMatches();
    const bool engineRunning = m_peers.engineRunning();
    // A rebuild is spared only when all of this holds. The buffer's age includes the settle: last
    // buffer at 100000, wake at 108000 and settle end at 109500 give 9500 ms, still under
    // shortSleepMs. Without a known route, or on Bluetooth, the route never counts as identical.
    const bool routeIdentical = routeStillMatches && engineRunning
        && isWithin(m_preSleepLastBufferAt, at, BusTiming::shortSleepMs) && route && !route->isInputBluetooth;
    const bool pending = std::exchange(m_rebuildPending, false);
    // An owed rebuild needs neither subscribers nor a changed route, but no rebuild happens if the
    // engine never started.
    const bool wanted = m_peers.engineEverStarted() && (pending || (hadPrimarySubscribers && !routeIdentical));
    const bool deduped = isWithin(m_lastWakeRebuildAt, at, BusTiming::wakeRebuildSpacingMs);

    bool rebuilt = false;
    // The pause was lifted above, so m_isPaused is true here only if a peer call led to another
    // willSleep.
    if (wanted && !m_isPaused && !deduped) {
        m_lastWakeRebuildAt = at;
        m_peers.rebuild(route ? std::optional(preWakeUID) : std::nullopt);
        qCInfo(lcInputBus).noquote()
            << u"Bus rebuilt after wake (route still matches=%1 pending=%2)"_s.arg(routeStillMatches).arg(pending);
        rebuilt = true;
    } else {
        if (!deduped)
            qCInfo(lcInputBus).noquote() << u"Bus wake-rebuild skipped — subs=%1 routeIdentical=%2"_s
                                                .arg(hadPrimarySubscribers)
                                                .arg(routeIdentical);
        else
            qCInfo(lcInputBus).noquote() << u"Bus wake-rebuild deduped — %1s since last wake-rebuild"_s.arg(
                double(at - *m_lastWakeRebuildAt) / 1000.0);
        // The exchange above took the flag, so a debt that was not paid is put back for the next
        // wake.
        if (pending)
            m_rebuildPending = true;
    }
    m_log.log(EventKind::perfStep, u"AudioInputBusService post-wake completed"_s, QString(),
              {{u"step"_s, u"bus_post_wake_completed"_s},
               {u"rebuilt"_s, rebuilt},
               {u"had_primary_subs"_s, hadPrimarySubscribers},
               {u"route_identical"_s, routeIdentical},
               {u"must_rebuild_from_pending"_s, pending},
               {u"deduped_by_recency"_s, deduped},
               {u"route_still_matches"_s, routeStillMatches},
               {u"pre_wake_uid"_s, preWakeUID}});
}
