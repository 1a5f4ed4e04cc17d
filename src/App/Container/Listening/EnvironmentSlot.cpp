/*
 * Provides the two services concerned with the surroundings: the adaptation service is built over
 * the model container, while the monitor is built over the ambient listener and takes nothing
 * else.
 */
#include "App/Container/ListeningSlots.h"

#include "Voice/Shared/EnvironmentAdaptationService.h"
#include "Voice/Listening/Environment/EnvironmentMonitorService.h"

EnvironmentAdaptationService &ListeningSlots::environmentAdaptationService()
{
    return m_slots.slot<EnvironmentAdaptationService>(
        "environmentAdaptationService", [this] { return std::make_unique<EnvironmentAdaptationService>(modelContainer()); });
}

EnvironmentMonitorService &ListeningSlots::environmentMonitorService()
{
    return m_slots.slot<EnvironmentMonitorService>("environmentMonitorService", [this] {
        return std::make_unique<EnvironmentMonitorService>(ambientListenerService());
    });
}
