#include "App/Container/PlatformSlots.h"

#include "Platform/Audio/PulseAudioHardware.h"

AudioHardware &PlatformSlots::audioHardware()
{
    // The session's own sound server (PULSE_SERVER or the user's default socket).
    return m_slots.slot<AudioHardware>("audioHardware", [] { return std::make_unique<PulseAudioHardware>(); });
}
