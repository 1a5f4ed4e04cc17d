/*
 * Builds the Silero voice activity service once, with the audio bus and the watchdog as lookups
 * and the model path wrapped in a loader, and serves it through two accessors.
 */
#include "App/Container/Container.h"

#include "Platform/Models/SileroModel.h"
#include "Voice/VAD/SileroVoiceActivityService.h"

SileroVoiceActivityService &Container::sileroVoiceActivityService()
{
    // The slot's name differs from this accessor's; a built check has to use the string given
    // here.
    return m_slots.slot<SileroVoiceActivityService>("sileroVADService", [this] {
        auto neighbours = SileroVoiceActivityService::onBus(
            [this]() -> AudioInputBusService & { return audioInputBusService(); },
            [this]() -> AudioLivenessWatchdogService & { return audioLivenessWatchdog(); },
            SileroVoiceActivityService::sileroLoader(SileroModel::defaultModelPath()));
        return std::make_unique<SileroVoiceActivityService>(std::move(neighbours), settings());
    });
}

SileroVADService &Container::sileroVADService()
{
    // The same instance seen through its interface, with no slot of its own, so both accessors
    // share one state.
    return sileroVoiceActivityService();
}
