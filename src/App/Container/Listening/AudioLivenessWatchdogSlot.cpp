#include "App/Container/ListeningSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"

AudioLivenessWatchdogService &ListeningSlots::audioLivenessWatchdog()
{
    return m_slots.slot<AudioLivenessWatchdogService>("audioLivenessWatchdog", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        AudioLivenessWatchdogService::Neighbours neighbours{
            ambientMicLeaseController(), ambientListenerService(), dictationModeController(),
            audioInputDeviceService(), [&permissions] { return permissions.canStartAudioEngine(); }};
        auto watchdog = std::make_unique<AudioLivenessWatchdogService>(std::move(neighbours), settings(), clock(),
                                                                       eventLog(), faultReporter());
        ambientLivenessTarget().store(watchdog.get());
        return watchdog;
    });
}
