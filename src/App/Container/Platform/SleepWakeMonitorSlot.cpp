#include "App/Container/PlatformSlots.h"

#include "Platform/Power/LogindSleepWakeMonitor.h"

SleepWakeMonitor &PlatformSlots::sleepWakeMonitor()
{
    return m_slots.slot<SleepWakeMonitor>("sleepWakeMonitor", [] { return std::make_unique<LogindSleepWakeMonitor>(); });
}
