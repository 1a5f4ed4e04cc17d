/*
 * Asks the container's main context for one profile, sorted by calibration time with the newest
 * first.
 */
#include "Voice/Shared/EnvironmentAdaptationService.h"

#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

// Only a reference is kept, so the container must outlive this service.
EnvironmentAdaptationService::EnvironmentAdaptationService(ModelContainer &container)
    : m_container(container)
{
}

std::shared_ptr<EnvironmentProfile> EnvironmentAdaptationService::currentProfile() const
{
    FetchDescriptor newestFirst;
    newestFirst.sortBy = {SortDescriptor{EnvironmentProfile::CalibratedAt, false}};
    newestFirst.limit = 1;
    StoreError error;
    const auto profiles = m_container.mainContext().fetch<EnvironmentProfile>(newestFirst, &error);
    return profiles.isEmpty() ? nullptr : profiles.first();
}
