#include "App/Container/Container.h"

#include "Apps/Services/AppProfileService.h"

AppProfileService &Container::appProfileService()
{
    return m_slots.slot<AppProfileService>("appProfileService",
                                           [this] { return std::make_unique<AppProfileService>(settings()); });
}
