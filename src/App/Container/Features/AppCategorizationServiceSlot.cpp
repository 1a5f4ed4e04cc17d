/*
 * Builds the app categorization service over the backend client, the settings and the clock.
 */
#include "App/Container/Container.h"

#include "Apps/Services/AppCategorizationService.h"
#include "Auth/AuthGate.h"

AppCategorizationService &Container::appCategorizationService()
{
    return m_slots.slot<AppCategorizationService>("appCategorizationService", [this] {
        // Authorization is passed as a function, so it is read at each call and a later sign-in or
        // sign-out is seen.
        return std::make_unique<AppCategorizationService>(backendClient(), settings(), clock(),
                                                          [this] { return authGate().isAuthorized(); });
    });
}
