#include "App/Container/Container.h"

#include "Voice/AbsentAmbientListener.h"

namespace
{
// One object answers both roles until the ambient listener replaces it.
AbsentAmbientListener &ambientListener(SlotRegistry &registry)
{
    return registry.slot<AbsentAmbientListener>("ambientListener", [] { return std::make_unique<AbsentAmbientListener>(); });
}
}

AmbientMicLeaseController &Container::ambientMicLeaseController()
{
    return ambientListener(m_slots);
}

AmbientListenerService &Container::ambientListenerService()
{
    return ambientListener(m_slots);
}
