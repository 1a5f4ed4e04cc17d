#include "App/Container/SessionSlots.h"

#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/AppConstants.h"
#include "Platform/Desktop/XdgDesktopShell.h"

DesktopShell &SessionSlots::desktopShell()
{
    return m_slots.slot<XdgDesktopShell>("desktopShell", [] { return std::make_unique<XdgDesktopShell>(); });
}

WebAuthCoordinator &SessionSlots::webAuthCoordinator()
{
    return m_slots.slot<WebAuthCoordinator>("webAuthCoordinator", [this] {
        WebAuthCoordinator::Services services{authService(), userSession(), keychainStorage(), settings(),
                                              desktopShell(), clock(),       eventLog(),        faultReporter(),
                                              analyticsSink()};
        return std::make_unique<WebAuthCoordinator>(services, AppConstants::webAuthBaseURL());
    });
}
