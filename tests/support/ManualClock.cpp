/*
 * Simulated time is one monotonic millisecond count, and the wall time is computed from it plus an
 * offset. Scheduling stores due times on that count in a map keyed by id; advance() alone moves
 * the count, and runs the callbacks that fall due on the caller's thread. Setting the wall time
 * changes the offset only, so pending callbacks keep their distance.
 */
#include "support/ManualClock.h"

ManualClock::ManualClock(const QDateTime &start, qint64 monotonicStartMs)
    : m_wallStart(start)
    , m_monotonicStartMs(monotonicStartMs)
    , m_monotonicMs(monotonicStartMs)
{
}

QDateTime ManualClock::now() const
{
    return m_wallStart.addMSecs(m_wallOffsetMs + elapsedMs());
}

qint64 ManualClock::monotonicMs() const
{
    return m_monotonicMs;
}

Clock::TimerId ManualClock::schedule(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    const TimerId id = m_nextId++;
    m_entries.emplace(id, Entry{m_monotonicMs + std::max<qint64>(0, delayMs), 0, context != nullptr, context, std::move(callback)});
    return id;
}

Clock::TimerId ManualClock::scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback)
{
    const qint64 interval = std::max<qint64>(1, intervalMs);
    const TimerId id = m_nextId++;
    m_entries.emplace(id, Entry{m_monotonicMs + interval, interval, context != nullptr, context, std::move(callback)});
    return id;
}

void ManualClock::cancel(TimerId id)
{
    m_entries.erase(id);
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_monotonicMs + std::max<qint64>(0, ms);
    for (;;) {
        // Earliest due entry; ties fire in scheduling order.
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.dueMs <= target && (next == m_entries.end() || it->second.dueMs < next->second.dueMs))
                next = it;
        }
        if (next == m_entries.end())
            break;
        // The callback sees its own due time, not the target: during advance(500), one due at 100
        // that schedules a further 50 has that fire at 150, in the same advance.
        m_monotonicMs = std::max(m_monotonicMs, next->second.dueMs);
        // A copy, since a one-shot entry is erased before its callback runs and a repeating one
        // may cancel itself from within.
        Entry entry = next->second;
        if (entry.hasContext && entry.context.isNull()) {
            m_entries.erase(next);
            continue;
        }
        if (entry.intervalMs > 0)
            next->second.dueMs += entry.intervalMs;
        else
            m_entries.erase(next);
        entry.callback();
    }
    m_monotonicMs = target;
}

void ManualClock::setNow(const QDateTime &now)
{
    // With 10 minutes elapsed since a 9:00 start, setting 12:00 stores 2 h 50 min; now() adds the
    // 10 minutes back.
    m_wallOffsetMs = m_wallStart.msecsTo(now) - elapsedMs();
}

int ManualClock::pendingCount() const
{
    return int(m_entries.size());
}

qint64 ManualClock::nextDueInMs() const
{
    qint64 earliest = -1;
    for (const auto &[id, entry] : m_entries) {
        if (earliest < 0 || entry.dueMs < earliest)
            earliest = entry.dueMs;
    }
    return earliest < 0 ? -1 : earliest - m_monotonicMs;
}
