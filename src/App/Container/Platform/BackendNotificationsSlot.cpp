#include "App/Container/Container.h"

#include "Networking/BackendNotifications.h"

BackendNotifications &Container::backendNotifications()
{
    return m_slots.slot<BackendNotifications>("backendNotifications", [] { return std::make_unique<BackendNotifications>(); });
}
