/*
 * Builds the debug log service over the model container, with an event journal it is handed to
 * own, and attaches the shared crash report sink.
 */
#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Core/SettingsStore.h"

DebugLogService &Container::debugLogService()
{
    return m_slots.slot<DebugLogService>("debugLogService", [this] {
        // Clock and settings come from Clock::system() and SettingsStore::standard(), for the
        // service and its journal alike, not from the container's clock() and settings().
        auto service = std::make_unique<DebugLogService>(
            modelContainer(), Clock::system(), SettingsStore::standard(),
            std::make_unique<EventJournal>(SettingsStore::standard(), Clock::system()));
        // Attached before the return, so callers of debugLogService() get a service that already
        // has its sink.
        service->setCrashReportSink(&SentryMonitoringService::shared());
        return service;
    });
}
