// The speech lane's feed on the capture thread: each buffer of the ambient stream, made mono and
// raised for a headset's quiet microphone, goes to the second-language lane's slot and to the
// speech request's slot. It counts what the request took and what it refused, and reports for the
// first buffer taken and every sixteenth; it touches only what it is given.
#pragma once

#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Listening/WakeWord/WakeWordRequestSlot.h"

#include "Core/Clock.h"

#include <atomic>
#include <functional>
#include <memory>

// Shared with the capture thread, so they outlive a late buffer.
struct WakeWordFeedCounters {
    // Taken by the current request; the lane sets it back at each new request.
    std::atomic<quint64> buffers{0};
    // Taken since the lane was made.
    std::atomic<quint64> textFeedBuffers{0};
    // Refused in a row: no request was there to take them.
    std::atomic<quint64> appendFailStreak{0};
};

namespace WakeWordBufferFeed
{
// Nothing goes anywhere while `suspended` holds. `secondLanguageSlot` may be null. `report` runs on
// the capture thread with the count of buffers the request took.
[[nodiscard]] AudioInputBusService::TapHandler make(std::shared_ptr<WakeWordRequestSlot> slot,
                                                    std::shared_ptr<WakeWordRequestSlot> secondLanguageSlot,
                                                    std::shared_ptr<std::atomic<bool>> suspended, Clock &clock,
                                                    std::shared_ptr<WakeWordFeedCounters> counters,
                                                    std::function<void(quint64 taken)> report);
}
