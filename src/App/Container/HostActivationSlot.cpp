#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Voice/HostActivation.h"

HostActivation &Container::hostActivation()
{
    return m_slots.slot<HostActivation>("hostActivation",
                                        [this] { return std::make_unique<HostActivation>(workspace(), Clock::system()); });
}
