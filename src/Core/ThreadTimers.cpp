/*
 * Keeps one table per thread from Qt timer id to callback: start fills it, timerEvent looks up
 * each expiry there, and stop clears the entry and Qt's timer together.
 */
#include "Core/ThreadTimers.h"

#include <QTimerEvent>

#include <algorithm>
#include <limits>

ThreadTimers &ThreadTimers::ofCurrentThread()
{
    // Destroyed as the thread ends, before Qt lets go of the thread's data.
    thread_local std::unique_ptr<ThreadTimers> timers(new ThreadTimers);
    return *timers;
}

int ThreadTimers::start(qint64 delayMs, bool repeating, Qt::TimerType type, std::function<bool()> fire)
{
    // A negative delay becomes 0; one beyond the int range is cut to about 24.8 days.
    const int interval = int(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max()));
    const int id = startTimer(interval, type);
    if (id != 0)
        m_timers.emplace(id, Timer{repeating, std::make_shared<std::function<bool()>>(std::move(fire))});
    return id;
}

void ThreadTimers::stop(int timerId)
{
    if (m_timers.erase(timerId) > 0)
        killTimer(timerId);
}

void ThreadTimers::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return;
    const std::shared_ptr<std::function<bool()>> fire = found->second.fire;
    const bool repeating = found->second.repeating;
    // Stopped before its callback runs, so a timer the callback starts under the reused id is not
    // the one removed.
    if (!repeating)
        stop(id);
    if (!(*fire)() && repeating)
        stop(id);
}
