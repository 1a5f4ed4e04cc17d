#include "App/Container/Container.h"

#include "Voice/MicMode/MicModeDetectionService.h"

MicModeDetectionService &Container::micModeDetectionService()
{
    return m_slots.slot<MicModeDetectionService>("micModeDetectionService", [this] {
        return std::make_unique<MicModeDetectionService>(audioHardware(), ambientListenerService(),
                                                         wakeWordDetectorService(), sleepWakeMonitor(), clock(),
                                                         eventLog(), faultReporter());
    });
}
