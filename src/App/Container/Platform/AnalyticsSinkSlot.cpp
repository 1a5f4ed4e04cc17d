#include "App/Container/PlatformSlots.h"

#include "Platform/Analytics/TelemetryAnalyticsSink.h"

AnalyticsSink &PlatformSlots::analyticsSink()
{
    return m_slots.slot<TelemetryAnalyticsSink>("analyticsSink", [this] {
        return std::make_unique<TelemetryAnalyticsSink>(analyticsService(), funnelTelemetryService(),
                                                        installAttribution());
    });
}
