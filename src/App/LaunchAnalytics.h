// The analytics part of the launch: who this install reports as, the attribution SDK's start, the
// launch event and the first-launch funnel hit, in that order.
#pragma once

#include <QString>

#include <optional>

class AnalyticsSink;
class AppsFlyerAnalyticsService;
class SettingsStore;

namespace LaunchAnalytics
{
// The restored user (if any) is identified before anything is reported. An install that finished
// onboarding is grandfathered before "app_first_launch" is fired: both run in order on the funnel's
// queue, so such an install never sends that hit.
void run(AnalyticsSink &sink, AppsFlyerAnalyticsService &attribution, const SettingsStore &settings,
         const std::optional<QString> &restoredUserId);
}
