#include "App/Container/PlatformSlots.h"

#include "Networking/BackendNotifications.h"

BackendNotifications &PlatformSlots::backendNotifications()
{
    return m_slots.slot<BackendNotifications>("backendNotifications", [] { return std::make_unique<BackendNotifications>(); });
}
