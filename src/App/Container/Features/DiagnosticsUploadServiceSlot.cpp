#include "App/Container/Container.h"

#include "Auth/DiagnosticsUploadService.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"

DiagnosticsUploadService &Container::diagnosticsUploadService()
{
    return m_slots.slot<DiagnosticsUploadService>("diagnosticsUploadService", [this] {
        return std::make_unique<DiagnosticsUploadService>(keychainStorage(), userSession(), settings(),
                                                          clock(), eventLog(), DiagnosticsUploadService::Endpoint{});
    });
}
