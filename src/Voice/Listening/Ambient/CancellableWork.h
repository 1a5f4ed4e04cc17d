// The listener's pending work on the main thread: a task that may wait more than once, marked
// through its token when cancelled so that it ends at its next check, and a timer that is cancelled
// at most once.
#pragma once

#include "Core/Clock.h"

#include <memory>
#include <optional>
#include <utility>

namespace CancellableWork
{
using TaskToken = std::shared_ptr<bool>;

// Marks the task in `slot` cancelled and leaves the slot empty.
inline void cancelTask(TaskToken &slot)
{
    if (slot)
        *slot = true;
    slot.reset();
}

// Cancels the task in `slot` and puts the token of a new one there.
[[nodiscard]] inline TaskToken renewTask(TaskToken &slot)
{
    cancelTask(slot);
    slot = std::make_shared<bool>(false);
    return slot;
}

inline void cancelTimer(Clock &clock, std::optional<Clock::TimerId> &timer)
{
    if (timer)
        clock.cancel(*std::exchange(timer, std::nullopt));
}
}
