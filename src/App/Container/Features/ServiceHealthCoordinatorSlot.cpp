#include "App/Container/Container.h"

#include "Health/ServiceHealthCoordinator.h"

ServiceHealthCoordinator &Container::serviceHealthCoordinator()
{
    return m_slots.slot<ServiceHealthCoordinator>("serviceHealthCoordinator", [this] {
        return std::make_unique<ServiceHealthCoordinator>(clock());
    });
}
