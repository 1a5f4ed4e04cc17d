#include "App/Container/FeatureSlots.h"

#include "Apps/Services/UnifiedToneCatalog.h"

UnifiedToneCatalog &FeatureSlots::unifiedToneCatalog()
{
    return m_slots.slot<UnifiedToneCatalog>("unifiedToneCatalog", [this] {
        return std::make_unique<UnifiedToneCatalog>(toneCatalogService(), modelContainer());
    });
}
