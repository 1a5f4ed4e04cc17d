/*
 * Gives the container's slot a factory for the debug log service, which builds on modelContainer()
 * and owns its event journal; both use the same settings store and clock.
 */
#include "Core/Container/Container.h"

#include "Core/Clock.h"
#include "Core/DebugLog/DebugLogService.h"
#include "Core/DebugLog/EventJournal.h"
#include "Core/SettingsStore.h"

DebugLogService &Container::debugLogService()
{
    return m_slots.slot<DebugLogService>("debugLogService", [this] {
        // The crash-report sink joins once crash reporting is wired (setCrashReportSink).
        return std::make_unique<DebugLogService>(
            modelContainer(), Clock::system(), SettingsStore::standard(),
            std::make_unique<EventJournal>(SettingsStore::standard(), Clock::system()));
    });
}
