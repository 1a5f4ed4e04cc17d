#include "App/Container/PlatformSlots.h"

#include "Core/AppConstants.h"
#include "Platform/Analytics/FunnelTelemetryService.h"

FunnelTelemetryService &PlatformSlots::funnelTelemetryService()
{
    return m_slots.slot<FunnelTelemetryService>("funnelTelemetryService", [this] {
        FunnelTelemetryService::Config config;
        config.makeBaseURL = [] { return std::optional<QUrl>(AppConstants::backendBaseURL()); };
        config.makeAppSecret = [] { return AppConstants::aiAppSecret(); };
        return std::make_unique<FunnelTelemetryService>(settings(), std::move(config));
    });
}
