#include "App/Container/Container.h"

#include "VoiceCommands/VoiceCommandStore.h"

VoiceCommandStore &Container::voiceCommandStore()
{
    return m_slots.slot<VoiceCommandStore>("voiceCommandStore", [this] {
        return std::make_unique<VoiceCommandStore>(settings(), clock(), eventLog(), faultReporter());
    });
}
