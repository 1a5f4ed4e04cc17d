#include "App/Container/ListeningSlots.h"

#include "Voice/Listening/Ambient/LiveAmbientMicLeaseController.h"
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"

DictationModeController &ListeningSlots::dictationModeController()
{
    return m_slots.slot<DictationModeController>("dictationModeController", [this] {
        auto controller = std::make_unique<FrontmostDictationModeController>(
            FrontmostDictationModeController::Peers{
                continuousDictationCoordinator(), wakeWordCoordinator(), focusedAppService(),
                audioInputDeviceService(), permissionWatcherService(), ambientMicLeaseController(),
                ambientListenerService(), dualStreamSecondaryService(), speakerVerifierService(),
                systemAudioOutputMonitor(), wakeWordDetectorService(), alwaysListenModeResolver(), sleepWakeMonitor()},
            settings(), clock(), eventLog(), faultReporter());
        liveAmbientMicLeaseController().followBackgroundSafety(*controller);
        return controller;
    });
}
