#include "App/Container/Container.h"

#include "Apps/Services/UnifiedToneCatalog.h"

UnifiedToneCatalog &Container::unifiedToneCatalog()
{
    return m_slots.slot<UnifiedToneCatalog>("unifiedToneCatalog", [this] {
        return std::make_unique<UnifiedToneCatalog>(toneCatalogService(), modelContainer());
    });
}
