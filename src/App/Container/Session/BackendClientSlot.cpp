/*
 * Builds the backend client on first demand, with its base URL and reporting services bound at
 * once and its token store, session, refresher and online check handed over as lookups.
 */
#include "App/Container/SessionSlots.h"

#include "Auth/UserSession.h"
#include "Core/AppConstants.h"
#include "Health/NetworkReachabilityService.h"
#include "Networking/AuthService.h"
#include "Networking/BackendClient.h"

BackendClient &SessionSlots::backendClient()
{
    return m_slots.slot<BackendClient>("backendClient", [this] {
        const QUrl baseURL = AppConstants::backendBaseURL();

        BackendClient::Dependencies dependencies;
        // Each collaborator is looked up at its first use, so building the client builds nothing else.
        dependencies.tokenStore = [this] { return &backendTokenStore(); };
        // The stated return types turn the concrete services into the interfaces the client works
        // with; the conversion needs both full class definitions, hence their includes.
        dependencies.session = [this]() -> BackendSessionState * { return &userSession(); };
        dependencies.refresher = [this]() -> TokenRefreshing * { return &authService(); };
        // Asked again at each call, so the answer follows the network instead of freezing at
        // construction.
        dependencies.isOnline = [this] { return networkReachabilityService().isReachable(); };

        return std::make_unique<BackendClient>(baseURL, clock(), faultReporter(), backendNotifications(),
                                               std::move(dependencies));
    });
}
