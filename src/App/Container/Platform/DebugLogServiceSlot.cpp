#include "App/Container/PlatformSlots.h"

#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Diagnostics/SentryMonitoringService.h"

DebugLogService &PlatformSlots::debugLogService()
{
    return m_slots.slot<DebugLogService>("debugLogService", [this] {
        return std::make_unique<DebugLogService>(modelContainer(), clock(), settings(),
                                                 std::make_unique<EventJournal>(settings(), clock()), crashReporter());
    });
}
