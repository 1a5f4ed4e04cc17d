/*
 * Supplies AbsentWakeWordCoordinator as the wake word coordinator; it takes no dependencies, and
 * callers see only the interface.
 */
#include "App/Container/Container.h"

#include "Voice/Routing/AbsentWakeWordCoordinator.h"

WakeWordCoordinator &Container::wakeWordCoordinator()
{
    return m_slots.slot<WakeWordCoordinator>("wakeWordCoordinator",
                                             [] { return std::make_unique<AbsentWakeWordCoordinator>(); });
}
