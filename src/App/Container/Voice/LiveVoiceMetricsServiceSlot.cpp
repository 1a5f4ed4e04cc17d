/*
 * Supplies the live voice metrics service; the clock is the one part its factory takes from the
 * container.
 */
#include "App/Container/Container.h"

#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"

LiveVoiceMetricsService &Container::liveVoiceMetricsService()
{
    return m_slots.slot<LiveVoiceMetricsService>("liveVoiceMetricsService",
                                                 [this] { return std::make_unique<LiveVoiceMetricsService>(clock()); });
}
