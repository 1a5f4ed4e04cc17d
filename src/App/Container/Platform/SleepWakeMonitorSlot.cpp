#include "App/Container/Container.h"

#include "Platform/Power/LogindSleepWakeMonitor.h"

SleepWakeMonitor &Container::sleepWakeMonitor()
{
    return m_slots.slot<SleepWakeMonitor>("sleepWakeMonitor", [] { return std::make_unique<LogindSleepWakeMonitor>(); });
}
