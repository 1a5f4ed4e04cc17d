#include "App/Container/PlatformSlots.h"

#include "Core/AppConstants.h"
#include "Platform/Analytics/AnalyticsService.h"

AnalyticsService &PlatformSlots::analyticsService()
{
    return m_slots.slot<AnalyticsService>("analyticsService", [this] {
        // The token is read once: a process without one never sends an event.
        return std::make_unique<AnalyticsService>(
            settings(), clock(), AnalyticsService::Config{AppConstants::analyticsTrackURL(), AppConstants::mixpanelToken()});
    });
}
