#include "Core/SystemClock.h"

#include "Core/ThreadTimers.h"

#include <QMutexLocker>
#include <QThread>

#include <memory>

SystemClock::SystemClock()
{
    m_elapsed.start();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

qint64 SystemClock::monotonicMs() const
{
    return m_elapsed.elapsed();
}

Clock::TimerId SystemClock::schedule(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    return start(delayMs, false, Qt::CoarseTimer, context, std::move(callback));
}

Clock::TimerId SystemClock::scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback)
{
    return start(intervalMs, true, Qt::CoarseTimer, context, std::move(callback));
}

Clock::TimerId SystemClock::schedulePrecisely(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    return start(delayMs, false, Qt::PreciseTimer, context, std::move(callback));
}

Clock::TimerId SystemClock::start(qint64 delayMs, bool repeating, Qt::TimerType type, QObject *context,
                                  std::function<void()> callback)
{
    TimerId id;
    {
        QMutexLocker lock(&m_mutex);
        id = m_nextId++;
        m_timers.insert(id, Armed{});
    }
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    // Runs on the timer's thread at each expiry; false ends a repeating timer.
    auto fire = [this, id, repeating, hasContext, guard, callback = std::move(callback)] {
        const bool contextGone = hasContext && guard.isNull();
        {
            QMutexLocker lock(&m_mutex);
            // A cancel from another thread may not have reached the timer yet: it runs no more.
            if (!m_timers.contains(id))
                return false;
            if (!repeating || contextGone)
                m_timers.remove(id);
        }
        if (contextGone)
            return false;
        callback();
        return true;
    };
    // A start that never reaches the context's thread (the context went first) leaves no entry.
    struct Unarmed {
        // Spelled out: clang does not build an aggregate from parentheses in make_shared yet.
        Unarmed(SystemClock *owner, TimerId timer)
            : clock(owner)
            , id(timer)
        {
        }
        Unarmed(const Unarmed &) = delete;
        Unarmed &operator=(const Unarmed &) = delete;
        SystemClock *clock;
        TimerId id;
        bool armed = false;
        ~Unarmed()
        {
            if (armed)
                return;
            QMutexLocker lock(&clock->m_mutex);
            clock->m_timers.remove(id);
        }
    };
    auto unarmed = std::make_shared<Unarmed>(this, id);
    // The timer runs on the context's thread, so the callback runs where the caller expects.
    auto arm = [this, id, delayMs, repeating, type, unarmed, fire = std::move(fire)]() mutable {
        ThreadTimers &timers = ThreadTimers::ofCurrentThread();
        QMutexLocker lock(&m_mutex);
        const auto armed = m_timers.find(id);
        if (armed == m_timers.end())
            return;
        *armed = Armed{&timers, timers.start(delayMs, repeating, type, std::move(fire))};
        unarmed->armed = true;
    };
    if (!hasContext || context->thread() == QThread::currentThread())
        arm();
    else
        QMetaObject::invokeMethod(context, std::move(arm), Qt::QueuedConnection);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    Armed armed;
    {
        QMutexLocker lock(&m_mutex);
        armed = m_timers.take(id);
    }
    if (!armed.timers || armed.timerId == 0)
        return;
    if (armed.timers->thread() == QThread::currentThread())
        armed.timers->stop(armed.timerId);
    else
        QMetaObject::invokeMethod(
            armed.timers, [timers = armed.timers, timerId = armed.timerId] { timers->stop(timerId); },
            Qt::QueuedConnection);
}

int SystemClock::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_timers.size());
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
