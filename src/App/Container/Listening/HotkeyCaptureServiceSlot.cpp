/*
 * Builds the keyboard capture service in two steps: first a microphone adapter over the ambient
 * listener and its lease controller, then the capture service that records through it.
 */
#include "App/Container/ListeningSlots.h"

#include "Voice/Input/Capture/AmbientListenerMicrophone.h"
#include "Voice/Input/Capture/KeyboardCaptureService.h"
#include "Voice/Shared/SilencePauseSettings.h"

HotkeyCaptureService &ListeningSlots::hotkeyCaptureService()
{
    // Requested before the capture slot because that slot's factory captures it by reference; the
    // adapter must outlive the capture service.
    SharedMicrophone &shared = m_slots.slot<AmbientListenerMicrophone>("hotkeyCaptureSharedMicrophone", [this] {
        return std::make_unique<AmbientListenerMicrophone>(ambientListenerService(), ambientMicLeaseController(),
                                                           &ambientCaptureLatencyDemand());
    });
    return m_slots.slot<KeyboardCaptureService>("hotkeyCaptureService", [this, &shared] {
        // Built before any session reads the pause, so the older setting's value is in place by then.
        SilencePauseSettings::migrateLegacyKeyIfNeeded(settings());
        return std::make_unique<KeyboardCaptureService>(
            KeyboardCapturePeers{shared, audioRecorder(), soundClassifier(), audioDeviceQueries(), focusedAppService(), {}},
            settings(), clock(), eventLog(), faultReporter());
    });
}
