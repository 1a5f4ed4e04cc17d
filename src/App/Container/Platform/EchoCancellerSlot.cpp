#include "App/Container/Container.h"

#include "Platform/Audio/PulseEchoCanceller.h"

EchoCanceller &Container::echoCanceller()
{
    return m_slots.slot<PulseEchoCanceller>("echoCanceller", [] { return std::make_unique<PulseEchoCanceller>(); });
}
