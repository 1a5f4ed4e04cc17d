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
    // The session reads the keyring as it settles: done before the coordinator is begun, a demand for
    // the coordinator from inside that read builds it instead of finding it half built.
    userSession();
    const auto build = [this] {
        WebAuthCoordinator::Services services{authService(), userSession(), keychainStorage(), settings(),
                                              desktopShell(), clock(),       eventLog(),        faultReporter(),
                                              analyticsSink()};
        return std::make_unique<WebAuthCoordinator>(services, AppConstants::webAuthBaseURL());
    };
    return m_slots.slot<WebAuthCoordinator>("webAuthCoordinator", build,
                                            [](WebAuthCoordinator &coordinator) { coordinator.restore(); });
}
