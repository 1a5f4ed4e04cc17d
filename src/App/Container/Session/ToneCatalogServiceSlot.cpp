/*
 * Builds the tone catalog over the backend client, settings and clock; the gate is asked at each
 * call, so authorization follows sign-in and sign-out.
 */
#include "App/Container/SessionSlots.h"

#include "Apps/Services/ToneCatalogService.h"
#include "Auth/AuthGate.h"

ToneCatalogService &SessionSlots::toneCatalogService()
{
    return m_slots.slot<ToneCatalogService>("toneCatalogService", [this] {
        return std::make_unique<ToneCatalogService>(backendClient(), settings(), clock(),
                                                    [this] { return authGate().isAuthorized(); });
    });
}
