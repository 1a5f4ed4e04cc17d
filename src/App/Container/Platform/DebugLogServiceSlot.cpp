#include "App/Container/PlatformSlots.h"

#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Diagnostics/SentryMonitoringService.h"

DebugLogService &PlatformSlots::debugLogService()
{
    return m_slots.slot<DebugLogService>("debugLogService", [this] {
        // The store is opened by the first row the log keeps, behind the tray, not by the log.
        auto log = std::make_unique<DebugLogService>([this]() -> ModelContainer & { return modelContainer(); }, clock(),
                                                     settings(), std::make_unique<EventJournal>(settings(), clock()),
                                                     crashReporter());
        log->cleanOfApplications(crashReporter().applicationsInSight());
        return log;
    });
}
