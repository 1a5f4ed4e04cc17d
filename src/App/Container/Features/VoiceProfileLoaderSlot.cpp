#include "App/Container/FeatureSlots.h"

#include "Apps/Services/VoiceProfileLoader.h"

VoiceProfileLoader &FeatureSlots::voiceProfileLoader()
{
    return m_slots.slot<VoiceProfileLoader>("voiceProfileLoader", [this] {
        return std::make_unique<VoiceProfileLoader>(modelContainer(), settings(), clock());
    });
}
