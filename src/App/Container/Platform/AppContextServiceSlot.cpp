#include "Core/Clock.h"
#include "App/Container/Container.h"
#include "Models/AppContextService.h"

AppContextService &Container::appContextService()
{
    return m_slots.slot<AppContextService>("appContextService", [this] {
        return std::make_unique<AppContextService>(modelContainer(), clock());
    });
}
