/*
 * Builds the handler that copies one channel of each ambient buffer, raises it where the route
 * calls for it and offers it to both slots. Only the speech slot's answer moves the counters and
 * the reports.
 */
#include "Voice/Listening/WakeWord/WakeWordBufferFeed.h"

#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Listening/WakeWord/WakeWordGainStage.h"

#include <vector>

namespace
{
// The feed reports its progress for the first buffer and every 16th.
constexpr quint64 kReportEvery = 16;
}

AudioInputBusService::TapHandler WakeWordBufferFeed::make(std::shared_ptr<WakeWordRequestSlot> slot,
                                                          std::shared_ptr<WakeWordRequestSlot> secondLanguageSlot,
                                                          std::shared_ptr<std::atomic<bool>> suspended, Clock &clock,
                                                          std::shared_ptr<WakeWordFeedCounters> counters,
                                                          std::function<void(quint64 taken)> report)
{
    // The clock is captured by address and must outlive the handler; the slots, the flag and the
    // counters are shared.
    return [slot = std::move(slot), secondarySlot = std::move(secondLanguageSlot), suspended = std::move(suspended),
            clock = &clock, counters = std::move(counters),
            report = std::move(report)](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &route) {
        // An empty buffer is dropped here, so it does not count as refused.
        if (suspended->load() || buffer.frameLength() == 0)
            return;
        std::vector<float> mono(buffer.frameLength());
        for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
            mono[frame] = buffer.sampleAt(frame, 0);
        // Both text lanes hear a headset's quiet microphone raised.
        WakeWordGainStage::apply(mono, route.isInputBluetooth);
        // The second-language lane hears the same audio; whether it takes it is its own affair.
        if (secondarySlot)
            secondarySlot->append(mono, clock->now());
        if (!slot->append(mono, clock->now())) {
            counters->appendFailStreak.fetch_add(1);
            return;
        }
        counters->appendFailStreak.store(0);
        counters->textFeedBuffers.fetch_add(1);
        // fetch_add() returns the count before this buffer, hence the + 1; reports come at 1, 16,
        // 32 and so on.
        const quint64 count = counters->buffers.fetch_add(1) + 1;
        if (count != 1 && count % kReportEvery != 0)
            return;
        report(count);
    };
}
