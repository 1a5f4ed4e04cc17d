#include "App/Container/SessionSlots.h"

#include "Apps/Services/AppCategorizationService.h"
#include "Auth/AuthGate.h"

AppCategorizationService &SessionSlots::appCategorizationService()
{
    return m_slots.slot<AppCategorizationService>("appCategorizationService", [this] {
        return std::make_unique<AppCategorizationService>(backendClient(), settings(), clock(),
                                                          [this] { return authGate().isAuthorized(); });
    });
}
