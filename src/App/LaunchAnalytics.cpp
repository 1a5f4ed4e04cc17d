/*
 * Makes one pass over the two services it is given and keeps no state: without a restored user,
 * identify is skipped but attribution is still configured, and the completed-onboarding setting
 * alone decides the grandfathering.
 */
#include "App/LaunchAnalytics.h"

#include "App/LaunchSettings.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"

using namespace Qt::StringLiterals;

void LaunchAnalytics::run(AnalyticsSink &sink, AppsFlyerAnalyticsService &attribution, const SettingsStore &settings,
                          const std::optional<QString> &restoredUserId)
{
    if (restoredUserId)
        sink.identify(*restoredUserId);
    attribution.configure(restoredUserId);
    sink.track(u"app_launched"_s, {});
    if (settings.get(LaunchSettings::onboardingCompleted))
        sink.grandfatherFunnel();
    sink.fireFunnel(u"app_first_launch"_s);
}
