#include "Voice/Input/InputBus/BusPoolTelemetry.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/InputBus/BusLifeline.h"
#include "Voice/Input/InputBus/BusTiming.h"

using namespace Qt::StringLiterals;

BusPoolTelemetry::BusPoolTelemetry(Clock &clock, EventLog &log)
    : m_clock(clock)
    , m_log(log)
{
}

void BusPoolTelemetry::flushIfDue(BusLifeline &counters)
{
    const qint64 at = m_clock.monotonicMs();
    if (m_lastFlushAt && at - *m_lastFlushAt < BusTiming::poolTelemetryIntervalMs)
        return;
    const quint64 hits = counters.poolHits.load();
    const quint64 fallbacks = counters.poolFallbacks.load();
    if (hits + fallbacks == 0)
        return;
    m_lastFlushAt = at;
    counters.poolHits.store(0);
    counters.poolFallbacks.store(0);
    const double ratio = double(fallbacks) / double(hits + fallbacks);
    const auto percentage = qint64(ratio * 100.0);
    m_log.log(EventKind::perfStep,
              u"Bus tap pool window: %1 hits, %2 fallbacks (%3%)"_s.arg(hits).arg(fallbacks).arg(percentage), QString(),
              {{u"step"_s, u"bus_pool_flush"_s},
               {u"hits"_s, qint64(hits)},
               {u"fallbacks"_s, qint64(fallbacks)},
               {u"fallback_ratio"_s, ratio}});
}
