#include "Voice/Input/InputBus/BusFallbackBudget.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

BusFallbackBudget::BusFallbackBudget(Clock &clock, EventLog &log)
    : m_clock(clock)
    , m_log(log)
    , m_processStartMs(clock.monotonicMs())
{
}

bool BusFallbackBudget::isSessionDisabled() const
{
    std::lock_guard locker(m_lock);
    return m_sessionDisabled;
}

void BusFallbackBudget::recordBusFallback(const QString &reason)
{
    const qint64 now = m_clock.monotonicMs();
    const double sinceLaunchSeconds = double(now - m_processStartMs) / 1000.0;
    if (now - m_processStartMs < coldBootGraceMs) {
        m_log.log(EventKind::perfStep, u"AudioInputBusService fallback ignored (cold-boot grace)"_s, QString(),
                  {{u"step"_s, u"bus_fallback_cold_boot_grace"_s},
                   {u"since_launch_seconds"_s, sinceLaunchSeconds},
                   {u"reason"_s, reason}});
        return;
    }
    qsizetype count = 0;
    {
        std::lock_guard locker(m_lock);
        m_fallbackTimes.removeIf([&](qint64 at) { return at < now - windowMs; });
        m_fallbackTimes.append(now);
        count = m_fallbackTimes.size();
        if (count >= budget)
            m_sessionDisabled = true;
    }
    if (count < budget)
        return;
    const int windowSeconds = int(windowMs / 1000);
    m_log.log(EventKind::gateDrop,
              u"AudioInputBusService disabled for session — %1 fallbacks in %2s window"_s.arg(count).arg(windowSeconds),
              QString(),
              {{u"step"_s, u"bus_session_disabled"_s},
               {u"count_in_window"_s, qint64(count)},
               {u"budget"_s, budget},
               {u"window_seconds"_s, windowSeconds},
               {u"reason"_s, reason}});
}
