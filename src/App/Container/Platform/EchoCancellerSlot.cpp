#include "App/Container/PlatformSlots.h"

#include "Platform/Audio/PulseEchoCanceller.h"

EchoCanceller &PlatformSlots::echoCanceller()
{
    return m_slots.slot<PulseEchoCanceller>("echoCanceller", [] { return std::make_unique<PulseEchoCanceller>(); });
}
