#include "App/Container/ListeningSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"

AudioLivenessWatchdogService &ListeningSlots::audioLivenessWatchdog()
{
    return m_slots.slot<AudioLivenessWatchdogService>("audioLivenessWatchdog", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        // What the watcher knows now, which is what a refresh would answer too (its reads finish
        // later): a refresh at every check of a silent microphone, every four seconds, would ask
        // the session bus each time and wake two threads and the GUI thread for nothing. A change
        // of the microphones reads the permissions again by itself.
        AudioLivenessWatchdogService::Neighbours neighbours{
            ambientMicLeaseController(), ambientListenerService(), dictationModeController(), audioInputDeviceService(),
            [&permissions] { return permissions.cachedCanStartAudioEngine(); }};
        auto watchdog = std::make_unique<AudioLivenessWatchdogService>(std::move(neighbours), settings(), clock(),
                                                                       eventLog(), faultReporter());
        ambientLivenessTarget().store(watchdog.get());
        return watchdog;
    });
}
