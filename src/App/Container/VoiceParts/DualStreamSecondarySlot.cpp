/*
 * Builds the engine of the second capture stream and returns it as the service interface. It
 * shares the engine teardown and the device service with the rest of the floor, and gets its own
 * capture engine factory fitted with the echo canceller.
 */
#include "App/Container/VoicePartSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Input/Secondary/DualStreamSecondaryEngine.h"

DualStreamSecondaryService &VoicePartSlots::dualStreamSecondaryService()
{
    return m_slots.slot<DualStreamSecondaryEngine>("dualStreamSecondaryService", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        // The callback's capture binds to the permission service itself, not to the local name, so
        // it stays valid after this factory returns.
        DualStreamSecondaryEngine::Neighbours neighbours{audioEngineTeardown(), audioInputDeviceService(),
                                                         [&permissions] { return permissions.canStartAudioEngine(); }};
        return std::make_unique<DualStreamSecondaryEngine>(
            std::move(neighbours), std::make_unique<CaptureAudioEngineFactory>(audioHardware(), &echoCanceller()), clock(),
            eventLog(), faultReporter());
    });
}
