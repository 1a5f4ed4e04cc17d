/*
 * Builds the health coordinator from the clock alone, so it can come up ahead of the services that
 * take it.
 */
#include "App/Container/SessionSlots.h"

#include "Health/ServiceHealthCoordinator.h"

ServiceHealthCoordinator &SessionSlots::serviceHealthCoordinator()
{
    return m_slots.slot<ServiceHealthCoordinator>("serviceHealthCoordinator", [this] {
        return std::make_unique<ServiceHealthCoordinator>(clock());
    });
}
