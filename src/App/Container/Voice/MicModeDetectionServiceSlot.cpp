/*
 * Wires the mic mode detection service to the audio hardware, the ambient listener, the wake word
 * detector and the sleep/wake monitor, along with the clock and the two reporting services.
 */
#include "App/Container/Container.h"

#include "Voice/Listening/MicMode/MicModeDetectionService.h"

MicModeDetectionService &Container::micModeDetectionService()
{
    return m_slots.slot<MicModeDetectionService>("micModeDetectionService", [this] {
        return std::make_unique<MicModeDetectionService>(audioHardware(), ambientListenerService(),
                                                         wakeWordDetectorService(), sleepWakeMonitor(), clock(),
                                                         eventLog(), faultReporter());
    });
}
