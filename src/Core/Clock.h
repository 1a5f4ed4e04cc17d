// The one source of time: wall time, a monotonic reading and cancellable scheduled callbacks.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <functional>

class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;
    // Milliseconds since an arbitrary start; never goes backwards.
    [[nodiscard]] virtual qint64 monotonicMs() const = 0;

    // Runs `callback` once after `delayMs` on the thread that owns `context` (or the
    // calling thread when context is null). Nothing runs once `context` is destroyed.
    virtual TimerId schedule(qint64 delayMs, QObject *context, std::function<void()> callback) = 0;
    // Runs `callback` every `intervalMs` until cancelled or `context` is destroyed.
    virtual TimerId scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback) = 0;
    // Cancelling an unknown or already fired timer is harmless.
    virtual void cancel(TimerId id) = 0;
    // As schedule(), for a wait whose length is part of what the product does (the hand-off after
    // the hotkey's release, the host's settle before Control+V): a clock that may move a timer to
    // share a wakeup keeps this one to the millisecond.
    virtual TimerId schedulePrecisely(qint64 delayMs, QObject *context, std::function<void()> callback)
    {
        return schedule(delayMs, context, std::move(callback));
    }

    // The process-wide system clock.
    static Clock &system();
};

// `co_await sleepFor(clock, ms)` inside a QCoro task: resumes on the clock's schedule, so a
// manual clock drives coroutine waits too.
struct ClockSleep {
    Clock &clock;
    qint64 delayMs;
    QPointer<QObject> context;
    bool precise = false;

    [[nodiscard]] bool await_ready() const noexcept { return delayMs <= 0; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        const auto resume = [handle] { handle.resume(); };
        if (precise)
            clock.schedulePrecisely(delayMs, context.data(), resume);
        else
            clock.schedule(delayMs, context.data(), resume);
    }
    void await_resume() const noexcept { }
};

[[nodiscard]] inline ClockSleep sleepFor(Clock &clock, qint64 delayMs, QObject *context = nullptr)
{
    return ClockSleep{clock, delayMs, context};
}

// sleepFor() on schedulePrecisely().
[[nodiscard]] inline ClockSleep sleepPreciselyFor(Clock &clock, qint64 delayMs, QObject *context = nullptr)
{
    return ClockSleep{clock, delayMs, context, true};
}
