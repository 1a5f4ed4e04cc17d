// Real time: QDateTime, QElapsedTimer and QTimer.
#pragma once

#include "Core/Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

class QTimer;

class SystemClock final : public Clock
{
public:
    SystemClock();

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] qint64 monotonicMs() const override;
    TimerId schedule(qint64 delayMs, QObject *context, std::function<void()> callback) override;
    TimerId scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    // Once, exactly `delayMs` later, where schedule() may run up to 5 % early or late to share
    // a wakeup with other timers.
    TimerId schedulePrecisely(qint64 delayMs, QObject *context, std::function<void()> callback);

private:
    TimerId start(qint64 delayMs, bool repeating, Qt::TimerType type, QObject *context, std::function<void()> callback);
    void forget(TimerId id);

    QElapsedTimer m_elapsed;
    QMutex m_mutex;
    TimerId m_nextId = 1;
    QHash<TimerId, QPointer<QTimer>> m_timers;
};

// For a wait whose length is part of what the product does (the hand-off after the hotkey's
// release, the host's settle before Control+V): to the millisecond on the system clock, as
// schedule() on any other clock. Cancelled as any timer of `clock`.
Clock::TimerId schedulePrecisely(Clock &clock, qint64 delayMs, QObject *context, std::function<void()> callback);

// `co_await sleepPreciselyFor(clock, ms)`: sleepFor(), kept to the millisecond on the system clock.
struct PreciseClockSleep {
    Clock &clock;
    qint64 delayMs;
    QPointer<QObject> context;

    [[nodiscard]] bool await_ready() const noexcept { return delayMs <= 0; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        schedulePrecisely(clock, delayMs, context.data(), [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

[[nodiscard]] inline PreciseClockSleep sleepPreciselyFor(Clock &clock, qint64 delayMs, QObject *context = nullptr)
{
    return PreciseClockSleep{clock, delayMs, context};
}
