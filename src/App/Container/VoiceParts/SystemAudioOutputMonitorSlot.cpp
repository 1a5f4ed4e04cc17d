#include "App/Container/VoicePartSlots.h"

#include "Voice/Input/OutputMonitor/LiveSystemAudioOutputMonitor.h"

SystemAudioOutputMonitorService &VoicePartSlots::systemAudioOutputMonitor()
{
    // Built without an event log: its steps are not worth a record.
    return m_slots.slot<LiveSystemAudioOutputMonitor>("systemAudioOutputMonitor", [this] {
        return std::make_unique<LiveSystemAudioOutputMonitor>(audioHardware(), clock(), nullptr);
    });
}
