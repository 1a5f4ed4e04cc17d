#include "App/Container/PlatformSlots.h"

#include "Core/AppConstants.h"
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"
#include "Platform/Analytics/InertInstallAttributionSdk.h"

InstallAttributionSdk &PlatformSlots::installAttributionSdk()
{
    return m_slots.slot<InertInstallAttributionSdk>("installAttributionSdk",
                                                    [] { return std::make_unique<InertInstallAttributionSdk>(); });
}

AppsFlyerAnalyticsService &PlatformSlots::installAttribution()
{
    return m_slots.slot<AppsFlyerAnalyticsService>("installAttribution", [this] {
        return std::make_unique<AppsFlyerAnalyticsService>(
            installAttributionSdk(), settings(),
            AppsFlyerAnalyticsService::Credentials{AppConstants::appsFlyerDevKey(), AppConstants::appsFlyerAppID()});
    });
}
