#include "App/Container/Container.h"

#include "Auth/KeychainSignInCompletion.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/AppConstants.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Workspace/DesktopWorkspace.h"

SignInCompletion &Container::signInCompletion()
{
    // Until the user session takes the tokens itself.
    return m_slots.slot<KeychainSignInCompletion>("signInCompletion",
                                                  [this] { return std::make_unique<KeychainSignInCompletion>(keychainStorage()); });
}

WebAuthCoordinator &Container::webAuthCoordinator()
{
    return m_slots.slot<WebAuthCoordinator>("webAuthCoordinator", [this] {
        // The workspace lives as long as the coordinator, which lives as long as the process.
        static DesktopWorkspace workspace;
        WebAuthCoordinator::Services services{authService(),     signInCompletion(), keychainStorage(),
                                              SettingsStore::standard(), workspace, Clock::system(),
                                              eventLog(),        faultReporter(),    AnalyticsSink::noOp()};
        return std::make_unique<WebAuthCoordinator>(services, AppConstants::webAuthBaseURL());
    });
}
