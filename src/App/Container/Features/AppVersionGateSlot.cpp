/*
 * Builds the version gate service over the backend client and the update service, and offers it
 * under the AppVersionGate interface as well.
 */
#include "App/Container/FeatureSlots.h"

#include "App/Update/AppVersionGateService.h"
#include "App/Update/BuildNumber.h"

#include <QDesktopServices>

AppVersionGateService &FeatureSlots::appVersionGateService()
{
    return m_slots.slot<AppVersionGateService>("appVersionGateService", [this] {
        AppVersionGateService::Options options;
        // The build number is read whenever the gate calls this, and an absent one is passed on as
        // absent, not turned into 0 as for the updater.
        options.currentBuild = [] { return BuildNumber::current(); };
        options.openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
        return std::make_unique<AppVersionGateService>(backendClient(), appUpdateService(), clock(), eventLog(),
                                                       std::move(options));
    });
}

AppVersionGate &FeatureSlots::appVersionGate()
{
    // There is no second slot: the service is itself the gate, returned through its base type.
    return appVersionGateService();
}
