#include "App/Container/Container.h"

#include "Platform/Analytics/TelemetryAnalyticsSink.h"

AnalyticsSink &Container::analyticsSink()
{
    return m_slots.slot<TelemetryAnalyticsSink>("analyticsSink", [this] {
        return std::make_unique<TelemetryAnalyticsSink>(analyticsService(), funnelTelemetryService(),
                                                        installAttribution());
    });
}
