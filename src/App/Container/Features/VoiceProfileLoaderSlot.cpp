#include "App/Container/Container.h"

#include "Apps/Services/VoiceProfileLoader.h"

VoiceProfileLoader &Container::voiceProfileLoader()
{
    return m_slots.slot<VoiceProfileLoader>("voiceProfileLoader", [this] {
        return std::make_unique<VoiceProfileLoader>(modelContainer(), settings(), clock());
    });
}
