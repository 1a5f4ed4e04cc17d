/*
 * Builds the secondary engine of the dual stream from the audio services, a permission check and a
 * factory for capture engines. The echo canceller sits in a separate slot, and the capture factory
 * gets only its address.
 */
#include "App/Container/Container.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseEchoCanceller.h"
#include "Voice/Secondary/DualStreamSecondaryEngine.h"

DualStreamSecondaryService &Container::dualStreamSecondaryService()
{
    return m_slots.slot<DualStreamSecondaryEngine>("dualStreamSecondaryService", [this] {
        // The one echo canceller of the session's sound server, shared with the recorder.
        EchoCanceller &echo =
            m_slots.slot<PulseEchoCanceller>("echoCanceller", [] { return std::make_unique<PulseEchoCanceller>(); });
        // The lambda below captures this reference, so the watcher must outlive the engine. The
        // permission is asked for at each call and not fixed when the engine is built.
        PermissionWatcherService &permissions = permissionWatcherService();
        DualStreamSecondaryEngine::Neighbours neighbours{audioEngineTeardown(), audioInputDeviceService(),
                                                         [&permissions] { return permissions.canStartAudioEngine(); }};
        return std::make_unique<DualStreamSecondaryEngine>(
            std::move(neighbours), std::make_unique<CaptureAudioEngineFactory>(audioHardware(), &echo), clock(),
            eventLog(), faultReporter());
    });
}
