#include "Core/SystemClock.h"

#include <QMutexLocker>
#include <QThread>
#include <QTimer>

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
    }
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    auto *timer = new QTimer;
    timer->setSingleShot(!repeating);
    timer->setTimerType(type);
    timer->setInterval(int(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
    // The timer lives on the context's thread so the callback runs where the caller expects.
    QThread *thread = hasContext ? context->thread() : QThread::currentThread();
    timer->moveToThread(thread);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, repeating, hasContext, guard, callback] {
        if (hasContext && guard.isNull()) {
            forget(id);
            timer->deleteLater();
            return;
        }
        if (!repeating) {
            forget(id);
            timer->deleteLater();
        }
        callback();
    });
    if (hasContext)
        QObject::connect(context, &QObject::destroyed, timer, [this, id, timer] {
            forget(id);
            timer->deleteLater();
        });
    {
        QMutexLocker lock(&m_mutex);
        m_timers.insert(id, timer);
    }
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::AutoConnection);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    QPointer<QTimer> timer;
    {
        QMutexLocker lock(&m_mutex);
        timer = m_timers.take(id);
    }
    if (timer)
        QMetaObject::invokeMethod(timer, [t = timer.data()] { t->stop(); t->deleteLater(); }, Qt::AutoConnection);
}

void SystemClock::forget(TimerId id)
{
    QMutexLocker lock(&m_mutex);
    m_timers.remove(id);
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
