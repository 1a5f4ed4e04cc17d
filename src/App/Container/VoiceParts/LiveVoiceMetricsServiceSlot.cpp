/*
 * Builds the live voice metrics service in its slot, with the container's clock as its only source
 * from outside.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"

LiveVoiceMetricsService &VoicePartSlots::liveVoiceMetricsService()
{
    return m_slots.slot<LiveVoiceMetricsService>("liveVoiceMetricsService",
                                                 [this] { return std::make_unique<LiveVoiceMetricsService>(clock()); });
}
