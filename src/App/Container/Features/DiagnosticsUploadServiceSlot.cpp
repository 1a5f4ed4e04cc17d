/*
 * Builds the diagnostics upload service from the keychain storage, user session, settings, clock
 * and event log.
 */
#include "App/Container/FeatureSlots.h"

#include "Auth/DiagnosticsUploadService.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"

DiagnosticsUploadService &FeatureSlots::diagnosticsUploadService()
{
    return m_slots.slot<DiagnosticsUploadService>("diagnosticsUploadService", [this] {
        // Endpoint{} leaves the endpoint at the defaults of its own type.
        return std::make_unique<DiagnosticsUploadService>(keychainStorage(), userSession(), settings(),
                                                          clock(), eventLog(), DiagnosticsUploadService::Endpoint{});
    });
}
