/*
 * Gives the container's slot a factory that ties the reachability service to the shared health
 * coordinator.
 */
#include "Core/Container/Container.h"

#include "Core/Health/NetworkReachabilityService.h"
#include "Core/Health/ServiceHealthCoordinator.h"

NetworkReachabilityService &Container::networkReachabilityService()
{
    return m_slots.slot<NetworkReachabilityService>("networkReachabilityService", [] {
        return std::make_unique<NetworkReachabilityService>(ServiceHealthCoordinator::shared());
    });
}
