// Real time: QDateTime, QElapsedTimer and the event loop's timers.
#pragma once

#include "Core/Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

class ThreadTimers;

class SystemClock final : public Clock
{
public:
    SystemClock();

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] qint64 monotonicMs() const override;
    TimerId schedule(qint64 delayMs, QObject *context, std::function<void()> callback) override;
    TimerId scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    // Exactly `delayMs` later, where schedule() may run up to 5 % early or late to share a wakeup
    // with other timers.
    TimerId schedulePrecisely(qint64 delayMs, QObject *context, std::function<void()> callback) override;

    // The timers started and not yet fired, cancelled or gone with their context.
    [[nodiscard]] int pendingCount() const;

private:
    TimerId start(qint64 delayMs, bool repeating, Qt::TimerType type, QObject *context, std::function<void()> callback);

    QElapsedTimer m_elapsed;
    mutable QMutex m_mutex;
    TimerId m_nextId = 1;
    // Where each timer runs; none yet while its start waits for the context's thread.
    struct Armed {
        QPointer<ThreadTimers> timers;
        int timerId = 0;
    };
    QHash<TimerId, Armed> m_timers;
};
