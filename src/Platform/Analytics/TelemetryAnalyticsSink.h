// The analytics sink of this build: product events to the analytics client, funnel hits to
// funnel telemetry and milestones to install attribution; one identity for analytics and
// attribution alike.
#pragma once

#include "Platform/Analytics/AnalyticsSink.h"

class AnalyticsService;
class AppsFlyerAnalyticsService;
class FunnelTelemetryService;

class TelemetryAnalyticsSink final : public AnalyticsSink
{
public:
    TelemetryAnalyticsSink(AnalyticsService &analytics, FunnelTelemetryService &funnel,
                           AppsFlyerAnalyticsService &attribution);

    void track(const QString &event, const QVariantMap &properties) override;
    void fireFunnel(const QString &metric) override;
    void trackMilestone(AppsFlyerProductEvent event, const QVariantMap &properties) override;
    void identify(const QString &userId) override;
    void resetIdentity() override;
    void grandfatherFunnel() override;

private:
    AnalyticsService &m_analytics;
    FunnelTelemetryService &m_funnel;
    AppsFlyerAnalyticsService &m_attribution;
};
