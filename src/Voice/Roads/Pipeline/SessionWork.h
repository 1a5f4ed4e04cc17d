// A piece of asynchronous dictation-session work: cancelling marks it, drops its pending timer and
// stops the request the work is waiting on (a streamed polish).
#pragma once

#include "Core/Clock.h"
#include "Voice/Roads/Pipeline/RemoteFlowWork.h"

#include <memory>
#include <optional>
#include <utility>

struct SessionWork : RemoteFlowWork {
    std::optional<Clock::TimerId> timer;

    // Cancelling an empty or fired timer is harmless.
    static void cancelTimer(Clock &clock, std::optional<Clock::TimerId> &timer)
    {
        if (timer)
            clock.cancel(*timer);
        timer.reset();
    }

    // Marks the work cancelled, stops what it waits on, and lets go of it.
    static void cancel(Clock &clock, std::shared_ptr<SessionWork> &work)
    {
        work->cancelled = true;
        cancelTimer(clock, work->timer);
        if (const std::function<void()> abort = std::exchange(work->abort, {}))
            abort();
        work.reset();
    }
};
