/*
 * Builds the built-in microphone's capture service in its slot from the shared audio device
 * queries, the clock and the event log.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Input/BuiltInMicCaptureService.h"

BuiltInMicCaptureService &VoicePartSlots::builtInMicCaptureService()
{
    return m_slots.slot<BuiltInMicCaptureService>("builtInMicCaptureService", [this] {
        return std::make_unique<BuiltInMicCaptureService>(audioDeviceQueries(), clock(), eventLog());
    });
}
