#include "Core/Clock.h"
#include "App/Container/PlatformSlots.h"
#include "Models/AppContextService.h"

AppContextService &PlatformSlots::appContextService()
{
    return m_slots.slot<AppContextService>("appContextService", [this] {
        return std::make_unique<AppContextService>(modelContainer(), clock());
    });
}
