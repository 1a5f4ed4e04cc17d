#include "App/Container/Container.h"

#include "App/Update/AppVersionGateService.h"
#include "App/Update/BuildNumber.h"

#include <QDesktopServices>

AppVersionGateService &Container::appVersionGateService()
{
    return m_slots.slot<AppVersionGateService>("appVersionGateService", [this] {
        AppVersionGateService::Options options;
        options.currentBuild = [] { return BuildNumber::current(); };
        options.openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
        return std::make_unique<AppVersionGateService>(backendClient(), appUpdateService(), clock(), eventLog(),
                                                       std::move(options));
    });
}

AppVersionGate &Container::appVersionGate()
{
    return appVersionGateService();
}
