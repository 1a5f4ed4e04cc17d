/*
 * Forwards each sink call to the client responsible for it and keeps no state of its own. The
 * three clients are held by reference, so they must outlive the sink.
 */
#include "Platform/Analytics/TelemetryAnalyticsSink.h"

#include "Platform/Analytics/AnalyticsService.h"
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"
#include "Platform/Analytics/FunnelMetric.h"
#include "Platform/Analytics/FunnelTelemetryService.h"

TelemetryAnalyticsSink::TelemetryAnalyticsSink(AnalyticsService &analytics, FunnelTelemetryService &funnel,
                                               AppsFlyerAnalyticsService &attribution)
    : m_analytics(analytics)
    , m_funnel(funnel)
    , m_attribution(attribution)
{
}

void TelemetryAnalyticsSink::track(const QString &event, const QVariantMap &properties)
{
    m_analytics.track(event, properties);
}

void TelemetryAnalyticsSink::fireFunnel(const QString &metric)
{
    m_funnel.fire(metric);
}

void TelemetryAnalyticsSink::trackMilestone(AppsFlyerProductEvent event, const QVariantMap &properties)
{
    m_attribution.track(event, properties);
}

// Analytics and attribution must change identity together, here and in resetIdentity(); funnel
// hits carry no user id.
void TelemetryAnalyticsSink::identify(const QString &userId)
{
    m_analytics.identify(userId);
    m_attribution.identify(userId);
}

void TelemetryAnalyticsSink::resetIdentity()
{
    m_analytics.resetIdentity();
    m_attribution.resetIdentity();
}

// Passes the full list of funnel names; the funnel service ignores it once either of its ledgers
// has an entry.
void TelemetryAnalyticsSink::grandfatherFunnel()
{
    m_funnel.grandfatherIfLedgerEmpty(FunnelMetric::allNames());
}
