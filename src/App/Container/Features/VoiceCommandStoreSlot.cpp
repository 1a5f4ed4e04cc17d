#include "App/Container/FeatureSlots.h"

#include "VoiceCommands/VoiceCommandStore.h"

VoiceCommandStore &FeatureSlots::voiceCommandStore()
{
    return m_slots.slot<VoiceCommandStore>("voiceCommandStore", [this] {
        return std::make_unique<VoiceCommandStore>(settings(), clock(), eventLog(), faultReporter());
    });
}
