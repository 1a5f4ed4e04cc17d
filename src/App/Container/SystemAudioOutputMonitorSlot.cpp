#include "App/Container/Container.h"

#include "Voice/AbsentSystemAudioOutputMonitor.h"

SystemAudioOutputMonitorService &Container::systemAudioOutputMonitor()
{
    return m_slots.slot<AbsentSystemAudioOutputMonitor>(
        "systemAudioOutputMonitor", [] { return std::make_unique<AbsentSystemAudioOutputMonitor>(); });
}
