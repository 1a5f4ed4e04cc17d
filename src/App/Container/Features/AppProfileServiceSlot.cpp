/*
 * Builds the application profile service, which takes only the settings from the container.
 */
#include "App/Container/FeatureSlots.h"

#include "Apps/Services/AppProfileService.h"

AppProfileService &FeatureSlots::appProfileService()
{
    return m_slots.slot<AppProfileService>("appProfileService",
                                           [this] { return std::make_unique<AppProfileService>(settings()); });
}
