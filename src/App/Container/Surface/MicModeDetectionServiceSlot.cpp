#include "App/Container/SurfaceSlots.h"

#include "Voice/Listening/MicMode/MicModeDetectionService.h"

MicModeDetectionService &SurfaceSlots::micModeDetectionService()
{
    return m_slots.slot<MicModeDetectionService>("micModeDetectionService", [this] {
        return std::make_unique<MicModeDetectionService>(audioHardware(), ambientListenerService(),
                                                         wakeWordDetectorService(), sleepWakeMonitor(), clock(),
                                                         eventLog(), faultReporter());
    });
}
