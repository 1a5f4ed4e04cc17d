/*
 * Builds the reachability service over the shared health coordinator, which is built first if
 * nothing has asked for it yet.
 */
#include "App/Container/SessionSlots.h"

#include "Health/NetworkReachabilityService.h"

NetworkReachabilityService &SessionSlots::networkReachabilityService()
{
    return m_slots.slot<NetworkReachabilityService>("networkReachabilityService", [this] {
        return std::make_unique<NetworkReachabilityService>(serviceHealthCoordinator());
    });
}
