/*
 * Builds the network reachability service, which is given only the service health coordinator.
 */
#include "App/Container/Container.h"

#include "Health/NetworkReachabilityService.h"

NetworkReachabilityService &Container::networkReachabilityService()
{
    return m_slots.slot<NetworkReachabilityService>("networkReachabilityService", [this] {
        return std::make_unique<NetworkReachabilityService>(serviceHealthCoordinator());
    });
}
