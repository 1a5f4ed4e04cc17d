/*
 * Registers a factory under the key builtInMicCaptureService that builds the service from the
 * container's audio device queries, clock and event log.
 */
#include "App/Container/Container.h"

#include "Voice/Input/BuiltInMicCaptureService.h"

BuiltInMicCaptureService &Container::builtInMicCaptureService()
{
    return m_slots.slot<BuiltInMicCaptureService>("builtInMicCaptureService", [this] {
        return std::make_unique<BuiltInMicCaptureService>(audioDeviceQueries(), clock(), eventLog());
    });
}
