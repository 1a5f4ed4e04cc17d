#include "App/Container/Container.h"

#include "Health/NetworkReachabilityService.h"
#include "Health/ServiceHealthCoordinator.h"

NetworkReachabilityService &Container::networkReachabilityService()
{
    return m_slots.slot<NetworkReachabilityService>("networkReachabilityService", [] {
        return std::make_unique<NetworkReachabilityService>(ServiceHealthCoordinator::shared());
    });
}
